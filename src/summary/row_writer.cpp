// The summary's label forms, headers and closing row.
#include "summary/row_writer.h"

namespace {

// Builds labels from the host's texts, gives them the colon that their LabelForm asks for, and
// passes finished rows to the sink. Text picks the string, WithForm edits it, and Add is the one
// way out to the sink. AddChange and NoteChange set m_bChanged, which AddClosingRow reads, so the
// closing row has to come after the changes.
void AddColon(WideText& label, bool inFront)
{
    if (inFront)
        PrependToLabel(label, L":");
    else
        AppendToLabel(label, L":");
}

}  // namespace

WideText RowWriter::Text(TextId id) const
{
    const UiLanguage language = id.by == JapaneseBy::List ? GetLanguage() : m_language;
    // A Japanese id of 0 means that there is no separate text, and wId then serves for Japanese
    // too.
    const bool japanese = id.wJapaneseId && language.Is(Language::Japanese);
    return HostString(m_data, japanese ? id.wJapaneseId : id.wId);
}

void RowWriter::PlaceColon(WideText& label, const wchar_t* ending) const
{
    if (GetLanguage().IsRtlLanguage()) {
        if (label.text[0] != L':')
            PrependToLabel(label, L":");
    } else if (LastCharacter(label) != L':') {
        AppendToLabel(label, ending);
    }
}

void RowWriter::PrefixNarrowColon(WideText& label, UiLanguage language) const
{
    if (language.IsRtlLanguage() && !IsWide()) {
        // PrefixColon edits narrow texts, so the label goes through the list's code page and back.
        // It loses a trailing colon on the way: "Tray:" becomes ":Tray".
        AnsiText narrow = ToAnsi(label, m_text.CodePage());
        m_text.PrefixColon(narrow);
        label = Text(narrow);
    }
}

WideText RowWriter::WithForm(WideText label, LabelForm form) const
{
    const UiLanguage language = GetLanguage();
    switch (form) {
    case LabelForm::Plain: break;
    case LabelForm::RtlPrefix: PrefixNarrowColon(label, m_language); break;
    case LabelForm::ListRtlPrefix: PrefixNarrowColon(label, language); break;
    case LabelForm::LocalColon:
        if (language.IsRtlLanguage())
            PlaceColon(label, L":");
        else
            m_text.AppendColonW(label);
        break;
    // The fall through supplies the colon after the access key is gone: where keys are not
    // bracketed, "Blac&k" becomes "Black" and then, from left to right, "Black:".
    case LabelForm::StrippedColon: m_text.StripAcceleratorW(label.text); [[fallthrough]];
    case LabelForm::PlainColon: PlaceColon(label, L":"); break;
    case LabelForm::FrenchColon: PlaceColon(label, language.Is(Language::French) ? L" :" : L":"); break;
    case LabelForm::DirectionColon: AddColon(label, language.IsRtlLanguage()); break;
    case LabelForm::LanguageColon: AddColon(label, language.IsArabicOrHebrew()); break;
    case LabelForm::TrailingColon: AppendToLabel(label, L":"); break;
    }
    return label;
}

void RowWriter::Add(const wchar_t* label, const wchar_t* value, Ampersands ampersands) const
{
    // The pointers may lead into temporaries that end with the caller's statement, as in
    // AddHeader, so a sink must copy what it wants to keep.
    m_sink.Put(label, value, ampersands);
}

void RowWriter::AddHeader(uint16_t id) const
{
    WideText header = Text(id);
    if (!IsWide()) {
        AnsiText narrow = ToAnsi(header, m_text.CodePage());
        m_text.RemoveTrailingColon(narrow);
        header = Text(narrow);
    }
    Add(Formatted(L"[%s]", header.text));
}

void RowWriter::AddChange(const wchar_t* label, const wchar_t* value, Ampersands ampersands)
{
    NoteChange();
    Add(label, value, ampersands);
}

void RowWriter::AddClosingRow() const
{
    if (!m_bChanged)
        Add(Text(ids::kNoChanges));
}
