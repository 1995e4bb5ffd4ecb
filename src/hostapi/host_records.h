// The driver's configuration, option and capability records, as far as the module touches them. Plain C++.
//
// The host owns the records and the module works on them in place. Where the driver keeps a field's meaning
// to itself, the field is named for what the module does with it.
#pragma once

#include "hostapi/record_view.h"

// The first N bytes of a driver record; the driver's own may go on.
template <size_t N>
struct HostRecord {
    uint8_t bytes[N];

    static size_t Size(const HostRecord& /*record*/) { return N; }
};

using ConfigRecord = HostRecord<4456>;
using OptionRecord = HostRecord<384>;
using CapabilityItem = HostRecord<218>;  // an item need only reach to the last field of its own kind

using ConfigView = RecordView<ConfigRecord>;
using OptionView = RecordView<OptionRecord>;
using CapabilityView = RecordView<CapabilityItem>;

namespace config {
template <class T>
using Field = RecordField<ConfigRecord, T>;

inline constexpr Field<uint32_t> kColorSwitchedOff{8, Bits{10}};  // counts with device_item::kColorSwitchable

inline constexpr Field<uint32_t> kJobAccountingOn{16, Bits{2}};
inline constexpr Field<uint32_t> kJobAccountingOff{16, Bits{4}};

// An administrator's locks: a locked group of settings is not taken from a profile.
inline constexpr Field<uint32_t> kLockColor{16, Bits{7}};
inline constexpr Field<uint32_t> kLockDuplex{16, Bits{14}};
inline constexpr Field<uint32_t> kLockLayout{16, Bits{15}};
inline constexpr Field<uint32_t> kLockJobStorage{16, Bits{16}};
inline constexpr Field<uint32_t> kLockAppProfiles{16, Bits{17}};
inline constexpr Field<uint32_t> kLockSecurity{16, Bits{18}};
inline constexpr Field<uint32_t> kLockTonerSaving{16, Bits{19}};
inline constexpr Field<uint32_t> kShowLockControl{16, Bits{20}};
inline constexpr Field<uint32_t> kLockWatermark{16, Bits{23}};

inline constexpr Field<uint8_t> kJobAccountWithheld{21};
inline constexpr Field<uint8_t[10]> kJobAccount{22};
inline constexpr Field<uint32_t> kHideSpecialRows{48, Bits{0}};  // the restricted-mode and regional rows
inline constexpr Field<uint8_t> kPrinterLanguage{193};
inline constexpr Field<uint16_t> kRestrictedModeOffered{232, Bits{2}};
inline constexpr Field<uint16_t> kSummaryUnit{234};  // a length_unit
inline constexpr Field<uint8_t> kLanguageOverrideOn{252};
inline constexpr Field<uint16_t> kLanguageOverride{256};
inline constexpr Field<uint32_t> kPaperUnit{468};  // a length_unit

inline constexpr Field<uint8_t> kSignInOn{1020};
inline constexpr Field<uint8_t> kSignInWithheldA{1021};
inline constexpr Field<uint8_t> kSignInWithheldB{1022};
inline constexpr Field<char[129]> kSignInPassword{1040};
inline constexpr Field<char[32]> kIdTrackingPassword{1324};
inline constexpr Field<char[32]> kTypedPassword{1356};
inline constexpr Field<uint32_t> kIdTrackingEngaged{1920, Bits{1}};
inline constexpr Field<uint32_t> kIdTrackingLocksDialogs{1920, Bits{4}};
inline constexpr Field<char[129]> kSignInLongPassword{2053};
inline constexpr Field<uint8_t[651]> kSignInId{2182};  // options::kSignInIdLength bytes and a terminator

inline constexpr Field<uint8_t> kKeepPolicyFields{2833};
inline constexpr Field<uint32_t> kHideFactoryDefault{4448, Bits{0}};
inline constexpr Field<uint32_t> kAppProfilesWithUserStore{4448, Bits{1}};
inline constexpr Field<uint8_t> kWideSummaryRows{4453};
}  // namespace config

// The unit of a length, in the configuration record and in a custom paper size.
namespace length_unit {
inline constexpr uint32_t kInch = 0;
inline constexpr uint32_t kMillimetre = 2;
}  // namespace length_unit

// What the module knows about config::kPrinterLanguage; its other codes only occur in lists.
namespace printer_language {
inline constexpr uint8_t kStandard = 0;
inline constexpr uint8_t kPcl5e = 1;
inline constexpr uint8_t kPcl5c = 2;
inline constexpr uint8_t kPostScript = 3;
inline constexpr uint8_t kReadOnly = 4;
inline constexpr uint8_t kNoPlugIns = 7;
inline constexpr uint8_t kNoCovers = 11;
inline constexpr uint8_t kStandardAlias = 13;
}  // namespace printer_language

namespace options {
template <class T>
using Field = RecordField<OptionRecord, T>;

// The values of main_block::kQualityLevel that stand for dmPrintQuality -4 to -1, and the default one.
inline constexpr Field<int16_t> kQualityHigh{32};
inline constexpr Field<int16_t> kQualityMedium{34};
inline constexpr Field<int16_t> kQualityLow{36};
inline constexpr Field<int16_t> kQualityDraft{38};
inline constexpr Field<int16_t> kQualityDefault{44};

inline constexpr Field<uint32_t> kColorDevice{190, Bits{0}};
inline constexpr Field<uint32_t> kJobStorage{190, Bits{9}};
inline constexpr Field<uint32_t> kJobAccountingA{190, Bits{12}};
inline constexpr Field<uint32_t> kDeviceClass{194, Bits{5, 4}};
inline constexpr Field<uint32_t> kShortModelCode{194, Bits{9, 4}};
inline constexpr Field<uint32_t> kFinishingClass{194, Bits{26, 4}};
inline constexpr Field<uint32_t> kHostRendering{194, Bits{31}};
inline constexpr Field<uint32_t> kControlHelp{198, Bits{0}};
inline constexpr Field<uint32_t> kQualityByLevel{198, Bits{21}};
inline constexpr Field<uint32_t> kHasLongModelCode{198, Bits{30}};
inline constexpr Field<uint32_t> kJobAccountingB{202, Bits{0}};
inline constexpr Field<uint32_t> kMayKeepRenderMode{202, Bits{15}};
inline constexpr Field<uint32_t> kTonerSavingLevels{202, Bits{22}};
inline constexpr Field<uint32_t> kHotKeyButton{206, Bits{7}};
inline constexpr Field<uint32_t> kSignIn{206, Bits{23}};
inline constexpr Field<uint32_t> kMetafileSpooling{206, Bits{24}};
inline constexpr Field<uint32_t> kAlternateReproductionTexts{210, Bits{21}};
inline constexpr Field<uint32_t> kCoverMediaFallback{210, Bits{27}};
inline constexpr Field<uint32_t> kNoCovers{214, Bits{7}};
inline constexpr Field<uint32_t> kColorMode4{214, Bits{12}};
inline constexpr Field<uint32_t> kShowOutputPercentage{214, Bits{15}};
inline constexpr Field<uint32_t> kNoBlackGraphics{214, Bits{25}};
inline constexpr Field<uint32_t> kColorMode5{214, Bits{29}};
inline constexpr Field<uint32_t> kBarcodeMode{218, Bits{0}};
inline constexpr Field<uint16_t> kModelCode{250};
inline constexpr Field<uint16_t> kLongSignInPassword{258};
inline constexpr Field<uint16_t> kTonerSavingScale{296};  // not 0: six levels, which are left as stored
inline constexpr Field<uint16_t> kSignInIdLength{298};
inline constexpr Field<uint16_t> kResolutionKind{308};
inline constexpr Field<uint32_t> kNoPagePicture{380, Bits{27}};
}  // namespace options

enum class CapabilityKind : uint32_t {
    Device = 1,  // index 0 only
    PaperSize = 3,
    MediaType = 4,
    PaperSource = 5,
    OutputBin = 6,
    Resolution = 7,
    PrinterLanguage = 19,
};

template <class T>
using CapabilityField = RecordField<CapabilityItem, T>;

// Every list item but the device and the printer languages.
namespace list_item {
inline constexpr CapabilityField<uint16_t> kNameId{12};  // a host string
inline constexpr CapabilityField<uint16_t> kCode{14};    // dmMediaType, dmDefaultSource, bin id or dpi
}  // namespace list_item

namespace device_item {
inline constexpr CapabilityField<uint32_t> kPrintsColor{190, Bits{0}};
inline constexpr CapabilityField<uint32_t> kColorSwitchable{198, Bits{22}};
inline constexpr CapabilityField<uint32_t> kHideDataFormatRow{206, Bits{31}};
inline constexpr CapabilityField<uint32_t> kColorMode4{214, Bits{12}};
inline constexpr CapabilityField<uint32_t> kColorMode5{214, Bits{29}};
}  // namespace device_item

namespace paper_item {
inline constexpr CapabilityField<uint16_t> kCode{16};   // dmPaperSize
inline constexpr CapabilityField<uint16_t> kWidth{24};  // tenths of a millimetre
inline constexpr CapabilityField<uint16_t> kLength{26};
}  // namespace paper_item

// The limits of a custom paper size's two dimensions, in millimetres.
namespace source_item {
inline constexpr CapabilityField<uint16_t> kMaxSecond{32};
inline constexpr CapabilityField<uint16_t> kMinSecond{34};
inline constexpr CapabilityField<uint16_t> kMaxFirst{36};
inline constexpr CapabilityField<uint16_t> kMinFirst{38};
}  // namespace source_item

namespace language_item {
inline constexpr CapabilityField<uint16_t> kCode{12};
inline constexpr CapabilityField<uint16_t> kMayKeepRenderMode{14};  // 1 allows it
inline constexpr CapabilityField<uint16_t> kRenderModes[] = {
    CapabilityField<uint16_t>{38}, CapabilityField<uint16_t>{40}, CapabilityField<uint16_t>{42},
    CapabilityField<uint16_t>{44}};
inline constexpr uint16_t kRenderModeAvailable = 2;
}  // namespace language_item
