// Storing changes to the profile list, in an order that loses nothing when the store refuses a write:
// values are stored before the list names them, and deleted only after it has stopped doing so.
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"

bool ApiControlSetProfil::SaveList(CommandContext command)
{
    if (StoreList(command))
        return true;
    ReloadList();
    TellNotStored(command);
    return false;
}

bool ApiControlSetProfil::StoreList(CommandContext command)
{
    if (!m_pLink->SaveProfileList())
        return false;
    m_dwProfilCount = m_pLink->StoredCount();

    if (const std::optional<ProfileListRecord> replaced = std::exchange(m_replacedProfile, std::nullopt)) {
        DiscardValues(*replaced);
        if (!m_bBindingsOnHold && !SyncAppProfiles())
            TellNotStored(command);
    }
    return true;
}

// Gives up the changes that are not stored.
void ApiControlSetProfil::ReloadList()
{
    m_replacedProfile.reset();
    m_pLink->LoadProfileList();
    m_dwProfilCount = m_pLink->GetProfileCount();
    FillProfileList();
    ClearSummary();
}

bool ApiControlSetProfil::ShowsStoredList(CommandContext command)
{
    m_pLink->TakeOvertaken();  // what an earlier look found has been told, or shown, by now
    if (!m_pLink->ChangedInStore())
        return true;
    ShowStoredListAgain();
    TellNotStored(command);
    return false;
}

// Whatever stays behind is harmless: a number is emptied again before it is handed out.
void ApiControlSetProfil::DiscardValues(const ProfileListRecord& profile)
{
    if (m_pLink->IsLoaded() && !m_pLink->HoldsNumber(profile.nProfRegNum))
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
    if (EnterNumberedProfile(record))
        return true;

    ReloadList();
    TellNotStored(command);
    return false;
}

bool ApiControlSetProfil::EnterNumberedProfile(const ProfileListRecord& record)
{
    return m_pLink->IsLoaded() && DeleteProfileValues(record.strProfileName, record.nProfRegNum, true) &&
           m_pLink->AddProfile(&record, Data().HasUserStore());
}

bool ApiControlSetProfil::CommitNewProfile(CommandContext command, const ProfileListRecord& record,
                                           bool valuesStored)
{
    if (valuesStored && StoreList(command))
        return true;
    ReloadList();
    DiscardValues(record);
    TellNotStored(command);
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
    list.Deselect(ListView::kNone);
    if (item != ListView::kNone)
        list.Select(item);
    UpdateButtons();
}
