// The Import command: takes the profiles of a profile file into the list.
#include "common/host_access.h"
#include "common/text.h"
#include "common/trace.h"
#include "controlset/profile_control_set.h"
#include "hostapi/string_ids.h"
#include "store/imported_names.h"
#include "store/profile_file/imported_values.h"

namespace {

constexpr UINT kQuestion = MB_ICONWARNING | MB_DEFBUTTON2;

constexpr Prompt kNotAProfileFile{ids::kNotAProfileFile, ids::kImportTitle, MB_ICONWARNING,
                                  PromptForm::Mirrored};
constexpr Prompt kOtherModel{ids::kOtherModelPrompt, ids::kImportTitle, MB_YESNOCANCEL | kQuestion,
                             PromptForm::MirroredWhenWide};
constexpr Prompt kListFull{ids::kListFullFormat, ids::kImportTitle, MB_ICONWARNING,
                           PromptForm::MirroredWhenWide};
constexpr Prompt kNameInUse{ids::kNameInUseFormat, ids::kImportTitle, MB_YESNOCANCEL | kQuestion,
                            PromptForm::MirroredWhenWide};
constexpr Prompt kLastNameInUse{ids::kNameInUseFormat, ids::kImportTitle, MB_YESNO | kQuestion,
                                PromptForm::MirroredWhenWide};

void TraceRecord(const ProfileListRecord& record)
{
    DebugTrace("strProfileName = %s\n", record.strProfileName);
    DebugTrace("strProfileInfo = %s\n", record.strProfileInfo);
    DebugTrace("nProfileIcon = %d\n", record.nProfileIcon);
    DebugTrace("rgbIconColor = %lu\n", record.rgbIconColor);
    DebugTrace("nProfRegNum = %d\n", record.nProfRegNum);
}

bool WriteEntryValues(ProfileOwner& owner, ManageProfile& file, const ProfileEntryHeader& entry)
{
    uint8_t watermarkCount = 0;
    ByteBuffer papers;
    ImportedValueNames names;
    for (file.SeekProfileRegistry(entry.strProfileName, 0); file.IsProfileRegistry();) {
        ProfileValueEntry value;
        file.LoadProfileRegHeader(value);
        ByteBuffer data;
        if (!data.Resize(value.dwSize))
            return false;
        file.LoadProfileRegBody(data);
        if (!names.Admit(value.strName))
            continue;

        if (Contains(value.strName, kWatermarkList.countName))
            watermarkCount = RecordFrom<uint8_t>(data);
        if (Contains(value.strName, kWatermarkList.dataName))
            FixWatermarkAngles(data, watermarkCount);
        if (!owner.SetProfileValue(entry.strProfileName, value.strName, data))
            return false;
        if (Contains(value.strName, kCustomPaperList.dataName))
            papers = std::move(data);
        DebugTrace("tszValueName = %s\n", value.strName);
    }

    // Last of all, so that no count from the file can overwrite the merged one.
    return papers.empty() || file.VerifyProfileCPSData(papers, entry) != ManageProfile::PaperMerge::Failed;
}

bool WriteEntry(ProfileOwner& owner, ManageProfile& file, ProfileEntryHeader entry, size_t devModeSize)
{
    if (!file.LoadProfile(entry) || !WriteEntryValues(owner, file, entry))
        return false;
    const ByteBuffer devMode = file.LoadProfileDevMode(devModeSize);
    return !devMode.empty() && owner.SetProfileValue(entry.strProfileName, kDevModeValue, devMode);
}

// Stricter than the store, which lets the fourth byte pass.
bool HasMagic(const ProfileFileHeader& header)
{
    return std::ranges::equal(header.strMagic, kProfileFileMagic);
}

}  // namespace

std::optional<WideText> ApiControlSetProfil::ChooseProfileFile(FileDialogKind kind, uint16_t titleId)
{
    WideText filterName;
    FormatText(filterName, L"%s (*.qvp)", HostString(Data(), ids::kProfileFiles).text);
    return RunFileDialog(m_env.text, {kind, m_page.hWindow, HostString(Data(), titleId), filterName, L"*.qvp",
                                      HostString(Data(), ids::kAllFiles)});
}

void ApiControlSetProfil::OnImport()
{
    if (m_dwProfilCount > kMaxProfiles)
        return;
    m_dialog.bFileDialogOpen = !m_env.text.bAnsi;
    const ScopeExit endOfCommand([&] { m_dialog.bFileDialogOpen = false; });
    const std::optional<WideText> path = ChooseProfileFile(FileDialogKind::Open, ids::kImportTitle);
    if (!path)
        return;

    m_bProfilesChanged = true;
    m_pLink->SetAddMode(true);
    ImportProfileFile(*path);
    FitNameColumn();
    UpdateSummary();
}

bool ApiControlSetProfil::ImportProfileFile(const wchar_t* path)
{
    ManageProfile file(*m_pHost, *this, m_env.hPrinter);
    // The entries go to the list shown, so they are laid over its store's factory default.
    file.SetProfilesInPrinterData(!m_pLink->UsesUserStore());
    if (!file.OpenProfile(path, ZDPROFQVP::kReadFile)) {
        TellFailure({m_page.hWindow, ids::kImportTitle}, file.FileError());
        return false;
    }
    const ScopeExit closing([&] { file.CloseProfile(); });

    ProfileFileHeader header{};
    file.GetFileHeader(header);
    if (!HasMagic(header) || !file.IsSoundFile()) {
        Ask(m_page.hWindow, kNotAProfileFile);
        return false;
    }
    if (IsOtherModel(header.strModelName, header.wDriverVersion) && Ask(m_page.hWindow, kOtherModel) != IDYES)
        return false;
    ImportEntries(file);
    return true;
}

void ApiControlSetProfil::ImportEntries(ManageProfile& file)
{
    HeapArray<NameSlot> names;
    if (!names.Resize(file.GetFileProfileCount())) {
        TellFailure({m_page.hWindow, ids::kImportTitle}, ERROR_NOT_ENOUGH_MEMORY);
        return;
    }
    file.GetFileProfileList(names);

    // New entries cost more than their values unless the list names them together, and shows them together:
    // before a prompt, and at the end. Until then their values are stored, but the stored list lacks them.
    // The entries' names are weighed against the list that the user sees, which another control set may have
    // changed while the file dialog and its prompts were open.
    const CommandContext command{m_page.hWindow, ids::kImportTitle};
    if (!ShowsStoredList(command))
        return;
    ProfileListRecord unlisted[kMaxProfileRecords];
    int unlistedCount = 0;
    const auto listEntries = [&] {
        return ListImportedProfiles(command, std::span(unlisted, std::exchange(unlistedCount, 0)));
    };

    // A factory default that is hidden takes up a record, but no item.
    const int mostItems = static_cast<int>(kMaxProfiles) - m_env.config.IsSet(config::kHideFactoryDefault);
    // Bindings that outlived their profiles go before the first number is handed out, to a new entry or to a
    // replacement. No binding can then hold the numbers of the entries after it. Until that upkeep has
    // stored its work, no number that a binding holds is handed out.
    bool bindingsInLine = false;
    // A prompt about a name may be open for a while. What comes after it is written only once the stored list
    // has been compared again; the entries before it are then in the list already.
    bool compareDue = false;
    for (const NameSlot& name : names) {
        if (!name[0])
            continue;
        if (m_dialog.list.Count() + unlistedCount > mostItems) {
            if (listEntries())
                Ask(m_page.hWindow, kListFull, static_cast<int>(kMaxProfiles));
            return;
        }
        ProfileEntryHeader entry{};
        file.GetFileProfileHeader(name, entry);
        ProfileListRecord record = ListRecordOf(entry, 0);
        TraceRecord(record);

        const ProfileListNode* listed = m_pLink->FindProfile(record.strProfileName);
        const bool nameInUse = listed != nullptr;
        // The user is asked about each name in use but the factory default's, which is never imported.
        compareDue = compareDue || (nameInUse && listed != m_pLink->GetFactoryDefaultNode());
        if (nameInUse && !listEntries())
            return;
        const ImportChoice choice = ResolveImportName(m_page.hWindow, record, &name + 1 == names.end());
        if (choice == ImportChoice::Stop)
            return;
        if (choice == ImportChoice::Skip)
            continue;
        if (std::exchange(compareDue, false) && !ShowsStoredList(command))
            return;
        if (!bindingsInLine)
            bindingsInLine = SyncAppProfiles();
        if (nameInUse) {
            if (!ReplaceWithImportedEntry(file, entry, bindingsInLine))
                return;
            continue;
        }
        if (!StoreImportedEntry(file, entry, record, std::span(unlisted, unlistedCount), bindingsInLine))
            return;
        unlisted[unlistedCount++] = record;
    }
    listEntries();
}

ApiControlSetProfil::ImportChoice
ApiControlSetProfil::ResolveImportName(HWND owner, const ProfileListRecord& record, bool lastEntry) const
{
    const ProfileListNode* factoryDefault = m_pLink->GetFactoryDefaultNode();
    const char* factoryName = factoryDefault ? factoryDefault->strProfileName : "";
    DebugTrace("[%s], [%s]\n", factoryName, record.strProfileName);
    if (SameText(factoryName, record.strProfileName))
        return ImportChoice::Skip;
    if (!m_pLink->FindProfile(record.strProfileName))
        return ImportChoice::Take;

    switch (Ask(owner, lastEntry ? kLastNameInUse : kNameInUse, record.strProfileName)) {
    case IDYES: return ImportChoice::Take;
    case IDNO: return ImportChoice::Skip;
    default: return ImportChoice::Stop;
    }
}

// False when the user has been told of a failure; the entries before this one are then in the list.
bool ApiControlSetProfil::StoreImportedEntry(ManageProfile& file, const ProfileEntryHeader& entry,
                                             ProfileListRecord& record,
                                             std::span<const ProfileListRecord> unlisted, bool bindingsInLine)
{
    const CommandContext command{m_page.hWindow, ids::kImportTitle};
    record.nProfRegNum = FreeNumber(bindingsInLine);
    if (const WriteOutcome entered = EnterNumberedProfile(record); entered != WriteOutcome::Done)
        return ListImportedProfiles(command, unlisted, entered);
    if (WriteProfileValues(record.nProfRegNum,
                           [&] { return WriteEntry(*this, file, entry, m_env.devMode.ClaimedSize()); }))
        return true;

    m_pLink->RemoveProfile(record.strProfileName);
    ListImportedProfiles(command, unlisted, WriteOutcome::Refused);
    DiscardNewValues(record);
    return false;
}

bool ApiControlSetProfil::ListImportedProfiles(CommandContext command,
                                               std::span<const ProfileListRecord> unlisted,
                                               WriteOutcome entryRefused)
{
    const WriteOutcome listed = unlisted.empty() ? WriteOutcome::Done : StoreList(command);
    if (listed == WriteOutcome::Done && entryRefused == WriteOutcome::Done) {
        ShowNewProfiles(unlisted);
        return true;
    }
    ReloadList();
    if (listed != WriteOutcome::Done) {
        for (const ProfileListRecord& record : unlisted)
            DiscardNewValues(record);
    }
    TellNotStored(command, entryRefused != WriteOutcome::Done ? entryRefused : listed);
    return false;
}

// False when the user has been told of a failure. A replacement is shown at once.
bool ApiControlSetProfil::ReplaceWithImportedEntry(ManageProfile& file, const ProfileEntryHeader& entry,
                                                   bool bindingsInLine)
{
    const CommandContext command{m_page.hWindow, ids::kImportTitle};
    const ProfileListRecord record = ListRecordOf(entry, 0);
    const auto store = [&](uint32_t number) {
        return StoreNewProfile(
            command, record, [&] { return WriteEntry(*this, file, entry, m_env.devMode.ClaimedSize()); },
            number);
    };
    const ProfileListNode* replacedNode = m_pLink->FindProfile(entry.strProfileName);
    const uint32_t number = FreeNumber(bindingsInLine);
    if (!replacedNode)
        return store(number);

    // A replacement takes the lowest number that is free once the old profile has gone (that no binding
    // holds, where the bindings are not in line). Nothing is overwritten in place, so it gets to the old
    // one's number by way of a spare one. The bindings follow it to wherever it ends up, even when the store
    // refuses the way back from the spare number.
    const ProfileListRecord replaced = *replacedNode;
    // A damaged list may give another profile the same number, which that one then keeps.
    const auto oldNumberIsFree = [&] { return !m_pLink->HoldsNumber(replaced.nProfRegNum); };
    // Bindings that no upkeep here can move keep it at its number.
    const bool keepsNumber = replaced.nProfRegNum < number || UnkeptBindingHolds(replaced.nProfRegNum);
    m_bBindingsOnHold = true;
    bool stored = store(number) && (!keepsNumber || !oldNumberIsFree() || store(replaced.nProfRegNum));
    bool bindingsFollowed = SyncAppProfiles(&replaced);
    // Where they cannot follow it down to a lower number, it goes back up to theirs.
    if (stored && !bindingsFollowed && !keepsNumber && oldNumberIsFree()) {
        stored = store(replaced.nProfRegNum);
        bindingsFollowed = SyncAppProfiles(&replaced);
    }
    m_bBindingsOnHold = false;
    if (stored)
        ShowNewProfiles({&record, 1});
    if (stored && !bindingsFollowed)
        TellNotStored(command);
    return stored && bindingsFollowed;
}
