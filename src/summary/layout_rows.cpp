// The summary's rows on where the paper comes from and how the pages lie on it.
#include "store/driver_values.h"
#include "store/value_store.h"
#include "summary/lengths.h"
#include "summary/rows.h"

#include <cfloat>
#include <cmath>

namespace {

using enum LabelForm;
using enum Shown;

// The margin that every page has before its gutter.
constexpr double kBaseMarginInches = 0.2;
// A round figure of its own rather than a conversion: 0.2 inches would be 5.08 mm. The margins in
// the two units therefore differ slightly for the same gutter.
constexpr double kBaseMarginMillimetres = 5.0;

// Other binding values count as left in AddBookletRow.
constexpr uint16_t kRightBinding = 1;

constexpr ValueText kPortraitText[] = {{DMORIENT_PORTRAIT, ids::kPortrait}};
// Turned round on purpose: the field is kNoShrinkToGutter, so 0 means that shrinking is on, and
// kShrinkRow gives kOff for other values.
constexpr ValueText kOnText[] = {{0, ids::kOn}};

// Pages per sheet and zoom have no listed texts and print the number itself; the doubled percent
// sign in the format yields one, so 85 becomes "85%".
constexpr SettingRow kPageRows[] = {
    {{ids::kRotate180, LocalColon}, main_block::kRotate180},
    {{ids::kPagesPerSheet, RtlPrefix}, main_block::kPagesPerSheet, WhenDifferent, {.otherFormat = L"%i"}},
    {{ids::kZoom, RtlPrefix}, main_block::kZoomPercent, WhenDifferent, {.otherFormat = L"%d%%"}},
};

constexpr SettingRow kMirrorRow{{ids::kMirrorImage}, main_block::kMirrorImage};
constexpr SettingRow kFitRow{{ids::kFitToPaper, StrippedColon}, main_block::kFitToPaper, WhenSwitchedOn};
constexpr SettingRow kShrinkRow{
    {ids::kShrinkToGutter, LocalColon}, main_block::kNoShrinkToGutter, WhenDifferent, {kOnText, ids::kOff}};

// A public field that names an item of one of the printer's lists.
void AddListChoice(RowWriter& rows, const Comparison& settings, Label label, PublicView::Field field,
                   CapabilityKind kind, Ampersands ampersands)
{
    if (!settings.Differs(field))
        return;
    const uint32_t code = settings.profile.Public().Get(field);
    // The public field holds a code, not a position, so the item is searched for. A code that the
    // printer's list lacks still gives a row, with the text for unavailable.
    const CapabilityView item = CapabilityList(settings.data, kind).Find(list_item::kCode, code);
    rows.AddChange(rows.LabelText(label), rows.Text(item ? item.Get(list_item::kNameId) : ids::kUnavailable),
                   ampersands);
}

void AddPaperFeedRows(RowWriter& rows, const Comparison& settings)
{
    // Ampersands are stripped for the paper source but kept in the name of the media type, so the
    // two calls must not share one setting.
    AddListChoice(rows, settings, {ids::kPaperSource}, public_part::kDefaultSource,
                  CapabilityKind::PaperSource, Ampersands::Strip);
    AddListChoice(rows, settings, {ids::kMediaType, RtlPrefix}, public_part::kMediaType,
                  CapabilityKind::MediaType, Ampersands::KeepInValue);
    // Only DMORIENT_PORTRAIT has a text in the list; any other orientation is reported as
    // landscape.
    if (settings.Differs(public_part::kOrientation))
        AddChoice(rows, {ids::kOrientation, RtlPrefix}, {kPortraitText, ids::kLandscape},
                  settings.profile.Public().Get(public_part::kOrientation));
}

// The default is not the default device mode's, but a value that the administrator sets.
void AddDuplexRow(RowWriter& rows, const Comparison& settings)
{
    if (!settings.HasDefaults())
        return;
    // The result of ReadInto is not looked at, so the 0 set here is what counts if nothing is
    // written.
    uint32_t byDefault = 0;
    ValueStore::PrinterData(settings.data).ReadInto(kDuplexDefaultValue, BytesOf(byDefault));
    const uint16_t duplex = settings.main.Get(main_block::kDuplex);
    // Only the lowest bit of the stored value is compared. A stored 3 gives 3 & 1 = 1, so a
    // profile with duplex 1 gets no row and one with 0 does.
    if (duplex != (byDefault & 1))
        AddChoice(rows, {ids::kDuplex}, kOnOff, duplex);
}

void AddBookletRow(RowWriter& rows, const Comparison& settings)
{
    if (!settings.Differs(main_block::kBooklet))
        return;
    const Label label{ids::kBooklet, RtlPrefix};
    // The binding side matters only while the booklet is on, where it becomes the row's value. A
    // booklet that is switched off shows the fallback text of the label, and a change of the side
    // alone adds no row.
    const bool right = settings.main.Get(main_block::kBookletBinding) == kRightBinding;
    rows.AddChange(rows.LabelText(label), settings.main.IsSet(main_block::kBooklet)
                                              ? rows.Text(right ? ids::kBindRight : ids::kBindLeft)
                                              : rows.FallbackText(label));
}

// Empty for a damaged value that is no length at all.
WideText MarginText(double gutterInches, bool millimetres)
{
    // The gutter is held in inches whatever the unit of the summary. A gutter of 0.5 gives 0.5 +
    // 0.2 = "0.70 in", or 0.5 * 25.4 + 5 = "17.7 mm".
    const double margin = millimetres ? gutterInches * kMillimetresPerInch + kBaseMarginMillimetres
                                      : gutterInches + kBaseMarginInches;
    // NaN needs its own test because it compares false with everything. The limit also catches
    // infinities and keeps the cast below within the range of a float.
    if (std::isnan(margin) || std::fabs(margin) > FLT_MAX)
        return {};
    return Formatted(millimetres ? L"%.1f mm" : L"%.2f in", static_cast<float>(margin));
}

void AddGutterRow(RowWriter& rows, const Comparison& settings, main_block::Field<double> field,
                  const wchar_t* axis)
{
    // Both tests, since a NaN equals nothing and 0 has two forms.
    const double gutter = settings.main.Get(field);
    // With a default of 0.0 and a profile of -0.0, Differs alone would add a row although both
    // mean no gutter; the second test stops it. With the same NaN in both, the first test does.
    if (!settings.Differs(field) || gutter == settings.defaultMain.Get(field))
        return;
    WideText label = rows.Text(ids::kGutter);
    // The axis goes on before WithForm, so that the colon follows the X or Y and not the word
    // before it.
    AppendToLabel(label, axis);
    rows.AddChange(rows.WithForm(label, LocalColon),
                   MarginText(gutter, settings.configuration.IsSet(config::kSummaryUnit)));
}

}  // namespace

// The caller decides through withDuplex whether the duplex row is considered. The single rows are
// kept out of kPageRows because duplex and booklet have their places between them.
void AddLayoutRows(RowWriter& rows, const Comparison& settings, bool withDuplex)
{
    AddPaperFeedRows(rows, settings);
    AddSettingRows(rows, settings, kPageRows);
    if (withDuplex)
        AddDuplexRow(rows, settings);
    AddSettingRow(rows, settings, kMirrorRow);
    AddBookletRow(rows, settings);
    AddSettingRow(rows, settings, kFitRow);

    // A booklet has no gutter.
    if (settings.main.IsSet(main_block::kBooklet))
        return;
    // The gutters and the row on shrinking to them come last, so that the return for a booklet
    // drops just these three.
    AddGutterRow(rows, settings, main_block::kGutterX, L" X");
    AddGutterRow(rows, settings, main_block::kGutterY, L" Y");
    AddSettingRow(rows, settings, kShrinkRow);
}
