// Poster sizes.
#include "summary/poster_size.h"

#include "devmode/current.h"
#include "summary/lengths.h"
#include "summary/row_writer.h"

namespace {

// Turns a packed poster layout into a text with the page count and the finished size.
// PosterSizeText looks the layout up in kPosterLayouts and calls the formatter of its entry, which
// scales one sheet's width and height and passes them to SizeText. PaperExtent supplies the sheet,
// either from the host's list of papers or from the custom size in the main block, and asks for
// the host's records anew on each call.
constexpr double kTenthsPerInch = 254.0;
constexpr double kTenthsPerMillimetre = 10.0;

struct PosterLayout {
    uint16_t columns;
    uint16_t rows;
    WideText (*format)(CApiDataManager&, uint32_t, uint32_t);
};

constexpr PosterLayout kPosterLayouts[] = {
    {2, 1, FormatPosterSizeY2}, {1, 2, FormatPosterSizeX2}, {2, 2, FormatPosterSize},
    {4, 2, FormatPosterSizeY2}, {3, 3, FormatPosterSize},   {2, 4, FormatPosterSizeX2},
    {4, 4, FormatPosterSize},   {5, 5, FormatPosterSize},
};

// From 1/1000 inch or 1/10 mm to inches or millimetres.
double CustomLength(uint32_t length, uint32_t storedUnit, uint32_t userUnit)
{
    using namespace length_unit;
    // A stored 8500 in thousandths of an inch becomes 8.5 inches, or 8500 / 100 * 2.54 = 215.9 mm;
    // a stored 2100 in tenths of a millimetre becomes 210 mm, or about 8.27 inches.
    if (userUnit == kInch && storedUnit == kInch)
        return length / 1000.0;
    if (userUnit == kInch && storedUnit == kMillimetre)
        return length / kTenthsPerInch;
    if (userUnit == kMillimetre && storedUnit == kInch)
        return length / 100.0 * 2.54;
    if (userUnit == kMillimetre && storedUnit == kMillimetre)
        return length / kTenthsPerMillimetre;
    // A unit that is neither of the two leaves the number unscaled.
    return length;
}

WideText SizeText(CApiDataManager& data, uint32_t pages, float width, float height)
{
    const ConfigView configuration = data.GetConfig();
    if (!configuration)
        return {};
    const WideText unit =
        HostString(data, configuration.IsSet(config::kSummaryUnit) ? ids::kMillimetres : ids::kInches);
    // Truncated gets the finished product, so the fraction of one sheet still counts: 2 columns of
    // 8.5 inches reach it as 17.
    return Formatted(L"%d - %d x %d %s", pages, Truncated(width), Truncated(height), unit.text);
}

}  // namespace

float PaperExtent(CApiDataManager& data, PaperDirection direction, ConfigView::Field unitSetting)
{
    const bool portrait =
        DevModeView(data.GetDevMode()).Public().Get(public_part::kOrientation) == DMORIENT_PORTRAIT;
    // Any orientation other than portrait counts as turned, so across such a sheet the paper's
    // length is taken, and down it the width.
    const bool width = portrait == (direction == PaperDirection::Across);
    const uint32_t unit = ConfigView(data.GetConfig()).Get(unitSetting);
    const MainView main = CurrentMain(data);
    const CapabilityList papers(data, CapabilityKind::PaperSize);

    // An index past the end of the host's list means custom paper; with an empty list that holds
    // for every index.
    if (const uint16_t index = main.Get(main_block::kPaperIndex); index < papers.Count()) {
        const uint16_t tenths = papers[index].Get(width ? paper_item::kWidth : paper_item::kLength);
        return static_cast<float>(tenths /
                                  (unit == length_unit::kInch ? kTenthsPerInch : kTenthsPerMillimetre));
    }
    const uint32_t length = main.Get(width ? main_block::kCustomPaperWidth : main_block::kCustomPaperLength);
    return static_cast<float>(CustomLength(length, main.Get(main_block::kCustomPaperUnit), unit));
}

float GetPaperWidth(CApiDataManager& data, uint32_t factor)
{
    return PaperExtent(data, PaperDirection::Across, config::kSummaryUnit) * static_cast<float>(factor);
}

float GetPaperHeight(CApiDataManager& data, uint32_t factor)
{
    return PaperExtent(data, PaperDirection::Down, config::kSummaryUnit) * static_cast<float>(factor);
}

WideText FormatPosterSize(CApiDataManager& data, uint32_t columns, uint32_t rows)
{
    return SizeText(data, columns * rows, GetPaperWidth(data, columns), GetPaperHeight(data, rows));
}

WideText FormatPosterSizeX2(CApiDataManager& data, uint32_t columns, uint32_t rows)
{
    return SizeText(data, columns * rows, 2 * GetPaperWidth(data, columns), GetPaperHeight(data, rows));
}

WideText FormatPosterSizeY2(CApiDataManager& data, uint32_t columns, uint32_t rows)
{
    return SizeText(data, columns * rows, GetPaperWidth(data, columns), 2 * GetPaperHeight(data, rows));
}

std::optional<WideText> PosterSizeText(CApiDataManager& data, uint32_t layout)
{
    for (const PosterLayout& poster : kPosterLayouts) {
        // The low word holds the columns and the high word the rows: 0x00020004 is 4 by 2, which
        // FormatPosterSizeY2 shows as 8 pages.
        if (poster.columns == LOWORD(layout) && poster.rows == HIWORD(layout))
            return poster.format(data, poster.columns, poster.rows);
    }
    return std::nullopt;
}
