// Naming a new profile.
#include "controlset/profile_control_set.h"
#include "devmode/fixups.h"
#include "hostapi/string_ids.h"

namespace {

constexpr Prompt kNameInUsePrompt{ids::kNameInUseFormat, ids::kAddProfileTitle,
                                  MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON2, PromptForm::AlwaysWide};

// The dialog's summary shows the current settings, so they first become what the profile will hold.
void PrepareSettings(CApiDataManager& data, DevModeView devMode, MainView main, OptionView device)
{
    RestoreFinishing(data, devMode, main);
    if (device.IsSet(options::kColorDevice) && main.Get(main_block::kColorMode) != color_mode::kGray)
        main.Clear(main_block::kTextAsBlack);
    main.Set(main_block::kCapturedA, 1);
    main.Set(main_block::kCapturedB, 1);
}

}  // namespace

// True once `profile` has a name that is free, or whose profile the user agrees to replace.
bool ApiControlSetProfil::RunAddProfileDialog(HWND parent, ProfileListRecord& profile)
{
    PrepareSettings(Data(), m_env.devMode, m_env.main, m_env.options);
    while (RunProfileEditor(parent, profile, nullptr)) {
        m_bProfilesChanged = true;
        const NameChoice choice = ResolveNewName(parent, profile);
        if (choice != NameChoice::AskAgain)
            return choice == NameChoice::Accepted;
    }
    return false;
}

ApiControlSetProfil::NameChoice ApiControlSetProfil::ResolveNewName(HWND parent,
                                                                    const ProfileListRecord& profile)
{
    if (!m_pLink->FindProfile(profile.strProfileName))
        return NameChoice::Accepted;

    switch (Ask(parent, kNameInUsePrompt, profile.strProfileName)) {
    case IDYES: return NameChoice::Accepted;
    case IDCANCEL: return NameChoice::AskAgain;
    default: return NameChoice::GivenUp;
    }
}
