// The device mode that the fuzzer and its seed share.
#pragma once

#include "devmode/devmode_view.h"

// A public part, a main block, a watermark block and a plug-in block; every setting's byte is `fill`.
ByteBuffer SampleDevMode(uint8_t fill, uint32_t mainSize = 4700, uint32_t plugInSize = 32);
