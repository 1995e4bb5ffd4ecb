// The summary's rows on the colour mode, colour matching and colour adjustment.
#include "common/system.h"
#include "common/trace.h"
#include "devmode/current.h"
#include "store/driver_values.h"
#include "store/value_store.h"
#include "summary/rows.h"

#include <cwchar>

namespace {

// The modes that every printer has.
constexpr ValueText kBasicModes[] = {
    {color_mode::kAuto, ids::kModeAuto},
    {color_mode::kFullColor, ids::kModeFullColor},
    {color_mode::kGray, ids::kModeGray},
    {color_mode::kCustom, ids::kModeCustom},
};

// One way of matching: the device mode's flag for it, its text, and whether that text ends in a
// character that AddMatchingRow has to cut off.
struct Matching {
    MainView::Field flag;
    uint16_t textId;
    bool bEndsInPunctuation;
};

// The first that is set overrides the others.
constexpr Matching kMatchings[] = {
    {main_block::kMatchInPrinter, ids::kMatchInPrinter, true},
    {main_block::kMatchByProfile, ids::kMatchByProfile, true},
    {main_block::kMatchInDriver, ids::kMatchInDriver, false},
    {main_block::kMatchInSystem, ids::kMatchInSystem, false},
};

// Any other number, 0 included, has no text here, and AddAdjustmentRow then shows the label as the
// value.
constexpr ValueText kAdjustments[] = {
    {1, ids::kAdjustmentWarm}, {2, ids::kAdjustmentNeutral}, {3, ids::kAdjustmentCool}};

// A locked colour mode is worth a row even where it is the default.
bool ListsColorMode(const Comparison& settings)
{
    return settings.Differs(main_block::kColorMode) || settings.configuration.IsSet(config::kLockColor);
}

// Without a text for the mode, the label stands in as the value, so the row is never left half
// empty.
void AddModeRow(RowWriter& rows, const std::optional<WideText>& modeText)
{
    const WideText label = rows.Text(ids::kColorMode);
    WideText value = modeText.value_or(label);
    rows.Editor().StripAcceleratorW(value.text);
    rows.AddChange(label, value);
}

// Gray is no news on a monochrome printer.
void AddBasicModeRow(RowWriter& rows, const Comparison& settings, uint16_t mode)
{
    if (mode == color_mode::kGray && !settings.device.IsSet(device_item::kPrintsColor))
        rows.NoteChange();
    else
        AddModeRow(rows, FindValueText(rows, {kBasicModes}, mode));
}

// What becomes of the economy mode on this printer.
uint16_t EconomyTextId(CapabilityView device)
{
    // Tested first, so a monochrome printer shows gray whatever its other flags say. A colour
    // printer without kColorMode4 shows the automatic mode instead.
    if (!device.IsSet(device_item::kPrintsColor))
        return ids::kModeGray;
    return device.IsSet(device_item::kColorMode4) ? ids::kModeEconomy : ids::kModeAuto;
}

// Economy and two-colour are missing from kBasicModes, so they are sorted out before the table is
// searched. A two-colour mode on a device without kColorMode5 gets no row at all.
void AddColorModeRow(RowWriter& rows, const Comparison& settings)
{
    if (!ListsColorMode(settings))
        return;
    const uint16_t mode = settings.ColorMode();
    if (mode == color_mode::kEconomy)
        AddModeRow(rows, rows.Text(EconomyTextId(settings.device)));
    else if (mode != color_mode::kTwoColor)
        AddBasicModeRow(rows, settings, mode);
    else if (settings.device.IsSet(device_item::kColorMode5))
        AddModeRow(rows, rows.Text(ids::kModeTwoColor));
}

// Whether the rows on matching and adjustment mean anything in the profile's colour mode.
bool HasColorSettings(const Comparison& settings)
{
    if (settings.IsRestrictedMode())
        return false;
    // Has to come before the general test, because IsFullColorMode counts economy as colour
    // without looking at the device. On a monochrome printer a listed economy mode is shown as
    // gray, and rows on colour would contradict that.
    if (ListsColorMode(settings) && settings.ColorMode() == color_mode::kEconomy)
        return settings.device.IsSet(device_item::kPrintsColor);
    // The comparison relies on the numeric order of the modes: two-colour and everything above it
    // pass, but only where the mode has a row of its own.
    return settings.IsFullColorMode() ||
           (ListsColorMode(settings) && settings.ColorMode() >= color_mode::kTwoColor);
}

void AddMatchingRow(RowWriter& rows, MainView main)
{
    if (main.IsSet(main_block::kNoColorMatching))
        return;
    const WideText label = rows.Text(ids::kColorMatching);
    WideText value = label;
    // The search stops at the first flag that is set, so the order of kMatchings decides. With
    // both the printer's and the driver's flag set, the printer's text is shown; with none set,
    // the value repeats the label.
    const auto* matching =
        std::ranges::find_if(kMatchings, [&](const Matching& m) { return main.IsSet(m.flag); });
    if (matching != std::end(kMatchings)) {
        value = rows.Text(matching->textId);
        if (matching->bEndsInPunctuation)
            RemoveLastCharacter(value.text);
    }
    rows.AddChange(label, value);
}

// The id of the stored adjustment, when that is the one in force.
std::optional<uint32_t> StoredAdjustment(const Comparison& settings, const ColorDataValue& colorData)
{
    // A stored adjustment is not even read when the profile's colours are unadjusted or the
    // security package is in use.
    if (settings.main.Get(main_block::kColorProcessing) == color_processing::kUnadjusted ||
        CurrentBlock<SecurityPackageBlock>(settings.data).IsSet(security_package_block::kInUse))
        return std::nullopt;
    ColorData stored{};
    if (!colorData.store.ReadInto(colorData.name, BytesOf(stored)) ||
        !(IsShellHost() ? stored.dwShellAdjustment : stored.dwAdjustment))
        return std::nullopt;
    // The host decides which field must be nonzero for the adjustment to count, but the id comes
    // from dwAdjustment in both cases. In the shell, a dwShellAdjustment of 1 with a dwAdjustment
    // of 3 gives 3, the cool one.
    return stored.dwAdjustment;
}

// Builds the label "A (B):" from "A:" and "B". The colon of "A:" is removed first, because the
// format adds one after the bracket.
WideText StoredAdjustmentLabel(const RowWriter& rows)
{
    WideText label = rows.Text(ids::kColorAdjustment);
    // A label with a colon inside keeps its last one too.
    const wchar_t colon = rows.Editor().LocalColon().text[0];
    // First and last colon are the same when there is just one, and also when there is none, as
    // both searches then return null.
    if (std::wcschr(label, colon) == std::wcsrchr(label, colon))
        rows.Editor().RemoveTrailingColonW(label.text);
    return Formatted(L"%s (%s):", label.text, rows.Text(ids::kSavedAdjustment).text);
}

void AddAdjustmentRow(RowWriter& rows, const Comparison& settings, const ColorDataValue& colorData)
{
    const std::optional<uint32_t> stored = StoredAdjustment(settings, colorData);
    // A stored adjustment gets its row even where the profile's own equals the default; the
    // profile's own gets one only where it differs.
    if (!stored && !settings.Differs(main_block::kColorAdjustment))
        return;
    const uint32_t own = settings.main.Get(main_block::kColorAdjustment);
    DebugTrace("pdMain->ColoAdjCustomID = %d\n", own);
    const WideText label = stored ? StoredAdjustmentLabel(rows) : rows.Text(ids::kColorAdjustment);
    rows.AddChange(label, FindValueText(rows, {kAdjustments}, stored.value_or(own)).value_or(label));
}

}  // namespace

void AddColorRows(RowWriter& rows, const Comparison& settings, const ColorDataValue& colorData)
{
    AddColorModeRow(rows, settings);
    // The mode row above is written in any case; only matching and adjustment depend on this test.
    if (!HasColorSettings(settings))
        return;
    AddMatchingRow(rows, settings.main);
    AddAdjustmentRow(rows, settings, colorData);
}

// The short form shows a locked mode as gray, whatever the profile says; on a monochrome printer
// that means no row. It knows only the basic modes, so an unlocked economy or two-colour mode
// repeats the label as its value.
void AddClientColorModeRow(RowWriter& rows, const Comparison& settings)
{
    const bool locked = settings.configuration.IsSet(config::kLockColor);
    if (ListsColorMode(settings))
        AddBasicModeRow(rows, settings, locked ? color_mode::kGray : settings.ColorMode());
}
