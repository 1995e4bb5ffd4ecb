// The stored lists of fixed-size records, by the names of their two values. Plain C++.
#pragma once

#include "hostapi/profile_records.h"

// A list of fixed-size records: a REG_DWORD count, and a REG_BINARY value with the records back to back.
struct CountedList {
    const char* countName;
    const char* dataName;
    // A count that is gone, beside data that is not, reads as the data's whole records, up to this many; 0
    // reads such a list as empty. The module never deletes a count: its loss is damage from outside.
    uint32_t recordsWithoutCount = 0;
};

inline constexpr CountedList kProfileList{"QvProfileCount", "QvProfileData", kMaxProfileRecords};
inline constexpr CountedList kAppBindingList{"QvProfileAppCount", "QvProfileAppData"};
inline constexpr CountedList kCustomPaperList{"ZdCPSCount", "ZdCPSData"};
inline constexpr CountedList kWatermarkList{"ZdWMarkCount", "ZdWMarkData"};
