// One watermark as the driver stores it. Plain C++.
#pragma once

#include "hostapi/text_buffer.h"

#include <cstddef>
#include <cstdint>

// The fields that are only carried are named for their id in CWMSettings::SetValue.
struct WatermarkRecord {
    // The two bits add up in dwStyle, so 6 is bold italic. MeasuringFont compares the whole value
    // with 2, 4 and 6, and measures any other value as regular upright text.
    static constexpr uint32_t kItalic = 2;
    static constexpr uint32_t kBold = 4;

    Utf16 wstrName[40];  // the key of the list
    Utf16 wstrText[40];
    uint32_t dwTextId;  // the host string of a predefined text, else 0
    // Narrow, because the text is measured with an ANSI LOGFONTA. Its face name holds 32
    // characters with the terminator, against 40 here.
    char strFace[40];
    // SetWatermarkColor writes this together with wstrColorName and dwColorNameId. Changed alone,
    // it would leave the record naming another colour.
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
    // NewWatermark makes this equal to rgbColor, but a later SetWatermarkColor leaves it as it
    // was, so the two can differ.
    uint32_t rgbColorCopy;
    uint32_t rgbCustomColors[16];
    uint8_t bValue22;
    Utf16 wstrPath[260];
    uint32_t dwInColor;
    uint32_t dwValue24;
    uint8_t bValue25;
    uint32_t dwValue26;
};
// The checks pin the stored layout: a field that is added, resized or moved shifts the later ones
// and stops the build. The last field starts at 944 and takes 4 bytes, so there is no padding at
// the end.
static_assert(sizeof(WatermarkRecord) == 948);
static_assert(offsetof(WatermarkRecord, wstrText) == 80);
static_assert(offsetof(WatermarkRecord, dwTextId) == 160);
static_assert(offsetof(WatermarkRecord, strFace) == 164);
static_assert(offsetof(WatermarkRecord, rgbColor) == 204);
static_assert(offsetof(WatermarkRecord, wstrColorName) == 208);
static_assert(offsetof(WatermarkRecord, dwColorNameId) == 284);
static_assert(offsetof(WatermarkRecord, dwSize) == 288);
static_assert(offsetof(WatermarkRecord, dwStyle) == 292);
static_assert(offsetof(WatermarkRecord, dwValue8) == 296);
static_assert(offsetof(WatermarkRecord, bValue9) == 300);
// The single byte at 300 is followed by three bytes of padding, since a uint32_t has to start at a
// multiple of four.
static_assert(offsetof(WatermarkRecord, dwValue10) == 304);
static_assert(offsetof(WatermarkRecord, dwValue11) == 308);
static_assert(offsetof(WatermarkRecord, bAngleFromPaper) == 312);
static_assert(offsetof(WatermarkRecord, dwAngle) == 316);
static_assert(offsetof(WatermarkRecord, bValue15) == 320);
static_assert(offsetof(WatermarkRecord, dwValue16) == 324);
static_assert(offsetof(WatermarkRecord, dwValue17) == 328);
static_assert(offsetof(WatermarkRecord, wValue18) == 332);
static_assert(offsetof(WatermarkRecord, bValue19) == 334);
static_assert(offsetof(WatermarkRecord, bPredefined) == 335);
static_assert(offsetof(WatermarkRecord, dwValue20) == 336);
static_assert(offsetof(WatermarkRecord, rgbColorCopy) == 340);
static_assert(offsetof(WatermarkRecord, rgbCustomColors) == 344);
static_assert(offsetof(WatermarkRecord, bValue22) == 408);
static_assert(offsetof(WatermarkRecord, wstrPath) == 410);
// The path needs only two-byte alignment, so it starts at 410. Its 260 units take 520 bytes and
// end at 930, which is rounded up to 932 here.
static_assert(offsetof(WatermarkRecord, dwInColor) == 932);
static_assert(offsetof(WatermarkRecord, dwValue24) == 936);
static_assert(offsetof(WatermarkRecord, bValue25) == 940);
static_assert(offsetof(WatermarkRecord, dwValue26) == 944);
