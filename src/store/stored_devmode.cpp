// A profile's stored device mode, read and brought up to the printer at hand.
#include "store/stored_devmode.h"

#include "common/trace.h"

ByteBuffer GrownDevMode(DevModeView stored, DevModeView current, size_t fullSize)
{
    ByteBuffer grown(std::max(fullSize, current.ClaimedSize()));
    if (grown.empty())
        return grown;
    const ByteSpan storedPublic = stored.Public().Bytes();
    const size_t publicSize = current.Public().Bytes().size();
    CopyBytes(grown.Bytes().first(publicSize), storedPublic);
    CopyBytes(grown.Bytes().subspan(publicSize), stored.Bytes().subspan(storedPublic.size()));
    DevModeView(grown.Bytes()).SetSizes(publicSize, current.ClaimedSize());
    return grown;
}

ByteBuffer GetProfileDevModeFromRegW(ZDPROFQVP& store, const char* profile, uint32_t number,
                                     const char* valueName)
{
    DebugTrace("GetProfileDevModeFromRegW - %s, %s\n", profile, valueName);
    const size_t fullSize = store.GetDevModeSize();
    ByteBuffer devMode = store.LoadProfileValue(number, valueName, fullSize);
    if (devMode.empty())
        return devMode;

    // Only an older, shorter device mode grows. One that was cut off would pass for sound afterwards.
    const DevModeView stored(devMode.Bytes());
    const DevModeView current = store.Host()->GetDataManager()->GetDevMode();
    if (devMode.size() < fullSize && stored.IsComplete() && current.IsComplete()) {
        devMode = GrownDevMode(stored, current, fullSize);
        if (!devMode.empty())
            store.WriteProfileValue(profile, static_cast<int32_t>(number), valueName, devMode.data(),
                                    static_cast<DWORD>(devMode.size()), REG_BINARY);
    }
    DebugTrace("GetProfileDevModeFromRegW - END\n");
    return devMode;
}

void RestoreStoredDevMode(ZDPROFQVP& store, DevModeView devMode, uint32_t number, RestoreFor purpose)
{
    const bool worthStoring = RunRestoreFixUps(*store.Host(), devMode, purpose);
    if (worthStoring && number == kFactoryDefaultNumber) {
        DebugTrace("Save the new default devmode\n");
        store.WritePrinterData(ProfileValueName(number, kDevModeValue), devMode.Bytes());
    }
}
