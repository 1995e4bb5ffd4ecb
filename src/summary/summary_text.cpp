// Access keys, colons and line breaks in the summary's texts.
#include "summary/summary_text.h"

#include "common/host_access.h"
#include "hostapi/summary_string_ids.h"

#include <cwchar>

namespace {

// No trail byte of a double-byte character is as low as a colon.
bool EndsInColon(const char* text)
{
    // An empty text has to be ruled out first, since its length minus 1 would index far outside
    // the array.
    return *text && text[std::strlen(text) - 1] == ':';
}

bool EndsIn(const wchar_t* text, wchar_t character)
{
    return *text && LastCharacter(text) == character;
}

}  // namespace

// The language is fetched once and kept, while LocalColon asks the host again on each call.
SummaryText::SummaryText(CApiCtrlSetCollection& host)
    : m_pHost(&host), m_language(HostLanguage(*host.GetDataManager()))
{
}

void SummaryText::StripAccelerator(char* text) const
{
    if (m_language.BracketsAccelerators())
        RemoveBracketedAccelerator(text, CodePage());
    else
        EraseText(std::strchr(text, '&'), 1);
}

void SummaryText::StripAcceleratorW(wchar_t* text) const
{
    if (m_language.BracketsAccelerators()) {
        RemoveBracketedAccelerator(text);
        return;
    }
    // A doubled '&' is skipped as a pair, so "Fit && &Trim" becomes "Fit && Trim". After an
    // erasure the search goes on from the same place, where the next character now stands.
    while ((text = std::wcschr(text, L'&'))) {
        if (text[1] == L'&')
            text += 2;
        else
            EraseText(text, 1);
    }
}

WideText SummaryText::LocalColon() const
{
    // This needs the host, so an object made by the default constructor must not get here, whether
    // directly or through the methods that add or remove colons.
    return HostString(*m_pHost->GetDataManager(), ids::kColon);
}

void SummaryText::RemoveTrailingColon(std::span<char> label) const
{
    if (EndsInColon(label.data())) {
        label[std::strlen(label.data()) - 1] = 0;
        return;
    }
    WideText wide = ToWide(label.data(), CodePage());
    // The language's colon may take more than one byte in the code page, so it is compared and
    // removed in the wide form. If the host's colon text is empty, nothing matches, as the last
    // character of a label is not 0.
    if (EndsIn(wide, LocalColon().text[0])) {
        RemoveLastCharacter(wide.text);
        ToAnsi(label, wide, CodePage());
    }
}

void SummaryText::RemoveTrailingColonW(wchar_t* label) const
{
    if (EndsIn(label, LocalColon().text[0]))
        RemoveLastCharacter(label);
}

void SummaryText::AppendColonW(WideText& label) const
{
    WideText colon = LocalColon();
    if (EndsInColon(ToAnsi(label, CodePage())) || EndsIn(label, colon.text[0]))
        return;
    if (m_language.Is(Language::French))
        PrependToLabel(colon, L" ");
    AppendToLabel(label, colon);
}

void SummaryText::PrefixColon(std::span<char> label) const
{
    // Without this step a label that ends in a colon would show one at both ends.
    RemoveTrailingColon(label);
    WideText wide = ToWide(label.data(), CodePage());
    PrependToLabel(wide, L":");
    ToAnsi(label, wide, CodePage());
}

void PrependToLabel(WideText& label, const wchar_t* prefix)
{
    // The copy is needed because the next line overwrites the label.
    const WideText rest = label;
    CopyText(label, prefix);
    AppendText(label, rest);
}

void AppendToLabel(WideText& label, const wchar_t* suffix)
{
    const WideText start = label;
    // Leaves space for the suffix and the closing zero: " :" lowers the room by 2. The cap on the
    // measured length keeps the room at 1 or more, however long the suffix is.
    const size_t room = WideText::size() - wcsnlen(suffix, WideText::size() - 1);
    CopyText(std::span(label.text, room), start);
    AppendText(label, suffix);
}

wchar_t LastCharacter(const wchar_t* text)
{
    return *text ? text[std::wcslen(text) - 1] : L'\0';
}

void RemoveLastCharacter(wchar_t* text)
{
    if (*text)
        text[std::wcslen(text) - 1] = 0;
}
