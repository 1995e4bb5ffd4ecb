// The summary's first group: the profile's paper, its resolution and the feature blocks that it uses.
#include "common/trace.h"
#include "summary/poster_size.h"
#include "summary/rows.h"

namespace {

using enum LabelForm;

// Shared by AddOverviewRows and AddClientResolutionRow, so the resolution has the same label in
// both.
constexpr Label kResolutionLabel{ids::kResolution, LocalColon};
constexpr Label kPrologEpilogLabel{ids::kPrologEpilog, LocalColon};
constexpr Label kWatermarkLabel{{ids::kWatermark, ids::kWatermarkJapanese}, LocalColon};
constexpr Label kPosterLabel{{ids::kPoster, ids::kPosterJapanese}, LocalColon};
constexpr Label kSecurityWatermarkLabel{{ids::kSecurityWatermark, ids::kSecurityWatermarkJapanese},
                                        LocalColon};
constexpr Label kSecurityPackageLabel{{ids::kSecurityPackage, ids::kSecurityPackageJapanese}, LocalColon};

// Which of a printer's first two resolutions is its standard one depends on options::kResolutionKind.
bool FirstResolutionIsStandard(uint16_t kind)
{
    return kind == 1 || kind == 2 || kind == 5;
}

bool SecondResolutionIsStandard(uint16_t kind)
{
    // No kind passes both this test and the one above. A kind that passes neither, such as 4, gets
    // plain numbers for both resolutions: 300 for index 0 and 400 for index 1.
    return kind == 3;
}

// Three models raise their standard resolution in render mode 0.
bool RaisesStandardResolution(const Comparison& settings)
{
    const uint16_t model = settings.options.Get(options::kModelCode);
    // All the conditions must hold together; a model number from 81 to 83 in another device class
    // does not count.
    return settings.main.Get(main_block::kRenderMode) == 0 &&
           settings.options.Get(options::kDeviceClass) == 2 && model >= 81 && model <= 83;
}

WideText ResolutionText(const RowWriter& rows, const Comparison& settings)
{
    const uint16_t kind = settings.options.Get(options::kResolutionKind);
    // The index and the kind decide together. Index 1 with kind 3 reads as standard, but as 600 on
    // a model that RaisesStandardResolution accepts; with kind 1 the same index is 400.
    switch (settings.main.Get(main_block::kResolutionIndex)) {
    case 0:
        return rows.Text(FirstResolutionIsStandard(kind) ? ids::kResolutionStandard : ids::kResolution300);
    case 1:
        if (!SecondResolutionIsStandard(kind))
            return rows.Text(ids::kResolution400);
        return rows.Text(RaisesStandardResolution(settings) ? ids::kResolution600 : ids::kResolutionStandard);
    case 2: return rows.Text(ids::kResolution600);
    case 3: return rows.Text(ids::kResolution1200);
    case 4: return rows.Text(ids::kResolution2400);
    // An index above 4 has no text of its own, so the resolution stored in the main block is
    // printed as a number.
    default: return Formatted(L"%-i dpi", settings.main.Get(main_block::kResolution));
    }
}

const wchar_t* ClientResolutionFormat(UiLanguage language)
{
    // Tested by the full language identifier, since the format is meant for French in Canada
    // alone; other French falls through to "dpi".
    if (language.wLangID == UiLanguage::kFrenchCanada)
        return L"%-i ppp";
    if (language.Is(Language::Norwegian))
        return L"%-i ppt";
    // Hebrew has the unit ahead of the number, which is why whole formats are returned and not
    // just the unit.
    return language.Is(Language::Hebrew) ? L"dpi %-i" : L"%-i dpi";
}

template <class Block, class Name>
void AddNamedFeature(const RowWriter& rows, BlockView block, Label label, RecordField<Block, uint32_t> inUse,
                     RecordField<Block, Name> name)
{
    // The block is read as the type that the two fields belong to, which the compiler deduces from
    // them; fields of two different blocks in one call do not compile.
    const RecordView<Block> feature = block.As<Block>();
    if (feature.IsSet(inUse))
        rows.Add(rows.LabelText(label), feature.GetText(name));
}

void AddPosterRow(const RowWriter& rows, CApiDataManager& data, RecordView<PosterBlock> poster)
{
    const uint32_t layout = poster.Get(poster_block::kLayout);
    // A poster has no switch for being in use, so the layout decides. A block that holds no bytes
    // for the layout is skipped as well, since the number read from it would say nothing.
    if (layout == poster_block::kNoPoster || poster.Bytes(poster_block::kLayout).empty())
        return;
    const WideText label = rows.LabelText(kPosterLabel);
    // A layout without a size text repeats the label as the value, so that the row is never blank.
    rows.Add(label, PosterSizeText(data, layout).value_or(label));
}

void AddFeatureRow(const RowWriter& rows, const Comparison& settings, BlockView block)
{
    switch (block.Id()) {
    case PrologEpilogBlock::kId:
        // This block has no name to show, so its row just says on.
        if (block.As<PrologEpilogBlock>().IsSet(prolog_block::kInUse))
            rows.Add(rows.LabelText(kPrologEpilogLabel), rows.Text(ids::kOn));
        break;
    case WatermarkBlock::kId:
        AddNamedFeature(rows, block, kWatermarkLabel, watermark_block::kInUse, watermark_block::kName);
        break;
    case PosterBlock::kId: AddPosterRow(rows, settings.data, block.As<PosterBlock>()); break;
    case SecurityWatermarkBlock::kId:
        AddNamedFeature(rows, block, kSecurityWatermarkLabel, security_watermark_block::kInUse,
                        security_watermark_block::kName);
        break;
    case SecurityPackageBlock::kId:
        // In two-colour mode the security package is left out even if its block is in use.
        if (settings.ColorMode() != color_mode::kTwoColor)
            AddNamedFeature(rows, block, kSecurityPackageLabel, security_package_block::kInUse,
                            security_package_block::kName);
        break;
    // Blocks with other identifiers are passed over, so a profile may carry ones that have no row.
    default: break;
    }
}

}  // namespace

void AddPaperRow(const RowWriter& rows, const Comparison& settings)
{
    DebugTrace("pdMain->Scale.wScaleSizeIdx = %d, nCount = %d\n", settings.main.Get(main_block::kPrintSize),
               settings.papers.Count());
    // A paper that is not in the printer's list is shown under the custom name from the main
    // block.
    const CapabilityView paper = settings.ListedPaper();
    rows.Add(rows.Text(ids::kPaperSize),
             paper ? rows.Text(paper.Get(list_item::kNameId))
                   : rows.Text(settings.main.GetText(main_block::kCustomPaperName)));
}

// These rows describe the profile itself and are not compared with the defaults, so they go
// through Add rather than AddChange, and a const writer is enough.
void AddOverviewRows(const RowWriter& rows, const Comparison& settings)
{
    if (settings.main.IsSet(main_block::kMixedOriginals))
        rows.Add(rows.LabelText({ids::kMixedOriginals, LocalColon}), rows.Text(ids::kOn));
    rows.Add(rows.LabelText(kResolutionLabel), ResolutionText(rows, settings));
    // The rows follow the order of the blocks in the profile, not a fixed one. Each block is
    // logged first, including those that give no row.
    for (const BlockView block : settings.profile.BlocksAfterMain()) {
        TraceBlockFound(block.Id());
        AddFeatureRow(rows, settings, block);
    }
}

void AddClientResolutionRow(const RowWriter& rows, const Comparison& settings)
{
    const uint32_t dpi = settings.main.Get(main_block::kResolution);
    // With kFixedResolution set the row says automatic and the number is not used. Otherwise the
    // number is written in the format of the fill language, unlike the fallback in ResolutionText,
    // which always uses "dpi".
    rows.Add(rows.LabelText(kResolutionLabel),
             settings.main.IsSet(main_block::kFixedResolution)
                 ? rows.Text(ids::kResolutionAutomatic)
                 : Formatted(ClientResolutionFormat(rows.GetFillLanguage()), dpi));
}
