// The names that a profile file may bring, and the fix of its watermarks. Plain C++.
#include "store/profile_file/imported_values.h"

#include "common/ascii.h"
#include "hostapi/record_view.h"
#include "store/driver_values.h"
#include "store/watermark_record.h"

#include <cstring>

namespace {

constexpr const char* kProtectedNames[] = {
    "IDTPassword",       "QvUserLoginIDClient", "QvUserLoginPassClient", "QvJobAccountClient",
    "QvClientData",      "PrinterName",         "QvProfileCount",        "QvProfileData",
    "QvProfileAppCount", "QvProfileAppData",    "QvProfileAppCount2",    "QvProfileAppData2",
    "Default DevMode",
};

constexpr char kDriverValuePrefix[] = "Zd";

constexpr RecordField<WatermarkRecord, uint8_t> kAngleFromPaper{offsetof(WatermarkRecord, bAngleFromPaper)};
constexpr RecordField<WatermarkRecord, uint32_t> kAngle{offsetof(WatermarkRecord, dwAngle)};
constexpr uint32_t kImportedAngle = 52;

}  // namespace

bool IsCarriedValueName(const char* name)
{
    return std::strncmp(name, kDriverValuePrefix, std::strlen(kDriverValuePrefix)) == 0 ||
           std::strcmp(name, kColorDataValue) == 0;
}

bool IsProtectedValueName(const char* name)
{
    return std::ranges::any_of(kProtectedNames,
                               [&](const char* other) { return SameIgnoringCase(name, other); });
}

void FixWatermarkAngles(std::span<uint8_t> records, uint8_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const size_t recordSize = static_cast<uint16_t>(records.size() / count);
        const RecordView<WatermarkRecord> record(records.subspan(i * recordSize, recordSize));
        if (record.Bytes(kAngle).empty() || record.Get(kAngleFromPaper) != 1)
            continue;
        record.Set(kAngle, kImportedAngle);
        record.Clear(kAngleFromPaper);
    }
}
