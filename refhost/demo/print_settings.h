// The few settings that the demo offers, and their places in the device mode.
#pragma once

#include "devmode/fields.h"
#include "refhost/reference_host.h"
#include "store/custom_papers.h"

namespace demo {

struct PrintSettings {
    uint16_t paper = 0;  // a dmPaperSize; one that the printer lacks stands for its first
    bool landscape = false;
    uint16_t copies = 1;
    bool duplex = false;
    uint16_t colorMode = color_mode::kAuto;
    uint16_t watermark = 0;  // the host string of its text, or 0

    bool operator==(const PrintSettings&) const = default;
};

inline constexpr uint16_t kMostCopies = 999;

struct NamedPaper : refhost::Paper {
    std::wstring name;
};

inline constexpr char kCustomPaperCountValue[] = "ZdCPSCount";
inline constexpr char kCustomPaperDataValue[] = "ZdCPSData";

// What the printer offers now. Applying a profile can change its custom papers.
std::vector<CustomPaperRecord> CustomPapers(refhost::ReferenceHost& host);
std::vector<NamedPaper> Papers(refhost::ReferenceHost& host);  // the model's own, then the custom ones
std::vector<uint16_t> ColorModes(refhost::ReferenceHost& host);
std::vector<uint16_t> Watermarks();

NamedPaper FindPaper(refhost::ReferenceHost& host, uint16_t code);
std::wstring ColorModeName(const refhost::ReferenceHost& host, uint16_t colorMode);

MainView MainOf(refhost::DeviceMode& mode);

// The current settings, as far as this printer can do them.
PrintSettings ReadSettings(refhost::ReferenceHost& host);
void WriteSettings(refhost::ReferenceHost& host, const PrintSettings& settings, refhost::DeviceMode& mode);

}  // namespace demo
