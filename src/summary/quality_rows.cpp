// The summary's rows on print quality: halftones, grays, sharpness and what is printed in black.
#include "summary/rows.h"

namespace {

using enum LabelForm;
using enum Shown;

// Adds the halftone row first and then a table of rows, each tied to one field of the main block.
// The halftone has its own function, since the host may replace one of its texts, which a table
// entry cannot express. The halftone and gray balance rows are not compared with the default, yet
// when they appear they count as changes like the others.
constexpr uint16_t kFineHalftone = 1;

constexpr ValueText kHalftones[] = {
    {kFineHalftone, ids::kHalftoneFine}, {2, ids::kHalftoneCoarse}, {3, ids::kHalftoneDiffusion}};
constexpr ValueText kCompactText[] = {{0, ids::kCompressionCompact}};
constexpr ValueText kGrayBalances[] = {
    {1, ids::kGrayFromBlack}, {2, ids::kGrayFromColors}, {3, ids::kReproduceGeneralAlternate}};
constexpr ValueText kSharpnessLevels[] = {
    {0, ids::kLevelLowest}, {1, ids::kLevelLow},     {2, ids::kLevelMedium},
    {3, ids::kLevelHigh},   {4, ids::kLevelHighest},
};

bool CompressesImages(const Comparison& settings)
{
    return settings.configuration.Get(config::kPrinterLanguage) != printer_language::kNoCovers;
}

bool BalancesGray(const Comparison& settings)
{
    return settings.main.Get(main_block::kColorProcessing) == color_processing::kInPrinter &&
           settings.ColorMode() != color_mode::kGray && !settings.IsRestrictedMode();
}

bool IsKnownSharpness(const Comparison& settings)
{
    // The levels are listed as 0 to 4 without a gap, so the size of the list is also the limit for
    // the value. Without this condition, a 5 that differs from the default would get a row with
    // the label in place of a text.
    return settings.main.Get(main_block::kSharpness) < std::size(kSharpnessLevels);
}

// Entries that end at WhenSwitchedOn take kOnOff for their texts; as they are never shown for 0,
// their value always reads as kOn.
constexpr SettingRow kQualityRows[] = {
    {.label = {ids::kImageCompression, PlainColon},
     .field = main_block::kImageCompression,
     .values = {kCompactText, ids::kCompressionLossless},
     .counts = CompressesImages},
    {{ids::kGrayBalance}, main_block::kGrayBalance, WhenNamed, {kGrayBalances}, BalancesGray},
    {{ids::kSharpness}, main_block::kSharpness, WhenDifferent, {kSharpnessLevels}, IsKnownSharpness},
    {{ids::kTrapping, PlainColon}, main_block::kTrapping, WhenSwitchedOn},
    {{ids::kBlackText, PlainColon}, main_block::kBlackText, WhenSwitchedOn},
    {{ids::kBlackGraphics, PlainColon}, main_block::kBlackGraphics, WhenSwitchedOn},
    {{ids::kBlackImages, PlainColon}, main_block::kBlackImages, WhenSwitchedOn},
    {{ids::kPhotoEnhancement, PlainColon}, main_block::kPhotoEnhancement, WhenSwitchedOn},
};

void AddHalftoneRow(RowWriter& rows, const Comparison& settings)
{
    const uint16_t halftone = settings.main.Get(main_block::kHalftone);
    const std::optional<WideText> text = FindValueText(rows, {kHalftones}, halftone);
    if (!text)
        return;
    WideText value = *text;
    // In wide rows the host has the last word on this one text.
    if (halftone == kFineHalftone && rows.IsWide()) {
        settings.data.CopyTextW(value.text, *text);
        // The zero in the last cell ends the text whatever the host's copy left there, because
        // AddChange takes it as a terminated string.
        value.text[WideText::size() - 1] = 0;
    }
    rows.AddChange(rows.Text(ids::kHalftone), value);
}

}  // namespace

void AddQualityRows(RowWriter& rows, const Comparison& settings)
{
    AddHalftoneRow(rows, settings);
    AddSettingRows(rows, settings, kQualityRows);
}
