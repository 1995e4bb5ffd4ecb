// Fitting a control, comparing rows and copying a text.
#include "dialogs/dialog_utilities.h"

#include "common/handles.h"
#include "common/text.h"

#include <cstring>

void FitItemToText(HWND dialog, int id)
{
    HWND item = GetDlgItem(dialog, id);
    WideText text;
    const int length = GetWindowTextW(item, text.text, WideText::size());
    SIZE extent{};
    GetTextExtentPoint32W(WindowDC(item).Get(), text, length, &extent);

    // That was measured in the system font; a dialog's is about a quarter narrower.
    constexpr int kMargin = 20;
    MoveItem(dialog, id, {}, {extent.cx * 3 / 4 + kMargin - WindowSize(item).cx, 0});
}

int CompareRows(ListView list, int first, int second, int column)
{
    const int order = CompareIgnoringCase(list.Text(first, column), list.Text(second, column));
    return order || column == 0 ? order : CompareIgnoringCase(list.Text(first), list.Text(second));
}

HeapArray<char> DuplicateString(const char* text)
{
    return text ? HeapArray<char>::FromBytes(BytesAt(text, std::strlen(text) + 1)) : HeapArray<char>();
}
