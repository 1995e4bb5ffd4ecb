// The ids of the host's strings (CApiDataManager::LoadString) that the dialogs and the store use.
// A name ending in Format is a printf format with one argument.
#pragma once

#include <cstdint>

namespace ids {

// Words that several windows share.
inline constexpr uint16_t kProfile = 11;  // also the label in the host's settings summary
inline constexpr uint16_t kNone = 562;    // has an access key; without it, the name of "no profile"
inline constexpr uint16_t kOk = 915;
inline constexpr uint16_t kCancel = 916;
inline constexpr uint16_t kOn = 917;
inline constexpr uint16_t kOff = 918;
inline constexpr uint16_t kComment = 928;    // column head
inline constexpr uint16_t kAllFiles = 1720;  // file type

// The factory-default record.
inline constexpr uint16_t kFactoryDefaultName = 1940;
inline constexpr uint16_t kFactoryDefaultComment = 1941;

// The profile dialog.
inline constexpr uint16_t kProfileDialogTitle = 8524;
inline constexpr uint16_t kProfileListLabel = 1921;
inline constexpr uint16_t kSharedProfilesLabel = 3501;    // the list's label while it shows the printer data
inline constexpr uint16_t kPersonalProfilesLabel = 3502;  // and while it shows the per-user store
inline constexpr uint16_t kProfileAdd = 3505;
inline constexpr uint16_t kProfileEdit = 1923;
inline constexpr uint16_t kProfileDelete = 1925;
inline constexpr uint16_t kProfileApply = 919;
inline constexpr uint16_t kProfileImport = 1926;
inline constexpr uint16_t kProfileExport = 1927;
inline constexpr uint16_t kProfileInformation = 3509;
inline constexpr uint16_t kProfileApplications = 3518;
inline constexpr uint16_t kProfileCancel = 1999;
inline constexpr uint16_t kProfileDetailsLabel = 1949;
inline constexpr uint16_t kProfileSummaryLabel = 3503;
inline constexpr uint16_t kProfileHotKeys = 2708;
inline constexpr uint16_t kSelectProfileHint = 2123;

// The profile dialog's prompts.
inline constexpr uint16_t kDeleteProfilePrompt = 1948;
inline constexpr uint16_t kNameInUseFormat = 2121;  // %s: the profile's name
inline constexpr uint16_t kListFullFormat = 2122;   // %d: the most profiles that a printer holds

// Import and export.
inline constexpr uint16_t kImportTitle = 1936;
inline constexpr uint16_t kExportTitle = 1937;
inline constexpr uint16_t kProfileFiles = 1938;  // file type
inline constexpr uint16_t kNotAProfileFile = 1789;
inline constexpr uint16_t kOtherModelPrompt = 1945;
inline constexpr uint16_t kFileExistsPrompt = 1947;
inline constexpr uint16_t kFactoryDefaultSelectedPrompt = 1920;

// The add/edit profile dialog.
inline constexpr uint16_t kAddProfileTitle = 3506;
inline constexpr uint16_t kEditProfileTitle = 1930;
inline constexpr uint16_t kProfileInformationTitle = 3508;
inline constexpr uint16_t kNameLabel = 1931;
inline constexpr uint16_t kIconLabel = 1932;
inline constexpr uint16_t kCommentLabel = 1933;  // also heads the summary's comment rows
inline constexpr uint16_t kColorLabel = 1939;
inline constexpr uint16_t kSettingsLabel = 1928;

// The names in its colour list, in the list's order.
inline constexpr uint16_t kColorWhite = 2101;
inline constexpr uint16_t kColorBlack = 2102;
inline constexpr uint16_t kColorRed = 2103;
inline constexpr uint16_t kColorGreen = 2104;
inline constexpr uint16_t kColorBlue = 2105;
inline constexpr uint16_t kColorCyan = 2106;
inline constexpr uint16_t kColorYellow = 2107;
inline constexpr uint16_t kColorMagenta = 2108;
inline constexpr uint16_t kColorSilver = 2109;
inline constexpr uint16_t kColorGrey = 2110;
inline constexpr uint16_t kColorDarkRed = 2111;
inline constexpr uint16_t kColorDarkGreen = 2112;
inline constexpr uint16_t kColorDarkBlue = 2113;
inline constexpr uint16_t kColorTeal = 2114;
inline constexpr uint16_t kColorPurple = 2115;
inline constexpr uint16_t kColorOlive = 2116;
inline constexpr uint16_t kColorCustom = 2117;

// The application-profile list dialog.
inline constexpr uint16_t kAppListTitle = 3510;
inline constexpr uint16_t kAppListLabel = 3511;
inline constexpr uint16_t kAppListReadOnlyLabel = 3507;
inline constexpr uint16_t kApplicationName = 3512;  // column head, and a label of the entry dialog
// Column head, radio button and file type; may have an access key.
inline constexpr uint16_t kExecutable = 3513;
inline constexpr uint16_t kAppListAdd = 1752;
inline constexpr uint16_t kAppListEdit = 1754;
inline constexpr uint16_t kAppListDelete = 956;
inline constexpr uint16_t kDeleteBindingPrompt = 3524;
inline constexpr uint16_t kUnlockTooltip = 8034;

// The application-profile entry dialog.
inline constexpr uint16_t kAddBindingTitle = 3522;
inline constexpr uint16_t kEditBindingTitle = 3523;
inline constexpr uint16_t kBindingFlag = 3519;
inline constexpr uint16_t kBrowse = 3527;
inline constexpr uint16_t kChooseApplicationLabel = 3528;
inline constexpr uint16_t kKnownApplication = 3529;
inline constexpr uint16_t kChooseProfileLabel = 3530;
inline constexpr uint16_t kExecutableInUse = 3525;
inline constexpr uint16_t kReplaceBindingPrompt = 3526;

// The ID-tracking password dialog.
inline constexpr uint16_t kPasswordTitle = 8957;
inline constexpr uint16_t kPasswordLabel = 984;
inline constexpr uint16_t kWrongPassword = 3424;

// Font faces, for systems that know them only by their local names.
inline constexpr uint16_t kJapaneseFont = 1885;
inline constexpr uint16_t kSimplifiedChineseFont = 1886;
inline constexpr uint16_t kTraditionalChineseFont = 1887;
inline constexpr uint16_t kKoreanFont = 1888;

// The texts of the predefined watermarks.
inline constexpr uint16_t kWatermarkConfidential = 1910;
inline constexpr uint16_t kWatermarkDraft = 1911;
inline constexpr uint16_t kWatermarkDefault = 1912;  // name and text of a new watermark
inline constexpr uint16_t kWatermarkCopy = 1913;
inline constexpr uint16_t kWatermarkInternal = 1914;  // the second predefined text in Japanese

// The names of the watermark colours on a colour device.
inline constexpr uint16_t kWatermarkBlack = 1870;
inline constexpr uint16_t kWatermarkLightGrey = 1871;
inline constexpr uint16_t kWatermarkRed = 1872;
inline constexpr uint16_t kWatermarkYellow = 1873;
inline constexpr uint16_t kWatermarkGreen = 1874;
inline constexpr uint16_t kWatermarkCyan = 1875;
inline constexpr uint16_t kWatermarkBlue = 1876;
inline constexpr uint16_t kWatermarkMagenta = 1877;
inline constexpr uint16_t kWatermarkCustomColor = 1878;

// And on a monochrome one, by their percentage of black.
inline constexpr uint16_t kWatermarkGrey10 = 1900;
inline constexpr uint16_t kWatermarkGrey20 = 1901;
inline constexpr uint16_t kWatermarkGrey30 = 1902;
inline constexpr uint16_t kWatermarkGrey40 = 1903;
inline constexpr uint16_t kWatermarkGrey50 = 1904;
inline constexpr uint16_t kWatermarkGrey60 = 1905;
inline constexpr uint16_t kWatermarkGrey70 = 1906;
inline constexpr uint16_t kWatermarkGrey80 = 1907;
inline constexpr uint16_t kWatermarkGrey90 = 1908;
inline constexpr uint16_t kWatermarkGrey100 = 1909;

}  // namespace ids
