// ManageProfile: reads a profile file's entries and fits them to the printer at hand.
#include "store/manage_profile.h"

#include "common/host_access.h"
#include "common/language.h"
#include "common/text.h"
#include "common/trace.h"
#include "common/write_outcome.h"
#include "devmode/current.h"
#include "store/profile_file/field_table.h"
#include "store/profile_file/paper_merge.h"

namespace {

// Fits one entry of a profile file to the printer at hand. LoadProfile reads sections 1 and 2 into
// memory and notes only the size of the third, whose values are then streamed from the file:
// SeekProfileRegistry starts that walk, and the header and body reads take turns until
// IsProfileRegistry is false. VerifyProfileCPSData may renumber the paper size in section 1, so it
// has to run before LoadProfileDevMode, which adjusts the sections and builds the device mode from
// them. Export goes the other way, from the stored list into a new file.
constexpr int32_t kLowestResolutionLimit = 300;
constexpr int32_t kFineResolution = 1200;

// Tells VerifyResolution whether to disregard the resolutions from kFineResolution up that the
// capability list offers.
bool LacksFineResolutions(uint8_t language)
{
    return language == printer_language::kPcl5e || language == printer_language::kPcl5c ||
           language == printer_language::kNoPlugIns;
}

bool IsLeadByte(uint8_t byte)
{
    return IsDBCSLeadByte(byte);
}

}  // namespace

ManageProfile::ManageProfile(CApiCtrlSetCollection& host, ProfileOwner& owner, HANDLE printer)
    : m_owner(owner), m_store(host, printer)
{
    DebugTrace("ManageProfile::ManageProfile\n");
}

ManageProfile::~ManageProfile()
{
    DebugTrace("ManageProfile::~ManageProfile\n");
    DebugTrace("ManageProfile::~ManageProfile END\n");
}

bool ManageProfile::OpenProfile(const wchar_t* path, uint32_t mode)
{
    DebugTrace("ManageProfile::OpenProfile\n");
    return m_store.OpenProfileFile(path, mode == ZDPROFQVP::kReadFile ? mode : ZDPROFQVP::kWriteNewFile);
}

bool ManageProfile::CloseProfile()
{
    DebugTrace("ManageProfile::CloseProfile\n");
    return m_store.CloseProfileFile();
}

int32_t ManageProfile::GetFileProfileList(std::span<NameSlot> names, std::span<CommentSlot> comments) const
{
    return m_store.GetFileEntryList(names, comments);
}

void ManageProfile::GetFileProfileHeader(const char* name, ProfileEntryHeader& header)
{
    m_store.FindFileEntry(name, header);
}

bool ManageProfile::LoadProfile(ProfileEntryHeader& header)
{
    DebugTrace("ManageProfile::LoadProfile\n");
    // Stays zeroed when no entry has the name: both sections then shrink to nothing, the walk has
    // no values, and the caller's header keeps what it held.
    ProfileEntryHeader stored{};
    if (m_store.FindFileEntry(header.strProfileName, stored))
        header = stored;
    const auto& [size1, size2, size3, size4] = stored.dwSectionSize;
    DebugTrace("*** 4 Sections %ld %ld %ld %ld\n", size1, size2, size3, size4);

    // Section 3 is not loaded; its size is kept as the end mark for the walk through the values.
    m_nSection3Size = size3;
    m_nSection3Position = 0;
    // The division drops an incomplete record at the end, so two and a half records give two. The
    // buffers need their final size before the read, as it is given no other length.
    if (!m_section1.Resize(size1 / sizeof(ProfileSection1Record)) || !m_section2.Resize(size2))
        return false;
    m_store.ReadEntrySections(header.strProfileName, m_section1.Bytes(), m_section2);
    for (const ProfileSection1Record& scalar : m_section1)
        DebugTrace("*** %d %ld\n", scalar.dwId, scalar.dwValue);
    return true;
}

// Needs LoadProfile first, which sets the size that the position is compared with. `start` changes
// only that position; the seek goes by the section alone.
void ManageProfile::SeekProfileRegistry(const char* name, uint32_t start)
{
    m_nSection3Position = start;
    m_store.SeekEntrySection(name, kValueSection);
}

bool ManageProfile::IsProfileRegistry() const
{
    DebugTrace("ManageProfile::IsProfileRegistry\n");
    return m_nSection3Position < m_nSection3Size;
}

// The value is cleared first, so that a short read leaves zeros and nothing of the previous value.
// The name comes from the file and need not end in a null, hence Terminate.
void ManageProfile::LoadProfileRegHeader(ProfileValueEntry& value)
{
    DebugTrace("ManageProfile::LoadProfileRegHeader\n");
    value = {};
    ReadValueBytes(BytesOf(value));
    Terminate(value.strName);
}

// The span's length decides how far the file moves on, so it has to be the size of the value's
// data, or the next header is read from the wrong place.
void ManageProfile::LoadProfileRegBody(std::span<uint8_t> data)
{
    DebugTrace("ManageProfile::LoadProfileRegBody\n");
    ReadValueBytes(data);
}

// A short read ends the walk.
void ManageProfile::ReadValueBytes(std::span<uint8_t> buffer)
{
    // With a size of 100 and a position of 60, a full read of 40 bytes gives 100 and ends the walk
    // normally. If only 10 of the 40 arrive, the position jumps to 100 as well, and
    // IsProfileRegistry turns false.
    const bool complete = m_store.ReadFileBytes(buffer) == buffer.size();
    m_nSection3Position = complete ? m_nSection3Position + buffer.size() : m_nSection3Size;
}

// Finds the entry's selected paper in the file's list, merges it into this printer's list and
// hands the result to the owner as two values of the profile. NotNeeded also covers a printer
// whose own list is missing or empty.
ManageProfile::PaperMerge ManageProfile::VerifyProfileCPSData(ByteSpan papers,
                                                              const ProfileEntryHeader& header)
{
    DebugTrace("ManageProfile::VerifyProfileCPSData\n");
    const PaperNaming naming{HostLanguage(Data()).Is(Language::Vietnamese), IsLeadByte};
    const ByteSpan paper =
        SelectedCustomPaper(papers, GetSection1Value(m_section1, file_field::kPaperSize), naming);
    if (paper.empty())
        return PaperMerge::NotNeeded;

    const ValueStore store =
        ValueStore::Choose(Data(), CurrentMain(Data()).IsSet(main_block::kPapersInUserStore));
    const size_t count = store.ReadDword(kCustomPaperList.countName).value_or(0);
    if (count == 0)
        return PaperMerge::NotNeeded;
    // The stored count and the stored bytes are separate values and may disagree. With a count of
    // 3 and bytes for 5 records, 3 remain; with less than one whole record there is nothing to
    // merge into.
    ByteBuffer list = store.Read(kCustomPaperList.dataName);
    list.Truncate(count * naming.RecordSize());
    if (list.size() < naming.RecordSize()) {
        DebugTrace("ApiControlSetProfil::VerifyProfileCPSData() : Fatal Error\n");
        return PaperMerge::NotNeeded;
    }

    // The records are written before the count, so a failure there leaves the count untouched.
    const std::optional<MergedPapers> merged = MergeCustomPaper(list, paper, naming);
    if (!merged ||
        !m_owner.SetProfileValue(header.strProfileName, kCustomPaperList.dataName, merged->records) ||
        !m_owner.SetProfileValue(header.strProfileName, kCustomPaperList.countName, BytesOf(merged->dwCount)))
        return PaperMerge::Failed;
    // Done only once both values are stored, so that the entry does not point into a list that the
    // profile lacks. Position 2 becomes kFirstCustomPaper + 2.
    SetSection1Value(m_section1, file_field::kPaperSize, kFirstCustomPaper + merged->dwPosition);
    return PaperMerge::Written;
}

ByteBuffer ManageProfile::LoadProfileDevMode(size_t size)
{
    DebugTrace("ManageProfile::LoadProfileDevMode\n");
    DebugTrace("ManageProfile::VerifySection1\n");
    // Both sections are changed in place, so this has to come before the copy. The object passes
    // itself as the ReceivingPrinter, whose overrides are VerifyPaperSize and VerifyResolution.
    VerifySection1(m_section1, *this);
    DebugTrace("ManageProfile::VerifySection2\n");
    VerifySection2(m_section2);
    ByteBuffer devMode = CopyProfileToDevModeW(size);
    DebugTrace("pDevMode->dmPaperSize = %d\n",
               DevModeView(devMode.Bytes()).Public().Get(public_part::kPaperSize));
    return devMode;
}

ByteBuffer ManageProfile::CopyProfileToDevModeW(size_t size)
{
    DebugTrace("ManageProfile::CopyProfileToDevModeW\n");
    // The records find the copy's main block as the control set's block finder does, and the trace names it.
    DebugTrace("ApiControlSetProfil::GetPlugInAddr\n");
    return m_store.BuildDevMode(m_section1, m_section2, size);
}

// Zero, custom papers and sizes that the printer offers pass unchanged; anything else becomes the
// default paper for the host's language.
uint32_t ManageProfile::VerifyPaperSize(uint32_t value)
{
    if (value == 0 || value >= kFirstCustomPaper ||
        CapabilityList(Data(), CapabilityKind::PaperSize).IndexOf(paper_item::kCode, value))
        return value;
    return DefaultPaperSize(HostLanguage(Data()));
}

// The comparison is signed, which lets the negative quality levels pass.
uint32_t ManageProfile::VerifyResolution(uint32_t value)
{
    const bool restricted =
        LacksFineResolutions(ConfigView(Data().GetConfig()).Get(config::kPrinterLanguage));
    const CapabilityList resolutions(Data(), CapabilityKind::Resolution);
    // The limit starts at 300 and so holds even for an empty list. If 600 and 1200 are offered, a
    // restricted language gets a limit of 600 and a requested 1200 becomes 600; otherwise 1200
    // stands.
    int32_t limit = kLowestResolutionLimit;
    for (uint32_t i = 0; i < resolutions.Count(); ++i) {
        const int32_t offered = resolutions[i].Get(list_item::kCode);
        if (offered < kFineResolution || !restricted)
            limit = std::max(limit, offered);
    }
    return std::min(static_cast<int32_t>(value), limit);
}

bool ManageProfile::ExportProfilesToFile(std::span<const NameSlot> names, const wchar_t* path)
{
    if (!m_store.OpenProfileFile(path, ZDPROFQVP::kWriteNewFile))
        return false;
    // Loads the stored list that the name check below searches. An empty list is an error only
    // when names were asked for. After a failure the flow still reaches CloseProfileFile, so the
    // file is closed and its result reported.
    if (m_store.GetProfileList() == 0 && !names.empty())
        m_store.FailFile(ERROR_CANTREAD);
    // The dialog took the names from a list that it compared with the stored one, which has changed since: a
    // file without one of them must not pass for the one that was asked for.
    if (!std::ranges::all_of(names, [&](const char* name) { return m_store.FindProfileRecord(name); }))
        m_store.FailFile(kErrorListChanged);
    m_store.ExportProfiles(names);
    return m_store.CloseProfileFile();
}

uint32_t ManageProfile::GetProfileValueList(const char* profile, int32_t number, std::span<NameSlot> names,
                                            std::span<uint32_t> sizes)
{
    return m_store.EnumProfileValues(profile, number, names, sizes);
}
