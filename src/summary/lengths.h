// The lengths of paper in the summary's sums.
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr double kMillimetresPerInch = 25.4;

// Drops the fraction. A damaged size can give more than an int holds.
inline int Truncated(double length)
{
    return static_cast<int>(std::min<double>(length, INT32_MAX));
}
