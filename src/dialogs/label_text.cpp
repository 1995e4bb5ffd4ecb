// The access-key and ellipsis rules of column heads and tooltips.
#include "dialogs/label_text.h"

#include "common/text.h"

#include <cwchar>

void RemoveAccessKey(wchar_t* text, UiLanguage language)
{
    if (language.BracketsAccelerators()) {
        RemoveBracketedAccelerator(text);
        return;
    }
    wchar_t* mark = std::wcsstr(text, L"&&");
    if (!mark) {
        // One in front of a blank is the word "and".
        mark = std::wcschr(text, L'&');
        while (mark && mark[1] == L' ')
            mark = std::wcschr(mark + 1, L'&');
    }
    EraseText(mark, 1);
}

void RemoveEllipsis(wchar_t* text, UiLanguage language)
{
    constexpr wchar_t kEllipsis[] = L"...";
    wchar_t* dots = std::wcsstr(text, kEllipsis);
    if (language.IsRtlLanguage())
        EraseText(dots, std::size(kEllipsis) - 1);
    else if (wchar_t* end = dots ? dots : std::wcschr(text, L'?'))
        *end = 0;
}
