// The records of a printer's user-defined paper sizes. Plain C++.
#pragma once

#include "hostapi/text_buffer.h"

#include <cstddef>
#include <cstdint>

// In a device mode, dmPaperSize kFirstCustomPaper + i names the list's record i.
inline constexpr int32_t kFirstCustomPaper = 541;

struct CustomPaperSize {
    uint32_t dwFirst;   // the length
    uint32_t dwSecond;  // the width
    uint32_t dwUnit;    // 0: hundredths of an inch; else the paper source's own unit
    uint32_t dwOther;
};

template <class Char>
struct CustomPaper {
    Char strName[32];
    CustomPaperSize size;
};

using CustomPaperRecord = CustomPaper<char>;
using CustomPaperRecordW = CustomPaper<Utf16>;  // under the Vietnamese user interface
static_assert(sizeof(CustomPaperRecord) == 48 && sizeof(CustomPaperRecordW) == 80);
static_assert(offsetof(CustomPaperRecord, size) == 32 && offsetof(CustomPaperRecordW, size) == 64);
static_assert(offsetof(CustomPaperSize, dwSecond) == 4);
static_assert(offsetof(CustomPaperSize, dwUnit) == 8);
static_assert(offsetof(CustomPaperSize, dwOther) == 12);
