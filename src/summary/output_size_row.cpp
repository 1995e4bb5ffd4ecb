// The summary's row for scaled printing: the size that is printed on, and the percentage that this makes.
#include "common/trace.h"
#include "summary/lengths.h"
#include "summary/rows.h"

namespace {

// In tenths of a millimetre.
struct Sheet {
    // Starts at 1, not 0, so a paper that is not in the list passes the test for a missing extent
    // and can serve as a divisor in Percentage.
    int width = 1;
    int length = 1;
};

Sheet ListedSheet(CapabilityView paper)
{
    return paper ? Sheet{paper.Get(paper_item::kWidth), paper.Get(paper_item::kLength)} : Sheet{};
}

Sheet CustomSheet(MainView main, MainView::Field width, MainView::Field length, MainView::Field unit)
{
    const auto tenths = [&](MainView::Field field) {
        const double stored = main.Get(field);
        // A size in inches is stored in thousandths: 8500 gives 85 * 25.4 = 2159 tenths of a
        // millimetre, which is 8.5 inches. The added 0.5 makes Truncated round to the nearest
        // whole number. Other units are taken as tenths of a millimetre already.
        return Truncated(main.Get(unit) == length_unit::kInch ? stored / 100 * kMillimetresPerInch + 0.5
                                                              : stored);
    };
    return {tenths(width), tenths(length)};
}

int Percentage(int target, int source)
{
    // The source must not be 0, which FittingPercentage rules out before it calls. Fractions are
    // dropped, so a width of 1480 on 2100 is 70, not 70.5, and the result never claims more than
    // fits.
    return Truncated(static_cast<float>(target) / static_cast<float>(source) * 100.0);
}

void TraceScaling(CApiDataManager& data, Sheet source, Sheet target)
{
    // Turns copies of the sheets, so only the log sees the swap. The percentage in the row needs
    // none, as the smaller of two ratios stays the same when both sheets are turned.
    if (DevModeView(data.GetDevMode()).Public().Get(public_part::kOrientation) != DMORIENT_PORTRAIT) {
        std::swap(source.width, source.length);
        std::swap(target.width, target.length);
    }
    DebugTrace("(%d, %d), %d %d %d %d\n", Percentage(target.width, source.width),
               Percentage(target.length, source.length), source.width, source.length, target.width,
               target.length);
}

// The largest scale at which the paper fits the output size; nothing when one of them has no extent.
std::optional<int> FittingPercentage(const Comparison& settings, bool customTarget)
{
    using namespace main_block;
    const MainView main = settings.main;
    // dmPaperSize is a signed short, and the cast turns a code above 32767 back into a positive
    // number for the search.
    const auto code = static_cast<uint16_t>(settings.profile.Public().Get(public_part::kPaperSize));
    const CapabilityView paper = settings.papers.Find(paper_item::kCode, code);

    // A code that the list lacks means a custom paper, whose size is kept in the main block.
    const Sheet source = paper ? ListedSheet(paper)
                               : CustomSheet(main, kCustomPaperWidth, kCustomPaperLength, kCustomPaperUnit);
    const Sheet target = customTarget
                             ? CustomSheet(main, kCustomPrintWidth, kCustomPrintLength, kCustomPrintUnit)
                             : ListedSheet(settings.papers[main.Get(kPrintSize)]);
    if (!source.width || !source.length || !target.width || !target.length)
        return std::nullopt;
    if (paper && !customTarget)
        TraceScaling(settings.data, source, target);
    // The smaller ratio wins, so that both sides fit: 2100 by 2970 on 2159 by 2794 gives 102 and
    // 94, and the result is 94.
    return std::min(Percentage(target.width, source.width), Percentage(target.length, source.length));
}

}  // namespace

void AddOutputSizeRow(RowWriter& rows, const Comparison& settings)
{
    const MainView main = settings.main;
    if (main.IsSet(main_block::kPrintSizeOff))
        return;

    const uint16_t index = main.Get(main_block::kPrintSize);
    // The same field serves two purposes: below the count it is a position in the paper list, from
    // the count up it means the custom size.
    const bool custom = index >= settings.papers.Count();
    WideText value;
    if (custom)
        value = rows.Text(main.GetText(main_block::kCustomPrintName));
    else if (const CapabilityView target = settings.papers[index])
        value = rows.Text(target.Get(list_item::kNameId));

    // Worked out before the option is tested, so the scaling is logged even where the percentage
    // is not shown.
    const std::optional<int> percentage = FittingPercentage(settings, custom);
    if (percentage && settings.options.IsSet(options::kShowOutputPercentage) &&
        !main.IsSet(main_block::kFitToPaper) && !rows.GetLanguage().IsRtlLanguage())
        AppendText(value, Formatted(L" [%d%%]", *percentage));
    // There is no comparison with the default: printing to another size counts as a change
    // whenever kPrintSizeOff is clear.
    rows.AddChange(rows.Text(ids::kOutputSize), value);
}
