// Saving the current settings as a new profile.
#include "common/trace.h"
#include "controlset/kept_fields.h"
#include "controlset/profile_control_set.h"
#include "devmode/fixups.h"
#include "hostapi/string_ids.h"

bool ApiControlSetProfil::RunSaveAs(HWND parent, CApiCtrlSetCollection* collection)
{
    if (!BeginRun(collection) || !InitFromHost(nullptr, true) || !SaveCurrentAsProfile(parent))
        return false;
    NotifyHostOfChanges();
    return true;
}

bool ApiControlSetProfil::SaveCurrentAsProfile(HWND parent)
{
    if (m_env.config.IsSet(config::kLockSecurity))
        FixPrivateForDevice();

    m_dwProfilCount = m_pLink->GetProfileCount();
    DebugTrace("m_dwProfilCount = %d\n", m_dwProfilCount);
    if (m_dwProfilCount >= kMaxProfileRecords)
        return false;

    KeptMain main(m_env.main);
    const ScopeExit endOfCapture([&] {
        main.PutBack(main_block::kCapturedA);
        main.PutBack(main_block::kCapturedB);
    });

    // The add dialog and its prompt may be open for a while; what another writer lists meanwhile may hold
    // the number that the profile is to take, and the values there. It is seen before anything is written.
    const CommandContext command{parent, ids::kAddProfileTitle};
    ProfileListRecord profile{};
    if (!RunAddProfileDialog(parent, profile) || !ShowsStoredList(command))
        return false;
    const bool stored = StoreNewProfile(command, profile, [&] {
        return SaveProfileDevMode(profile.strProfileName) &&
               SaveProfilePrinterRegData(profile.strProfileName);
    });
    if (stored)
        ShowNewProfiles({&profile, 1});
    return stored;
}

bool ApiControlSetProfil::SaveProfileDevMode(const char* profile)
{
    const ByteBuffer copy = ByteBuffer::FromBytes(m_env.devMode.Bytes());
    if (copy.empty())  // memory is short; unconverted, it still serves this printer
        return SetProfileValue(profile, kDevModeValue, m_env.devMode.Bytes());

    ConvertDevMode(DevModeView(copy.Bytes()));
    return SetProfileValue(profile, kDevModeValue, copy.Bytes());
}

void ApiControlSetProfil::ConvertDevMode(DevModeView devMode)
{
    DebugTrace("ApiControlSetProfil::ConvertDevMode\n");
    ConvertPrintSize(Data(), devMode);
    ConvertOutputBin(Data(), devMode);
}
