// CWMSettings, one watermark; and the rules that it shares with the watermark list.
#pragma once

#include "devmode/fields.h"
#include "hostapi/host_services.h"
#include "hostapi/string_ids.h"
#include "store/watermark_record.h"

#include <optional>

struct WatermarkColor {
    uint16_t wNameId;
    COLORREF rgb;
};

inline constexpr WatermarkColor kColorDeviceDefault{ids::kWatermarkLightGrey, 0xC8C8C8};
inline constexpr WatermarkColor kMonoDeviceDefault{ids::kWatermarkGrey70, 0x4D4D4D};

// Whether the device prints colour with these settings.
bool DevicePrintsColor(CApiDataManager& data, MainView main);

// The angle of the current paper's diagonal; nothing without a device mode or a current paper.
std::optional<uint32_t> AngleFromPaper(CApiDataManager& data);

// The face for the UI language; `otherwise` for a language that needs none of its own.
AnsiText DefaultWatermarkFace(CApiDataManager& data, const char* otherwise = "Arial");

// Sets the colour together with its name.
void SetWatermarkColor(CApiDataManager& data, WatermarkRecord& record, WatermarkColor color);

// What every record that the module builds starts from.
WatermarkRecord NewWatermark(CApiDataManager& data, const char* face, WatermarkColor color, uint32_t angle);

class CWMSettings {
public:
    explicit CWMSettings(CApiDataManager* data = nullptr) : m_pData(data) {}

    // The size of the record's text at 960 dpi; nothing when it cannot be measured.
    static std::optional<SIZE> GetTextExtent(const WatermarkRecord& record);

    // A host string into two buffers of 260 characters; false when one is null.
    bool LoadHostString(uint32_t id, wchar_t* wide, char* narrow) const;
    static void CopyString(std::span<char> to, const wchar_t* from);

    // Editing the record by field id (watermark_editing.cpp). An unknown id has no field.
    void SetValue(uint32_t id, const void* value);
    void* GetValuePtr(uint32_t id);
    void SetDefaults(CApiDataManager& data, MainView main);

    [[nodiscard]] const WatermarkRecord& Record() const { return m_record; }

private:
    WatermarkRecord m_record{};
    CApiDataManager* m_pData;
};
