// A profile's stored device mode, read and brought up to the printer at hand.
#pragma once

#include "devmode/fixups.h"
#include "store/profile_store.h"

// The settings of `stored` in a device mode with the sizes of `current`, and in at least `fullSize` bytes;
// the rest is zero. Empty when memory is short.
ByteBuffer GrownDevMode(DevModeView stored, DevModeView current, size_t fullSize = 0);

// The stored device mode, or empty. One that is shorter than the printer's is grown, in the store as well.
ByteBuffer GetProfileDevModeFromRegW(ZDPROFQVP& store, const char* profile, uint32_t number,
                                     const char* valueName);

// Runs the restoring fix-ups on the device mode of profile `number`, which has passed the size check.
// A factory default that gained a block on the way is stored again.
void RestoreStoredDevMode(ZDPROFQVP& store, DevModeView devMode, uint32_t number, RestoreFor purpose);
