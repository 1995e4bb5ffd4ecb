// Applying the selected profile: the Apply and OK commands.
#include "common/text.h"
#include "common/trace.h"
#include "controlset/profile_control_set.h"
#include "controlset/sign_in.h"
#include "controlset/user_fields.h"
#include "hostapi/control_ids.h"
#include "hostapi/string_ids.h"
#include "store/driver_values.h"

namespace {

// The factory default prints on one side or on two, as the printer's installation says.
void SetFactoryDuplex(CApiDataManager& data, MainView main, ConfigView configuration)
{
    const uint32_t duplex = ValueStore::PrinterData(data).ReadDword(kDuplexDefaultValue).value_or(0);
    if (duplex > 1 || (duplex == 0 && configuration.IsSet(config::kLockDuplex)))
        return;
    main.Set(main_block::kDuplex, duplex);
    main.Set(main_block::kDuplexByDefault, duplex);
    main.Set(main_block::kDuplexMode, duplex ? DMDUP_VERTICAL : DMDUP_SIMPLEX);
}

bool AllowsMetafileSpooling(CApiDataManager& data, ConfigView configuration)
{
    using namespace printer_language;
    constexpr uint8_t kSpoolingLanguages[] = {kStandard, kPcl5e, kPcl5c, kPostScript, 9, kStandardAlias};

    const uint8_t language = configuration.Get(config::kPrinterLanguage);
    if (language == kPostScript && configuration.IsSet(config::kRestrictedModeOffered))
        return false;
    return std::ranges::find(kSpoolingLanguages, language) != std::end(kSpoolingLanguages) &&
           data.HasWriteAccess();
}

}  // namespace

void ApiControlSetProfil::OnApply()
{
    const ApplyResult result = ApplySelectedProfile();
    if (result == ApplyResult::Unusable)
        return;
    NotifyHost(ProfileChangeNotify::kFromApply);
    if (result == ApplyResult::NothingSelected)
        return;
    Ui().NotifyApplied(Ui().GetRunMode(), 0);
    WriteSignInValues(Data(), m_env.config, m_env.options);
}

void ApiControlSetProfil::OnOk()
{
    const ApplyResult result = ApplySelectedProfile();
    if (result == ApplyResult::NothingSelected)
        return CloseDialog();
    if (result == ApplyResult::Unusable)
        return;
    WriteSignInValues(Data(), m_env.config, m_env.options);
    EndDialog(m_page.hWindow, 1);
}

ApiControlSetProfil::ApplyResult ApiControlSetProfil::ApplySelectedProfile()
{
    const int item = m_dialog.list.Current();
    if (item == ListView::kNone) {
        DebugTrace("Not selected.\n");
        return ApplyResult::NothingSelected;
    }
    DebugTrace("IDC_BUTTON_PROFILE_APPLY\n");
    const AnsiText profile = m_dialog.list.Text(item);

    // Half of one profile over half of another is worse than none: the device mode is looked at first.
    const ByteBuffer devMode = LoadProfileDevMode(profile);
    if (devMode.empty()) {
        TellFailure({m_page.hWindow, ids::kProfileDialogTitle}, ERROR_CANTREAD);
        return ApplyResult::Unusable;
    }

    UserFields user(Data(), m_env.main, m_env.config);
    LoadProfileSettings(profile, DevModeView(devMode.Bytes()), user.IsSecurityLocked());
    DisableItems(m_page.hWindow, {profile_dlg::IDC_BUTTON_PROFILE_APPLY});
    SetFocus(m_page.hWindow);

    user.PutBackBlocks();
    Data().UpdateDevMode(m_env.devMode.Raw());
    if (Data().HasUserStore() && SameText(m_env.main.GetText(main_block::kProfileName), kFactoryDefaultName))
        m_env.main.Clear(main_block::kProfilesInUserStore);
    user.PutBackLockedSettings(m_env.options, IsExtendedModel());

    AdjustAppliedSettings(profile, user.HadPersonalJobStorage());
    return ApplyResult::Applied;
}

// Makes the profile's driver values and device mode the current ones.
void ApiControlSetProfil::LoadProfileSettings(const char* profile, DevModeView devMode, bool securityLocked)
{
    if (!m_env.text.bAnsi)
        SetCurrentProfileName(profile);
    if (!securityLocked)
        RestoreProfilePrinterRegData(profile, false);
    RestoreProfileDevMode(profile, devMode, m_env.main.Get(main_block::kUnlocked));
    SetCurrentProfileName(profile);  // the stored device mode names the profile that was in force back then
    RestoreColorData(profile);
}

// What neither the profile nor the user's former settings have the last word on.
void ApiControlSetProfil::AdjustAppliedSettings(const char* profile, bool hadPersonalJobStorage)
{
    const MainView main = m_env.main;
    const bool factoryDefault = ProfileNumber(profile) == kFactoryDefaultNumber;
    if (factoryDefault ||
        (main.Get(main_block::kJobStorageMode) == job_storage::kPersonal && !hadPersonalJobStorage))
        main.Set(main_block::kJobStorageMode, job_storage::kPlain);
    if (factoryDefault)
        SetFactoryDuplex(Data(), main, m_env.config);
    if (m_env.config.IsSet(config::kLockSecurity))
        FixPrivateForDevice();

    m_env.config = Data().GetConfig();
    if (!AllowsMetafileSpooling(Data(), m_env.config))
        main.Clear(main_block::kMetafileSpooling);
}

// A name that is not in the list stands for the factory default.
uint32_t ApiControlSetProfil::ProfileNumber(const char* profile) const
{
    const ProfileListNode* node = m_pLink->FindProfile(profile);
    return node ? node->nProfRegNum : kFactoryDefaultNumber;
}

// A profile that was saved without custom colours must not inherit those of the one before it.
void ApiControlSetProfil::RestoreColorData(const char* profile)
{
    const ValueStore store = ValueStore::Choose(Data(), true);
    ColorData colors{};
    if (!store.ReadInto(kColorDataValue, BytesOf(colors)))
        return;

    ZDPROFQVP* profiles = GetStoreCopy();
    if (!profiles)
        return;
    const HeapArray<ProfileValueEntry> values = profiles->ListProfileValues(ProfileNumber(profile));
    const auto isColorData = [](const ProfileValueEntry& value) {
        return SameText(value.strName, kColorDataValue);
    };
    if (values.empty() || std::ranges::any_of(values, isColorData))
        return;

    colors.dwAdjustment = 0;
    colors.dwShellAdjustment = 0;
    store.Write(kColorDataValue, BytesOf(colors));
}
