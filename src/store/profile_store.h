// ZDPROFQVP, the profile store of one printer.
#pragma once

#include "common/handles.h"
#include "devmode/devmode_view.h"
#include "hostapi/profile_api.h"
#include "store/value_store.h"

inline constexpr char kDriverDataKey[] = "PrinterDriverData";
inline constexpr char kFactoryDefaultName[] = "Factory Default";
inline constexpr char kDevModeValue[] = "Default DevMode";
inline constexpr char kSetupValue[] = "_Setup";
inline constexpr char kColorDataValue[] = "QVColorData2";

// The stored names of a profile's index of values, and of one of those values.
using StoredName = TextBuffer<char, 280>;
StoredName ProfileIndexName(uint32_t number);
StoredName ProfileValueName(uint32_t number, const char* name);

// A record with nothing behind the terminators of its texts, which are cut to their fields.
ProfileListRecord CleanRecord(const ProfileListRecord& record, UINT codePage = CP_ACP);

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
    // Overrules what the device mode said at set-up.
    void SetProfilesInPrinterData(bool inPrinterData) { m_env.bProfilesInPrinterData = inPrinterData; }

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

    // A profile's values (profile_values.cpp). `number` may be kProfileByName.

    // The profile's index: each value's full name, and its size as last written.
    HeapArray<ProfileValueEntry> ListProfileValues(uint32_t number);
    // The whole value, or empty. A good guess at the size saves a round trip.
    ByteBuffer LoadProfileValue(uint32_t number, const char* name, size_t expectedSize = 0,
                                DWORD* type = nullptr);
    // Names cut to their slots, and current sizes; returns the number of values.
    uint32_t EnumProfileValues(const char* profile, int32_t number, std::span<NameSlot> names = {},
                               std::span<uint32_t> sizes = {});
    // False when something of the profile may be left.
    bool DeleteProfileValues(const char* profile, int32_t number);
    DWORD ReadProfileValueByName(const char* profile, const char* name, void* buffer, DWORD* size,
                                 DWORD* type);
    DWORD GetProfileValueSize(const char* profile, const char* name);
    ByteBuffer ReadProfileDevMode(const char* profile);
    static void MakeSafeFileName(char* path);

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

    void SetupEnvironment(const void* printerName);
    void SetupDefaultDevMode();
    DWORD ProbeDevModeSize();
    void LoadDriverName();
    const char* DriverDirectory();
    const wchar_t* PrinterKeyName();
    [[nodiscard]] PrinterAccess AccessPrinter(ACCESS_MASK rights = 0) const;

    [[nodiscard]] bool UsesUserStore() const;
    // Runs `operation` on the chosen route; its result is zero when no printer handle can be had.
    template <class Operation>
    auto WithRoute(bool userStore, Operation operation, ACCESS_MASK rights = 0) const;
    bool DeleteFromPrinterKey(const char* name);

    uint32_t ResolveNumber(const char* profile, int32_t number);
    [[nodiscard]] bool KeepsValuesInFiles(uint32_t number) const;
    std::optional<AnsiText> ValueFilePath(uint32_t number, const char* name);
    std::optional<HeapArray<ProfileValueEntry>> ReadValueIndex(uint32_t number);
    DWORD ValueSize(uint32_t number, const char* name);
    bool WriteValueData(uint32_t number, const char* name, ByteSpan data, DWORD type);
    void DeleteValueData(uint32_t number, const char* name);

    Environment m_env;
    UniquePrinter m_ownPrinter;  // m_env.hPrinter, when set-up opened it
    ByteBuffer m_defaultDevMode;
    HeapArray<ProfileListRecord> m_cachedList;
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
    ProfileValueWriter(const ProfileValueWriter&) = delete;
    ProfileValueWriter& operator=(const ProfileValueWriter&) = delete;
    ~ProfileValueWriter();

    // Whether a profile can have a value of that name at all.
    static bool IsValidName(const char* name);

    [[nodiscard]] uint32_t Number() const { return m_dwNumber; }
    bool Write(const char* name, ByteSpan data, DWORD type = REG_BINARY);
    bool Commit();

private:
    ZDPROFQVP& m_store;
    uint32_t m_dwNumber;
    std::optional<HeapArray<ProfileValueEntry>> m_index;  // nothing when the stored one is unreadable
    size_t m_nCommitted;                                  // the entries that the stored index has too
    bool m_bChanged = false;
};
