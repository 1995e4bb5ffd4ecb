// Sections 1 and 2 of an entry, checked and laid over a device mode. Plain C++.
#pragma once

#include "devmode/devmode_view.h"
#include "store/profile_file/format.h"

using ScalarRecords = std::span<ProfileSection1Record>;

// What the sections need from the printer that receives them.
class ReceivingPrinter {
public:
    // Both answer with a value that the printer can use.
    virtual uint32_t VerifyPaperSize(uint32_t value) = 0;
    virtual uint32_t VerifyResolution(uint32_t value) = 0;

protected:
    ~ReceivingPrinter() = default;
};

class PlugInConverter {
public:
    // Fits a plug-in block to the differently sized one of `target`, and puts it there.
    virtual void ConvertPlugInBlock(const PrivateDataBlockHeader* stored, DevModeView target) = 0;

protected:
    ~PlugInConverter() = default;
};

// The value of the last record with that id; 0 without one.
uint32_t GetSection1Value(ScalarRecords section, uint32_t id);
// Changes every record with that id.
void SetSection1Value(ScalarRecords section, uint32_t id, uint32_t value);

// Corrects the paper size and the resolutions.
void VerifySection1(ScalarRecords section, ReceivingPrinter& printer);
// Only traces.
void VerifySection2(ByteSpan section);

// `target` starts as the default device mode. Its size and its chain of blocks stay as they are; whatever
// does not fit them is traced and skipped.
void ApplySection1(ScalarRecords section, DevModeView target);
void ApplySection2(ByteSpan section, DevModeView target, PlugInConverter& plugIns);
