// One watermark as the driver stores it. Plain C++.
#pragma once

#include "hostapi/text_buffer.h"

#include <cstdint>

// The fields that are only carried are named for their id in CWMSettings::SetValue.
struct WatermarkRecord {
    static constexpr uint32_t kItalic = 2;
    static constexpr uint32_t kBold = 4;

    Utf16 wstrName[40];  // the key of the list
    Utf16 wstrText[40];
    uint32_t dwTextId;  // the host string of a predefined text, else 0
    char strFace[40];
    uint32_t rgbColor;
    Utf16 wstrColorName[38];
    uint32_t dwColorNameId;
    uint32_t dwSize;  // points
    uint32_t dwStyle;
    uint32_t dwValue8;
    uint8_t bValue9;
    uint32_t dwValue10;
    uint32_t dwValue11;
    uint8_t bAngleFromPaper;  // 1: the angle is to be worked out at the next load
    uint32_t dwAngle;         // degrees
    uint8_t bValue15;
    uint32_t dwValue16;
    uint32_t dwValue17;
    uint16_t wValue18;
    uint8_t bValue19;
    uint8_t bPredefined;
    uint32_t dwValue20;
    uint32_t rgbColorCopy;
    uint32_t rgbCustomColors[16];
    uint8_t bValue22;
    Utf16 wstrPath[260];
    uint32_t dwInColor;
    uint32_t dwValue24;
    uint8_t bValue25;
    uint32_t dwValue26;
};
static_assert(sizeof(WatermarkRecord) == 948);
static_assert(offsetof(WatermarkRecord, bAngleFromPaper) == 312 &&
              offsetof(WatermarkRecord, wstrPath) == 410);
