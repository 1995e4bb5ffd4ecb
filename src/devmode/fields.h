// The map of a device mode: every field that the module reads or writes by itself. Plain C++.
//
// Offsets count from the start of the record or block, header included. Where the driver keeps a field's
// meaning to itself, the field is named for what the module does with it, or for the label that the
// reference host shows for it. Fields that are only carried have just a row in the table that carries them.
#pragma once

#include "hostapi/private_block.h"
#include "hostapi/record_view.h"

// Each kind of block is a type of its own, so that a field cannot be used on the wrong one.
template <uint16_t Id>
struct PrivateBlock : PrivateDataBlockHeader {
    static constexpr uint16_t kId = Id;
};

using MainBlock = PrivateBlock<PRIVATE_DATA_ID_MAIN>;
using PrologEpilogBlock = PrivateBlock<PRIVATE_DATA_ID_PROLOGEPILOG>;
using WatermarkBlock = PrivateBlock<PRIVATE_DATA_ID_WATERMARK>;
using PosterBlock = PrivateBlock<PRIVATE_DATA_ID_POSTER>;
using SecurityWatermarkBlock = PrivateBlock<PRIVATE_DATA_ID_SECURITYWMARK>;
using SecurityPackageBlock = PrivateBlock<PRIVATE_DATA_ID_SECURITYPKG>;

using MainView = RecordView<MainBlock>;

struct PublicPart;  // a DEVMODEW
using PublicView = RecordView<PublicPart>;

namespace public_part {
template <class T>
using Field = RecordField<PublicPart, T>;

inline constexpr Field<Utf16[32]> kDeviceName{0};
inline constexpr Field<uint16_t> kSpecVersion{64};
inline constexpr Field<uint16_t> kDriverVersion{66};
inline constexpr Field<uint16_t> kSize{68};
inline constexpr Field<uint16_t> kDriverExtra{70};
inline constexpr Field<uint32_t> kFields{72};
inline constexpr Field<int16_t> kOrientation{76};
inline constexpr Field<int16_t> kPaperSize{78};
inline constexpr Field<int16_t> kPaperLength{80};
inline constexpr Field<int16_t> kPaperWidth{82};
inline constexpr Field<int16_t> kScale{84};
inline constexpr Field<int16_t> kCopies{86};
inline constexpr Field<int16_t> kDefaultSource{88};
inline constexpr Field<int16_t> kPrintQuality{90};
inline constexpr Field<int16_t> kColor{92};
inline constexpr Field<int16_t> kDuplex{94};
inline constexpr Field<int16_t> kYResolution{96};
inline constexpr Field<int16_t> kTTOption{98};
inline constexpr Field<int16_t> kCollate{100};
inline constexpr Field<Utf16[32]> kFormName{102};
inline constexpr Field<uint32_t> kICMMethod{188};
inline constexpr Field<uint32_t> kICMIntent{192};
inline constexpr Field<uint32_t> kMediaType{196};
inline constexpr Field<uint32_t> kDitherType{200};

inline constexpr size_t kSmallestSize = 188;  // the public part of the oldest systems
}  // namespace public_part

namespace main_block {
template <class T>
using Field = RecordField<MainBlock, T>;

inline constexpr Field<uint16_t> kVersion{8};
inline constexpr uint16_t kFirstVersionWithOrderedWatermarks = 305;
inline constexpr uint16_t kFirstVersionWithUnpackedInserts = 326;

inline constexpr Field<uint8_t[824]> kBasicSettings{16};  // every field up to and including kGutterY

inline constexpr Field<uint32_t> kRotate180{16, Bits{2}};
inline constexpr Field<uint32_t> kOffsetStacking{16, Bits{3}};
inline constexpr Field<uint32_t> kEdgeSmoothing{16, Bits{4}};
inline constexpr Field<uint32_t> kSkipBlankPages{16, Bits{6}};
inline constexpr Field<uint32_t> kCollate{16, Bits{7}};
inline constexpr Field<uint32_t> kRotatedStacking{16, Bits{10}};
inline constexpr Field<uint32_t> kNoShrinkToGutter{16, Bits{17}};
inline constexpr Field<uint32_t> kTonerSaving{16, Bits{20, 4}};  // nLeanTone
inline constexpr Field<uint32_t> kMetafileSpooling{16, Bits{27}};
inline constexpr Field<uint32_t> kFaceUpOutput{16, Bits{29}};
inline constexpr Field<uint32_t> kGlossMode{16, Bits{30}};

inline constexpr Field<uint16_t> kDuplex{64, Bits{0}};
inline constexpr Field<uint16_t> kMirrorImage{64, Bits{1}};
inline constexpr Field<uint16_t> kDuplexByDefault{64, Bits{3}};
inline constexpr Field<uint16_t> kDuplexMode{66, Bits{0, 14}};  // a dmDuplex value
inline constexpr Field<uint16_t> kBooklet{68, Bits{0}};
inline constexpr Field<uint16_t> kBookletBinding{68, Bits{2, 2}};

// Covers, inserted pages and slip sheets have two switches each; either one turns the feature on.
inline constexpr Field<uint32_t> kCoverA{76, Bits{0}};
inline constexpr Field<uint32_t> kPageInsertA{88, Bits{0}};
inline constexpr Field<uint32_t> kSlipSheetA{108, Bits{0}};
inline constexpr Field<uint32_t> kCoverB{116, Bits{0}};
inline constexpr Field<uint16_t> kCoverMediaOn{120, Bits{0}};
inline constexpr Field<uint16_t> kCoverMedia{120, Bits{1, 15}};
inline constexpr Field<uint16_t> kFrontCoverSource{122, Bits{1, 15}};
inline constexpr Field<uint32_t> kPageInsertB{128, Bits{0}};
inline constexpr Field<uint32_t> kSlipSheetB{148, Bits{0}};

inline constexpr Field<char[80]> kJobName{160};  // a longer one is in kLongJobName
inline constexpr Field<uint32_t> kJobStorageMode{240, Bits{0, 20}};
inline constexpr Field<uint32_t> kJobStorageOn{240, Bits{20}};

// A custom size is in 1/1000 inch or 1/10 mm, as its length_unit says.
inline constexpr Field<uint32_t> kCustomPaperWidth{272};
inline constexpr Field<uint32_t> kCustomPaperLength{276};
inline constexpr Field<uint32_t> kCustomPaperUnit{284, Bits{0, 4}};
inline constexpr Field<char[32]> kCustomPaperName{288};
inline constexpr Field<uint32_t> kCustomPrintWidth{320};
inline constexpr Field<uint32_t> kCustomPrintLength{324};
inline constexpr Field<uint32_t> kCustomPrintUnit{332, Bits{0, 4}};
inline constexpr Field<char[32]> kCustomPrintName{336};

inline constexpr Field<uint16_t> kMediaTypeIndex{370};
inline constexpr Field<uint16_t> kPaperIndex{372};  // beyond the paper list: a custom size
// The output size, an index like kPaperIndex; once saved, 1000 + paper code or 2000 + custom size number.
inline constexpr Field<uint16_t> kPrintSize{376};
inline constexpr Field<uint32_t> kPrintSizeOff{380, Bits{31}};
inline constexpr Field<uint16_t> kZoomPercent{386};
inline constexpr Field<uint16_t> kFallbackPaper{400};  // 0 Letter or A4, 1 envelope DL
inline constexpr Field<uint16_t> kOutputBin{404};      // list index, or 1000 + portable id once saved
inline constexpr Field<uint16_t> kQualityLevel{406};
inline constexpr Field<uint16_t> kColorMode{408, Bits{0, 3}};  // a color_mode

inline constexpr Field<uint32_t> kNoColorMatching{412, Bits{0}};
inline constexpr Field<uint32_t> kMatchInDriver{412, Bits{1}};
inline constexpr Field<uint32_t> kMatchInPrinter{412, Bits{2}};
inline constexpr Field<uint32_t> kMatchInSystem{412, Bits{3}};
inline constexpr Field<uint32_t> kMatchByProfile{420, Bits{0}};

inline constexpr Field<uint16_t> kBlackImages{428, Bits{3}};
inline constexpr Field<uint16_t> kBlackGraphics{428, Bits{4}};
inline constexpr Field<uint16_t> kBlackText{428, Bits{5}};
inline constexpr Field<uint16_t> kCustomColorIsGray{428, Bits{6}};
inline constexpr Field<uint16_t> kBlackEverything{428, Bits{7}};
inline constexpr Field<uint16_t> kStaple{430, Bits{9}};
inline constexpr Field<uint16_t> kPunch{432, Bits{15}};
inline constexpr Field<uint16_t> kCopyCount{436};

inline constexpr Field<int16_t> kBrightness{486};
inline constexpr Field<int16_t> kContrast{488};
inline constexpr Field<float> kGamma{492};
inline constexpr Field<uint16_t> kPagesPerSheet{500};
inline constexpr Field<float> kPageScale{512};
inline constexpr Field<uint16_t> kResolutionIndex{524};
inline constexpr Field<uint32_t> kFixedResolution{528, Bits{0}};
inline constexpr Field<uint32_t> kResolution{532};  // dpi
inline constexpr Field<uint32_t> kRenderResolution{536};
inline constexpr Field<int32_t> kRenderMode{540};  // 0 to 3
inline constexpr Field<uint8_t> kTonerSavingCopy{550};
inline constexpr Field<uint32_t> kColorAdjustment{612};  // ColoAdjCustomID

inline constexpr Field<uint16_t> kErrorReport{648, Bits{0}};
inline constexpr Field<uint16_t> kNegativeImage{648, Bits{1}};
inline constexpr Field<uint16_t> kThinLines{648, Bits{2}};
inline constexpr Field<uint16_t> kOverprint{648, Bits{3}};
inline constexpr Field<uint16_t> kDataFormat{648, Bits{6, 4}};
inline constexpr Field<uint16_t> kTextAsBlack{648, Bits{10}};
inline constexpr Field<uint16_t> kHalftone{648, Bits{11, 3}};
inline constexpr Field<uint16_t> kGrayBalance{648, Bits{14, 2}};
inline constexpr Field<uint16_t> kColorProcessing{676};  // a color_processing
inline constexpr Field<uint16_t> kColorReproduction{678};
inline constexpr Field<double> kGutterX{824};  // inches
inline constexpr Field<double> kGutterY{832};

inline constexpr Field<uint8_t> kHasSecret{900};
inline constexpr Field<uint8_t> kUnlocked{901};  // the ID-tracking lock was lifted
inline constexpr Field<uint16_t> kFold{902, Bits{9}};
inline constexpr Field<char[32]> kProfileName{906};  // the profile that is in force
inline constexpr Field<uint16_t> kSharpness{940};
inline constexpr Field<uint32_t> kWatermarkWidth{944};
inline constexpr Field<uint32_t> kWatermarkHeight{948};
inline constexpr Field<uint8_t> kTrapping{952};
inline constexpr Field<uint8_t[40]> kKeptOnRestore{956};
inline constexpr Field<uint8_t> kImageCompression{996};
inline constexpr Field<uint8_t> kPhotoEnhancement{997};
inline constexpr Field<uint8_t> kColorLockLifted{1000};
inline constexpr Field<uint8_t> kUserSwitch{1001};  // 0 or 1; never taken from a profile
inline constexpr Field<uint8_t> kLayoutLockLifted{1028};
inline constexpr Field<uint16_t> kFitToPaper{1030, Bits{0}};
inline constexpr Field<uint32_t> kCenterOnPage{1032, Bits{0}};
inline constexpr Field<uint32_t> kEdgeToEdge{1032, Bits{1}};
inline constexpr Field<uint16_t> kRegionalColor{1038, Bits{0, 4}};
inline constexpr Field<uint32_t> kPolicyKeepsDuplex{1816, Bits{6}};

// Set in every captured profile, and only for the time of the capture in the current device mode.
inline constexpr Field<uint16_t> kCapturedA{2012, Bits{0}};
inline constexpr Field<uint16_t> kCapturedB{2020, Bits{2}};

inline constexpr Field<uint8_t> kVividRed{2022};
inline constexpr Field<uint8_t> kChapters{2459};
inline constexpr Field<uint8_t> kTabPaper{2460};
inline constexpr Field<uint16_t> kLineWidth{2660, Bits{0, 4}};
inline constexpr Field<uint16_t> kRestrictedColor{2662};
inline constexpr Field<uint8_t> kQuietMode{2664};
inline constexpr Field<uint32_t> kBannerPage{2704, Bits{0}};
inline constexpr Field<uint8_t> kHeaderFooter{2908};
inline constexpr Field<char[260]> kLongJobName{4356};
inline constexpr Field<uint8_t> kShowReproduction15{4618};
inline constexpr Field<uint32_t> kSecondColor{4620};

// Which lists live in the per-user store, where the host has one.
inline constexpr Field<uint8_t> kPapersInUserStore{4634};
inline constexpr Field<uint8_t> kProfilesInUserStore{4635};

inline constexpr Field<uint8_t> kMixedOriginals{4636};
inline constexpr Field<uint16_t> kBarcodeMode{4638};
inline constexpr Field<uint16_t> kFineDetail{4640};
inline constexpr Field<uint8_t[4]> kBackCover{4642};
inline constexpr Field<uint16_t> kBackCoverSource{4644, Bits{1, 15}};

// The profile dialog's word to the add/edit dialog.
inline constexpr Field<uint8_t> kSummaryOnly{4653};
inline constexpr Field<uint8_t> kFactoryDefaultSelected{4654};
}  // namespace main_block

// What the module knows about main_block::kJobStorageMode.
namespace job_storage {
inline constexpr uint32_t kPlain = 1;
inline constexpr uint32_t kPersonal = 5;  // the user's own choice, never a profile's
inline constexpr uint32_t kSecured = 10;
}  // namespace job_storage

namespace color_mode {
inline constexpr uint16_t kAuto = 0;
inline constexpr uint16_t kFullColor = 1;
inline constexpr uint16_t kGray = 2;
inline constexpr uint16_t kCustom = 3;  // gray with main_block::kCustomColorIsGray
inline constexpr uint16_t kEconomy = 4;
inline constexpr uint16_t kTwoColor = 5;
}  // namespace color_mode

namespace color_processing {
inline constexpr uint16_t kInPrinter = 3;
inline constexpr uint16_t kUnadjusted = 7;  // a stored colour adjustment is not used
}  // namespace color_processing

namespace prolog_block {
inline constexpr RecordField<PrologEpilogBlock, uint32_t> kInUse{16};
}

namespace watermark_block {
template <class T>
using Field = RecordField<WatermarkBlock, T>;

inline constexpr Field<uint32_t> kKind{16};
inline constexpr uint32_t kTextKind = 1;
inline constexpr Field<uint32_t> kInUse{20};
inline constexpr Field<Utf16[40]> kName{24};
inline constexpr Field<uint32_t> kSelection{152};  // below 4: that predefined watermark; else go by name
}  // namespace watermark_block

namespace poster_block {
// Columns in the low half, rows in the high half.
inline constexpr RecordField<PosterBlock, uint32_t> kLayout{28};
inline constexpr uint32_t kNoPoster = 0x00010001;
}  // namespace poster_block

namespace security_watermark_block {
inline constexpr RecordField<SecurityWatermarkBlock, uint32_t> kInUse{20};
inline constexpr RecordField<SecurityWatermarkBlock, Utf16[40]> kName{24};
}  // namespace security_watermark_block

namespace security_package_block {
inline constexpr RecordField<SecurityPackageBlock, uint32_t> kInUse{20};
inline constexpr RecordField<SecurityPackageBlock, Utf16[40]> kName{24};
}  // namespace security_package_block
