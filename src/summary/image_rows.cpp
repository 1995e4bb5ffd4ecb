// The summary's rows on how the page becomes an image: toner, reproduction, brightness, fonts and data.
#include "common/trace.h"
#include "summary/rows.h"

namespace {

using enum LabelForm;
using enum Shown;

constexpr ValueText kSavingLevels[] = {
    {0, ids::kDisabled},     {1, ids::kSavingLightest},
    {2, ids::kSavingLight},  {3, {ids::kLevelMedium, ids::kSavingMediumJapanese}},
    {4, ids::kSavingStrong}, {5, ids::kSavingStrongest},
};
// Has no entry for 0, as AddTonerSavingRow gives kOff as the text for values that are not listed.
constexpr ValueText kSavingSteps[] = {{1, ids::kOn}, {2, ids::kSavingMore}, {3, ids::kSavingMost}};

struct Reproduction {
    uint16_t mode;
    uint16_t textId;
    // Takes the value of textId when an entry names no alternate: {12, ids::kReproduceMap} has the
    // same text in both. This works only while textId is declared first, since members are
    // initialised in order of declaration.
    uint16_t alternateId = textId;
};

// The one mode that needs a further switch, kShowReproduction15, before AddReproductionRow shows
// it.
constexpr uint16_t kOptionalReproduction = 15;

// The modes run 0 to 3, 10 to 15, then 20 and 21, so an entry has to be found by its mode and
// never by its position.
constexpr Reproduction kReproductions[] = {
    {0, ids::kReproduceGeneral, ids::kReproduceGeneralAlternate},
    {1, ids::kReproducePhoto, ids::kReproducePhotoAlternate},
    {2, ids::kReproducePresentation, ids::kReproducePresentationAlternate},
    {3, ids::kReproduceDrawing, ids::kReproduceDrawingAlternate},
    {10, ids::kReproduceWeb, ids::kReproduceWebAlternate},
    {11, ids::kReproducePublishing, ids::kReproducePublishingAlternate},
    {12, ids::kReproduceMap},
    {13, ids::kReproduceProof},
    {14, ids::kReproduceSign},
    {kOptionalReproduction, ids::kReproduceAccessible},
    {20, ids::kReproduceUncorrected},
    {21, ids::kReproduceCustom},
};

// Windows leaves dmTTOption values from DMTT_USER, which is 256, to drivers, so 257 cannot collide
// with the DMTT_ constants in the list below.
constexpr uint16_t kDriverOutlineFonts = 257;  // the driver's own dmTTOption

constexpr ValueText kTrueTypeOptions[] = {
    {DMTT_BITMAP, ids::kTrueTypeAsGraphics},
    {DMTT_DOWNLOAD, ids::kTrueTypeDownload},
    {DMTT_SUBDEV, ids::kTrueTypeSubstitute},
    {kDriverOutlineFonts, ids::kTrueTypeOutline},
};

constexpr ValueText kDataFormats[] = {{0, ids::kDataAscii}, {1, ids::kDataBinary}};

bool SmoothsEdges(const Comparison& settings)
{
    return !settings.options.IsSet(options::kHostRendering) &&
           settings.configuration.Get(config::kPrinterLanguage) != printer_language::kNoCovers;
}

bool IsPostScript(const Comparison& settings)
{
    return settings.configuration.Get(config::kPrinterLanguage) == printer_language::kPostScript;
}

bool ShowsDataFormat(const Comparison& settings)
{
    return !settings.device.IsSet(device_item::kHideDataFormatRow);
}

// Wraps the member function, as a row's condition is a plain function that takes the Comparison.
bool PrintsInColor(const Comparison& settings)
{
    return settings.PrintsInColor();
}

constexpr SettingRow kSmoothingRow{
    {ids::kEdgeSmoothing, LocalColon}, main_block::kEdgeSmoothing, WhenDifferent, kOnOff, SmoothsEdges};

// IsPostScript and ShowsDataFormat fill two separate conditions, counts and visible. Both are
// needed: the first asks about the printer's language, the second about a device switch that hides
// the row.
constexpr SettingRow kDataFormatRow{.label = {ids::kDataFormat, PlainColon},
                                    .field = main_block::kDataFormat,
                                    .values = {kDataFormats},
                                    .counts = IsPostScript,
                                    .visible = ShowsDataFormat};

constexpr SettingRow kSwitchRows[] = {
    {{ids::kErrorReport, PlainColon}, main_block::kErrorReport},
    {{ids::kTextAsBlack, PlainColon}, main_block::kTextAsBlack},
    {.label = {ids::kGlossMode, PlainColon}, .field = main_block::kGlossMode, .visible = PrintsInColor},
    {{ids::kThinLines, PlainColon}, main_block::kThinLines},
    {{ids::kOverprint}, main_block::kOverprint},
    {{ids::kNegativeImage, PlainColon}, main_block::kNegativeImage},
};

void AddTonerSavingRow(RowWriter& rows, const Comparison& settings)
{
    if (!settings.Differs(main_block::kTonerSaving))
        return;
    // The option changes what the same number means: 3 is the medium level on the scale but the
    // highest of the steps. A number off the scale has the "%d" format to fall back on, whereas
    // the steps fall back on kOff, which also covers 0.
    const ValueTexts texts = settings.options.IsSet(options::kTonerSavingScale)
                                 ? ValueTexts{.listed = kSavingLevels, .otherFormat = L"%d"}
                                 : ValueTexts{kSavingSteps, ids::kOff};
    // Without a text the value is empty, but the row is still added, so the change does not go
    // unseen.
    WideText value =
        FindValueText(rows, texts, settings.main.Get(main_block::kTonerSaving)).value_or(WideText{});
    // Edits the text in place, so it must come before the value is handed to AddChange.
    rows.Editor().StripAcceleratorW(value.text);
    rows.AddChange(rows.LabelText({ids::kTonerSaving, LocalColon}), value);
}

void AddReproductionRow(RowWriter& rows, const Comparison& settings)
{
    const uint16_t mode = settings.main.Get(main_block::kColorReproduction);
    // Comes before the early returns, so the log has both modes even when no row follows.
    DebugTrace("Color Repro - %d, %d\n", settings.defaultMain.Get(main_block::kColorReproduction), mode);
    if (!settings.Differs(main_block::kColorReproduction) || settings.IsRestrictedMode())
        return;
    if (settings.ColorMode() == color_mode::kGray || settings.ColorMode() == color_mode::kTwoColor)
        return;
    // Stands before NoteChange, so a mode 15 that is not to be shown leaves no trace of a change
    // either.
    if (mode == kOptionalReproduction && !settings.main.IsSet(main_block::kShowReproduction15))
        return;

    // Noted once, ahead of the search, which is why the loop uses Add and not AddChange. A mode
    // that the table lacks, such as 5, adds no row but is still noted as a change.
    rows.NoteChange();
    const bool alternate = settings.options.IsSet(options::kAlternateReproductionTexts);
    for (const Reproduction& entry : kReproductions) {
        if (entry.mode == mode)
            rows.Add(rows.LabelText({ids::kColorReproduction, LocalColon}),
                     rows.Text(alternate ? entry.alternateId : entry.textId));
    }
}

void AddIndentedNumber(RowWriter& rows, uint16_t labelId, int number)
{
    WideText label = rows.LabelText({labelId, LocalColon});
    // Two spaces set the row under the heading that AddBrightnessRows adds just before it.
    PrependToLabel(label, L"  ");
    rows.AddChange(label, Formatted(L"%d", number));
}

// A colour print has its colour adjustment instead.
void AddBrightnessRows(RowWriter& rows, const Comparison& settings)
{
    // A change in one of the two shows both. If only the brightness goes from 0 to 10, the rows
    // are the heading, 10 for brightness and 0 for contrast.
    const bool changed = settings.Differs(main_block::kBrightness) || settings.Differs(main_block::kContrast);
    if (!changed || settings.PrintsInColor())
        return;
    // A heading without a value, added with plain Add; the two numbers that follow report the
    // change.
    rows.Add(rows.LabelText({ids::kImageAdjustment, LocalColon}));
    AddIndentedNumber(rows, ids::kBrightness, settings.main.Get(main_block::kBrightness));
    AddIndentedNumber(rows, ids::kContrast, settings.main.Get(main_block::kContrast));
}

uint16_t SelectModeTextId(MainView main)
{
    // Red is the fallback: 0, 4 and numbers above 6 all end there, so a new colour needs a case of
    // its own or it will be called red.
    switch (main.Get(main_block::kSecondColor)) {
    case 1: return ids::kSecondBlue;
    case 2: return ids::kSecondGreen;
    case 3: return ids::kSecondCyan;
    case 5: return ids::kSecondMagenta;
    case 6: return ids::kSecondYellow;
    default: return ids::kSecondRed;
    }
}

void AddSecondColorRow(RowWriter& rows, const Comparison& settings)
{
    // The row hangs on the colour mode: it appears when the mode differs from the default and is
    // now two-colour on a device that has kColorMode5. The second colour itself only chooses the
    // text.
    if (settings.device.IsSet(device_item::kColorMode5) && settings.Differs(main_block::kColorMode) &&
        settings.ColorMode() == color_mode::kTwoColor)
        rows.AddChange(rows.LabelText({ids::kSecondColor, PlainColon}),
                       rows.Text(SelectModeTextId(settings.main)));
}

}  // namespace

// The order of the calls is the order of the rows. Each step tests for itself whether it has
// something to show, so a step can be moved without affecting the others.
void AddImageRows(RowWriter& rows, const Comparison& settings)
{
    AddTonerSavingRow(rows, settings);
    AddSettingRow(rows, settings, kSmoothingRow);
    AddReproductionRow(rows, settings);
    AddBrightnessRows(rows, settings);
    // dmTTOption lies in the public part of the device mode, while the SettingRow tables here name
    // main_block fields, so this row makes its own comparison and calls AddChoice directly.
    if (settings.Differs(public_part::kTTOption))
        AddChoice(rows, {ids::kTrueType}, {kTrueTypeOptions},
                  settings.profile.Public().Get(public_part::kTTOption));
    AddSettingRow(rows, settings, kDataFormatRow);
    AddSecondColorRow(rows, settings);
    AddSettingRows(rows, settings, kSwitchRows);
}
