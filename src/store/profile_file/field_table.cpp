// The tables of the fields that travel in a profile file. Plain C++.
#include "store/profile_file/field_table.h"

namespace {

using main_block::Field;

// Assigns the ids under which device mode fields travel in a profile file and says where each
// field lies. Scalar rows become records of an id and a number in section 1, group rows raw bytes
// in section 2; DumpDevMode walks all three tables through the functions at the end. The ids are
// written into files, so changing one breaks the match with files that exist. The device name and
// the form name have no row here, since DumpPublicPart adds them to section 2 itself. Rows 1 to 5
// are marked Ignored, but DumpScalars writes them like the others.
constexpr ScalarRow<PublicPart> kPublicScalars[] = {
    {1, public_part::kSpecVersion, Reading::Ignored},
    {2, public_part::kDriverVersion, Reading::Ignored},
    {3, public_part::kSize, Reading::Ignored},
    {4, public_part::kDriverExtra, Reading::Ignored},
    {5, public_part::kFields, Reading::Ignored},
    {6, public_part::kOrientation},
    {file_field::kPaperSize, public_part::kPaperSize},
    {8, public_part::kPaperLength},
    {9, public_part::kPaperWidth},
    {10, public_part::kScale},
    {11, public_part::kCopies},
    {12, public_part::kDefaultSource},
    {file_field::kPrintQuality, public_part::kPrintQuality},
    {14, public_part::kColor},
    {15, public_part::kDuplex},
    {file_field::kYResolution, public_part::kYResolution},
    {17, public_part::kTTOption},
    {18, public_part::kCollate},
    {20, public_part::kICMMethod},
    {21, public_part::kICMIntent},
    {22, public_part::kMediaType},
    {23, public_part::kDitherType},
};

// The type gives a field's width and the number in braces its byte offset in the main block. Row
// 32 is the single byte at 20, between group 31, which covers 16 to 19, and group 33, which starts
// at 22. Row 106 takes only some bits of the four bytes at 672 that group 109 carries whole. Ids
// 213 and 214 appear here and among the groups, so an id identifies a field only together with its
// section.
constexpr ScalarRow<MainBlock> kMainScalars[] = {
    {32, Field<uint8_t>{20}, Reading::Switch},
    {35, Field<uint16_t>{62}},
    {63, Field<uint16_t>{368}},
    {64, main_block::kMediaTypeIndex},
    {65, main_block::kPaperIndex},
    {68, main_block::kFallbackPaper},
    {70, main_block::kOutputBin},
    {71, main_block::kQualityLevel},
    {85, Field<uint8_t>{476}, Reading::Switch},
    {86, Field<uint8_t>{477}, Reading::Switch},
    {88, Field<uint16_t>{484}},
    {89, main_block::kBrightness},
    {90, main_block::kContrast},
    {92, Field<uint16_t>{496}},
    {96, main_block::kResolution},
    {97, main_block::kRenderResolution},
    {98, main_block::kRenderMode},
    {99, Field<uint32_t>{544}},
    {100, Field<uint8_t>{548}, Reading::Switch},
    {101, Field<uint8_t>{549}, Reading::Switch},
    {102, main_block::kTonerSavingCopy},
    {104, main_block::kColorAdjustment},
    {106, Field<uint32_t>{672, Bits{0, 4}}},
    {110, main_block::kColorProcessing},
    {111, main_block::kColorReproduction},
    {126, Field<uint16_t>{848, Bits{0}}},
    {127, Field<uint16_t>{898, Bits{0}}},
    {128, main_block::kCapturedA},
    {206, main_block::kCapturedB},
    {212, main_block::kMixedOriginals, Reading::ShortSwitch},
    {214, main_block::kBarcodeMode},
    {213, main_block::kFineDetail},
    {115, main_block::kMetafileSpooling, Reading::Switch},
};

// A group that is more than one named field is given as {offset, length}.
constexpr GroupRow kMainGroups[] = {
    {31, {16, 4}},
    {33, {22, 20}},
    {34, {42, 20}},
    {36, {64, 4}},
    {37, {68, 8}},
    {38, {76, 12}},
    {39, {88, 20}},
    {40, {108, 8}},
    {41, {116, 12}},
    {216, {4642, 4}},
    {42, {128, 20}},
    {43, {148, 8}},
    {51, {156, 84}},
    {52, {240, 12}},
    {53, {252, 4}},
    {54, {256, 16}},
    {61, {272, 48}},
    {62, {320, 48}},
    {66, {376, 12}},
    {67, {392, 8}},
    {69, {402, 2}},
    {72, {408, 2}},
    {73, {412, 16}},
    {74, {428, 2}},
    {81, {430, 2}},
    {82, {432, 2}},
    {83, {436, 8}},
    {84, {444, 32}},
    {87, {480, 4}},
    {91, main_block::kGamma},
    {93, {500, 12}},
    {94, {512, 12}},
    {95, {524, 8}},
    {103, {552, 60}},
    {105, {616, 32}},
    {107, {648, 2}},
    {108, {652, 20}},
    {109, {672, 4}},
    {112, {680, 144}},
    {113, main_block::kGutterX},
    {114, main_block::kGutterY},
    {116, {902, 4}},
    {117, main_block::kSharpness},
    {119, main_block::kTrapping},
    {118, {938, 1}},
    {120, main_block::kPhotoEnhancement},
    {121, main_block::kImageCompression},
    {122, {1030, 2}},
    {123, {1032, 4}},
    {215, {4648, 4}},
    {202, main_block::kRestrictedColor},
    {213, main_block::kFineDetail},
    {214, main_block::kBarcodeMode},
    {203, {2296, 164}},
    {124, {1038, 2}},
    {125, main_block::kVividRed},
    {129, {2460, 200}},
    {131, {2908, 1448}},
    {204, {2096, 100}},
    {205, {2196, 100}},
    {207, {2704, 204}},
    {208, main_block::kLongJobName},
    {209, main_block::kSecondColor},
    {210, main_block::kPapersInUserStore},
    {211, main_block::kProfilesInUserStore},
};

}  // namespace

// The spans refer to constant tables that live as long as the program, so callers may keep them
// and own nothing.
std::span<const ScalarRow<PublicPart>> PublicScalars()
{
    return kPublicScalars;
}

// The rows are not sorted by id: 213 follows 214, and 115 comes last. A search by id has to look
// through them one by one.
std::span<const ScalarRow<MainBlock>> MainScalars()
{
    return kMainScalars;
}

// Sorted neither by id nor by offset; 216, at offset 4642, stands between 41 and 42.
// DumpPrivatePart writes the groups in this order and leaves out those for which the main block
// gives no bytes.
std::span<const GroupRow> MainGroups()
{
    return kMainGroups;
}
