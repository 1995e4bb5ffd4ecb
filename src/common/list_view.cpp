// The list-view messages behind ListView.
#include "common/list_view.h"

#include "common/text.h"
#include "hostapi/profile_records.h"

namespace {

template <class Column, class Char>
Column LeftAlignedColumn(int index, const Char* heading, int width)
{
    Column column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = const_cast<Char*>(heading);
    column.iSubItem = index;
    return column;
}

template <class Item, class Char>
Item Cell(int column, const Char* text)
{
    Item cell{};
    cell.iSubItem = column;
    cell.pszText = const_cast<Char*>(text);
    return cell;
}

}  // namespace

int ListView::Next(int after, UINT flags) const
{
    return m_hWindow ? Send(LVM_GETNEXTITEM, after, flags) : kNone;
}

AnsiText ListView::Text(int item, int column) const
{
    AnsiText text;
    LVITEMA request{};
    request.iSubItem = column;
    request.pszText = text.text;
    request.cchTextMax = AnsiText::size();
    Send(LVM_GETITEMTEXTA, item, &request);
    return text;
}

int ListView::IndexOf(const char* text) const
{
    for (int item = 0, count = Count(); item < count; ++item) {
        if (SameText(Text(item), text))
            return item;
    }
    return kNone;
}

bool ListView::InsertColumn(TextMode mode, int column, const wchar_t* heading, int width) const
{
    if (!m_hWindow)
        return false;
    if (mode.bAnsi) {
        const AnsiText narrow = ToAnsi(heading, mode.uCodePage);
        const auto description = LeftAlignedColumn<LVCOLUMNA>(column, narrow.text, width);
        return Send(LVM_INSERTCOLUMNA, column, &description) != kNone;
    }
    const auto description = LeftAlignedColumn<LVCOLUMNW>(column, heading, width);
    return Send(LVM_INSERTCOLUMNW, column, &description) != kNone;
}

int ListView::AppendRow(TextMode mode, std::initializer_list<const char*> texts, const void* source) const
{
    if (!m_hWindow)
        return kNone;
    LVITEMA row{};
    row.mask = LVIF_PARAM;
    row.iItem = Count();
    row.lParam = reinterpret_cast<LPARAM>(source);
    const int item = Send(LVM_INSERTITEMA, 0, &row);
    if (item == kNone)
        return kNone;

    int column = 0;
    for (const char* text : texts) {
        if (mode.bAnsi) {
            const auto cell = Cell<LVITEMA>(column++, text);
            Send(LVM_SETITEMTEXTA, item, &cell);
        } else {
            TextBuffer<wchar_t, kProfileCommentSize> wide;
            ToWide(wide, text, mode.uCodePage);
            const auto cell = Cell<LVITEMW>(column++, wide.text);
            Send(LVM_SETITEMTEXTW, item, &cell);
        }
    }
    return item;
}

const void* ListView::RowSource(int item) const
{
    LVITEMA request{};
    request.mask = LVIF_PARAM;
    request.iItem = item;
    const bool found = item != kNone && Send(LVM_GETITEMA, 0, &request);
    return found ? reinterpret_cast<const void*>(request.lParam) : nullptr;
}

void ListView::SetState(int item, UINT state, UINT mask) const
{
    LVITEMA change{};
    change.state = state;
    change.stateMask = mask;
    Send(LVM_SETITEMSTATE, item, &change);
}

void ListView::Select(int item) const
{
    SetState(item, kCurrentState, kCurrentState);
    Send(LVM_ENSUREVISIBLE, item, FALSE);
}

void ListView::SetBackground(COLORREF color) const
{
    Send(LVM_SETBKCOLOR, 0, color);
    Send(LVM_SETTEXTBKCOLOR, 0, color);
}

// A hidden list is left alone: switching its painting on would show it.
RedrawPause::RedrawPause(HWND list, Repaint repaint)
    : m_list((GetWindowLongW(list, GWL_STYLE) & WS_VISIBLE) ? list : nullptr), m_repaint(repaint)
{
    if (m_list)
        m_list.Send(WM_SETREDRAW, FALSE);
}

RedrawPause::~RedrawPause()
{
    if (!m_list)
        return;
    m_list.Send(WM_SETREDRAW, TRUE);
    InvalidateRect(m_list.Window(), nullptr, TRUE);
    if (m_repaint == Repaint::AtOnce)
        UpdateWindow(m_list.Window());
}
