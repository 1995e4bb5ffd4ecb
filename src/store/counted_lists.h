// The stored lists of fixed-size records, by the names of their two values. Plain C++.
#pragma once

// A list of fixed-size records: a REG_DWORD count, and a REG_BINARY value with the records back to back.
struct CountedList {
    const char* countName;
    const char* dataName;
};

inline constexpr CountedList kProfileList{"QvProfileCount", "QvProfileData"};
inline constexpr CountedList kAppBindingList{"QvProfileAppCount", "QvProfileAppData"};
inline constexpr CountedList kCustomPaperList{"ZdCPSCount", "ZdCPSData"};
inline constexpr CountedList kWatermarkList{"ZdWMarkCount", "ZdWMarkData"};
