// Checks and removes the ID-tracking password, and lifts the locks.
#include "dialogs/id_tracking.h"

#include "common/system.h"
#include "common/text.h"
#include "store/stored_secret.h"
#include "store/value_store.h"

namespace {

constexpr ConfigView::Field kLiftedLocks[] = {
    config::kShowLockControl, config::kLockTonerSaving, config::kLockDuplex,
    config::kLockLayout,      config::kLockJobStorage,  config::kLockAppProfiles,
    config::kLockSecurity,    config::kLockWatermark,   config::kIdTrackingEngaged,
};

}  // namespace

bool IsLockedByIdTracking(ConfigView configuration)
{
    return configuration.IsSet(config::kLockAppProfiles) &&
           configuration.IsSet(config::kIdTrackingLocksDialogs);
}

bool IsIdTrackingPassword(CApiDataManager& data, const char* typed)
{
    if (!SameText(typed, ConfigView(data.GetConfig()).GetText(config::kIdTrackingPassword)))
        return false;
    const auto stored = ReadStoredSecret(data, kIdTrackingPasswordValue, kIdTrackingPasswordSize);
    return stored && SameText(typed, *stored);
}

bool RemoveIdTrackingPassword(CApiDataManager& data)
{
    const uint8_t wiped[kIdTrackingPasswordSize] = {};
    if (!ValueStore::PrinterData(data).Write(kIdTrackingPasswordValue, wiped, REG_SZ))
        return false;
    ConfigView(data.GetConfig()).Clear(config::kIdTrackingPassword);
    return true;
}

void LiftIdTrackingLocks(ConfigView configuration, MainView main)
{
    for (const ConfigView::Field lock : kLiftedLocks)
        configuration.Clear(lock);
    // In the shell the colour lock stays, and the device mode is not marked.
    if (!IsShellHost()) {
        configuration.Clear(config::kLockColor);
        main.Set(main_block::kUnlocked, 1);
    }
}
