// The ids of the host's strings that make up the profile summary; string_ids.h has those that it shares.
// Where the driver keeps a setting's meaning to itself, the name follows the reference host's text.
#pragma once

#include "hostapi/string_ids.h"

namespace ids {

// The frame.
inline constexpr uint16_t kSettingColumn = 1918;
// The namespace is shared with string_ids.h, which this header includes, so a name can be defined
// in only one of the two; a second kComment or kProfile here would be a redefinition error.
inline constexpr uint16_t kValueColumn = 1919;
inline constexpr uint16_t kOverviewHeader = 8581;
inline constexpr uint16_t kChangesHeader = 8582;
// The number is no guide to the group: 1944 lies beside the import and export prompts (1945 and
// 1947), far from the two headers at 8581 and 8582.
inline constexpr uint16_t kNoChanges = 1944;
inline constexpr uint16_t kColon = 2709;        // the language's own
inline constexpr uint16_t kUnavailable = 2124;  // a source, medium or bin that the printer does not list
// The pair is 561 and 562, the latter being kNone in string_ids.h. The run ends there, because 563
// is already kModeGray.
inline constexpr uint16_t kYes = 561;           // the opposite of kNone
inline constexpr uint16_t kDisabled = 4126;

// Paper and resolution.
inline constexpr uint16_t kPaperSize = 4031;
inline constexpr uint16_t kMixedOriginals = 9152;
inline constexpr uint16_t kResolution = 39;
// Both values lie below their label, 39, and the 35 between them has no name here, so neither can
// be reached by counting up from the label.
inline constexpr uint16_t kResolutionAutomatic = 34;
inline constexpr uint16_t kResolutionStandard = 36;
// The five ids are consecutive and rise with the resolution, but the resolutions are unevenly
// spaced: 600 is the third (41 + 2 = 43) and 1200 the fourth (44). A resolution therefore has to
// be matched to its id case by case.
inline constexpr uint16_t kResolution300 = 41;
inline constexpr uint16_t kResolution400 = 42;
inline constexpr uint16_t kResolution600 = 43;
inline constexpr uint16_t kResolution1200 = 44;
inline constexpr uint16_t kResolution2400 = 45;

// The feature blocks. Japanese has labels of its own.
inline constexpr uint16_t kPrologEpilog = 8;
inline constexpr uint16_t kWatermark = 9;
// The Japanese ids keep no fixed distance from the general ones: 1957 - 9 is 1948, but 1958 - 12
// is 1946. Each has to be picked by name, not computed.
inline constexpr uint16_t kWatermarkJapanese = 1957;
inline constexpr uint16_t kPoster = 12;
inline constexpr uint16_t kPosterJapanese = 1958;
inline constexpr uint16_t kSecurityWatermark = 8000;
inline constexpr uint16_t kSecurityWatermarkJapanese = 1956;
inline constexpr uint16_t kSecurityPackage = 8200;
inline constexpr uint16_t kSecurityPackageJapanese = 1966;
inline constexpr uint16_t kMillimetres = 1376;
inline constexpr uint16_t kInches = 8511;

// Paper handling and layout.
inline constexpr uint16_t kOutputSize = 6101;
// The ids 114 to 118 are consecutive but mix kinds: two settings of their own, then the three
// orientation texts, whose label is 487.
inline constexpr uint16_t kPaperSource = 114;
inline constexpr uint16_t kMediaType = 115;
inline constexpr uint16_t kOrientation = 487;
inline constexpr uint16_t kPortrait = 116;
inline constexpr uint16_t kLandscape = 117;
inline constexpr uint16_t kRotate180 = 118;
inline constexpr uint16_t kPagesPerSheet = 6211;
inline constexpr uint16_t kZoom = 207;
inline constexpr uint16_t kDuplex = 374;
inline constexpr uint16_t kMirrorImage = 208;
inline constexpr uint16_t kBooklet = 8583;
inline constexpr uint16_t kBindLeft = 203;
inline constexpr uint16_t kBindRight = 204;
inline constexpr uint16_t kFitToPaper = 8516;
inline constexpr uint16_t kGutter = 273;
inline constexpr uint16_t kShrinkToGutter = 277;

// Toner saving: six levels, or on and off with two more.
inline constexpr uint16_t kTonerSaving = 21;
// A level cannot be turned into an id by adding it to the first one: 6488 + 2 is 6490, which is
// kRegionalColor. The regional colours fill 6490 to 6494, and the stronger levels resume at 6495.
inline constexpr uint16_t kSavingLightest = 6488;
inline constexpr uint16_t kSavingLight = 6489;
inline constexpr uint16_t kSavingMediumJapanese = 6497;
inline constexpr uint16_t kSavingStrong = 6495;
inline constexpr uint16_t kSavingStrongest = 6496;
// These are the two extra steps of the shorter scale. Its plain on and off need no ids here, since
// string_ids.h has kOn and kOff.
inline constexpr uint16_t kSavingMore = 1502;
inline constexpr uint16_t kSavingMost = 1503;

// Colour reproduction. The alternates serve options::kAlternateReproductionTexts.
inline constexpr uint16_t kColorReproduction = 6422;
inline constexpr uint16_t kReproduceGeneral = 1160;
inline constexpr uint16_t kReproducePhoto = 1161;
inline constexpr uint16_t kReproducePresentation = 1162;
inline constexpr uint16_t kReproduceDrawing = 1163;
inline constexpr uint16_t kReproduceWeb = 1164;
inline constexpr uint16_t kReproducePublishing = 1165;
// Each alternate is its ordinary id plus 20, in the same order: kReproduceDrawing is 1163 and its
// alternate 1183. A change to one run has to keep this pairing in the other.
inline constexpr uint16_t kReproduceGeneralAlternate = 1180;
inline constexpr uint16_t kReproducePhotoAlternate = 1181;
inline constexpr uint16_t kReproducePresentationAlternate = 1182;
inline constexpr uint16_t kReproduceDrawingAlternate = 1183;
inline constexpr uint16_t kReproduceWebAlternate = 1184;
inline constexpr uint16_t kReproducePublishingAlternate = 1185;
// The pairing with alternates stops at kReproducePublishing. Adding 20 to 1166 gives 1186, which
// has no name here, so this text and those below it have a single form.
inline constexpr uint16_t kReproduceMap = 1166;
inline constexpr uint16_t kReproduceProof = 6471;
inline constexpr uint16_t kReproduceSign = 6472;
inline constexpr uint16_t kReproduceAccessible = 1192;
inline constexpr uint16_t kReproduceUncorrected = 1167;
inline constexpr uint16_t kReproduceCustom = 1168;

// The image.
inline constexpr uint16_t kEdgeSmoothing = 22;
inline constexpr uint16_t kImageAdjustment = 28;
inline constexpr uint16_t kBrightness = 29;
inline constexpr uint16_t kContrast = 30;
inline constexpr uint16_t kTrueType = 8584;
inline constexpr uint16_t kTrueTypeAsGraphics = 101;
inline constexpr uint16_t kTrueTypeDownload = 102;
inline constexpr uint16_t kTrueTypeSubstitute = 103;
// This choice lies outside the run of 101 to 103, so an index into the TrueType choices cannot
// simply be added to kTrueTypeAsGraphics.
inline constexpr uint16_t kTrueTypeOutline = 1550;
inline constexpr uint16_t kDataFormat = 130;
inline constexpr uint16_t kDataAscii = 131;
inline constexpr uint16_t kDataBinary = 132;
inline constexpr uint16_t kErrorReport = 4243;
inline constexpr uint16_t kTextAsBlack = 8585;
inline constexpr uint16_t kGlossMode = 6405;
inline constexpr uint16_t kThinLines = 121;
inline constexpr uint16_t kOverprint = 123;
inline constexpr uint16_t kNegativeImage = 120;

// The colour mode, and the second colour of a two-colour print.
inline constexpr uint16_t kColorMode = 1855;
// The modes are scattered over six unrelated numbers, and neighbours may belong elsewhere: 149,
// right after this id, is kMatchInSystem.
inline constexpr uint16_t kModeAuto = 148;
inline constexpr uint16_t kModeFullColor = 141;
inline constexpr uint16_t kModeGray = 563;
inline constexpr uint16_t kModeCustom = 398;
inline constexpr uint16_t kModeEconomy = 9049;
inline constexpr uint16_t kModeTwoColor = 9137;
inline constexpr uint16_t kSecondColor = 9136;
// The six colours come before their label, 9136, and the mode itself is 9137. Their order differs
// from the watermark colours in string_ids.h: one step after red is green here (9131) but yellow
// there (1873), so an index for one list is wrong for the other.
inline constexpr uint16_t kSecondRed = 9130;
inline constexpr uint16_t kSecondGreen = 9131;
inline constexpr uint16_t kSecondBlue = 9132;
inline constexpr uint16_t kSecondCyan = 9133;
inline constexpr uint16_t kSecondMagenta = 9134;
inline constexpr uint16_t kSecondYellow = 9135;

// Colour matching and adjustment.
inline constexpr uint16_t kColorMatching = 8586;
inline constexpr uint16_t kMatchInSystem = 149;
inline constexpr uint16_t kMatchInDriver = 703;
inline constexpr uint16_t kMatchInPrinter = 704;  // shown without its last character
inline constexpr uint16_t kMatchByProfile = 705;  // likewise
inline constexpr uint16_t kColorAdjustment = 8587;
inline constexpr uint16_t kSavedAdjustment = 8940;
// These three directly follow the five levels that end with kLevelHighest at 6459, so a level that
// runs one too far lands on this text.
inline constexpr uint16_t kAdjustmentWarm = 6460;
inline constexpr uint16_t kAdjustmentNeutral = 6461;
inline constexpr uint16_t kAdjustmentCool = 6462;

// Copies, covers and finishing.
inline constexpr uint16_t kCopies = 451;
inline constexpr uint16_t kTabPaper = 8980;
inline constexpr uint16_t kOutputBin = 6103;
inline constexpr uint16_t kCover = 500;
inline constexpr uint16_t kPageInsert = 505;
// This id and kBannerPage are above 32767 and need the unsigned type. Held in a signed 16-bit
// integer, 61000 would become -4536.
inline constexpr uint16_t kChapters = 61000;
inline constexpr uint16_t kBannerPage = 61334;
inline constexpr uint16_t kSlipSheet = 509;
inline constexpr uint16_t kMetafileSpooling = 1773;
inline constexpr uint16_t kCollate = 6122;
inline constexpr uint16_t kSkipBlankPages = 8588;
inline constexpr uint16_t kOffsetStacking = 6141;
inline constexpr uint16_t kRotatedStacking = 449;
// Only the label and the face-up text are named here; there is no constant for the opposite face.
inline constexpr uint16_t kOutputFace = 6161;
inline constexpr uint16_t kFaceUp = 6162;
inline constexpr uint16_t kCenterOnPage = 6359;
inline constexpr uint16_t kEdgeToEdge = 6360;
inline constexpr uint16_t kFold = 6340;
inline constexpr uint16_t kStaple = 455;
inline constexpr uint16_t kStapleJapanese = 1959;
inline constexpr uint16_t kPunch = 456;

// The ways of storing a job.
inline constexpr uint16_t kJobPrivate = 464;
inline constexpr uint16_t kJobPrivateJapanese = 1960;
inline constexpr uint16_t kJobProof = 465;
// The list does not run in number order: hold is 467 and store is 466. Counting on from kJobProof
// at 465 reaches kJobStore first.
inline constexpr uint16_t kJobHold = 467;
inline constexpr uint16_t kJobStore = 466;
inline constexpr uint16_t kJobUserBox = 470;
inline constexpr uint16_t kJobMailbox = 471;
inline constexpr uint16_t kJobScheduled = 1104;
inline constexpr uint16_t kJobForm = 499;
inline constexpr uint16_t kJobManaged = 477;
inline constexpr uint16_t kJobSecure = 7001;

// Print quality.
inline constexpr uint16_t kHalftone = 4256;
inline constexpr uint16_t kHalftoneFine = 4257;
inline constexpr uint16_t kHalftoneCoarse = 4258;
inline constexpr uint16_t kHalftoneDiffusion = 4259;
inline constexpr uint16_t kImageCompression = 6452;
inline constexpr uint16_t kCompressionLossless = 6453;
inline constexpr uint16_t kCompressionCompact = 6454;
inline constexpr uint16_t kGrayBalance = 6483;
inline constexpr uint16_t kGrayFromBlack = 6484;
inline constexpr uint16_t kGrayFromColors = 6485;
inline constexpr uint16_t kSharpness = 6424;
// The levels are consecutive and ascending, so a level from 0 to 4 is this id plus the level: 2
// gives 6457, the medium one. The range has to be checked first, since 5 gives 6460,
// kAdjustmentWarm.
inline constexpr uint16_t kLevelLowest = 6455;
inline constexpr uint16_t kLevelLow = 6456;
inline constexpr uint16_t kLevelMedium = 6457;
inline constexpr uint16_t kLevelHigh = 6458;
inline constexpr uint16_t kLevelHighest = 6459;
inline constexpr uint16_t kTrapping = 6429;
inline constexpr uint16_t kBlackText = 6417;
inline constexpr uint16_t kBlackGraphics = 6418;
inline constexpr uint16_t kBlackImages = 6419;
inline constexpr uint16_t kPhotoEnhancement = 8350;

// Regional colours, and the remaining options.
inline constexpr uint16_t kRegionalColor = 6490;
inline constexpr uint16_t kRegionWorldwide = 6491;
inline constexpr uint16_t kRegionAmerica = 6492;
inline constexpr uint16_t kRegionEurope = 6493;
inline constexpr uint16_t kRegionAsia = 6494;
inline constexpr uint16_t kVividRed = 6498;
inline constexpr uint16_t kLineWidth = 4261;
// The widths start two after their label, not one: 4262 has no name here.
inline constexpr uint16_t kLinesThinner = 4263;
inline constexpr uint16_t kLinesThicker = 4264;
inline constexpr uint16_t kLinesThickest = 4265;
inline constexpr uint16_t kBarcodeMode = 9156;
inline constexpr uint16_t kBarcodeSharp = 9092;
inline constexpr uint16_t kRestrictedColor = 8985;
inline constexpr uint16_t kFineDetail = 9157;
inline constexpr uint16_t kQuietMode = 9010;
inline constexpr uint16_t kHeaderFooter = 9100;

}  // namespace ids
