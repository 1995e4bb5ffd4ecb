// The two sample printers. Their lists differ in content and in order, as those of real models do.
#pragma once

#include "hostapi/host_records.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace refhost {

struct Paper {
    uint16_t code;   // DMPAPER_*
    uint16_t width;  // tenths of a millimetre
    uint16_t length;
};

// A paper source, a media type or an output bin.
struct Choice {
    uint16_t code;
    uint16_t nameId;
};

struct PrinterModel {
    std::wstring name;  // also the name of its driver
    bool color;
    std::vector<Paper> papers;  // the first item of each list is the default
    std::vector<Choice> sources;
    std::vector<Choice> media;
    std::vector<Choice> bins;
    std::vector<uint16_t> resolutions;
    uint16_t maxCustomWidth;  // millimetres
    uint16_t maxCustomLength;
    uint32_t plugInBlockSize;
};

const PrinterModel& ColorFinisher();
const PrinterModel& PlainMono();

// An empty entry is an item that the host counts but does not give.
using CapabilityList = std::vector<std::optional<CapabilityItem>>;
using Capabilities = std::map<CapabilityKind, CapabilityList>;

CapabilityItem PaperItem(const Paper& paper);
CapabilityItem ChoiceItem(const Choice& choice);

Capabilities CapabilitiesOf(const PrinterModel& model);
ConfigRecord DefaultConfig();
OptionRecord OptionsOf(const PrinterModel& model);

}  // namespace refhost
