// The drag image, the insert mark and the mouse capture of a drag.
#include "controlset/list_drag.h"

#include "common/system.h"

#include <windowsx.h>

namespace {

UniqueImageList Stack(const UniqueImageList& upper, const UniqueImageList& lower)
{
    IMAGEINFO extent{};
    ImageList_GetImageInfo(upper.Get(), 0, &extent);
    return UniqueImageList(ImageList_Merge(upper.Get(), 0, lower.Get(), 0, 0, extent.rcImage.bottom));
}

UniqueImageList ImageOfSelection(const ListView& list)
{
    UniqueImageList image;
    for (int item = list.NextSelected(); item != ListView::kNone; item = list.NextSelected(item)) {
        POINT corner{};
        UniqueImageList next(ListView_CreateDragImage(list.Window(), item, &corner));
        if (next)
            image = image ? Stack(image, next) : std::move(next);
    }
    return image;
}

}  // namespace

void ListDrag::Begin(HWND dialog, ListView list, POINT start)
{
    End();
    m_image = ImageOfSelection(list);
    if (m_image) {
        ImageList_BeginDrag(m_image.Get(), 0, 0, 0);
        ClientToScreen(list.Window(), &start);
        ImageList_DragEnter(GetDesktopWindow(), start.x, start.y);
    }
    m_hDialog = dialog;
    m_list = list;
    SetCapture(dialog);
}

void ListDrag::MoveTo(LPARAM position) const
{
    if (!IsActive())
        return;
    const int item = HitTest(position).iItem;
    ImageList_DragShowNolock(item != ListView::kNone);
    if (item != ListView::kNone) {
        const POINT point = OnScreen(position);
        ImageList_DragMove(point.x, point.y);
    }
    MarkInsertion(item);
}

int ListDrag::Drop(LPARAM position)
{
    if (!IsActive())
        return ListView::kNone;
    const LVHITTESTINFO hit = HitTest(position);
    End();
    return hit.flags & (LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON) ? hit.iItem : ListView::kNone;
}

void ListDrag::End()
{
    if (!IsActive())
        return;
    if (m_image) {
        ImageList_DragLeave(GetDesktopWindow());
        ImageList_EndDrag();
        m_image.Reset();
    }
    MarkInsertion(ListView::kNone);
    m_list = {};  // first, since releasing the mouse leads here again
    if (GetCapture() == m_hDialog)
        ReleaseCapture();
}

POINT ListDrag::OnScreen(LPARAM position) const
{
    POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    ClientToScreen(m_hDialog, &point);
    return point;
}

LVHITTESTINFO ListDrag::HitTest(LPARAM position) const
{
    LVHITTESTINFO hit{};
    hit.pt = OnScreen(position);
    ScreenToClient(m_list.Window(), &hit.pt);
    hit.iItem = m_list.Send(LVM_HITTEST, 0, &hit);
    return hit;
}

// On the side of the item where a drop would put the selection.
void ListDrag::MarkInsertion(int item) const
{
    if (!IsVistaOrLater())
        return;
    LVINSERTMARK mark{};
    mark.cbSize = sizeof(mark);
    mark.dwFlags = m_list.NextSelected() < item ? LVIM_AFTER : 0;
    mark.iItem = item;
    m_list.Send(LVM_SETINSERTMARK, 0, &mark);
}
