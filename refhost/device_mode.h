// The sample driver's device mode: the public part, then the chain of private blocks.
#pragma once

#include "hostapi/private_block.h"
#include "hostapi/win32.h"
#include "refhost/printer_model.h"

#include <span>

namespace refhost {

struct DeviceMode : DEVMODEW {
    uint8_t privatePart[10172];
};
static_assert(sizeof(DeviceMode) == 10392);

DeviceMode DefaultDeviceMode(const PrinterModel& model, const std::wstring& printerName);

// The block with this id, or null. The device mode must be as long as it says.
PrivateDataBlockHeader* FindBlock(const DEVMODEW* devMode, uint32_t id);

// Copies as much of a block's content as both blocks hold. The target keeps its header.
void CopyBlockContent(PrivateDataBlockHeader* to, const PrivateDataBlockHeader* from);

}  // namespace refhost
