// What the summary does to the host's texts, which were written for dialogs: access keys, colons and line
// breaks. The texts are changed in place.
#pragma once

#include "common/language.h"
#include "common/text.h"
#include "hostapi/control_set.h"

class SummaryText {
public:
    SummaryText() = default;
    explicit SummaryText(CApiCtrlSetCollection& host);

    [[nodiscard]] UiLanguage GetLanguage() const { return m_language; }
    // That of the narrow texts.
    [[nodiscard]] UINT CodePage() const { return m_language.CodePage(); }

    // Where a language does not bracket its access keys, a narrow text loses its first '&' and a wide one
    // every single '&'.
    void StripAccelerator(char* text) const;
    void StripAcceleratorW(wchar_t* text) const;
    static void RemoveAmpersandsW(wchar_t* text);  // the first one only

    // The language's own colon, as the host gives it.
    [[nodiscard]] WideText LocalColon() const;
    // A narrow label loses either kind of colon, a wide one only the language's.
    void RemoveTrailingColon(std::span<char> label) const;
    void RemoveTrailingColonW(wchar_t* label) const;
    // The language's colon, unless the label has one of either kind.
    void AppendColonW(WideText& label) const;
    // Moves the colon to the front, where right-to-left readers expect it.
    void PrefixColon(std::span<char> label) const;
    void PrefixColonW(WideText& label) const;

    // Removes the CR-LF pairs.
    static void JoinLines(char* text) { RemoveLineBreaks(text); }
    static void JoinLinesW(wchar_t* text);

private:
    template <class Char>
    static void RemoveLineBreaks(Char* text)
    {
        while (*text) {
            if (text[0] == '\r' && text[1] == '\n')
                EraseText(text, 2);
            else
                ++text;
        }
    }

    CApiCtrlSetCollection* m_pHost = nullptr;
    UiLanguage m_language;
};

// These two cut the label, where they must, to leave room.
void PrependToLabel(WideText& label, const wchar_t* prefix);
void AppendToLabel(WideText& label, const wchar_t* suffix);

// 0 for an empty text.
wchar_t LastCharacter(const wchar_t* text);
void RemoveLastCharacter(wchar_t* text);
