// What happens to the values of section 3 on their way into a profile. Plain C++.
#pragma once

#include "common/memory.h"

// Whether a capture keeps a printer value of this name in a profile, under the same name: the driver's own
// values, whose names begin with "Zd", and the colour data. Both compare case by case.
bool IsCarriedValueName(const char* name);

// Applying a profile copies its values into the printer's data. These names would overwrite a password, an
// account or the module's own lists there, so no file may bring them. Stored names ignore case.
bool IsProtectedValueName(const char* name);

// Gives a fixed angle to the watermarks that would take theirs from the paper. `records` is divided evenly
// among `count` of them; records too short to have an angle are left alone.
void FixWatermarkAngles(std::span<uint8_t> records, uint8_t count);
