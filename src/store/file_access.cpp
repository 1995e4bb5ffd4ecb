// ZDPROFQVP: opening and closing a profile file, and finding one's way in it.
#include "store/profile_store.h"

#include "common/text.h"

namespace {

// Takes the next entry of a checked file, with its texts terminated. A name or comment that fills its field
// ends at its last whole character in the profile list's code page, as the list would store it.
std::optional<FileEntry> TakeEntry(ByteSpan& rest, UINT listCodePage)
{
    // Moves rest past the entry. The empty result at the end is what stops the loops in
    // GetFileEntryList and LookUpEntry.
    std::optional<FileEntry> entry = TakeRecord<ProfileEntryHeader>(rest);
    if (entry) {
        Terminate(entry->header.strProfileName, listCodePage);
        Terminate(entry->header.strProfileInfo, listCodePage);
        Terminate(entry->header.strModelName);
        // A name from another code page may come back from a list control as other bytes, and its profile
        // could then be neither applied nor deleted. So it is known by those bytes from the start.
        ToAnsi(entry->header.strProfileName, ToWide(entry->header.strProfileName));
    }
    return entry;
}

// Entries beyond the last slot are passed over, so a caller may give empty spans and just get the
// count.
template <class Slot>
void FillSlot(std::span<Slot> slots, size_t index, const char* text)
{
    if (index < slots.size())
        CopyText(slots[index], text);
}

}  // namespace

bool ZDPROFQVP::OpenProfileFile(const wchar_t* path, uint32_t mode)
{
    // Replaces a file that is still open without committing what was written to it. The object has
    // to exist before the next step, since StartWriting and LoadFile fill it.
    m_pFile = MakeOwned<OpenFile>();
    if (!m_pFile)
        return FailFile(ERROR_NOT_ENOUGH_MEMORY);
    m_pFile->dwMode = mode;
    m_dwFileError = mode & kWriteFile ? StartWriting(path) : LoadFile(path);
    // The file goes, but m_dwFileError keeps the reason for the caller.
    if (m_dwFileError != ERROR_SUCCESS)
        m_pFile.reset();
    return m_pFile != nullptr;
}

// The rest of a file is read only when it begins like one of ours.
DWORD ZDPROFQVP::LoadFile(const wchar_t* path)
{
    const UniqueFile file = OpenFileForReading(IsAnsiMode(), path, 0);
    if (!file)
        return GetLastError();
    ByteBuffer& bytes = m_pFile->bytes;
    DWORD error = ReadFileInto(file.Get(), bytes, sizeof(ProfileFileHeader));
    if (error == ERROR_SUCCESS && StartsWithMagic(bytes))
        error = ReadFileInto(file.Get(), bytes);
    m_pFile->header = RecordFrom<ProfileFileHeader>(bytes);
    // A file that fails the check is no read error. It stays open without entries, so its header
    // can still be fetched, while StartWriting answers ERROR_BAD_FORMAT.
    m_pFile->entries = CheckProfileFile(bytes);
    return error;
}

DWORD ZDPROFQVP::StartWriting(const wchar_t* path)
{
    OpenFile& file = *m_pFile;
    // A new file takes the same path as one that does not exist yet. Any other error is passed on,
    // so that an existing file which cannot be read is not replaced by an empty one.
    const DWORD loading = file.dwMode & kNewFile ? ERROR_FILE_NOT_FOUND : LoadFile(path);
    if (loading == ERROR_FILE_NOT_FOUND) {
        file.header = MakeFileHeader();
        // Just makes room. CloseProfileFile puts the header there.
        if (!file.bytes.Resize(sizeof(file.header)))
            return ERROR_NOT_ENOUGH_MEMORY;
    } else if (loading != ERROR_SUCCESS) {
        return loading;
    } else if (!file.entries) {
        return ERROR_BAD_FORMAT;
    } else {
        // Cuts off whatever follows the checked entries, so that the next one is appended directly
        // behind them.
        file.bytes.Truncate(sizeof(file.header) + file.entries->size());
        file.entries.reset();  // appending moves the bytes
    }
    return file.replacement.Begin(IsAnsiMode(), path);
}

bool ZDPROFQVP::CloseProfileFile()
{
    // Taking the file out of the member closes it on every path. A second call finds none and
    // repeats the earlier result.
    const std::unique_ptr<OpenFile> file = std::move(m_pFile);
    // One failed export sets m_dwFileError, and then nothing is committed, not even the profiles
    // appended before it.
    if (file && (file->dwMode & kWriteFile) && m_dwFileError == ERROR_SUCCESS) {
        // The header goes in last, because ExportProfile raises its entry count while the file is
        // open.
        CopyBytes(file->bytes, BytesOf(file->header));
        m_dwFileError = file->replacement.Commit(file->bytes);
    }
    return m_dwFileError == ERROR_SUCCESS;
}

bool ZDPROFQVP::FailFile(DWORD error)
{
    m_dwFileError = error;
    return false;
}

bool ZDPROFQVP::GetFileHeader(ProfileFileHeader& header) const
{
    if (!m_pFile)
        return false;
    // The text is terminated in the caller's copy; the header in m_pFile stays as it was read.
    header = m_pFile->header;
    Terminate(header.strModelName);
    return true;
}

// Gives -1 without an open file and 0 for one without usable entries. The result counts the
// entries in the file, not the slots filled: with 5 entries and 3 slots it is 5.
int32_t ZDPROFQVP::GetFileEntryList(std::span<NameSlot> names, std::span<CommentSlot> comments,
                                    std::span<ModelSlot> models) const
{
    if (!m_pFile)
        return -1;
    ByteSpan rest = m_pFile->entries.value_or(ByteSpan());
    int32_t count = 0;
    for (; const std::optional<FileEntry> entry = TakeEntry(rest, m_env.uCodePage); ++count) {
        FillSlot(names, count, entry->header.strProfileName);
        FillSlot(comments, count, entry->header.strProfileInfo);
        FillSlot(models, count, entry->header.strModelName);
    }
    return count;
}

// An import asks for one name several times running, so the last answer is kept.
const FileEntry* ZDPROFQVP::LookUpEntry(const char* name)
{
    if (!IsSoundFile())
        return nullptr;
    // The answer lives in this one slot, so a returned pointer holds until another name is looked
    // up or the file is closed.
    std::optional<FileEntry>& entry = m_pFile->current;
    if (entry && SameText(entry->header.strProfileName, name))
        return &*entry;
    ByteSpan rest = m_pFile->entries.value_or(ByteSpan());
    // The first entry of that name wins. A search that fails leaves the slot empty, and the next
    // one walks the file again.
    while ((entry = TakeEntry(rest, m_env.uCodePage))) {
        if (SameText(entry->header.strProfileName, name))
            return &*entry;
    }
    return nullptr;
}

bool ZDPROFQVP::FindFileEntry(const char* name, ProfileEntryHeader& header)
{
    const FileEntry* entry = LookUpEntry(name);
    if (entry)
        header = entry->header;
    return entry != nullptr;
}

bool ZDPROFQVP::ReadEntrySections(const char* name, std::span<uint8_t> section1, std::span<uint8_t> section2)
{
    const FileEntry* entry = LookUpEntry(name);
    if (!entry)
        return false;
    CopyBytes(section1, SectionOf(*entry, kScalarSection));
    CopyBytes(section2, SectionOf(*entry, kBufferSection));
    return true;
}

bool ZDPROFQVP::SeekEntrySection(const char* name, ProfileSection section)
{
    const FileEntry* entry = LookUpEntry(name);
    // The view runs from the start of the section to the end of the file, not of the section, so
    // the reader has to know where to stop. An unknown name leaves nothing to read instead of the
    // old position.
    if (m_pFile)
        m_pFile->unread =
            entry ? ByteSpan(SectionOf(*entry, section).data(), m_pFile->bytes.end()) : ByteSpan();
    return entry != nullptr;
}

void ZDPROFQVP::RewindFile()
{
    // Not for a file being written, where appending may move the bytes away from under this view.
    if (m_pFile && !(m_pFile->dwMode & kWriteFile))
        m_pFile->unread = m_pFile->bytes;
}

size_t ZDPROFQVP::ReadFileBytes(std::span<uint8_t> buffer)
{
    if (!m_pFile)
        return 0;
    // Successive calls go on where the last one ended. With 10 bytes left and a buffer of 4, they
    // give 4, 4, 2 and then 0.
    const size_t read = CopyBytes(buffer, m_pFile->unread);
    m_pFile->unread = m_pFile->unread.subspan(read);
    return read;
}

ByteBuffer ZDPROFQVP::BuildDevMode(ScalarRecords section1, ByteSpan section2, size_t size) const
{
    struct HostConverter final : PlugInConverter {
        explicit HostConverter(CApiDataManager* data) : pData(data) {}
        void ConvertPlugInBlock(const PrivateDataBlockHeader* stored, DevModeView target) override
        {
            if (pData)
                pData->ConvertPlugInBlock(stored, target.Raw());
        }

        CApiDataManager* pData;
    } converter(m_env.pData);

    const DevModeView defaults = DefaultDevMode();
    // WriteEntry takes the empty buffer as a failure.
    if (!defaults.IsComplete())
        return {};
    // Never smaller than the defaults, which are copied in whole: for a size of 1000 and defaults
    // that claim 1500, the buffer has 1500 bytes.
    ByteBuffer devMode(std::max(size, defaults.ClaimedSize()));
    // The defaults must be in place first, because the two sections carry just the settings that
    // differ from them.
    CopyBytes(devMode, defaults.Bytes());
    ApplySection1(section1, DevModeView(devMode.Bytes()));
    ApplySection2(section2, DevModeView(devMode.Bytes()), converter);
    return devMode;
}

ProfileListRecord ListRecordOf(const ProfileEntryHeader& header, uint32_t number)
{
    // Fields that the file entry does not supply stay zero. The texts are expected to be
    // terminated, as TakeEntry leaves them.
    ProfileListRecord record{};
    CopyText(record.strProfileName, header.strProfileName);
    CopyText(record.strProfileInfo, header.strProfileInfo);
    record.nProfileIcon = header.nProfileIcon;
    record.rgbIconColor = header.rgbIconColor;
    record.nProfRegNum = number;
    return record;
}
