// Turns labels and values into the summary's rows, and hands them to whatever shows them.
#pragma once

#include "common/host_access.h"
#include "hostapi/summary_string_ids.h"
#include "summary/summary_text.h"

enum class RowForm { Narrow, Wide };
enum class Ampersands { Strip, KeepInValue };

// Receives the rows. Their texts are wide, whatever the form in which it keeps them.
class RowSink {
public:
    virtual void Put(const wchar_t* label, const wchar_t* value, Ampersands ampersands) = 0;

protected:
    ~RowSink() = default;
};

// Where a label's colon comes from. The forms differ because the host's texts do.
enum class LabelForm : uint8_t {
    Plain,           // the text as it is
    RtlPrefix,       // likewise, but narrow rows move its colon to the front when the fill is right to left
    ListRtlPrefix,   // the same, when the list is
    LocalColon,      // the language's own colon; this and the next three add none where there is one
    PlainColon,      // ':', in front for right to left
    StrippedColon,   // likewise, once the access key is out
    FrenchColon,     // likewise, after a space in French
    DirectionColon,  // always a ':', in front for right to left
    LanguageColon,   // always a ':', in front for Arabic and Hebrew
    TrailingColon,   // always a ':' at the end
};

// Which language tells whether the Japanese text is wanted.
enum class JapaneseBy : uint8_t { Fill, List };

// A host string, for which Japanese may have another.
struct TextId {
    constexpr TextId(uint16_t id, uint16_t japaneseId = 0, JapaneseBy by = JapaneseBy::Fill)
        : wId(id), wJapaneseId(japaneseId), by(by)
    {
    }

    uint16_t wId;
    uint16_t wJapaneseId;
    JapaneseBy by;
};

struct Label {
    TextId text;
    LabelForm form = LabelForm::Plain;
};

// `language` is the host's at the start of the fill. It chooses the Japanese labels, the labels whose
// colon goes in front for right-to-left readers, and the client summary's resolution; the rest goes by the
// language of the list, which it had when it was opened, and with which its code page and row form agree.
// The rows of the bin, the finisher and job storage choose those by the list's language too.
class RowWriter {
public:
    RowWriter(CApiDataManager& data, const SummaryText& text, UiLanguage language, RowForm form,
              RowSink& sink)
        : m_data(data), m_text(text), m_language(language), m_form(form), m_sink(sink)
    {
    }

    [[nodiscard]] const SummaryText& Editor() const { return m_text; }
    // The list's, from when it was opened.
    [[nodiscard]] UiLanguage GetLanguage() const { return m_text.GetLanguage(); }
    // The host's, from the start of the fill.
    [[nodiscard]] UiLanguage GetFillLanguage() const { return m_language; }
    [[nodiscard]] bool IsWide() const { return m_form == RowForm::Wide; }

    [[nodiscard]] WideText Text(TextId id) const;
    [[nodiscard]] WideText Text(const char* narrow) const { return ToWide(narrow, m_text.CodePage()); }
    [[nodiscard]] WideText LabelText(Label label) const { return WithForm(Text(label.text), label.form); }
    // What a value without a text of its own shows: the label with its colon, but without the prefix
    // that only the narrow label gets.
    [[nodiscard]] WideText FallbackText(Label label) const
    {
        return label.form == LabelForm::RtlPrefix ? Text(label.text) : LabelText(label);
    }
    [[nodiscard]] WideText WithForm(WideText label, LabelForm form) const;

    void Add(const wchar_t* label, const wchar_t* value = L"",
             Ampersands ampersands = Ampersands::Strip) const;
    void AddHeader(uint16_t id) const;
    void AddEmptyRow() const { Add(L""); }

    // A row for a setting that is not at its default.
    void AddChange(const wchar_t* label, const wchar_t* value, Ampersands ampersands = Ampersands::Strip);
    // A change that this printer has no row for still keeps the summary from saying that nothing changed.
    void NoteChange() { m_bChanged = true; }
    void AddClosingRow() const;

private:
    void PlaceColon(WideText& label, const wchar_t* ending) const;
    void PrefixNarrowColon(WideText& label, UiLanguage language) const;

    CApiDataManager& m_data;
    const SummaryText& m_text;
    UiLanguage m_language;
    RowForm m_form;
    RowSink& m_sink;
    bool m_bChanged = false;
};

// A value made with one of our own formats.
template <class... Arguments>
WideText Formatted(const wchar_t* format, Arguments... arguments)
{
    WideText text;
    FormatText(text, format, arguments...);
    return text;
}
