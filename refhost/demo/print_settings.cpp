// Reads and writes the demo's settings. A driver keeps most of them twice: in the public part of the device
// mode for programs, and in its private blocks for itself.
#include "refhost/demo/print_settings.h"

#include "hostapi/string_ids.h"
#include "hostapi/summary_string_ids.h"

namespace demo {
namespace {

// The device mode counts paper sizes in tenths of a millimetre, so a custom paper of 148 mm
// becomes 1480.
constexpr uint32_t kTenthsPerMillimetre = 10;

// The texts of the driver's predefined watermarks, by watermark_block::kSelection. The second is a variant
// of the first.
constexpr uint16_t kPredefinedWatermarks[] = {ids::kWatermarkConfidential, ids::kWatermarkConfidential,
                                              ids::kWatermarkDraft, ids::kWatermarkCopy};

RecordView<WatermarkBlock> WatermarkOf(refhost::DeviceMode& mode)
{
    return static_cast<WatermarkBlock*>(FindBlock(&mode, WatermarkBlock::kId));
}

// A length in inch units counts hundredths of an inch, and one of those is 2.54 tenths of a
// millimetre: 800 gives 800 * 254 / 100 = 2032, or 203.2 mm. Multiplying first keeps the
// precision; the division then drops any fraction, so 25 gives 63.
uint16_t ToTenthsOfAMillimetre(uint32_t length, uint32_t unit)
{
    return unit == length_unit::kInch ? length * 254 / 100 : length * kTenthsPerMillimetre;
}

void WritePaper(refhost::ReferenceHost& host, uint16_t code, refhost::DeviceMode& mode)
{
    // From here on the found paper counts, not the code passed in: for a code that the printer
    // lacks, FindPaper gives the first paper, and the public fields and the private block must
    // agree on it.
    const NamedPaper paper = FindPaper(host, code);
    mode.dmPaperSize = static_cast<short>(paper.code);
    mode.dmPaperWidth = static_cast<short>(paper.width);
    mode.dmPaperLength = static_cast<short>(paper.length);

    const std::vector<NamedPaper> papers = Papers(host);
    const MainView main = MainOf(mode);
    // The private block names the paper by its place in Papers, not by its code. The search
    // succeeds because FindPaper took the paper from the same list.
    main.Set(main_block::kPaperIndex,
             std::ranges::find(papers, paper.code, &NamedPaper::code) - papers.begin());
    // For one of the model's own papers, the custom fields keep whatever they held before.
    if (paper.code < kFirstCustomPaper)
        return;
    main.Set(main_block::kCustomPaperWidth, paper.width);
    main.Set(main_block::kCustomPaperLength, paper.length);
    main.Set(main_block::kCustomPaperUnit, length_unit::kMillimetre);
    main.SetText(main_block::kCustomPaperName, refhost::Narrow(paper.name).c_str());
}

void WriteWatermark(const refhost::ReferenceHost& host, uint16_t textId, RecordView<WatermarkBlock> block)
{
    // Text 0 only clears the flag. The old selection and name stay in the block, which is why
    // ReadWatermark tests the flag before it trusts the selection.
    block.Set(watermark_block::kInUse, textId != 0);
    if (!textId)
        return;
    block.Set(watermark_block::kKind, watermark_block::kTextKind);
    // The search stops at the first match, so the confidential text is stored as 0 and never as
    // its variant 1; draft is 2 and copy is 3.
    block.Set(watermark_block::kSelection,
              std::ranges::find(kPredefinedWatermarks, textId) - std::begin(kPredefinedWatermarks));
    block.SetText(watermark_block::kName, host.String(textId).c_str());
}

uint16_t ReadWatermark(RecordView<WatermarkBlock> block)
{
    // A selection past the table is a watermark that the demo has no text for, and reads as none.
    const uint32_t selection = block.Get(watermark_block::kSelection);
    const bool predefined =
        block.IsSet(watermark_block::kInUse) && selection < std::size(kPredefinedWatermarks);
    return predefined ? kPredefinedWatermarks[selection] : 0;
}

}  // namespace

std::vector<CustomPaperRecord> CustomPapers(refhost::ReferenceHost& host)
{
    DWORD size = 0;
    // The first call has no buffer and only asks for the size. Size starts at 0, so if the call
    // leaves it alone the list is empty.
    host.ReadPrinterData(kCustomPaperDataValue, nullptr, &size);
    // The division rounds down, so the buffer holds whole records only, and size is then set to
    // match it.
    std::vector<CustomPaperRecord> papers(size / sizeof(CustomPaperRecord));
    size = papers.size() * sizeof(CustomPaperRecord);
    if (!host.ReadPrinterData(kCustomPaperDataValue, papers.data(), &size))
        papers.clear();
    return papers;
}

std::vector<NamedPaper> Papers(refhost::ReferenceHost& host)
{
    std::vector<NamedPaper> papers;
    for (auto& item : host.capabilities[CapabilityKind::PaperSize]) {
        const CapabilityView paper(item ? &*item : nullptr);
        papers.push_back(
            {{paper.Get(paper_item::kCode), paper.Get(paper_item::kWidth), paper.Get(paper_item::kLength)},
             host.String(paper.Get(list_item::kNameId))});
    }
    // Custom papers have no stored code. They are numbered by position, the third being
    // kFirstCustomPaper + 2, so a code holds only while the order of the records stays the same.
    uint16_t code = kFirstCustomPaper;
    for (const auto& [name, size] : CustomPapers(host)) {
        papers.push_back({{code++, ToTenthsOfAMillimetre(size.dwSecond, size.dwUnit),
                           ToTenthsOfAMillimetre(size.dwFirst, size.dwUnit)},
                          refhost::Widen({name, strnlen(name, sizeof(name))})});
    }
    return papers;
}

std::vector<uint16_t> ColorModes(refhost::ReferenceHost& host)
{
    // A list of one is how WriteSettings and the sample profiles recognise a printer without
    // color. The first entry is also what ReadSettings falls back on.
    if (!OptionView(&host.options).IsSet(options::kColorDevice))
        return {color_mode::kGray};
    return {color_mode::kAuto, color_mode::kFullColor, color_mode::kGray};
}

std::vector<uint16_t> Watermarks()
{
    return {0, ids::kWatermarkConfidential, ids::kWatermarkDraft, ids::kWatermarkCopy};
}

NamedPaper FindPaper(refhost::ReferenceHost& host, uint16_t code)
{
    const std::vector<NamedPaper> papers = Papers(host);
    const auto found = std::ranges::find(papers, code, &NamedPaper::code);
    // The printer must have at least one paper, since an empty list has no front.
    return found != papers.end() ? *found : papers.front();
}

std::wstring ColorModeName(const refhost::ReferenceHost& host, uint16_t colorMode)
{
    switch (colorMode) {
    case color_mode::kFullColor: return host.String(ids::kModeFullColor);
    case color_mode::kGray: return host.String(ids::kModeGray);
    default: return host.String(ids::kModeAuto);
    }
}

MainView MainOf(refhost::DeviceMode& mode)
{
    return static_cast<MainBlock*>(FindBlock(&mode, MainBlock::kId));
}

PrintSettings ReadSettings(refhost::ReferenceHost& host)
{
    refhost::DeviceMode& mode = host.devMode;
    const std::vector<uint16_t> colorModes = ColorModes(host);
    const uint16_t colorMode = MainOf(mode).Get(main_block::kColorMode);
    // Values that this printer can't do are replaced here, not reported. The copies are converted
    // to unsigned before the clamp: 0 becomes 1, but -1 becomes 65535 and so 999.
    return {
        .paper = FindPaper(host, mode.dmPaperSize).code,
        .landscape = mode.dmOrientation == DMORIENT_LANDSCAPE,
        .copies = std::clamp<uint16_t>(mode.dmCopies, 1, kMostCopies),
        .duplex = MainOf(mode).IsSet(main_block::kDuplex),
        .colorMode = std::ranges::count(colorModes, colorMode) ? colorMode : colorModes.front(),
        .watermark = ReadWatermark(WatermarkOf(mode)),
    };
}

void WriteSettings(refhost::ReferenceHost& host, const PrintSettings& settings, refhost::DeviceMode& mode)
{
    const MainView main = MainOf(mode);
    WritePaper(host, settings.paper, mode);
    mode.dmOrientation = settings.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;

    mode.dmCopies = static_cast<short>(settings.copies);
    main.Set(main_block::kCopyCount, settings.copies);

    mode.dmDuplex = settings.duplex ? DMDUP_VERTICAL : DMDUP_SIMPLEX;
    main.Set(main_block::kDuplex, settings.duplex);
    main.Set(main_block::kDuplexMode, DMDUP_VERTICAL);

    // A printer without color gets gray whatever the settings ask for. Otherwise the public field
    // can only say color, and the private one tells automatic from full color.
    const bool gray = settings.colorMode == color_mode::kGray || ColorModes(host).size() == 1;
    mode.dmColor = gray ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
    main.Set(main_block::kColorMode, gray ? color_mode::kGray : settings.colorMode);

    WriteWatermark(host, settings.watermark, WatermarkOf(mode));
}

}  // namespace demo
