// What the module takes from the host's resource module: templates, pictures and three functions.
#pragma once

#include "hostapi/win32.h"

#include <cstdint>

class CApiCtrlSetCollection;

namespace templates {
// The profile dialog has a template for each dialog font.
inline constexpr uint16_t kProfile = 11124;
inline constexpr uint16_t kProfileBase = 11912;     // ANSI platform and NT 4.0; also the re-layout's id
inline constexpr uint16_t kProfileWestern = 11904;  // Vista and later
inline constexpr uint16_t kProfileTraditionalChinese = 11906;
inline constexpr uint16_t kProfileSimplifiedChinese = 11907;
inline constexpr uint16_t kProfileRtl = 11908;
inline constexpr uint16_t kProfileEastAsianWin10 = 11909;  // Korean and traditional Chinese
inline constexpr uint16_t kProfileKorean = 11910;
inline constexpr uint16_t kProfileJapanese = 11911;

inline constexpr uint16_t kAddProfile = 11147;
inline constexpr uint16_t kAddProfileRtl = 11148;
inline constexpr uint16_t kAppList = 393;
inline constexpr uint16_t kAppListRtl = 11194;
inline constexpr uint16_t kAppEntry = 394;
inline constexpr uint16_t kAppEntryRtl = 11195;
inline constexpr uint16_t kPassword = 254;
inline constexpr uint16_t kPasswordRtl = 653;
}  // namespace templates

namespace pictures {
inline constexpr char kPngType[] = "PNGS";
inline constexpr uint16_t kFirstProfileIcon = 50813;  // PNG; profile icon n is this id + n
inline constexpr uint16_t kProfileIconCount = 45;
inline constexpr uint16_t kLock = 2620;  // PNG; teal (0, 128, 128) is transparent
inline constexpr uint16_t kPageBitmap = 1066;
inline constexpr uint16_t kPageIcon = 103;
}  // namespace pictures

// The ids that the dialogs hand to the two help functions.
namespace help_ids {
inline constexpr uint16_t kProfile = 4287;
inline constexpr uint16_t kAddProfile = 108;
inline constexpr uint16_t kAppList = 393;
inline constexpr uint16_t kAppEntry = 394;
inline constexpr uint16_t kPassword = 256;
}  // namespace help_ids

// The resource module's exports. Each is looked up when it is needed, and may be missing.
namespace resource_exports {
// Context-menu help for a window.
inline constexpr char kCallSmallHelp[] = "CallSmallHelp";
using CallSmallHelpFn = void (*)(HWND window, uint32_t helpId, CApiCtrlSetCollection* collection);

// F1 help.
inline constexpr char kCallBigHelp[] = "CallBigHelp";
using CallBigHelpFn = void (*)(HWND item, uint32_t helpId, int controlId, CApiCtrlSetCollection* collection);

// Lets the host move a dialog's controls.
inline constexpr char kReLayOutControls[] = "ReLayOutDlg_Controls";
using ReLayOutControlsFn = void (*)(HWND dialog, uint32_t templateId, CApiCtrlSetCollection* collection);
}  // namespace resource_exports
