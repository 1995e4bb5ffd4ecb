// ManageProfile: direct access to the store, and the full dump of a device mode.
#include "store/manage_profile.h"

#include "common/trace.h"
#include "store/profile_file/field_table.h"
#include "store/profile_file/section_writer.h"

namespace {

// Passes operations on single values and whole profiles on to the store, and builds the sections
// of an entry from a device mode. DumpDevMode takes the public part and then the private one:
// scalars go through AddDWORD into section 1, names, groups and further blocks through AddBuffer
// into section 2. The appending functions add to what the caller's buffers already hold, so after
// a false result these may contain part of the data.
template <class Record>
bool DumpScalars(std::span<const ScalarRow<Record>> table, RecordView<Record> record, ByteBuffer& section1)
{
    // A field for which the record gives no bytes is passed over and counts as success; only a
    // failed append ends the run.
    return std::ranges::all_of(table, [&](const ScalarRow<Record>& row) {
        return record.Bytes(row.field).empty() ||
               ManageProfile::AddDWORD(section1, row.wId, row.ValueIn(record));
    });
}

bool DumpPublicPart(PublicView fields, ByteBuffer& section1, ByteBuffer& section2)
{
    DebugTrace("*** Public DevMode data\n");
    const CarriedName device(fields, public_part::kDeviceName);
    const CarriedName form(fields, public_part::kFormName);
    // The && chain stops at the first failed append, so the form name is not added after a scalar
    // failed.
    return ManageProfile::AddBuffer(section2, file_field::kDeviceName, device.Bytes()) &&
           DumpScalars(PublicScalars(), fields, section1) &&
           ManageProfile::AddBuffer(section2, file_field::kFormName, form.Bytes());
}

bool DumpPrivatePart(DevModeView devMode, ByteBuffer& section1, ByteBuffer& section2)
{
    DebugTrace("*** Private DevMode data\n");
    const MainView main = devMode.Main();
    bool done = DumpScalars(MainScalars(), main, section1);
    // After a failure the loops run on, but `done &&` keeps them from appending more. Empty groups
    // are left out, as empty scalars are.
    for (const GroupRow& row : MainGroups()) {
        if (const ByteSpan group = main.Bytes(row.field); !group.empty())
            done = done && ManageProfile::AddBuffer(section2, row.wId, group);
    }
    // All further blocks share one record id, so their number is not fixed by the tables.
    for (const BlockView block : devMode.BlocksAfterMain())
        done = done && ManageProfile::AddBuffer(section2, file_field::kPrivateBlock, block.Bytes());
    return done;
}

}  // namespace

bool ManageProfile::ExportProfiles(std::span<const NameSlot> names)
{
    // Loads the stored list before the export. Unlike ExportProfilesToFile, this neither checks
    // the names against it nor closes the file, which is left to CloseProfile.
    m_store.GetProfileList();
    return m_store.ExportProfiles(names);
}

void ManageProfile::WriteProfileValue(const char* profile, int32_t number, const char* name, ByteSpan data,
                                      DWORD type)
{
    m_store.WriteProfileValue(profile, number, name, data.data(), static_cast<DWORD>(data.size()), type);
}

DWORD ManageProfile::ReadProfileValue(const char* profile, int32_t number, const char* name, void* buffer,
                                      DWORD* size, DWORD* type)
{
    return m_store.ReadProfileValue(profile, number, name, buffer, size, type);
}

bool ManageProfile::DeleteProfileValues(const char* profile, int32_t number)
{
    return m_store.DeleteProfileValues(profile, number);
}

// Moves the file's read position back to the start without touching the walk's own count, so a
// walk under way has to begin again with SeekProfileRegistry.
void ManageProfile::LoadProfileHeader(ProfileEntryHeader& header)
{
    DebugTrace("ManageProfile::LoadProfileHeader\n");
    m_store.RewindFile();
    m_store.ReadFileBytes(BytesOf(header));
}

void ManageProfile::ClearCollate(DevModeView devMode)
{
    devMode.Main().Clear(main_block::kCollate);
}

bool ManageProfile::AddProfileHeader(ByteBuffer& out, const ProfileEntryHeader& header)
{
    return out.Append(BytesOf(header));
}

bool ManageProfile::AddValue(ByteBuffer& section3, const char* name, DWORD type, ByteSpan data)
{
    return AppendRecord(section3, MakeValueEntry(name, type), data);
}

// Section 1 consists of records of one fixed size, which is why LoadProfile can get their count by
// division. Sections 2 and 3 put data of varying length behind each record's head.
bool ManageProfile::AddDWORD(ByteBuffer& section1, uint32_t id, uint32_t value)
{
    DebugTrace("*** AddDWORD %d %ld\n", id, value);
    const ProfileSection1Record scalar{id, value};
    return section1.Append(BytesOf(scalar));
}

bool ManageProfile::AddBuffer(ByteBuffer& section2, uint32_t id, ByteSpan data)
{
    DebugTrace("*** AddBuffer %d %d\n", id, static_cast<int>(data.size()));
    return AppendRecord(section2, ProfileSection2Record{id, 0}, data);
}

bool ManageProfile::DumpDevMode(DevModeView devMode, ByteBuffer& section1, ByteBuffer& section2)
{
    return DumpPublicPart(devMode.Public(), section1, section2) &&
           DumpPrivatePart(devMode, section1, section2);
}
