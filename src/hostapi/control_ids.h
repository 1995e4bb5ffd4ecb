// The ids of the controls in the host's dialog templates. OK and Cancel are IDOK and IDCANCEL throughout.
#pragma once

#include <cstdint>

// The profile dialog, which is also the host's settings page.
namespace profile_dlg {
inline constexpr uint16_t kListLabel = 1010;  // says which store the list shows
inline constexpr uint16_t kProfileList = 1149;
inline constexpr uint16_t kSummaryLabel = 1061;
inline constexpr uint16_t kSummaryList = 1074;
inline constexpr uint16_t kHint = 1037;  // a profile's comment, or a hint while none is selected
inline constexpr uint16_t kPictureFrame = 1346;

inline constexpr uint16_t kAdd = 106;
inline constexpr uint16_t kDelete = 107;
inline constexpr uint16_t kEdit = 108;
inline constexpr uint16_t kImport = 109;
inline constexpr uint16_t IDC_BUTTON_PROFILE_APPLY = 110;
inline constexpr uint16_t kExport = 111;
inline constexpr uint16_t kInformation = 113;
inline constexpr uint16_t kApplications = 5103;

// A template need not have these.
inline constexpr uint16_t kUsePrinterStore = 1016;  // command; also the id under which an apply is notified
inline constexpr uint16_t kUseUserStore = 1017;     // command
inline constexpr uint16_t kStoreSwitch = 1063;      // notifies of a change of store
inline constexpr uint16_t kHotKeys = 1895;          // command: registers the hot keys again
inline constexpr uint16_t kListGroup = 1022;        // enabled and disabled with the buttons
inline constexpr uint16_t kSelectionOption = 1025;  // only ever disabled
inline constexpr uint16_t kDetailsLabel = 1057;     // only ever labelled and disabled
}  // namespace profile_dlg

// The add/edit profile dialog, which is also the information view.
namespace add_profile_dlg {
inline constexpr uint16_t kNameLabel = 1039;
inline constexpr uint16_t kName = 1038;
inline constexpr uint16_t kIconLabel = 1040;
inline constexpr uint16_t kIconList = 1042;
inline constexpr uint16_t kColorLabel = 1043;
inline constexpr uint16_t kColorCombo = 181;
inline constexpr uint16_t kCommentLabel = 1041;
inline constexpr uint16_t kComment = 1037;
inline constexpr uint16_t kSummaryLabel = 1059;
inline constexpr uint16_t kSummaryList = 1074;
inline constexpr uint16_t kSecondColorLabel = 1058;  // gets the same text as kColorLabel
}  // namespace add_profile_dlg

// The list of application profiles.
namespace app_list_dlg {
inline constexpr uint16_t kListLabel = 1069;
inline constexpr uint16_t kBindingList = 1068;
inline constexpr uint16_t kAdd = 106;
inline constexpr uint16_t kDelete = 107;
inline constexpr uint16_t kEdit = 108;
inline constexpr uint16_t kLock = 5204;
}  // namespace app_list_dlg

// One application profile.
namespace app_entry_dlg {
inline constexpr uint16_t kNameLabel = 5104;
inline constexpr uint16_t kName = 1508;
inline constexpr uint16_t kApplicationLabel = 5250;
inline constexpr uint16_t kKnownRadio = 1518;
inline constexpr uint16_t kKnownCombo = 5251;
inline constexpr uint16_t kKnownCompanion = 1337;  // enabled and disabled with kKnownCombo
inline constexpr uint16_t kCustomRadio = 5249;
inline constexpr uint16_t kExecutableLabel = 5105;
inline constexpr uint16_t kExecutable = 1061;
inline constexpr uint16_t kBrowse = 1016;
inline constexpr uint16_t kProfileLabel = 5252;
inline constexpr uint16_t kProfileList = 1068;
inline constexpr uint16_t kFlagCheck = 1338;
}  // namespace app_entry_dlg

// The ID-tracking password dialog.
namespace password_dlg {
inline constexpr uint16_t kPasswordLabel = 1251;
inline constexpr uint16_t kPassword = 1061;
}  // namespace password_dlg
