// Editing a profile's name, comment, icon and colour.
#include "common/text.h"
#include "controlset/profile_control_set.h"
#include "dialogs/add_profile_dlg.h"
#include "hostapi/string_ids.h"

namespace {

constexpr Prompt kNameInUsePrompt{ids::kNameInUseFormat, ids::kEditProfileTitle, MB_YESNO | MB_ICONWARNING,
                                  PromptForm::MirroredWhenWide};

}  // namespace

void ApiControlSetProfil::OnEdit()
{
    m_pLink->SetAddMode(false);
    const int item = m_dialog.list.Focused();
    const uint32_t readings = m_pLink->Readings();
    m_bBindingsOnHold = true;
    const bool changed = EditSelectedProfile();
    m_bBindingsOnHold = false;
    FillProfileList();
    // The profile keeps its place, unless a refused save has read the list again.
    if (item != ListView::kNone && m_pLink->Readings() == readings)
        m_dialog.list.Select(item);
    if (!SyncAppProfiles() && changed)
        TellNotStored({m_page.hWindow, ids::kEditProfileTitle});
}

bool ApiControlSetProfil::EditSelectedProfile()
{
    const ListView& list = m_dialog.list;
    const int item = list.Focused();
    if (item == ListView::kNone)
        return false;
    AnsiText replaced;
    const bool changed = EditProfile(m_page.hWindow, list.Text(item), replaced, false, nullptr);
    if (!replaced.empty())
        list.Delete(FindListItem(replaced));
    return changed;
}

bool ApiControlSetProfil::EditProfile(HWND parent, const char* profile, std::span<char> replacedName,
                                      bool load, CProfilLinkFromToReg* link)
{
    if (load && !m_env.bLoaded && InitFromHost(link, false))
        m_pLink->SetAddMode(false);
    std::ranges::fill(replacedName, 0);
    // A caller's list may be older than the stored one.
    if (load && m_pLink) {
        if (const StoredList stored = m_pLink->CompareWithStore(); stored != StoredList::Same) {
            if (stored == StoredList::Changed)
                ReloadList();
            TellNotStored({parent, ids::kEditProfileTitle},
                          stored == StoredList::Changed ? WriteOutcome::ListChanged : WriteOutcome::Refused);
            return m_bProfilesChanged;
        }
    }

    ProfileListNode* stored = m_pLink && profile ? m_pLink->FindProfile(profile) : nullptr;
    if (!stored)
        return m_bProfilesChanged;

    ProfileListRecord edited = *stored;
    if (!RunProfileEditor(parent, edited, stored))
        return m_bProfilesChanged;
    m_bProfilesChanged = true;
    return StoreEditedProfile(parent, *stored, edited, replacedName);
}

// A rename that the user takes back drops the other edits too, and is no failure.
bool ApiControlSetProfil::StoreEditedProfile(HWND parent, ProfileListNode& stored,
                                             const ProfileListRecord& edited, std::span<char> replacedName)
{
    const CommandContext command{parent, ids::kEditProfileTitle};
    const char* name = edited.strProfileName;
    const bool replaces = !SameText(name, stored.strProfileName) && m_pLink->FindProfile(name);
    if (replaces) {
        if (Ask(parent, kNameInUsePrompt, name) != IDYES)
            return true;
        if (!RemoveReplacedProfile(command, name))
            return false;
    }

    static_cast<ProfileListRecord&>(stored) = edited;
    if (!SaveList(command))
        return false;
    if (replaces)
        CopyText(replacedName, name, m_env.text.uCodePage);
    return true;
}

bool ApiControlSetProfil::RunProfileEditor(HWND parent, ProfileListRecord& profile,
                                           const ProfileListNode* stored)
{
    CAddProfileDlg dialog;
    return dialog.DoModal(parent, m_env.main, *m_pHost, profile, m_env.text.uCodePage, *m_pLink, stored);
}
