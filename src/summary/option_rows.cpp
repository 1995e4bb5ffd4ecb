// The summary's last rows: the regional colours, which depend on the user's nation, and further options.
#include "summary/rows.h"

namespace {

using enum LabelForm;
using enum Shown;

// Compared with the nation that Windows reports for the user, not with the language of the
// interface or the summary.
constexpr GEOID kHomeNation = 45;

// Each market is told only of the selections that are not its usual one.
constexpr ValueText kRegionsAtHome[] = {
    {0, ids::kRegionWorldwide}, {1, ids::kRegionAmerica}, {2, ids::kRegionEurope}};
// Lists 3 where the home list has 0. With WhenNamed, a value without a name gives no row, so 0 is
// passed over here and 3 at home.
constexpr ValueText kRegionsAbroad[] = {
    {1, ids::kRegionAmerica}, {2, ids::kRegionEurope}, {3, ids::kRegionAsia}};

constexpr SettingRow kRowsAtHome[] = {
    {{ids::kRegionalColor}, main_block::kRegionalColor, WhenNamed, {kRegionsAtHome}},
    {{ids::kVividRed, PlainColon}, main_block::kVividRed},
};

// Differs from kRowsAtHome in the vivid red row too: here it is WhenSwitchedOn, while at home it
// keeps the default rule.
constexpr SettingRow kRowsAbroad[] = {
    {{ids::kRegionalColor}, main_block::kRegionalColor, WhenNamed, {kRegionsAbroad}},
    {{ids::kVividRed, PlainColon}, main_block::kVividRed, WhenSwitchedOn},
};

bool OffersRegionalColors(const Comparison& settings)
{
    return settings.configuration.Get(config::kPrinterLanguage) == printer_language::kStandard &&
           !settings.configuration.IsSet(config::kHideSpecialRows);
}

bool OffersBarcodeMode(const Comparison& settings)
{
    return settings.options.IsSet(options::kBarcodeMode);
}

bool IsRestrictedColorMode(const Comparison& settings)
{
    // In grey the restricted colour row does not count, even in restricted mode.
    return settings.IsRestrictedMode() && settings.ColorMode() != color_mode::kGray;
}

constexpr ValueText kLineWidths[] = {
    {1, ids::kLinesThinner}, {2, ids::kLinesThicker}, {3, ids::kLinesThickest}};
constexpr ValueText kDisabledText[] = {{0, ids::kDisabled}};
// Only 0 is listed, so every other barcode mode is shown with the fallback text, kBarcodeSharp.
constexpr ValueTexts kBarcodeModes{kDisabledText, ids::kBarcodeSharp};

constexpr SettingRow kOptionRows[] = {
    {{ids::kLineWidth}, main_block::kLineWidth, WhenNamed, {kLineWidths}},
    {{ids::kBarcodeMode}, main_block::kBarcodeMode, WhenDifferent, kBarcodeModes, OffersBarcodeMode},
    {.label = {ids::kRestrictedColor, LanguageColon},
     .field = main_block::kRestrictedColor,
     .counts = IsRestrictedColorMode},
    {{ids::kFineDetail, LanguageColon}, main_block::kFineDetail, WhenSwitchedOn},
    {{ids::kQuietMode, DirectionColon}, main_block::kQuietMode, WhenSwitchedOn, kYesNone},
    {{ids::kHeaderFooter, TrailingColon}, main_block::kHeaderFooter},
};

}  // namespace

void AddOptionRows(RowWriter& rows, const Comparison& settings)
{
    // If the nation cannot be told, GetUserGeoID returns GEOID_NOT_AVAILABLE, which is not
    // kHomeNation, so the rows for abroad are used. Both tables need the same number of rows:
    // arrays of different lengths would decay to pointers in the conditional and lose their size.
    if (OffersRegionalColors(settings))
        AddSettingRows(rows, settings,
                       GetUserGeoID(GEOCLASS_NATION) == kHomeNation ? kRowsAtHome : kRowsAbroad);
    AddSettingRows(rows, settings, kOptionRows);
}
