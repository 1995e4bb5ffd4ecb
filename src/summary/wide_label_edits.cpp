// The edits of wide texts that the summary offers but has no row for.
#include "summary/summary_text.h"

#include <cwchar>

void SummaryText::PrefixColonW(WideText& label) const
{
    RemoveTrailingColonW(label.text);
    PrependToLabel(label, L":");
}

void SummaryText::RemoveAmpersandsW(wchar_t* text)
{
    EraseText(std::wcschr(text, L'&'), 1);
}

void SummaryText::JoinLinesW(wchar_t* text)
{
    RemoveLineBreaks(text);
}
