// The list-view messages behind ListView.
#include "common/list_view.h"

#include "common/text.h"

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

int ListView::AppendRow(std::initializer_list<const char*> texts) const
{
    LVITEMA cell{};
    cell.mask = LVIF_TEXT;
    cell.iItem = m_hWindow ? Count() : kNone;
    for (const char* text : texts) {
        if (cell.iItem == kNone)
            break;
        cell.pszText = const_cast<char*>(text);
        if (cell.iSubItem == 0)
            cell.iItem = Send(LVM_INSERTITEMA, 0, &cell);
        else
            Send(LVM_SETITEMA, 0, &cell);
        ++cell.iSubItem;
    }
    return cell.iItem;
}

void ListView::SetState(int item, UINT state, UINT mask) const
{
    LVITEMA change{};
    change.state = state;
    change.stateMask = mask;
    Send(LVM_SETITEMSTATE, item, &change);
}

void ListView::SetBackground(COLORREF color) const
{
    Send(LVM_SETBKCOLOR, 0, color);
    Send(LVM_SETTEXTBKCOLOR, 0, color);
}
