// The fix-ups that carry a device mode from the printer on which it was saved to the one at hand.
#pragma once

#include "devmode/devmode_view.h"
#include "hostapi/control_set.h"

#include <optional>

// Added to a list index's portable stand-in when a profile is saved.
inline constexpr uint16_t kPortableBase = 1000;

// The first private block with that id. Each fix-up finds its blocks through here, and the trace names every
// look-up, as a driver team expects to read it.
BlockView FindPlugIn(DevModeView devMode, uint16_t id);

// Saving: list indexes become values that do not depend on the order of the printer's lists.
void ConvertPrintSize(CApiDataManager& data, DevModeView devMode);
void ConvertOutputBin(CApiDataManager& data, DevModeView devMode);

// Restoring. Each leaves a device mode without a main block as it is.
void RestorePrintSize(CApiDataManager& data, DevModeView devMode);
void RestoreCoverMode(CApiDataManager& data, DevModeView devMode);
void RestoreOutputBin(CApiCtrlSetCollection& host, DevModeView devMode);
void RestoreLeanTone(CApiDataManager& data, DevModeView devMode);
void RestorePaperSize(CApiDataManager& data, DevModeView devMode);
// Enforces the colour lock, unless `lockState` says that it is lifted.
void RestoreFinishing(CApiDataManager& data, DevModeView devMode, MainView lockState);

// Whom a device mode is restored for. The summary leaves covers and bins alone.
enum class RestoreFor { Apply, Summary };

// Gives the device mode the block chain of the current one, as far as it has room. True when it is now better
// than the stored one: it gained a block that it lacked, and nothing was cut off.
bool RestorePlugIns(CApiCtrlSetCollection& host, DevModeView devMode, RestoreFor purpose);

// All the restoring fix-ups in their order, on a device mode that passes the size check.
// Returns what RestorePlugIns returns.
bool RunRestoreFixUps(CApiCtrlSetCollection& host, DevModeView devMode, RestoreFor purpose);

// What the output-bin field holds on this printer for a portable bin id; nothing when it has no such bin.
std::optional<uint16_t> FindOutputBin(CApiCtrlSetCollection& host, uint32_t portableId);

// Resets the colour reproduction modes that devices of finishing class 4 to 6 lack.
void DropUnsupportedReproduction(OptionView device, MainView main);
