// The commands of the profile dialog.
#include "common/text.h"
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"
#include "hostapi/string_ids.h"

namespace {

using namespace profile_dlg;

// MB_DEFBUTTON2 puts the default on No, so a stray Enter deletes nothing. The caption also serves
// the command table and the messages that follow a delete.
constexpr Prompt kDeletePrompt{ids::kDeleteProfilePrompt, ids::kProfile,
                               MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, PromptForm::Mirrored};

// The commands that act on the list or on a listed profile, with the caption of their messages. Each takes
// the default from the button that was pressed.
struct ListCommand {
    uint16_t wCommand;
    uint16_t wCaptionId;
};

// A command left out of this table, such as IDCANCEL, the store switches, kHotKeys or
// kApplications, runs without the check of the stored list and leaves the default button alone.
constexpr ListCommand kListCommands[] = {
    {IDOK, ids::kProfileDialogTitle}, {IDC_BUTTON_PROFILE_APPLY, ids::kProfileDialogTitle},
    {kAdd, ids::kAddProfileTitle},    {kDelete, kDeletePrompt.wCaptionId},
    {kEdit, ids::kEditProfileTitle},  {kImport, ids::kImportTitle},
    {kExport, ids::kExportTitle},     {kInformation, ids::kProfileDialogTitle},
};

const ListCommand* FindListCommand(uint16_t command)
{
    // Null tells OnCommand that the command does not depend on the stored list.
    const auto* found = std::ranges::find(kListCommands, command, &ListCommand::wCommand);
    return found == std::end(kListCommands) ? nullptr : found;
}

}  // namespace

bool ApiControlSetProfil::OnCommand(WPARAM wParam)
{
    const uint16_t command = LOWORD(wParam);
    if (!m_pLink) {  // the set-up stopped early; all that is left to do is to close
        if (command == IDOK || command == IDCANCEL)
            EndDialog(m_page.hWindow, 1);
        return true;
    }

    // Apply leaves the buttons as they are, here and again at the end.
    if (command != IDC_BUTTON_PROFILE_APPLY)
        DisableProfileButtons();
    // BN_CLICKED is 0, so the bare ids that PostCommand sends for keys and double clicks pass this
    // test too.
    if ((command == kAdd || command == kEdit) && HIWORD(wParam) == BN_CLICKED)
        m_pLink->SetEditMode(command == kEdit);
    const ListCommand* listCommand = FindListCommand(command);
    if (listCommand)
        MakeOkTheDefaultButton();

    {
        // While this guard lives, CompareSelection returns at once, so the list is not reloaded
        // under a running command. Its scope has to close before the flag is tested below.
        const CommandUnderWay running(m_dialog.bCommandRunning);
        if (!listCommand || ShowsStoredList({m_page.hWindow, listCommand->wCaptionId}))
            RunCommand(command);
    }
    // A flag that is still set belongs to something under way around this command. Otherwise the
    // summary that CompareSelection held back is brought up to date now.
    if (!m_dialog.bCommandRunning)
        EndOfCommand();

    // EndDialog destroys the window only after the handler has returned, so the buttons still
    // exist here after a cancel.
    if (command != IDC_BUTTON_PROFILE_APPLY)
        UpdateButtons();
    return true;
}

void ApiControlSetProfil::RunCommand(uint16_t command)
{
    switch (command) {
    case IDOK: return OnOk();
    case IDCANCEL: return CloseDialog();
    case IDC_BUTTON_PROFILE_APPLY: return OnApply();
    case kAdd: return OnAdd();
    case kEdit: return OnEdit();
    case kDelete: return OnDelete();
    case kInformation: return OnInformation();
    case kImport: return OnImport();
    case kExport: return OnExport();
    case kUsePrinterStore:
    case kUseUserStore: return SetStorageMode(command == kUsePrinterStore);
    // The hot keys and the application profiles wait for bLoaded, which OnInit sets once the list
    // is filled and OnDestroy takes back.
    case kHotKeys:
        if (m_env.bLoaded)
            ReRegisterHotKeys();
        return;
    case kApplications:
        if (m_env.bLoaded)
            RunAppProfileDialog(m_page.hWindow);
        return;
    default: return;
    }
}

void ApiControlSetProfil::OnAdd()
{
    // When nothing was saved, the list, the summary and the changed flag stay as they were.
    if (!SaveCurrentAsProfile(m_page.hWindow))
        return;
    FitNameColumn();
    UpdateSummary();
    m_bProfilesChanged = true;
}

void ApiControlSetProfil::OnDelete()
{
    m_pLink->SetAddMode(false);
    // Remove mode covers the question as well as the delete, and ends whatever the answer was.
    m_pLink->SetRemoveMode(true);
    if (Ask(m_page.hWindow, kDeletePrompt) == IDYES)
        DeleteSelectedProfiles();
    m_pLink->SetRemoveMode(false);
}

// The factory default's item, which a delete passes over.
int ApiControlSetProfil::ProtectedItem() const
{
    const ProfileListNode* factoryDefault = m_pLink->GetFactoryDefaultNode();
    // Counting down finds the last of several rows with the same name. Without a factory default
    // node the loop does not run at all.
    for (int item = m_dialog.list.Count() - 1; factoryDefault && item >= 0; --item) {
        if (SameText(m_dialog.list.Text(item), factoryDefault->strProfileName))
            return item;
    }
    // No row bears the name, so the first row is taken for the factory default, unless the
    // configuration hides it. kNone then matches no selected row, and nothing is passed over.
    return m_env.config.IsSet(config::kHideFactoryDefault) ? ListView::kNone : 0;
}

void ApiControlSetProfil::DeleteSelectedProfiles()
{
    const ListView& list = m_dialog.list;
    const int protectedItem = ProtectedItem();
    HeapArray<ProfileListRecord> deleted;
    // The rows stay in the list view until FillProfileList, so removing profiles from m_pLink does
    // not shift the item numbers during this loop.
    for (int item = list.NextSelected(); item != ListView::kNone; item = list.NextSelected(item)) {
        const AnsiText name = list.Text(item);
        const ProfileListNode* node = m_pLink->FindProfile(name);
        // The copy comes before the removal: DiscardValues needs the record later, and a profile
        // that could not be copied stays in the list.
        if (item != protectedItem && node && deleted.Append(*node))
            m_pLink->RemoveProfile(name);
    }
    const CommandContext command{m_page.hWindow, kDeletePrompt.wCaptionId};
    // The shortened list must be stored before any values are discarded. If the save fails, the
    // profiles still in the stored list keep their values.
    if (!deleted.empty() && !SaveList(command))
        return;

    const auto currentName = m_env.main.GetText(main_block::kProfileName);
    bool currentDeleted = false;
    for (const ProfileListRecord& profile : deleted) {
        DiscardValues(profile);
        currentDeleted |= SameText(profile.strProfileName, currentName);
        m_bProfilesChanged = true;
    }

    FillProfileList();
    ClearSummary();
    if (currentDeleted && !m_env.text.bAnsi) {
        SetNoCurrentProfile();
        Ui().RefreshAll();
    }
    if (!SyncAppProfiles())
        TellNotStored(command);
}

void ApiControlSetProfil::OnInformation()
{
    const ListView& list = m_dialog.list;
    // Without a focused row the first one is taken; an empty list gives null and the command does
    // nothing.
    const ProfileListNode* stored =
        list.Count() ? m_pLink->FindProfile(list.Text(std::max(list.Focused(), 0))) : nullptr;
    if (!stored)
        return;

    // The editor gets a copy to work on, next to the listed record.
    ProfileListRecord shown = *stored;
    // The flag lives in the device mode's main block, so it must be cleared once the editor
    // returns or it would outlast this view.
    m_env.main.Set(main_block::kSummaryOnly, 1);
    RunProfileEditor(m_page.hWindow, shown, stored);
    m_env.main.Clear(main_block::kSummaryOnly);
}

void ApiControlSetProfil::SetStorageMode(bool inPrinterData)
{
    // The new mode has to be in place first, because SwitchProfileStore reads it. Pressing the
    // button of the store already shown reloads nothing.
    if (std::exchange(m_env.bProfilesInPrinterData, inPrinterData) != inPrinterData)
        SwitchProfileStore();
}

// Ends the dialog without applying anything.
void ApiControlSetProfil::CloseDialog()
{
    if (m_bProfilesChanged)
        NotifyHostOfChanges();
    EndDialog(m_page.hWindow, 1);
}

void ApiControlSetProfil::NotifyHost(UINT_PTR from) const
{
    ProfileChangeNotify notify;
    std::memset(&notify, 0, sizeof(notify));  // the padding too
    notify.hdr.idFrom = from;
    notify.hdr.code = ProfileChangeNotify::kCode;
    notify.extra = ProfileChangeNotify::kCode;
    // SendMessageW returns only after the host has handled the message, so the structure may live
    // on the stack; a posted message would outlive it.
    SendMessageW(Ui().GetMainWindow(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notify));
}

void ApiControlSetProfil::NotifyHostOfChanges() const
{
    if (Ui().GetRunMode() == kRunModeNotifyChanges)
        NotifyHost(0);
}
