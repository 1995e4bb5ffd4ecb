// The services that a host implements for the module. The order of the operations is their slot order.
#pragma once

#include "hostapi/host_records.h"
#include "hostapi/private_block.h"
#include "hostapi/win32.h"

// The driver's data. Records and texts stay the host's; texts are 8-bit unless their type says otherwise.
class CApiDataManager {
public:
    // The current device mode keeps its address, and so do its blocks, across SetDevMode.
    virtual DEVMODEW* GetDevMode() = 0;
    virtual PrivateDataBlockHeader* GetPrivateMain() = 0;
    virtual PrivateDataBlockHeader* GetPrivateMainOf(DEVMODEW* devMode) = 0;
    virtual PrivateDataBlockHeader* GetPrivateBlock(uint32_t id, uint32_t reserved) = 0;
    virtual PrivateDataBlockHeader* FindPrivateBlock(DEVMODEW* devMode, uint32_t id) = 0;
    virtual ConfigRecord* GetConfig() = 0;
    virtual OptionRecord* GetOptions() = 0;
    virtual CapabilityItem* GetCurrentPaper() = 0;
    virtual uint32_t GetCapabilityCount(CapabilityKind kind) = 0;
    virtual CapabilityItem* GetCapabilityItem(CapabilityKind kind, uint16_t index) = 0;

    virtual const wchar_t* GetPrinterName() = 0;
    virtual const wchar_t* GetPrinterNameString() = 0;
    virtual const wchar_t* GetModelNameString() = 0;
    virtual const wchar_t* GetModelNameW() = 0;  // may be empty
    // Leaves the printer's key name in a buffer of 260 bytes, and returns the buffer.
    virtual char* GetNameBuffer(char* buffer) = 0;
    // A LANGID, except that the low byte of Chinese is 192 (simplified) or 193 (traditional).
    virtual uint16_t GetUILanguage() = 0;
    // Gives a terminated text, empty for an unknown id. The last three arguments are 0.
    virtual void LoadString(uint32_t id, wchar_t* buffer, uint32_t capacity, uintptr_t, uintptr_t,
                            uintptr_t) = 0;
    // The destinations of these three hold at least 260 characters.
    virtual void CopyTextW(wchar_t* to, const wchar_t* from) = 0;
    virtual void AnsiToWide(wchar_t* to, const char* from, uint32_t reserved) = 0;
    virtual void WideToAnsi(char* to, const wchar_t* from, uint32_t reserved) = 0;
    virtual const wchar_t* GetHelpFileName() = 0;
    virtual const wchar_t* GetHelpFolder() = 0;  // ends in a backslash
    virtual HMODULE GetResourceModule() = 0;

    // `size` goes in as the buffer's and comes back as the value's. Without a buffer only the size counts:
    // the module ignores the answer, on which hosts differ.
    virtual bool ReadPrinterData(const char* name, void* buffer, DWORD* size) = 0;
    virtual bool ReadUserValue(const char* name, void* buffer, DWORD* size) = 0;
    virtual bool WritePrinterData(const char* name, DWORD type, const void* data, DWORD size) = 0;
    virtual bool WriteUserValue(const char* name, const void* data, DWORD type, DWORD size) = 0;
    virtual bool HasUserStore() = 0;
    virtual bool UserValueExists(const char* name) = 0;
    virtual bool DeleteUserValue(const char* name) = 0;
    // The handle stays the host's; null or INVALID_HANDLE_VALUE means that nothing may be written.
    virtual HANDLE OpenWriteKey() = 0;
    virtual bool WriteKeyValue(const char* name, DWORD type, const void* data, DWORD size, HANDLE key) = 0;
    virtual HANDLE GetPrinterHandle() = 0;
    // As GetPrinterW; the module asks for level 2.
    virtual bool GetPrinterInfo(DWORD level, void* buffer, DWORD size, DWORD* needed) = 0;

    virtual void SetDevMode(const DEVMODEW* devMode) = 0;  // copies it and makes it current
    virtual void UpdateDevMode(DEVMODEW* devMode) = 0;     // takes note of changes made in place
    // The host's cue to store the factory default's device mode.
    virtual void SetUserStoreFlag(uint32_t flag) = 0;
    virtual void ResetPrivateBlock(uint32_t id, uint32_t reserved) = 0;
    // Both convert a stored block to the size of the target's block, and put it there.
    virtual void ConvertPlugInBlock(const PrivateDataBlockHeader* stored, DEVMODEW* target) = 0;
    virtual void ConvertProfileBlock(const DEVMODEW* stored, DEVMODEW* target, uint32_t id) = 0;
    virtual void SetProfileStorageMode(uint8_t inPrinterData) = 0;

    virtual bool HasWriteAccess() = 0;
    virtual bool UsesModelName() = 0;
    virtual bool WantsResolutionFlag() = 0;
    virtual bool UsesUserValues() = 0;
    virtual bool QueryUserStoreOption() = 0;
    virtual bool QueryStoreKind() = 0;
    virtual bool UsesLayoutA() = 0;
    virtual bool UsesLayoutB() = 0;
    virtual uint32_t GetModeCode() = 0;

protected:
    ~CApiDataManager() = default;
};

inline constexpr uint32_t kPlatformAnsi = 3;                 // GetPlatform: use the 8-bit window functions
inline constexpr uint32_t kRunModeNotifyChanges = 5999;      // GetRunMode: send ProfileChangeNotify
inline constexpr uint32_t kDialogModeRemovePassword = 9999;  // GetDialogMode

// The two uses of CApiUIManager::QueryCapability.
inline constexpr uint32_t kQueryKindOutputBin = 5;
inline constexpr uint32_t kQueryBinIdIsIndex = 1001;
inline constexpr uint32_t kQueryDefaultBlock = 1;

// The host's window-level services.
class CApiUIManager {
public:
    virtual uint32_t GetPlatform() = 0;  // 1, 2 or kPlatformAnsi
    virtual bool IsBlocked() = 0;        // true: show no dialog
    virtual bool AllowsEditing() = 0;
    virtual void RefreshAll() = 0;
    virtual HWND GetMainWindow() = 0;
    virtual uint32_t GetRunMode() = 0;
    virtual void NotifyApplied(uint32_t runMode, uint32_t reserved) = 0;
    virtual uint32_t GetDialogMode() = 0;
    // (kQueryKindOutputBin, a u32 bin id, kQueryBinIdIsIndex): above 0 when the id is itself the list index.
    // (block id, buffer or null, kQueryDefaultBlock): the size of that default block, which fills the buffer.
    virtual int32_t QueryCapability(uint32_t kind, void* buffer, uint32_t query) = 0;

protected:
    ~CApiUIManager() = default;
};

// What CProfil is attached to.
class CApiFeatureSetHost {
public:
    virtual CApiDataManager* GetDataManager() = 0;  // may be null

protected:
    ~CApiFeatureSetHost() = default;
};

// Sent with WM_NOTIFY to CApiUIManager::GetMainWindow when profiles were applied or changed.
struct ProfileChangeNotify {
    static constexpr UINT kCode = static_cast<UINT>(-200);
    static constexpr UINT_PTR kFromApply = 1016;  // idFrom; 0 otherwise

    NMHDR hdr;
    uint64_t extra;  // kCode, zero-extended
};
static_assert(sizeof(ProfileChangeNotify) == 32);
static_assert(offsetof(ProfileChangeNotify, hdr.hwndFrom) == 0 &&
              offsetof(ProfileChangeNotify, hdr.idFrom) == 8 &&
              offsetof(ProfileChangeNotify, hdr.code) == 16 && offsetof(ProfileChangeNotify, extra) == 24);
