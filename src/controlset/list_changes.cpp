// Storing changes to the profile list, in an order that loses nothing when the store refuses a write:
// values are stored before the list names them, and deleted only after it has stopped doing so.
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"

bool ApiControlSetProfil::SaveList(CommandContext command)
{
    const WriteOutcome saved = StoreList(command);
    if (saved == WriteOutcome::Done)
        return true;
    ReloadList();
    TellNotStored(command, saved);
    return false;
}

WriteOutcome ApiControlSetProfil::StoreList(CommandContext command)
{
    if (const WriteOutcome saved = m_pLink->Save(); saved != WriteOutcome::Done)
        return saved;
    m_dwProfilCount = m_pLink->StoredCount();

    if (const std::optional<ProfileListRecord> replaced = std::exchange(m_replacedProfile, std::nullopt)) {
        DiscardValues(*replaced);
        if (!m_bBindingsOnHold && !SyncAppProfiles())
            TellNotStored(command);
    }
    return WriteOutcome::Done;
}

void ApiControlSetProfil::ReloadList(bool keepSelection)
{
    m_replacedProfile.reset();
    const SelectionByName selection = TakeSelection();
    m_pLink->ReadAgain();
    m_dwProfilCount = m_pLink->GetProfileCount();
    FillProfileList();
    ClearSummary();
    if (keepSelection || !m_pLink->WasRead())
        SelectAgain(selection);
}

bool ApiControlSetProfil::ShowsStoredList(CommandContext command)
{
    switch (m_pLink->CompareWithStore()) {
    case StoredList::Same: return true;
    case StoredList::Changed:
        ShowStoredListAgain();
        TellNotStored(command, WriteOutcome::ListChanged);
        return false;
    case StoredList::Unreadable:
        // Nothing is known to have changed, so all stays as it is shown; but what cannot be read may not be
        // written over.
        TellNotStored(command, WriteOutcome::Refused);
        return false;
    }
    return false;
}

// Whatever stays behind is harmless: a number is emptied again before it is handed out.
void ApiControlSetProfil::DiscardValues(const ProfileListRecord& profile)
{
    if (m_pLink->IsLoaded() && !m_pLink->HoldsNumber(profile.nProfRegNum))
        DeleteProfileValues(profile.strProfileName, profile.nProfRegNum);
}

// The number held no values before the command, so all that is there now is the command's. A list that
// cannot be read again may name the number after all, so its values then stay, as harmless as any.
void ApiControlSetProfil::DiscardNewValues(const ProfileListRecord& profile)
{
    if (m_pLink->IsLoaded() && m_pLink->WasRead())
        DeleteProfileValues(profile.strProfileName, profile.nProfRegNum);
}

bool ApiControlSetProfil::RemoveReplacedProfile(CommandContext command, const char* name)
{
    const ProfileListNode* node = m_pLink->FindProfile(name);
    if (!node)
        return true;
    if (node->nProfRegNum == kFactoryDefaultNumber) {
        TellFailure(command, ERROR_ACCESS_DENIED);
        return false;
    }
    m_replacedProfile = *node;
    m_pLink->RemoveProfile(name);
    return true;
}

bool ApiControlSetProfil::EnterNewProfile(CommandContext command, ProfileListRecord& record,
                                          std::optional<uint32_t> number)
{
    // Chosen while a profile to be replaced still holds its own, so that the two never share values; and
    // after an upkeep, so that a binding that outlived its profile does not pass to this one.
    if (!number)
        number = FreeNumber(!m_bBindingsOnHold && SyncAppProfiles());
    record.nProfRegNum = *number;
    if (!RemoveReplacedProfile(command, record.strProfileName))
        return false;
    const WriteOutcome entered = EnterNumberedProfile(record);
    if (entered == WriteOutcome::Done)
        return true;

    ReloadList();
    TellNotStored(command, entered);
    return false;
}

WriteOutcome ApiControlSetProfil::EnterNumberedProfile(const ProfileListRecord& record)
{
    if (!m_pLink->IsLoaded())
        return WriteOutcome::Refused;
    if (const WriteOutcome emptied = EmptyNumber(record.nProfRegNum); emptied != WriteOutcome::Done)
        return emptied;
    return m_pLink->AddProfile(&record, Data().HasUserStore()) ? WriteOutcome::Done : WriteOutcome::Refused;
}

bool ApiControlSetProfil::CommitNewProfile(CommandContext command, const ProfileListRecord& record,
                                           bool valuesStored)
{
    const WriteOutcome saved = valuesStored ? StoreList(command) : WriteOutcome::Refused;
    if (saved == WriteOutcome::Done)
        return true;
    ReloadList();
    DiscardNewValues(record);
    TellNotStored(command, saved);
    return false;
}

void ApiControlSetProfil::ShowNewProfiles(std::span<const ProfileListRecord> records)
{
    const ListView& list = m_dialog.list;
    if (!list || records.empty())
        return;
    int item = ListView::kNone;
    {
        const RedrawPause pause(list.Window());
        for (const ProfileListRecord& record : records) {
            if (const int replaced = list.IndexOf(record.strProfileName); replaced != ListView::kNone)
                list.Delete(replaced);
            item = InsertProfileItem(record.strProfileName, record.nProfileIcon);
        }
    }

    SetItemText(m_env.text, m_page.hWindow, profile_dlg::kHint, records.back().strProfileInfo);
    // The list has just been stored, and the command that stored it goes on, or fills the summary as it ends.
    m_dialog.bSummaryHeld = true;
    list.Deselect(ListView::kNone);
    if (item != ListView::kNone)
        list.Select(item);
    m_dialog.bSummaryHeld = false;
    UpdateButtons();
}
