// The profile dialog's two lists: the profiles, and the summary of the selected one.
#include "common/host_access.h"
#include "common/text.h"
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"
#include "hostapi/string_ids.h"
#include "summary/display_profile.h"

using namespace profile_dlg;

namespace {

// In pixels.
constexpr int kRoomBesideName = 44;  // the icon and its margins
constexpr int kListBorders = 4;
constexpr int kFittedNameMargin = 16;

int ScrollBarWidth()
{
    return std::max(GetSystemMetrics(SM_CXVSCROLL), 0);
}

int RowWidth(const ListView& list, int item)
{
    return list.Send(LVM_GETSTRINGWIDTHA, 0, list.Text(item).text) + kRoomBesideName;
}

}  // namespace

void ApiControlSetProfil::FillProfileList()
{
    if (!m_dialog.list || !m_pLink)
        return;
    m_dialog.list.DeleteAll();
    const RedrawPause pause(m_dialog.list.Window());
    const bool hideFactoryDefault = m_env.config.IsSet(config::kHideFactoryDefault);
    const char* lastComment = nullptr;
    for (const ProfileListNode& profile : m_pLink->Records()) {
        if (!hideFactoryDefault || profile.nProfRegNum != kFactoryDefaultNumber)
            InsertProfileItem(profile.strProfileName, profile.nProfileIcon);
        lastComment = profile.strProfileInfo;
    }
    if (lastComment)
        SetItemText(m_env.text, m_page.hWindow, kHint, lastComment);
    FitNameColumn();
}

void ApiControlSetProfil::SelectFirstOfNewList()
{
    m_dialog.bSummaryHeld = true;
    FillProfileList();
    m_dialog.list.Select(0);
    m_dialog.bSummaryHeld = false;
    UpdateSummary();
}

int ApiControlSetProfil::InsertProfileItem(const char* name, uint32_t icon)
{
    const ListView& list = m_dialog.list;
    if (!list)
        return ListView::kNone;
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = list.Count();
    item.pszText = const_cast<char*>(name);
    item.iImage = static_cast<int>(ProfileIcons::ValidNumber(icon));
    const int index = list.Send(LVM_INSERTITEMA, 0, &item);

    int& columnWidth = m_dialog.nNameColumnWidth;
    const int rowWidth = RowWidth(list, index);
    const int needed = rowWidth - ScrollBarWidth() - kListBorders;
    if (needed > columnWidth) {
        columnWidth = columnWidth == 0 ? rowWidth : needed;
        list.Send(LVM_SETCOLUMNWIDTH, 0, columnWidth);
    }
    return index;
}

int ApiControlSetProfil::FindListItem(const char* name) const
{
    const int exact = m_dialog.list.IndexOf(name);
    if (exact != ListView::kNone || !m_dialog.list)
        return exact;
    LVFINDINFOA search{};
    search.flags = LVFI_STRING;
    search.psz = name;
    return m_dialog.list.Send(LVM_FINDITEMA, ListView::kNone, &search);
}

void ApiControlSetProfil::FitNameColumn()
{
    const ListView& list = m_dialog.list;
    if (!list)
        return;
    int width = WindowSize(list.Window()).cx - kListBorders;
    for (int item = 0, count = list.Count(); item < count; ++item)
        width = std::max(width, RowWidth(list, item) + kFittedNameMargin);
    m_dialog.nNameColumnWidth = width - ScrollBarWidth();
    if (m_dialog.nNameColumnWidth > 0)
        list.Send(LVM_SETCOLUMNWIDTH, 0, m_dialog.nNameColumnWidth);
}

// Null when memory is short.
CDisplayProfile* ApiControlSetProfil::GetSummary()
{
    if (!m_pSummary) {
        m_pSummary = MakeOwned<CDisplayProfile>();
        if (m_pSummary)
            m_pSummary->Init(*m_pHost, GetDlgItem(m_page.hWindow, kSummaryList));
    }
    return m_pSummary.get();
}

// The profile that is selected and has the focus. While there is none, the hint asks for one.
const ProfileListNode* ApiControlSetProfil::ProfileToSummarize()
{
    if (!m_dialog.list || !m_pLink || m_dialog.bSummaryHeld)
        return nullptr;
    const int item = m_dialog.list.Current();
    if (item != ListView::kNone)
        return m_pLink->FindProfile(m_dialog.list.Text(item));
    SetItemText(m_env.text, m_page.hWindow, kHint, HostString(Data(), ids::kSelectProfileHint));
    return nullptr;
}

void ApiControlSetProfil::UpdateSummary()
{
    // Whoever fills the summary has the list as it is stored: it has just read or compared it.
    m_dialog.bSelectionToCompare = false;
    Summarize(ProfileToSummarize());
}

void ApiControlSetProfil::QueueSelectionCompare()
{
    if (m_dialog.bSelectionToCompare && !std::exchange(m_dialog.bCompareQueued, true))
        PostMessageW(m_page.hWindow, kCompareSelectionMessage, 0, 0);
}

void ApiControlSetProfil::CompareSelection()
{
    KillTimer(m_page.hWindow, kCompareSelectionTimer);
    if (!m_dialog.bSelectionToCompare || m_dialog.bCommandRunning || m_dialog.drag.IsActive())
        return;
    // A press on a row that is selected already changes the selection once more as the left button comes up,
    // and the list view follows the right one with a loop of its own, which dispatches the page's messages.
    if (GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0) {
        SetTimer(m_page.hWindow, kCompareSelectionTimer, USER_TIMER_MINIMUM, nullptr);
        return;
    }
    // Where the list cannot be read, the list kept is all that is known of it.
    if (m_pLink->CompareWithStore() == StoredList::Changed)
        ShowStoredListAgain();
    else
        UpdateSummary();
}

void ApiControlSetProfil::EndOfCommand()
{
    if (m_dialog.bSelectionToCompare)
        UpdateSummary();
}

void ApiControlSetProfil::Summarize(const ProfileListNode* profile)
{
    if (!profile)
        return;
    const bool factoryDefault =
        profile->nProfRegNum == kFactoryDefaultNumber && m_dialog.list.SelectedCount() == 1;
    m_env.main.Set(main_block::kFactoryDefaultSelected, factoryDefault);
    if (!GetSummary())
        return;
    m_pSummary->UpdateListView(GetDlgItem(m_page.hWindow, kSummaryList), profile->strProfileName,
                               profile->nProfRegNum, profile->strProfileInfo, factoryDefault);
    SetItemText(m_env.text, m_page.hWindow, kHint, "");
}

void ApiControlSetProfil::ClearSummary()
{
    if (m_pSummary)
        m_pSummary->Clear(GetDlgItem(m_page.hWindow, kSummaryList));
}

ApiControlSetProfil::SelectionByName ApiControlSetProfil::TakeSelection() const
{
    const ListView& list = m_dialog.list;
    SelectionByName selection;
    if (!list)
        return selection;
    for (int item = list.NextSelected();
         item != ListView::kNone && selection.selectedCount < kMaxProfileRecords;
         item = list.NextSelected(item))
        CopyText(selection.selected[selection.selectedCount++], list.Text(item), m_env.text.uCodePage);
    if (const int item = list.Focused(); item != ListView::kNone)
        CopyText(selection.focused, list.Text(item), m_env.text.uCodePage);
    return selection;
}

void ApiControlSetProfil::SelectAgain(const SelectionByName& selection)
{
    const ListView& list = m_dialog.list;
    if (!list)
        return;
    m_dialog.bSummaryHeld = true;
    for (const NameSlot& name : std::span(selection.selected, selection.selectedCount)) {
        if (const int item = list.IndexOf(name); item != ListView::kNone)
            list.SetState(item, LVIS_SELECTED, LVIS_SELECTED);
    }
    const NameSlot& focused = selection.focused;
    if (const int item = focused[0] ? list.IndexOf(focused) : ListView::kNone; item != ListView::kNone)
        list.SetState(item, LVIS_FOCUSED, LVIS_FOCUSED);
    m_dialog.bSummaryHeld = false;
    UpdateSummary();
}

void ApiControlSetProfil::ShowStoredListAgain()
{
    ReloadList(true);
    UpdateButtons();
}

bool ApiControlSetProfil::SwitchProfileStore()
{
    // Following the main block alone would show the user's profiles under the printer's label while the block
    // names the user's store, as it may since an apply.
    m_pLink->SetStoreByDevMode(m_env.bProfilesInPrinterData);
    if (m_env.bProfilesInPrinterData)
        m_pLink->KeepToStore(false);
    ShowStoreLabel();

    // Both stores number their profiles from 1, so the values must come from the same store as the list.
    for (ZDPROFQVP* store : {GetStore(), GetSummary() ? m_pSummary->GetProfileStore() : nullptr}) {
        if (store)
            store->SetProfilesInPrinterData(!m_pLink->UsesUserStore());
    }

    if (!m_pLink->LoadProfileList()) {
        AddFactoryDefault(*m_pLink, Data(), m_env.text.uCodePage);
        SetFocus(m_dialog.list.Window());
    }
    m_dwProfilCount = m_pLink->GetProfileCount();
    ClearSummary();
    SelectFirstOfNewList();
    return m_env.bProfilesInPrinterData;
}
