// Keeps the application bindings in line with the profiles, and opens their dialog.
#include "store/app_bindings.h"

#include "common/text.h"
#include "controlset/profile_control_set.h"
#include "dialogs/app_list_dlg.h"

namespace {

const ProfileListRecord* FindBoundProfile(std::span<const ProfileListRecord> profiles, uint32_t number)
{
    const auto found = std::ranges::find_if(profiles, [&](const ProfileListRecord& profile) {
        return profile.nProfRegNum == number && profile.strProfileName[0];
    });
    return found == profiles.end() ? nullptr : &*found;
}

const ProfileListRecord* FindNamedProfile(std::span<const ProfileListRecord> profiles, const char* name)
{
    const auto found = std::ranges::find_if(
        profiles, [&](const ProfileListRecord& profile) { return SameText(profile.strProfileName, name); });
    return found == profiles.end() ? nullptr : &*found;
}

bool Binds(std::span<const AppProfileRecord> bindings, uint32_t number)
{
    return std::ranges::find(bindings, number, &AppProfileRecord::nProfRegNum) != bindings.end();
}

}  // namespace

HeapArray<ProfileListRecord> ApiControlSetProfil::LoadProfileRecords() const
{
    return ZDPROFQVP(*m_pHost, m_env.hPrinter).GetProfileListData();
}

bool ApiControlSetProfil::SyncAppProfiles(const ProfileListRecord* replaced)
{
    const ValueStore store = BindingStore(Data(), m_env.main);
    const auto stored = ReadBindings(store, m_env.text.uCodePage);
    if (!stored || stored->empty())
        return stored.has_value();
    // Without a profile list there is no telling which profiles are gone.
    const HeapArray<ProfileListRecord> profiles = LoadProfileRecords();
    if (profiles.empty())
        return false;

    AppBindingList current;
    for (const AppProfileRecord& binding : *stored) {
        const ProfileListRecord* profile = FindBoundProfile(profiles, binding.nProfRegNum);
        if (!profile && replaced && binding.nProfRegNum == replaced->nProfRegNum)
            profile = FindNamedProfile(profiles, replaced->strProfileName);
        if (profile && IsBindable(*profile, m_env.config) &&
            !current.AddEntry(MakeBinding(binding.strAppName, binding.strAppExe, *profile, binding.bFlag)))
            return false;
    }
    return current.Equals(*stored) || current.Save(store) == WriteOutcome::Done;
}

std::optional<HeapArray<AppProfileRecord>> ApiControlSetProfil::UnkeptBindings() const
{
    const bool shownPerUser = m_pLink->UsesUserStore();
    if (shownPerUser == BindingStore(Data(), m_env.main).IsPerUser())
        return std::nullopt;
    return ReadBindings(ValueStore::Choose(Data(), shownPerUser), m_env.text.uCodePage);
}

bool ApiControlSetProfil::UnkeptBindingHolds(uint32_t number) const
{
    const auto unkept = UnkeptBindings();
    return unkept && Binds(*unkept, number);
}

uint32_t ApiControlSetProfil::FreeNumber(bool bindingsInLine) const
{
    const std::optional<HeapArray<AppProfileRecord>> held[] = {
        bindingsInLine ? std::nullopt : ReadBindings(BindingStore(Data(), m_env.main), m_env.text.uCodePage),
        UnkeptBindings()};
    const auto isTaken = [&](uint32_t candidate) {
        return m_pLink->HoldsNumber(candidate) || std::ranges::any_of(held, [&](const auto& bindings) {
                   return bindings && Binds(*bindings, candidate);
               });
    };
    uint32_t number = m_pLink->GetAvailableRegNum();
    while (isTaken(number))
        ++number;
    return number;
}

void ApiControlSetProfil::RunAppProfileDialog(HWND parent)
{
    CAppProfileDlg().DoModal(parent, m_env.main, *m_pHost, m_env.hPrinter);
}
