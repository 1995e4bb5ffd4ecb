// The fix-ups of single settings, and the order of all fix-ups.
#include "devmode/fixups.h"

#include "common/host_access.h"
#include "common/trace.h"
#include "devmode/current.h"

using namespace main_block;

namespace {

// Translates settings between list indexes, which hold for one printer's lists, and the portable
// codes that a saved profile carries, and fits a restored device mode to the printer at hand. The
// Convert functions write the codes; RestorePrintSize and RestoreOutputBin turn them back.
// RunRestoreFixUps runs the Restore functions in a fixed order, ending with the plug-ins. They
// work in place on the public part and on the main block that FindMain looks up, so a later step
// sees what an earlier one has changed.
constexpr uint16_t kPortableCustomBase = 2 * kPortableBase;

MainView FindMain(DevModeView devMode)
{
    return FindPlugIn(devMode, PRIVATE_DATA_ID_MAIN).As<MainBlock>();
}

bool IsAnyOf(uint32_t value, std::initializer_list<uint32_t> values)
{
    return std::ranges::find(values, value) != values.end();
}

void ClearAll(MainView main, std::initializer_list<MainView::Field> fields)
{
    for (const MainView::Field field : fields)
        main.Clear(field);
}

bool OffersSource(const CapabilityList& sources, DevModeView devMode)
{
    // The cast keeps a negative dmDefaultSource a 16-bit code: -1 is looked up as 65535.
    const auto source = static_cast<uint16_t>(devMode.Public().Get(public_part::kDefaultSource));
    return sources.IndexOf(list_item::kCode, source).has_value();
}

// The covers came from a tray that this printer lacks.
void FallBackToFirstSource(const CapabilityList& sources, DevModeView devMode, MainView main,
                           OptionView device, uint8_t language)
{
    using namespace printer_language;
    constexpr uint16_t kAutomaticMedia = 290;
    constexpr uint16_t kPlainMedia = 1;

    for (uint32_t index = 0; index < sources.Count(); ++index) {
        if (const CapabilityView first = sources[index]) {
            devMode.Public().Set(public_part::kDefaultSource, first.Get(list_item::kCode));
            break;
        }
    }
    ClearAll(main, {kFrontCoverSource, kBackCoverSource});
    if (device.IsSet(options::kCoverMediaFallback)) {
        const bool automatic = IsAnyOf(language, {kStandard, kPcl5e, kPcl5c, kPostScript, kReadOnly,
                                                  kNoPlugIns, kNoCovers, kStandardAlias});
        main.Set(kCoverMedia, automatic ? kAutomaticMedia : kPlainMedia);
    }
    // The switch is bit 0 and the media the 15 bits above it, so media 290 with the switch on
    // makes the word 581.
    main.Set(kCoverMediaOn, 1);
}

// What a stored toner-saving mode becomes on a device with three levels.
uint32_t TonerSavingLevel(uint32_t mode)
{
    // Indexed by the stored mode: 4 becomes 3. The field can hold up to 15, and 6 and above become
    // 0.
    constexpr uint8_t kLevels[] = {0, 2, 2, 3, 3, 3};
    return mode < std::size(kLevels) ? kLevels[mode] : 0;
}

void ForceGray(OptionView device, MainView main)
{
    const uint32_t finishingClass = device.Get(options::kFinishingClass);
    main.Set(kColorMode, color_mode::kGray);
    if (IsAnyOf(finishingClass, {2, 4, 5, 6}))
        ClearAll(main, {kBlackImages, kBlackGraphics, kBlackText});
    else
        main.Clear(kBlackEverything);
    // Has to follow the clearing above, which would otherwise undo it.
    if (finishingClass == 5)
        main.Set(kBlackGraphics, !device.IsSet(options::kNoBlackGraphics));
    main.Set(kCustomColorIsGray, 1);
}

}  // namespace

void ConvertPrintSize(CApiDataManager& data, DevModeView devMode)
{
    const MainView main = FindMain(devMode);
    const uint16_t index = main.Get(kPrintSize);
    // A value above 1000 is already a portable code, so a second run changes nothing.
    if (!main || index > kPortableBase)
        return;

    const CapabilityList papers(data, CapabilityKind::PaperSize);
    DebugTrace("pdMain->Scale.wScaleSizeIdx %d, nCount = %d\n", index, papers.Count());
    // An index past the end of the list is a custom size: with 60 papers, 62 becomes 2002. Index
    // 3, if its paper code is 9, becomes 1009.
    if (index >= papers.Count())
        main.Set(kPrintSize, index - papers.Count() + kPortableCustomBase);
    else if (const CapabilityView paper = papers[index])
        main.Set(kPrintSize, paper.Get(paper_item::kCode) + kPortableBase);
    DebugTrace("ConvertPrintSize to %d\n", main.Get(kPrintSize));
}

void RestorePrintSize(CApiDataManager& data, DevModeView devMode)
{
    const MainView main = FindMain(devMode);
    const uint16_t saved = main.Get(kPrintSize);
    if (saved < kPortableBase)
        return;

    DebugTrace("RestorePrintSize before %d\n", saved);
    const CapabilityList papers(data, CapabilityKind::PaperSize);
    // Tested first because custom codes lie above the paper base too. With 45 papers on this
    // printer, 2002 becomes 47, which is still custom size number 2.
    if (saved >= kPortableCustomBase) {
        main.Set(kPrintSize, papers.Count() + saved - kPortableCustomBase);
    } else if (const auto index = papers.IndexOf(paper_item::kCode, saved - kPortableBase)) {
        main.Set(kPrintSize, *index);
    } else {
        // The saved paper is not in this printer's list, so the output size is switched off and
        // the index set to the device mode's own paper, or to 0 if that is missing too.
        const auto ownPaper = static_cast<uint16_t>(devMode.Public().Get(public_part::kPaperSize));
        main.Set(kPrintSizeOff, 1);
        main.Set(kPrintSize, papers.LastIndexOf(paper_item::kCode, ownPaper).value_or(0));
    }
    DebugTrace("RestorePrintSize to %d\n", main.Get(kPrintSize));
}

void ConvertOutputBin(CApiDataManager& data, DevModeView devMode)
{
    const MainView main = FindMain(devMode);
    const uint16_t index = main.Get(kOutputBin);
    if (!main || index > kPortableBase)
        return;

    DebugTrace("ConvertOutputBin before %d\n", index);
    if (const CapabilityView bin = CapabilityList(data, CapabilityKind::OutputBin)[index])
        main.Set(kOutputBin, bin.Get(list_item::kCode) + kPortableBase);
    DebugTrace("ConvertOutputBin to %d\n", main.Get(kOutputBin));
}

std::optional<uint16_t> FindOutputBin(CApiCtrlSetCollection& host, uint32_t portableId)
{
    const CapabilityList bins(*host.GetDataManager(), CapabilityKind::OutputBin);
    const std::optional<uint16_t> index = bins.IndexOf(list_item::kCode, portableId);
    // If the host answers that it takes the bin id itself as the index, the id is returned in
    // place of the list position. For a bin that is not in the list the host is not asked, and the
    // result is empty.
    if (index &&
        host.GetUIManager()->QueryCapability(kQueryKindOutputBin, &portableId, kQueryBinIdIsIndex) > 0)
        return portableId;
    return index;
}

void RestoreOutputBin(CApiCtrlSetCollection& host, DevModeView devMode)
{
    const MainView main = FindMain(devMode);
    const uint16_t saved = main.Get(kOutputBin);
    if (saved < kPortableBase)
        return;

    DebugTrace("RestoreOutputBin before %d\n", saved);
    // A bin that this printer lacks takes its stacking, staple and punch settings with it, and the
    // index goes to 0.
    if (const auto bin = FindOutputBin(host, saved - kPortableBase))
        main.Set(kOutputBin, *bin);
    else
        ClearAll(main, {kOutputBin, kOffsetStacking, kRotatedStacking, kStaple, kPunch});
    DebugTrace("RestoreOutputBin to %d\n", main.Get(kOutputBin));
}

void RestoreCoverMode(CApiDataManager& data, DevModeView devMode)
{
    const MainView main = FindMain(devMode);
    if (!main)
        return;

    const OptionView device = data.GetOptions();
    const uint8_t language = ConfigView(data.GetConfig()).Get(config::kPrinterLanguage);
    if (IsAnyOf(language, {printer_language::kPcl5e, printer_language::kPcl5c})) {
        main.CopyFrom(CurrentMain(data), kCoverB);
        DebugTrace("Cover Mode is off for PCL 5e\n");
    }
    // Both switches of each feature must go, as either one turns it on. This follows the copy
    // above, so kNoCovers also removes a cover switch taken from the current device mode.
    if (language == printer_language::kNoCovers || device.IsSet(options::kNoCovers))
        ClearAll(main, {kCoverA, kCoverB, kPageInsertA, kPageInsertB, kSlipSheetA, kSlipSheetB, kBannerPage});

    const CapabilityList sources(data, CapabilityKind::PaperSource);
    if (!OffersSource(sources, devMode))
        FallBackToFirstSource(sources, devMode, main, device, language);

    // The main block says two-sided but the public part does not. kDuplexMode holds a dmDuplex
    // value, so it can be copied straight over.
    if (main.IsSet(kDuplex) && devMode.Public().Get(public_part::kDuplex) == DMDUP_SIMPLEX)
        devMode.Public().Set(public_part::kDuplex, main.Get(kDuplexMode));
}

void RestoreLeanTone(CApiDataManager& data, DevModeView devMode)
{
    const MainView main = FindMain(devMode);
    if (!main)
        return;

    const auto setMode = [&](uint32_t mode) {
        main.Set(kTonerSaving, mode);
        main.Set(kTonerSavingCopy, mode);
    };
    const OptionView device = data.GetOptions();
    // A stored 4 stays 4 on a device with the scale, becomes 3 with levels and 1 on others.
    // Setting an unchanged mode still brings kTonerSavingCopy into line.
    const uint32_t stored = main.Get(kTonerSaving);
    if (!device || device.IsSet(options::kTonerSavingScale))
        setMode(stored);
    else if (device.IsSet(options::kTonerSavingLevels))
        setMode(TonerSavingLevel(stored));
    else if (stored > 0)
        setMode(1);
    DebugTrace("RestoreLeanTone : nLeanTone = %d\n", main.Get(kTonerSaving));
}

void RestorePaperSize(CApiDataManager& data, DevModeView devMode)
{
    if (!FindMain(devMode))
        return;

    const CapabilityList sources(data, CapabilityKind::PaperSource);
    // When applying, RestoreCoverMode has already dealt with a missing source; for other purposes
    // this is the step that does it.
    if (const CapabilityView first = sources[0]; first && !OffersSource(sources, devMode))
        devMode.Public().Set(public_part::kDefaultSource, first.Get(list_item::kCode));
    DebugTrace("RestorePaperSize : pDevMode->dmDefaultSource = %d\n",
               devMode.Public().Get(public_part::kDefaultSource));
}

void DropUnsupportedReproduction(OptionView device, MainView main)
{
    if (IsAnyOf(device.Get(options::kFinishingClass), {4, 5, 6}) &&
        IsAnyOf(main.Get(kColorReproduction), {21, 100}))
        main.Clear(kColorReproduction);
}

void RestoreFinishing(CApiDataManager& data, DevModeView devMode, MainView lockState)
{
    const MainView main = FindMain(devMode);
    if (!ConfigView(data.GetConfig()).IsSet(config::kLockColor) || lockState.IsSet(kColorLockLifted))
        return;

    const OptionView device = data.GetOptions();
    ForceGray(device, main);
    if (main.IsSet(kMatchInSystem)) {
        main.Set(kNoColorMatching, 1);
        ClearAll(main, {kMatchInSystem, kMatchInDriver, kMatchInPrinter, kMatchByProfile});
        DropUnsupportedReproduction(device, main);
    }
}

BlockView FindPlugIn(DevModeView devMode, uint16_t id)
{
    DebugTrace("ApiControlSetProfil::GetPlugInAddr\n");
    return devMode.FindPrivateDataBlock(id);
}

bool RunRestoreFixUps(CApiCtrlSetCollection& host, DevModeView devMode, RestoreFor purpose)
{
    DebugTrace("ApiControlSetProfil::RestoreDevMode\n");
    CApiDataManager& data = *host.GetDataManager();
    const bool applying = purpose == RestoreFor::Apply;

    RestorePrintSize(data, devMode);
    // For other purposes the output bin keeps its portable code and the covers their stored
    // values.
    if (applying) {
        RestoreCoverMode(data, devMode);
        RestoreOutputBin(host, devMode);
    }
    RestoreLeanTone(data, devMode);
    RestorePaperSize(data, devMode);
    // When applying, the current device mode says whether the colour lock was lifted, so a profile
    // cannot bring that permission along.
    RestoreFinishing(data, devMode, applying ? CurrentMain(data) : devMode.Main());
    // The result comes from the plug-ins alone; the steps above report nothing.
    return RestorePlugIns(host, devMode, purpose);
}
