// Reads a password that is kept scrambled in the printer data.
#pragma once

#include "hostapi/host_services.h"

#include <optional>

// The password in the clear: empty when the value is absent or wiped. Nothing when the value is there but
// cannot be read, is larger than `maxSize` bytes or does not unscramble.
std::optional<AnsiText> ReadStoredSecret(CApiDataManager& data, const char* name, DWORD maxSize = MAXDWORD);

// Whether the value holds a password that can be read and is not empty.
bool HasStoredSecret(CApiDataManager& data, const char* name);
