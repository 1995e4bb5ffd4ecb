// ZDPROFQVP: writing profiles into the open profile file.
#include "store/profile_store.h"

#include "common/text.h"
#include "store/model_name.h"
#include "store/profile_file/section_writer.h"

namespace {

// Null when the index does not list the name; LoadForExport then expects no data.
const ProfileValueEntry* FindValue(std::span<const ProfileValueEntry> index, const char* name)
{
    const auto entry =
        std::ranges::find_if(index, [&](const auto& value) { return SameText(value.strName, name); });
    return entry == index.end() ? nullptr : &*entry;
}

DWORD Appended(bool done)
{
    return done ? ERROR_SUCCESS : ERROR_NOT_ENOUGH_MEMORY;
}

}  // namespace

ProfileValueEntry MakeValueEntry(const char* name, DWORD type)
{
    // The size stays 0 here, as just the name and type are given.
    ProfileValueEntry entry{};
    CopyText(entry.strName, name);
    entry.dwType = type;
    return entry;
}

// True also means that m_env.pData is there, so callers use it without a check of their own.
bool ZDPROFQVP::UsesModelName() const
{
    return m_env.pData && m_env.pData->UsesModelName();
}

void ZDPROFQVP::GetEntryModelName(ModelSlot& model)
{
    if (UsesModelName())
        ToAnsi(model, m_env.pData->GetModelNameW());
    else
        CopyText(model, GetDriverName());
}

ProfileFileHeader ZDPROFQVP::MakeFileHeader()
{
    // The entry count starts at 0 and is raised by ExportProfile.
    ProfileFileHeader header{};
    CopyText(header.strMagic, kProfileFileMagic);
    header.wDriverVersion = DefaultDevMode().Public().Get(public_part::kDriverVersion);
    header.wLanguageCode = LanguageCode();
    // The file header names the model through HostModelName, whereas an entry carries the host's
    // name as it is. Without model names both hold the driver name.
    if (UsesModelName())
        ToAnsi(header.strModelName, HostModelName(*m_env.pData));
    else
        GetEntryModelName(header.strModelName);
    return header;
}

bool ZDPROFQVP::ExportProfiles(std::span<const NameSlot> names)
{
    // Stops at the first failure.
    return std::ranges::all_of(names, [&](const char* name) { return ExportProfile(name); });
}

bool ZDPROFQVP::ExportProfile(const char* name)
{
    // An earlier error blocks further exports into this file, since CloseProfileFile will not
    // commit it any more.
    if (!m_pFile || !(m_pFile->dwMode & kWriteFile) || m_dwFileError != ERROR_SUCCESS)
        return false;
    const ProfileListRecord* record = FindProfileRecord(name);
    // A name that is not in the list is passed over as a success, so the other profiles of the
    // selection still go out.
    if (!record)
        return true;
    // The count may reach 32767, the largest 16-bit signed value; the profile after that is
    // refused before anything is appended.
    if (m_pFile->header.nEntryCount == INT16_MAX)
        return FailFile(ERROR_FILE_TOO_LARGE);
    if (const DWORD error = AppendEntry(*record))
        return FailFile(error);
    // Raised after the entry is in, so that the count in the header matches the entries behind it.
    ++m_pFile->header.nEntryCount;
    return true;
}

DWORD ZDPROFQVP::AppendEntry(const ProfileListRecord& record)
{
    const uint32_t number = record.nProfRegNum;
    const std::optional<HeapArray<ProfileValueEntry>> index = ReadValueIndex(number);
    if (!index)
        return ERROR_CANTREAD;
    const std::optional<ByteBuffer> stored =
        LoadForExport(number, kDevModeValue, FindValue(*index, kDevModeValue));
    if (!stored)
        return ERROR_CANTREAD;

    // A profile without a usable device mode travels as one that has the default settings.
    DevModeView devMode(stored->Bytes());
    if (!devMode.IsComplete())
        devMode = {};
    else if (!DefaultDevMode().IsComplete())  // nothing would differ from it, and the settings would be lost
        return ERROR_CANTREAD;

    ByteBuffer sections[kSectionCount];
    // Both sections hold differences from this printer's defaults. On import, BuildDevMode lays
    // them over the defaults of the printer there.
    if (!BuildSection1(devMode, DefaultDevMode(), sections[kScalarSection]) ||
        !BuildSection2(devMode, DefaultDevMode(), sections[kBufferSection]))
        return ERROR_NOT_ENOUGH_MEMORY;
    // Reports its own error code, because here a value that cannot be read and a lack of memory
    // are both possible.
    if (const DWORD error =
            BuildValueSections(number, *index, sections[kValueSection], sections[kSetupSection]))
        return error;

    ProfileEntryHeader header{};
    CopyText(header.strProfileName, record.strProfileName);
    CopyText(header.strProfileInfo, record.strProfileInfo);
    header.nProfileIcon = record.nProfileIcon;
    header.rgbIconColor = record.rgbIconColor;
    GetEntryModelName(header.strModelName);
    // The file's bytes are first touched here, once the sections are complete. A failure further
    // up leaves no part of an entry behind.
    return Appended(AppendEntryRecord(m_pFile->bytes, header, sections));
}

DWORD ZDPROFQVP::BuildValueSections(uint32_t number, std::span<const ProfileValueEntry> index,
                                    ByteBuffer& values, ByteBuffer& setup)
{
    for (const ProfileValueEntry& listed : index) {
        // The device mode already travels in the first two sections, and the setup data gets a
        // section of its own below.
        if (SameText(listed.strName, kDevModeValue) || SameText(listed.strName, kSetupValue))
            continue;
        DWORD type = 0;
        // The type written to the file is the one found on loading, not the one in the index. If
        // the index says 16 bytes and the value is gone, the result is empty and is skipped below;
        // if the index says 0, an empty value is written.
        const std::optional<ByteBuffer> data = LoadForExport(number, listed.strName, &listed, &type);
        if (!data)
            return ERROR_CANTREAD;
        // A copy that has been lost must not arrive as an empty value, which would wipe the printer's own.
        if (data->empty() && listed.dwSize != 0)
            continue;
        if (!AppendRecord(values, MakeValueEntry(listed.strName, type), *data))
            return ERROR_NOT_ENOUGH_MEMORY;
    }

    // The setup section gets its record even when the profile has no setup data; its body is then
    // empty.
    const std::optional<ByteBuffer> data = LoadForExport(number, kSetupValue, FindValue(index, kSetupValue));
    return data ? Appended(AppendRecord(setup, MakeValueEntry(kSetupValue, REG_BINARY), *data))
                : ERROR_CANTREAD;
}

// An absent value is empty. One that the index lists, and that is there but cannot be read, gives nothing:
// a file without it must not pass for a good copy.
std::optional<ByteBuffer> ZDPROFQVP::LoadForExport(uint32_t number, const char* name,
                                                   const ProfileValueEntry* listed, DWORD* type)
{
    const size_t expectedSize = listed ? listed->dwSize : 0;
    ByteBuffer data = LoadProfileValue(number, name, expectedSize, type);
    // Suppose the index lists 40 bytes and loading gives none. If the store still reports a size,
    // the value is there but unreadable, and the export fails. If it reports 0, the value is
    // absent and empty data is returned.
    if (data.empty() && expectedSize && ValueSize(number, name))
        return std::nullopt;
    return data;
}
