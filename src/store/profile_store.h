// ZDPROFQVP, the profile store of one printer.
#pragma once

#include "common/file.h"
#include "common/handles.h"
#include "devmode/devmode_view.h"
#include "hostapi/profile_api.h"
#include "store/driver_values.h"
#include "store/profile_file/section_reader.h"
#include "store/profile_file/structure.h"
#include "store/value_store.h"

inline constexpr char kDriverDataKey[] = "PrinterDriverData";
inline constexpr char kFactoryDefaultName[] = "Factory Default";
inline constexpr char kDevModeValue[] = "Default DevMode";
inline constexpr char kSetupValue[] = "_Setup";

// The stored names of a profile's index of values, and of one of those values.
using StoredName = TextBuffer<char, 280>;
StoredName ProfileIndexName(uint32_t number);
StoredName ProfileValueName(uint32_t number, const char* name);

// A record with nothing behind the terminators of its texts, which are cut to their fields between
// characters of the code page.
ProfileListRecord CleanRecord(const ProfileListRecord& record, UINT codePage);

// Between a profile file's records and the stored ones.
ProfileListRecord ListRecordOf(const ProfileEntryHeader& header, uint32_t number);
ProfileValueEntry MakeValueEntry(const char* name, DWORD type);

// Made for one task and then destroyed. The route to the values, the size of a device mode and the default
// device mode are settled at set-up.
class ZDPROFQVP final : public CApiImplementation<ZDPROFQVP, CApiZDPROFQVP> {
public:
    ZDPROFQVP() = default;  // Init follows
    ZDPROFQVP(HWND parent, const void* printerName, HANDLE printer, CApiCtrlSetCollection* host);
    // For the host's printer, whose name it takes in the form that this platform needs.
    explicit ZDPROFQVP(CApiCtrlSetCollection& host, HANDLE printer = INVALID_HANDLE_VALUE);

    void Init(HWND parent, const void* printerName, HANDLE printer, CApiCtrlSetCollection* host) override;
    bool DeletePrinterData(const char* subKey, const char* name) override;
    DWORD GetPrinterDataSize(const char* subKey, const char* name) override;
    DWORD GetDevModeSize() override;
    DWORD ReadProfileValue(const char* profile, int32_t number, const char* name, void* buffer, DWORD* size,
                           DWORD* type) override;
    int32_t WriteProfileValue(const char* profile, int32_t number, const char* name, const void* data,
                              DWORD size, DWORD type) override;

    // The environment (store_environment.cpp).

    // A store in the same state with buffers of its own. It borrows the printer handle, so it ends first.
    [[nodiscard]] std::unique_ptr<ZDPROFQVP> Clone() const;
    [[nodiscard]] CApiCtrlSetCollection* Host() const { return m_env.pHost; }
    [[nodiscard]] bool IsAnsiMode() const { return m_env.bAnsiMode; }
    [[nodiscard]] const WideText& PrinterName() const { return m_env.wstrPrinterName; }
    // The user's language as the one-byte code of a profile file.
    [[nodiscard]] uint16_t LanguageCode() const { return m_env.wLanguageCode; }
    const char* GetDriverName();
    // The factory default's stored device mode, else the spooler's; zero bytes when there is neither.
    [[nodiscard]] DevModeView DefaultDevMode() const { return DevModeView(m_defaultDevMode.Bytes()); }
    size_t LoadDefaultDevMode(std::span<uint8_t> buffer) const { return CopyBytes(buffer, m_defaultDevMode); }
    // Overrules what the device mode said at set-up, for the profiles' numbers and values and so for the
    // defaults that their device modes differ from.
    void SetProfilesInPrinterData(bool inPrinterData);
    // Reads the default device mode again, for a store that is kept while the factory default may change.
    void ReloadDefaultDevMode() { SetupDefaultDevMode(); }
    // Whether the profiles' list and values are read from the host's per-user store.
    [[nodiscard]] bool UsesUserStore() const;

    // The printer's driver data, by the storage rule (printer_data.cpp). Sizes are 0 for an absent value.

    DWORD ReadPrinterData(const char* name, std::span<uint8_t> buffer);
    bool WritePrinterData(const char* name, ByteSpan data, DWORD type = REG_BINARY);
    DWORD ReadPrinterDataFrom(const char* name, std::span<uint8_t> buffer, bool userStore);
    DWORD GetPrinterDataSizeFrom(const char* name, bool userStore);

    // The profile list (profile_list.cpp). Names and comments come back terminated.

    // Reads the list once, fills as many slots as are given, and returns the number of records.
    uint32_t GetProfileList(std::span<NameSlot> names = {}, std::span<CommentSlot> comments = {});
    // The last record with that name in what GetProfileList read, or null.
    [[nodiscard]] const ProfileListRecord* FindProfileRecord(const char* name) const;
    // These read the list afresh, and go by the size of its data rather than by its count.
    HeapArray<ProfileListRecord> GetProfileListData();
    HeapArray<ProfileListRecord> GetProfileListDataEx(bool userStore);
    uint32_t GetProfileIndex(const char* name);  // 0 for an unknown name
    void GetFactoryDefaultName(NameSlot& name);  // leaves it alone when there is no such record

    // For adding a profile without the dialogs (profile_list_editing.cpp).
    uint32_t GetFreeProfileIndex();
    // Starts the list where there is none. False when the name is taken or a write is refused.
    bool AddProfileRecord(const ProfileListRecord& record);

    // The application bindings (store_bindings.cpp).

    // The records as stored; goes by the size of their data rather than by their count.
    HeapArray<AppProfileRecord> GetAppProfileData();
    // Appends a binding, unless one has exactly that executable. True when it was stored.
    bool AddAppProfileRecord(const char* application, const char* executable,
                             const ProfileListRecord& profile);
    bool CanReadAppProfiles();

    // A profile's values (profile_values.cpp). `number` may be kProfileByName.

    // The profile's index: each value's full name, and its size as last written.
    HeapArray<ProfileValueEntry> ListProfileValues(uint32_t number);
    // The whole value, or empty. A good guess at the size saves a round trip.
    ByteBuffer LoadProfileValue(uint32_t number, const char* name, size_t expectedSize = 0,
                                DWORD* type = nullptr);
    // Names cut to their slots, and current sizes; returns the number of values.
    uint32_t EnumProfileValues(const char* profile, int32_t number, std::span<NameSlot> names = {},
                               std::span<uint32_t> sizes = {});
    // False when the profile's index is still there. A stored record's number takes the second form, in which
    // no value stands for kProfileByName.
    bool DeleteProfileValues(const char* profile, int32_t number);
    bool DeleteProfileValues(uint32_t number);
    // The same for a number that is about to be handed out, which seldom has an index: one size query tells.
    // Values that an index names may be another profile's, stored since the number was found free;
    // `mayClear` decides.
    template <class MayClear>
    bool ClearProfileNumber(uint32_t number, MayClear mayClear)
    {
        const std::optional<ByteBuffer> stored = ReadIndexBytes(number, 0);
        return stored && (stored->empty() || mayClear()) && DeleteIndexedValues(number, *stored);
    }
    DWORD ReadProfileValueByName(const char* profile, const char* name, void* buffer, DWORD* size,
                                 DWORD* type);
    DWORD GetProfileValueSize(const char* profile, const char* name);
    ByteBuffer ReadProfileDevMode(const char* profile);
    static void MakeSafeFileName(char* path);

    // One profile file at a time, held in memory (file_access.cpp). Texts come back terminated.

    static constexpr uint32_t kWriteFile = 1;  // by itself it appends to the file's entries
    static constexpr uint32_t kReadFile = 2;
    static constexpr uint32_t kNewFile = 4;
    static constexpr uint32_t kWriteNewFile = kWriteFile | kNewFile;

    bool OpenProfileFile(const wchar_t* path, uint32_t mode);
    // Only now does a written file reach its path, and only when nothing has failed since it was opened.
    bool CloseProfileFile();
    // The system's error code for such a failure. FailFile sets it and returns false.
    [[nodiscard]] DWORD FileError() const { return m_dwFileError; }
    bool FailFile(DWORD error);
    // Whether the file that is being read passed CheckProfileFile. One that did not has no entries.
    [[nodiscard]] bool IsSoundFile() const { return m_pFile && m_pFile->entries; }
    bool GetFileHeader(ProfileFileHeader& header) const;
    // Fills as many slots as are given, and returns the number of entries; -1 without a file.
    int32_t GetFileEntryList(std::span<NameSlot> names = {}, std::span<CommentSlot> comments = {},
                             std::span<ModelSlot> models = {}) const;
    // These three take the first entry with that name, and are false when there is none.
    bool FindFileEntry(const char* name, ProfileEntryHeader& header);
    bool ReadEntrySections(const char* name, std::span<uint8_t> section1, std::span<uint8_t> section2);
    bool SeekEntrySection(const char* name, ProfileSection section);
    void RewindFile();
    size_t ReadFileBytes(std::span<uint8_t> buffer);
    // The default device mode with the sections laid over it, in at least `size` bytes. Empty when there is
    // no usable default or memory is short.
    [[nodiscard]] ByteBuffer BuildDevMode(ScalarRecords section1, ByteSpan section2, size_t size) const;

    // Writing entries (file_export.cpp). A name that GetProfileList did not read is skipped.

    bool ExportProfiles(std::span<const NameSlot> names);
    bool ExportProfile(const char* name);

    // Offered to the driver, though the module has no use for them itself (file_import.cpp).

    enum class ImportMode { AsNewProfile = 0, AsFactoryDefault = 1 };

    // Fills as many slots as are given, and returns the number of profile files in the folder.
    static uint32_t ListProfileFiles(const char* folder, std::span<AnsiText> names = {});
    // True when every name was imported. A name that the list already has is not.
    bool ImportProfiles(const wchar_t* path, std::span<const NameSlot> names, ImportMode mode);
    bool ImportProfile(const char* name, ImportMode mode);

private:
    friend class ProfileValueWriter;

    struct Environment {
        HWND hParent = nullptr;
        CApiCtrlSetCollection* pHost = nullptr;
        CApiDataManager* pData = nullptr;
        HANDLE hPrinter = INVALID_HANDLE_VALUE;
        bool bAnsiMode = true;
        bool bProfilesInPrinterData = true;
        uint16_t wLanguageCode = 0;
        // That of the texts that the profile list keeps, by which the store ends the names and comments that
        // it reads; the system's without a host.
        UINT uCodePage = CP_ACP;
        WideText wstrPrinterName;
        AnsiText strPrinterName;
        // Asked of the spooler when first needed.
        AnsiText strDriverName;
        AnsiText strDriverDirectory;
        WideText wstrKeyName;
    };

    // A printer handle for one operation; `opened` is set when it was opened for that.
    struct PrinterAccess {
        HANDLE handle;
        UniquePrinter opened;
    };

    struct OpenFile {
        uint32_t dwMode = 0;
        ProfileFileHeader header{};
        ByteBuffer bytes;                  // the whole file, as read or as written so far
        std::optional<ByteSpan> entries;   // within them, while a sound file is read
        std::optional<FileEntry> current;  // the one last looked up
        ByteSpan unread;                   // from the position of ReadFileBytes on
        FileReplacement replacement;
    };

    void SetupEnvironment(const void* printerName);
    void SetupDefaultDevMode();
    DWORD ProbeDevModeSize();
    void LoadDriverName();
    const char* DriverDirectory();
    const wchar_t* PrinterKeyName();
    [[nodiscard]] PrinterAccess AccessPrinter(ACCESS_MASK rights = 0) const;

    // Runs `operation` on the chosen route; its result is zero when no printer handle can be had.
    template <class Operation>
    auto WithRoute(bool userStore, Operation operation, ACCESS_MASK rights = 0) const;
    bool DeleteFromPrinterKey(const char* name);

    uint32_t ResolveNumber(const char* profile, int32_t number);
    [[nodiscard]] bool KeepsValuesInFiles(uint32_t number) const;
    std::optional<AnsiText> ValueFilePath(uint32_t number, const char* name);
    std::optional<HeapArray<ProfileValueEntry>> ReadValueIndex(uint32_t number);
    std::optional<ByteBuffer> ReadIndexBytes(uint32_t number, size_t expectedSize);
    bool DeleteValues(uint32_t number, size_t expectedIndexSize);
    bool DeleteIndexedValues(uint32_t number, const ByteBuffer& index);
    DWORD ValueSize(uint32_t number, const char* name);
    void NoteReportedSize(uint32_t number, const char* name, DWORD size);
    [[nodiscard]] std::optional<DWORD> ReportedSize(uint32_t number, const char* name) const;
    bool WriteValueData(uint32_t number, const char* name, ByteSpan data, DWORD type);
    void DeleteValueData(uint32_t number, const char* name);

    // Those that return a DWORD return a system error code.
    DWORD LoadFile(const wchar_t* path);
    DWORD StartWriting(const wchar_t* path);
    const FileEntry* LookUpEntry(const char* name);
    [[nodiscard]] bool UsesModelName() const;
    void GetEntryModelName(ModelSlot& model);
    ProfileFileHeader MakeFileHeader();
    DWORD AppendEntry(const ProfileListRecord& record);
    DWORD BuildValueSections(uint32_t number, std::span<const ProfileValueEntry> index, ByteBuffer& values,
                             ByteBuffer& setup);
    std::optional<ByteBuffer> LoadForExport(uint32_t number, const char* name,
                                            const ProfileValueEntry* listed, DWORD* type = nullptr);
    bool WriteEntry(const FileEntry& entry, uint32_t number);

    Environment m_env;
    UniquePrinter m_ownPrinter;  // m_env.hPrinter, when set-up opened it
    ByteBuffer m_defaultDevMode;
    HeapArray<ProfileListRecord> m_cachedList;
    // The sizes that ReadProfileValue reported, for which its callers made their buffers.
    struct ReportedValueSize {
        uint32_t dwNumber;
        DWORD dwSize;
        char strName[sizeof(ProfileValueEntry::strName)];
    };
    HeapArray<ReportedValueSize> m_reportedSizes;
    std::unique_ptr<OpenFile> m_pFile;
    DWORD m_dwFileError = ERROR_SUCCESS;
};

template <class Operation>
auto ZDPROFQVP::WithRoute(bool userStore, Operation operation, ACCESS_MASK rights) const
{
    const PrinterAccess printer = AccessPrinter(userStore ? 0 : rights);
    if (!IsHandle(printer.handle))
        return std::invoke_result_t<Operation, ValueStore>{};
    if (!m_env.pData)
        return operation(ValueStore::Spooler(printer.handle));
    return operation(userStore ? ValueStore::PerUser(*m_env.pData) : ValueStore::PrinterData(*m_env.pData));
}

// Writes values of one profile and brings its index up to date once, in Commit. The index never names data
// that is not there; data that no commit entered in it is deleted again.
class ProfileValueWriter {
public:
    ProfileValueWriter(ZDPROFQVP& store, uint32_t number);
    // For a number that ClearProfileNumber has just emptied, whose index need not be read.
    enum class Cleared { Yes };
    ProfileValueWriter(ZDPROFQVP& store, uint32_t number, Cleared);
    ProfileValueWriter(const ProfileValueWriter&) = delete;
    ProfileValueWriter& operator=(const ProfileValueWriter&) = delete;
    ~ProfileValueWriter();

    [[nodiscard]] uint32_t Number() const { return m_dwNumber; }
    bool Write(const char* name, ByteSpan data, DWORD type = REG_BINARY);
    bool Commit();

private:
    [[nodiscard]] const char* NameAt(uint32_t position) const;

    ZDPROFQVP& m_store;
    uint32_t m_dwNumber;
    std::optional<HeapArray<ProfileValueEntry>> m_index;  // nothing when the stored one is unreadable
    size_t m_nCommitted;                                  // the entries that the stored index has too
    // The index's positions in the order of their names: a profile file can bring any number of values.
    HeapArray<uint32_t> m_byName;
    bool m_bChanged = false;
};
