// Which of the profile dialog's buttons can be used.
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"

using namespace profile_dlg;

namespace {

// On this platform a user with a store of their own changes no profiles, in either store.
constexpr uint32_t kPlatformApplyOnly = 1;

// What the buttons depend on.
struct ListState {
    int nItems;
    int nSelected;
    bool bFactoryDefaultSelected;
    bool bFactoryDefaultHidden;
    bool bShared;  // the list is the printer's, and the user has a store of their own
    bool bApplyOnly;

    [[nodiscard]] bool IsFull() const
    {
        return static_cast<uint32_t>(nItems) >= (bFactoryDefaultHidden ? kMaxProfiles : kMaxProfileRecords);
    }
};

struct Buttons {
    bool bAdd;  // Import goes with it
    bool bEdit;
    bool bDelete;
    bool bExport;
    bool bApply;
    bool bInformation;
};

Buttons WithoutSelection(const ListState& list)
{
    return {
        .bAdd = !list.bShared && !list.IsFull(),
        .bEdit = false,
        .bDelete = false,
        .bExport = false,
        .bApply = list.IsFull(),
        .bInformation = list.nItems > 0 || !list.bFactoryDefaultHidden,
    };
}

Buttons WithSelection(const ListState& list)
{
    const bool changeable = !list.bShared && !list.bApplyOnly;
    const bool single = list.nSelected == 1;
    const bool exportable = list.nItems > 1 || changeable || (list.bFactoryDefaultHidden && !list.bApplyOnly);
    return {
        .bAdd = changeable && !list.IsFull(),
        // The other profiles are edited from the host's own pages, through EditProfileDialog.
        .bEdit = changeable && single && list.bFactoryDefaultSelected,
        .bDelete = changeable && !list.bFactoryDefaultSelected,
        .bExport = exportable && !list.bFactoryDefaultSelected,
        .bApply = single,
        .bInformation = true,
    };
}

// An item without a record is spared like the factory default.
bool IsFactoryDefaultSelected(const ListView& list, CProfilLinkFromToReg& profiles)
{
    for (int item = list.NextSelected(); item != ListView::kNone; item = list.NextSelected(item)) {
        const ProfileListNode* profile = profiles.FindProfile(list.Text(item));
        if (!profile || profile->nProfRegNum == kFactoryDefaultNumber)
            return true;
    }
    return false;
}

}  // namespace

void ApiControlSetProfil::UpdateButtons()
{
    if (!m_dialog.list || !m_pLink)
        return;
    HWND window = m_page.hWindow;
    if (m_dialog.bReadOnly) {
        DisableProfileButtons();
        DisableItems(window, {profile_dlg::kProfileList, kHint, kListGroup, kDetailsLabel});
        return;
    }

    const ListState list{
        .nItems = m_dialog.list.Count(),
        .nSelected = m_dialog.list.SelectedCount(),
        .bFactoryDefaultSelected = IsFactoryDefaultSelected(m_dialog.list, *m_pLink),
        .bFactoryDefaultHidden = m_env.config.IsSet(config::kHideFactoryDefault),
        .bShared = m_env.bUserStore && m_env.bProfilesInPrinterData,
        .bApplyOnly = m_env.bUserStore && m_env.dwPlatform == kPlatformApplyOnly,
    };
    const Buttons buttons = list.nSelected > 0 ? WithSelection(list) : WithoutSelection(list);
    EnableItems(window, {kAdd, kImport}, buttons.bAdd);
    EnableItems(window, {kEdit}, buttons.bEdit);
    EnableItems(window, {kDelete}, buttons.bDelete);
    EnableItems(window, {kExport}, buttons.bExport);
    EnableItems(window, {IDC_BUTTON_PROFILE_APPLY}, buttons.bApply);
    EnableItems(window, {kInformation}, buttons.bInformation);
    EnableItems(window, {kHotKeys});
    if (!list.bShared)
        EnableItems(window, {kListGroup});
}

void ApiControlSetProfil::DisableProfileButtons() const
{
    DisableItems(m_page.hWindow, {kAdd, kEdit, IDC_BUTTON_PROFILE_APPLY, kDelete, kImport, kExport});
}

// A button that had the focus when it was disabled would keep its default look.
void ApiControlSetProfil::MakeOkTheDefaultButton() const
{
    SendDlgItemMessageW(m_page.hWindow, IDOK, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    for (const int id : {kAdd, kDelete, kEdit, kExport, kImport})
        SendDlgItemMessageW(m_page.hWindow, id, BM_SETSTYLE, BS_PUSHBUTTON, FALSE);
}
