// The summary's rows on copies, the output bin, added sheets, finishing and job storage.
#include "devmode/fixups.h"
#include "summary/rows.h"

namespace {

using enum LabelForm;
using enum Shown;

// Condition of the tab paper row and first test in AddAddedSheetRows, so tab paper, covers,
// inserts and slip sheets follow the printer language in the same way.
bool LanguageAddsSheets(const Comparison& settings)
{
    return settings.configuration.Get(config::kPrinterLanguage) != printer_language::kNoCovers;
}

bool OffersMetafileSpooling(const Comparison& settings)
{
    // Mode code 3 overrides the option: even with kMetafileSpooling set, the spooling row does not
    // count in that mode.
    constexpr uint32_t kModeWithoutMetafiles = 3;
    return settings.options.IsSet(options::kMetafileSpooling) &&
           settings.data.GetModeCode() != kModeWithoutMetafiles;
}

constexpr SettingRow kTabPaperRow{
    {ids::kTabPaper, TrailingColon}, main_block::kTabPaper, WhenDifferent, kYesNone, LanguageAddsSheets};

constexpr SettingRow kChapterRows[] = {
    {{ids::kChapters, FrenchColon}, main_block::kChapters},
    {{ids::kBannerPage, FrenchColon}, main_block::kBannerPage},
};

// Named members let the spooling row leave out when it is shown and keep the default for that.
// Designated initializers have to stay in the order in which SettingRow declares its members.
constexpr SettingRow kJobRows[] = {
    {.label = {ids::kMetafileSpooling, PlainColon},
     .field = main_block::kMetafileSpooling,
     .values = kYesNone,
     .counts = OffersMetafileSpooling},
    {{ids::kCollate, PlainColon}, main_block::kCollate},
    {{ids::kSkipBlankPages, PlainColon}, main_block::kSkipBlankPages},
};

constexpr SettingRow kStackingRows[] = {
    {{ids::kOffsetStacking, PlainColon}, main_block::kOffsetStacking},
    {{ids::kRotatedStacking, PlainColon}, main_block::kRotatedStacking},
};

// Only 1 has a text, as the row that uses this list is a WhenNamed row and has no fallback text
// for 0.
constexpr ValueText kFaceUpText[] = {{1, ids::kFaceUp}};

constexpr SettingRow kPlacementRows[] = {
    {{ids::kOutputFace}, main_block::kFaceUpOutput, WhenNamed, {kFaceUpText}},
    {{ids::kCenterOnPage, StrippedColon}, main_block::kCenterOnPage, WhenSwitchedOn},
    {{ids::kEdgeToEdge, StrippedColon}, main_block::kEdgeToEdge, WhenSwitchedOn},
};

constexpr SettingRow kFinisherRows[] = {
    {{ids::kFold, PlainColon}, main_block::kFold},
    {{{ids::kStaple, ids::kStapleJapanese, JapaneseBy::List}, PlainColon}, main_block::kStaple},
    {{ids::kPunch, PlainColon}, main_block::kPunch},
};

// These texts become labels in AddJobStorageRow, not values. The numbers are matched, not used as
// positions, so the gap at 4 must stay a gap: closing it up would give the later modes the wrong
// names.
constexpr ValueText kStorageModes[] = {
    {0, {ids::kJobPrivate, ids::kJobPrivateJapanese, JapaneseBy::List}},
    {1, ids::kJobProof},
    {2, ids::kJobHold},
    {3, ids::kJobStore},
    {5, ids::kJobUserBox},
    {6, ids::kJobMailbox},
    {7, ids::kJobScheduled},
    {8, ids::kJobForm},
    {9, ids::kJobManaged},
    {10, ids::kJobSecure},
};

// The saved form of a value of main_block::kOutputBin; 0 for an index that the list lacks.
uint32_t PortableBin(const CapabilityList& bins, uint16_t bin)
{
    // The base splits the range of the field: numbers from kPortableBase up are already in the
    // saved form, lower ones are indices into the printer's list.
    if (bin >= kPortableBase)
        return bin;
    const CapabilityView item = bins[bin];
    // An index whose item has the code 7 becomes kPortableBase + 7. The 32-bit result keeps a sum
    // that would not fit the 16-bit field.
    return item ? kPortableBase + item.Get(list_item::kCode) : 0;
}

// The default can be in the saved form, an index, or a bare portable id. A bin equal to the default has no
// row even where the printer lacks it, so that it keeps the rows that depend on the bin.
bool IsDefaultBin(const CapabilityList& bins, uint16_t bin, uint16_t defaultBin)
{
    const uint32_t portable = PortableBin(bins, bin);
    // For an index with code 7 the tests accept, in turn, the same number, a default of
    // kPortableBase + 7, a default of plain 7, and a default that is another index with code 7.
    // The check of portable in the last test matters because two different indices that the list
    // lacks both give 0 and would otherwise count as the same bin.
    return bin == defaultBin || portable == defaultBin || portable == uint32_t{kPortableBase} + defaultBin ||
           (portable && portable == PortableBin(bins, defaultBin));
}

// Empty when the printer has no such bin.
CapabilityView FindBin(CApiCtrlSetCollection& host, const CapabilityList& bins, uint16_t bin)
{
    if (bin < kPortableBase)
        return bins[bin];
    const uint32_t id = bin - kPortableBase;
    // The host's own lookup comes first. If it knows no index for the id, or the list has no item
    // at that index, the list is searched for the id as a code.
    const std::optional<uint16_t> index = FindOutputBin(host, id);
    const CapabilityView item = index ? bins[*index] : CapabilityView();
    return item ? item : bins.Find(list_item::kCode, id);
}

// False when the profile asks for a bin that the printer lacks, and with it the finisher of that bin.
bool AddOutputBinRow(RowWriter& rows, const Comparison& settings)
{
    const CapabilityList bins(settings.data, CapabilityKind::OutputBin);
    const uint16_t bin = settings.main.Get(main_block::kOutputBin);
    // True without looking the bin up: the default bin needs no row, and the stacking and finisher
    // rows stay.
    if (IsDefaultBin(bins, bin, settings.defaultMain.Get(main_block::kOutputBin)))
        return true;
    const CapabilityView item = FindBin(settings.host, bins, bin);
    // A missing bin still gets its row, with the text for unavailable in place of a name, so the
    // reader learns why the rows that depend on the bin are absent.
    rows.AddChange(rows.LabelText({ids::kOutputBin, ListRtlPrefix}),
                   rows.Text(item ? item.Get(list_item::kNameId) : ids::kUnavailable));
    return static_cast<bool>(item);
}

void AddSwitchPairRow(RowWriter& rows, const Comparison& settings, uint16_t labelId, MainView::Field first,
                      MainView::Field second)
{
    // One row stands for two fields. A change in either brings it up, and the value is the OR of
    // both: if the first goes from 1 to 0 while the second stays 1, the row still says on.
    if (settings.Differs(first) || settings.Differs(second))
        AddChoice(rows, {labelId, FrenchColon}, kOnOff, settings.main.Get(first) | settings.main.Get(second));
}

void AddAddedSheetRows(RowWriter& rows, const Comparison& settings)
{
    // Either condition drops the whole group, chapters and banner page included, however much
    // those fields differ from the defaults.
    if (!LanguageAddsSheets(settings) || settings.options.IsSet(options::kNoCovers))
        return;
    AddSwitchPairRow(rows, settings, ids::kCover, main_block::kCoverA, main_block::kCoverB);
    AddSwitchPairRow(rows, settings, ids::kPageInsert, main_block::kPageInsertA, main_block::kPageInsertB);
    AddSettingRows(rows, settings, kChapterRows);
    AddSwitchPairRow(rows, settings, ids::kSlipSheet, main_block::kSlipSheetA, main_block::kSlipSheetB);
}

// Here the value chooses the label.
void AddJobStorageRow(RowWriter& rows, MainView main)
{
    // No default is consulted here: a profile with job storage on gets the row even if the default
    // has it on too.
    if (!main.IsSet(main_block::kJobStorageOn))
        return;
    // A mode without a text adds no row. The found text has no label form yet, so WithForm
    // supplies the colon before it is used as a label.
    if (const auto label = FindValueText(rows, {kStorageModes}, main.Get(main_block::kJobStorageMode)))
        rows.AddChange(rows.WithForm(*label, PlainColon), rows.Text(ids::kOn));
}

}  // namespace

// Adds the group in the order in which the summary shows it. Most rows come from the tables above
// through AddSettingRow and AddSettingRows; copies, the bin, the paired switches and job storage
// need code of their own.
void AddFinishingRows(RowWriter& rows, const Comparison& settings)
{
    if (settings.Differs(public_part::kCopies))
        rows.AddChange(rows.Text(ids::kCopies),
                       Formatted(L"%-i", settings.profile.Public().Get(public_part::kCopies)));
    AddSettingRow(rows, settings, kTabPaperRow);
    // Has to run before the stacking and finisher rows, since its result decides whether they
    // appear. The placement rows between them do not depend on the bin.
    const bool binExists = AddOutputBinRow(rows, settings);
    AddAddedSheetRows(rows, settings);
    AddSettingRows(rows, settings, kJobRows);
    if (binExists)
        AddSettingRows(rows, settings, kStackingRows);
    AddSettingRows(rows, settings, kPlacementRows);
    if (binExists)
        AddSettingRows(rows, settings, kFinisherRows);
    AddJobStorageRow(rows, settings.main);
}
