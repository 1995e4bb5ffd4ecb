// The values of a profile: one index that lists them, and the data of each under a name of its own.
#include "common/text.h"
#include "store/profile_store.h"
#include "store/value_names.h"

#include <numeric>

namespace {

using ValueIndex = HeapArray<ProfileValueEntry>;

constexpr size_t kLargestUsualIndex = 64 * sizeof(ProfileValueEntry);

bool IsBefore(const char* a, const char* b)
{
    return std::strcmp(a, b) < 0;
}

ValueIndex IndexOf(ByteSpan stored)
{
    ValueIndex index = ValueIndex::FromBytes(stored);
    for (ProfileValueEntry& entry : index)
        Terminate(entry.strName);
    return index;
}

UniqueFile OpenValueFile(const std::optional<AnsiText>& path, DWORD access, DWORD sharing, DWORD creation)
{
    return UniqueFile(
        path ? CreateFileA(*path, access, sharing, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr)
             : nullptr);
}

DWORD FileSize(const UniqueFile& file)
{
    const DWORD size = file ? GetFileSize(file.Get(), nullptr) : INVALID_FILE_SIZE;
    return size == INVALID_FILE_SIZE ? 0 : size;
}

ByteBuffer ReadValueFile(const std::optional<AnsiText>& path)
{
    const UniqueFile file = OpenValueFile(path, GENERIC_READ, 0, OPEN_EXISTING);
    ByteBuffer data;
    if (!file || ReadFileInto(file.Get(), data) != ERROR_SUCCESS)
        return {};
    return data;
}

bool WriteValueFile(const std::optional<AnsiText>& path, ByteSpan data)
{
    const UniqueFile file = OpenValueFile(path, GENERIC_WRITE, FILE_SHARE_WRITE, CREATE_ALWAYS);
    DWORD written = 0;
    return file && WriteFile(file.Get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr) &&
           written == data.size();
}

}  // namespace

StoredName ProfileIndexName(uint32_t number)
{
    StoredName name;
    FormatText(name, "QVP_%04d", number);
    return name;
}

StoredName ProfileValueName(uint32_t number, const char* name)
{
    StoredName stored;
    FormatText(stored, "QVP_%04d_%s", number, name);
    return stored;
}

uint32_t ZDPROFQVP::ResolveNumber(const char* profile, int32_t number)
{
    return number == kProfileByName ? GetProfileIndex(profile ? profile : "") : static_cast<uint32_t>(number);
}

// Where the data of one value is: on the ANSI platform in a file, else in the driver data.

bool ZDPROFQVP::KeepsValuesInFiles(uint32_t number) const
{
    return m_env.bAnsiMode && number != kFactoryDefaultNumber;
}

void ZDPROFQVP::MakeSafeFileName(char* path)
{
    while ((path = std::strpbrk(path, "/\"<>|")))
        *path = '_';
}

// Nothing when the path would have to be cut, since it could then be another value's.
std::optional<AnsiText> ZDPROFQVP::ValueFilePath(uint32_t number, const char* name)
{
    // A value's name can come from a profile file, and must not lead out of the directory.
    StoredName fileName = ProfileValueName(number, name);
    ReplaceCharacter(fileName.text, '\\', '_');
    ReplaceCharacter(fileName.text, ':', '_');

    AnsiText path;
    if (!FormatText(path, "%s\\%s_%s", DriverDirectory(), m_env.strPrinterName.text, fileName.text))
        return std::nullopt;
    MakeSafeFileName(path.text);
    return path;
}

DWORD ZDPROFQVP::ValueSize(uint32_t number, const char* name)
{
    if (KeepsValuesInFiles(number))
        return FileSize(OpenValueFile(ValueFilePath(number, name), GENERIC_READ, 0, OPEN_EXISTING));
    return GetPrinterDataSize(kDriverDataKey, ProfileValueName(number, name));
}

ByteBuffer ZDPROFQVP::LoadProfileValue(uint32_t number, const char* name, size_t expectedSize, DWORD* type)
{
    if (!KeepsValuesInFiles(number)) {
        return WithRoute(UsesUserStore(), [&](const ValueStore& store) {
            return store.Read(ProfileValueName(number, name), expectedSize, type);
        });
    }
    ByteBuffer data = ReadValueFile(ValueFilePath(number, name));
    if (type && !data.empty())
        *type = REG_BINARY;
    return data;
}

bool ZDPROFQVP::WriteValueData(uint32_t number, const char* name, ByteSpan data, DWORD type)
{
    if (KeepsValuesInFiles(number))
        return WriteValueFile(ValueFilePath(number, name), data);
    return WritePrinterData(ProfileValueName(number, name), data, type);
}

void ZDPROFQVP::DeleteValueData(uint32_t number, const char* name)
{
    if (!KeepsValuesInFiles(number))
        DeletePrinterData(kDriverDataKey, ProfileValueName(number, name));
    else if (const std::optional<AnsiText> path = ValueFilePath(number, name))
        DeleteFileA(*path);
}

// The index.

std::optional<ByteBuffer> ZDPROFQVP::ReadIndexBytes(uint32_t number, size_t expectedSize)
{
    return WithRoute(UsesUserStore(), [&](const ValueStore& store) {
        return store.TryRead(ProfileIndexName(number), expectedSize);
    });
}

std::optional<ValueIndex> ZDPROFQVP::ReadValueIndex(uint32_t number)
{
    const std::optional<ByteBuffer> stored = ReadIndexBytes(number, kLargestUsualIndex);
    if (!stored)
        return std::nullopt;
    return IndexOf(*stored);
}

ValueIndex ZDPROFQVP::ListProfileValues(uint32_t number)
{
    return ReadValueIndex(number).value_or(ValueIndex());
}

uint32_t ZDPROFQVP::EnumProfileValues(const char* profile, int32_t number, std::span<NameSlot> names,
                                      std::span<uint32_t> sizes)
{
    const uint32_t resolved = ResolveNumber(profile, number);
    const ValueIndex index = ListProfileValues(resolved);
    for (size_t i = 0; i < index.size(); ++i) {
        if (i < names.size())
            CopyText(names[i], index[i].strName);
        if (i < sizes.size()) {
            sizes[i] = ValueSize(resolved, index[i].strName);
            NoteReportedSize(resolved, index[i].strName, sizes[i]);
        }
    }
    return static_cast<uint32_t>(index.size());
}

bool ZDPROFQVP::DeleteProfileValues(const char* profile, int32_t number)
{
    return DeleteProfileValues(ResolveNumber(profile, number));
}

bool ZDPROFQVP::DeleteProfileValues(uint32_t number)
{
    return DeleteValues(number, kLargestUsualIndex);
}

bool ZDPROFQVP::DeleteValues(uint32_t number, size_t expectedIndexSize)
{
    // Only the index knows the values' names, so it must not go unread.
    const std::optional<ByteBuffer> stored = ReadIndexBytes(number, expectedIndexSize);
    return stored && DeleteIndexedValues(number, *stored);
}

bool ZDPROFQVP::DeleteIndexedValues(uint32_t number, const ByteBuffer& index)
{
    for (const ProfileValueEntry& entry : IndexOf(index))
        DeleteValueData(number, entry.strName);

    // A delete can miss without saying so, as on another machine's printer. An empty index does as well. One
    // that had no bytes at all is as good as gone already.
    const StoredName indexName = ProfileIndexName(number);
    DeletePrinterData(kDriverDataKey, indexName);
    return index.empty() || GetPrinterDataSize(kDriverDataKey, indexName) == 0 ||
           WritePrinterData(indexName, {});
}

// Reading and writing by name.

// A caller sizes its buffer by the first step. The value can grow before the second, in another window or
// process, so the second copies nothing that would not fit the size reported to it.
DWORD ZDPROFQVP::ReadProfileValue(const char* profile, int32_t number, const char* name, void* buffer,
                                  DWORD* size, DWORD* type)
{
    const uint32_t resolved = ResolveNumber(profile, number);
    if (!buffer) {
        const DWORD found = ValueSize(resolved, name);
        NoteReportedSize(resolved, name, found);
        return found;
    }

    const std::optional<DWORD> room = ReportedSize(resolved, name);
    if (!room)
        return 0;
    DWORD storedType = 0;
    const ByteBuffer data = LoadProfileValue(resolved, name, *room, &storedType);
    if (data.empty() || data.size() > *room)
        return 0;
    std::ranges::copy(data, static_cast<uint8_t*>(buffer));
    if (size)
        *size = static_cast<DWORD>(data.size());
    if (type)
        *type = storedType;
    return static_cast<DWORD>(data.size());
}

void ZDPROFQVP::NoteReportedSize(uint32_t number, const char* name, DWORD size)
{
    if (!name || std::strlen(name) >= sizeof(ReportedValueSize::strName))
        return;  // no value has such a name, and a read of it copies nothing
    for (ReportedValueSize& reported : m_reportedSizes) {
        if (reported.dwNumber == number && std::strcmp(reported.strName, name) == 0) {
            reported.dwSize = size;
            return;
        }
    }
    ReportedValueSize reported{number, size, {}};
    CopyText(reported.strName, name);
    (void)m_reportedSizes.Append(reported);  // without memory the value counts as never sized
}

std::optional<DWORD> ZDPROFQVP::ReportedSize(uint32_t number, const char* name) const
{
    for (const ReportedValueSize& reported : m_reportedSizes) {
        if (name && reported.dwNumber == number && std::strcmp(reported.strName, name) == 0)
            return reported.dwSize;
    }
    return std::nullopt;
}

DWORD ZDPROFQVP::ReadProfileValueByName(const char* profile, const char* name, void* buffer, DWORD* size,
                                        DWORD* type)
{
    return ReadProfileValue(profile, kProfileByName, name, buffer, size, type);
}

DWORD ZDPROFQVP::GetProfileValueSize(const char* profile, const char* name)
{
    return ReadProfileValueByName(profile, name, nullptr, nullptr, nullptr);
}

ByteBuffer ZDPROFQVP::ReadProfileDevMode(const char* profile)
{
    return LoadProfileValue(GetProfileIndex(profile), kDevModeValue, GetDevModeSize());
}

int32_t ZDPROFQVP::WriteProfileValue(const char* profile, int32_t number, const char* name, const void* data,
                                     DWORD size, DWORD type)
{
    ProfileValueWriter writer(*this, ResolveNumber(profile, number));
    return writer.Write(name, BytesAt(data, size), type) && writer.Commit() ? 0 : -1;
}

ProfileValueWriter::ProfileValueWriter(ZDPROFQVP& store, uint32_t number, Cleared /*cleared*/)
    : m_store(store), m_dwNumber(number), m_index(ValueIndex()), m_nCommitted(0)
{
}

ProfileValueWriter::ProfileValueWriter(ZDPROFQVP& store, uint32_t number)
    : m_store(store), m_dwNumber(number), m_index(store.ReadValueIndex(number)),
      m_nCommitted(m_index ? m_index->size() : 0), m_byName(m_nCommitted)
{
    if (m_byName.size() != m_nCommitted)
        m_index.reset();
    std::iota(m_byName.begin(), m_byName.end(), 0);
    std::ranges::sort(m_byName, IsBefore, [&](uint32_t position) { return NameAt(position); });
}

const char* ProfileValueWriter::NameAt(uint32_t position) const
{
    return m_index ? (*m_index)[position].strName : "";
}

ProfileValueWriter::~ProfileValueWriter()
{
    for (size_t i = m_nCommitted; m_index && i < m_index->size(); ++i)
        m_store.DeleteValueData(m_dwNumber, (*m_index)[i].strName);
}

bool ProfileValueWriter::Write(const char* name, ByteSpan data, DWORD type)
{
    if (!m_index || !IsValidValueName(name) || !m_store.WriteValueData(m_dwNumber, name, data, type))
        return false;

    const auto size = static_cast<uint32_t>(data.size());
    const auto nameAt = [&](uint32_t position) { return NameAt(position); };
    const std::span listed(std::ranges::lower_bound(m_byName, name, IsBefore, nameAt),
                           std::ranges::upper_bound(m_byName, name, IsBefore, nameAt));
    for (const uint32_t position : listed)
        m_bChanged |= std::exchange((*m_index)[position].dwSize, size) != size;
    if (!listed.empty())
        return true;

    ProfileValueEntry entry{{}, type, size};
    CopyText(entry.strName, name);
    m_bChanged = true;
    const ptrdiff_t rank = listed.data() - m_byName.data();
    if (!m_index->Append(entry) || !m_byName.Append(static_cast<uint32_t>(m_index->size() - 1)))
        return false;
    std::rotate(m_byName.begin() + rank, m_byName.end() - 1, m_byName.end());
    return true;
}

bool ProfileValueWriter::Commit()
{
    if (!m_index || (m_bChanged && !m_store.WritePrinterData(ProfileIndexName(m_dwNumber), m_index->Bytes())))
        return false;
    m_nCommitted = m_index->size();
    m_bChanged = false;
    return true;
}
