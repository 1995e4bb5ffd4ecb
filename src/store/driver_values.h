// Values of the driver's own that both an apply and the summary look into. Plain C++.
#pragma once

#include <cstddef>
#include <cstdint>

// A stored colour adjustment, which profiles carry.
inline constexpr char kColorDataValue[] = "QVColorData2";

// A DWORD: 1 where the printer was installed to print on both sides.
inline constexpr char kDuplexDefaultValue[] = "QVDuplexDefault";

// The record of kColorDataValue, a stored colour adjustment. Clearing both ids resets it.
struct ColorData {
    uint32_t dwAdjustment;
    uint32_t dwShellAdjustment;  // inside the Windows shell, this one says whether there is an adjustment
    uint8_t rest[1720];
};
static_assert(sizeof(ColorData) == 1728);
static_assert(offsetof(ColorData, dwAdjustment) == 0 && offsetof(ColorData, dwShellAdjustment) == 4);
