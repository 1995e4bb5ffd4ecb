// Changing the order of the profiles by dragging them.
#include "common/trace.h"
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"
#include "hostapi/string_ids.h"

using namespace profile_dlg;

namespace {

// Puts an item in front of the one that is at `position` now, and leaves it unselected.
bool MoveListItem(const ListView& list, int item, int position)
{
    AnsiText text;
    LVITEMA copy{};
    copy.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_INDENT | LVIF_STATE;
    copy.iItem = item;
    copy.stateMask = ~UINT{LVIS_SELECTED};
    copy.pszText = text.text;
    copy.cchTextMax = AnsiText::size();
    if (!list.Send(LVM_GETITEMA, 0, &copy))
        return false;
    copy.iItem = position;
    copy.state &= copy.stateMask;
    if (list.Send(LVM_INSERTITEMA, 0, &copy) == ListView::kNone)
        return false;
    list.Delete(position <= item ? item + 1 : item);
    return true;
}

// Items from above the target go behind it, the others in front of it. False when none was moved.
bool MoveSelection(const ListView& list, CProfilLinkFromToReg& profiles, int target)
{
    bool moved = false;
    for (int item = list.NextSelected(); item != ListView::kNone; item = list.NextSelected()) {
        const bool downwards = item < target;
        const int position = downwards ? target + 1 : target;
        const AnsiText name = list.Text(item);
        const AnsiText anchor = position > 0 ? list.Text(position - 1) : AnsiText{};
        if (!MoveListItem(list, item, position))
            break;
        profiles.MoveProfile(name, anchor);
        moved = true;
        if (!downwards)
            ++target;
    }
    return moved;
}

}  // namespace

bool ApiControlSetProfil::ShowsSharedProfiles() const
{
    return m_env.bProfilesInPrinterData && Data().HasUserStore();
}

void ApiControlSetProfil::OnBeginDrag(const NMLISTVIEW& start)
{
    DebugTrace("LVN_BEGINDRAG - item index = %d\n", start.iItem);
    if (ShowsSharedProfiles())
        return;
    FillIconImageList();
    m_dialog.drag.Begin(m_page.hWindow, m_dialog.list, start.ptAction);
}

void ApiControlSetProfil::OnDragMove(LPARAM position) const
{
    m_dialog.drag.MoveTo(position);
}

void ApiControlSetProfil::OnEndDrag(LPARAM position)
{
    if (!m_dialog.drag.IsActive())
        return;
    DropSelection(m_dialog.drag.Drop(position));
    // The press that began the drag may have changed the selection, which has not been compared since.
    QueueSelectionCompare();
}

void ApiControlSetProfil::OnCaptureLost()
{
    if (!m_dialog.drag.IsActive())
        return;
    m_dialog.drag.End();
    QueueSelectionCompare();
}

void ApiControlSetProfil::DropSelection(int target)
{
    const CommandContext command{m_page.hWindow, ids::kProfileDialogTitle};
    if (target == ListView::kNone || ShowsSharedProfiles() || !ShowsStoredList(command))
        return;

    if (MoveSelection(m_dialog.list, *m_pLink, target)) {
        m_pLink->SetAddMode(false);
        if (SaveList(command))
            m_bProfilesChanged = true;
    }
    if (m_dialog.list.SelectedCount() == 0)
        DisableItems(m_page.hWindow, {kEdit, kDelete, kExport, IDC_BUTTON_PROFILE_APPLY});
}
