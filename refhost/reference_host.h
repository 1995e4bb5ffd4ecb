// A small driver user-interface core: everything that the module expects of a host, for one printer.
#pragma once

#include "refhost/device_mode.h"
#include "refhost/profile_module.h"
#include "refhost/sample_printer.h"

#include <set>

namespace refhost {

// What the host answers to the module's questions.
struct HostAnswers {
    uint16_t language = 0x0409;
    uint32_t platform = 1;
    uint32_t runMode = kRunModeNotifyChanges;
    uint32_t dialogMode = 0;
    uint32_t modeCode = 0;
    bool isBlocked = false;
    bool allowsEditing = true;
    bool hasWriteAccess = true;
    bool hasUserStore = false;
    bool hasWriteKey = true;
    bool keyIsAllBitsSet = false;  // another way to say that there is no key
    bool usesModelName = false;
    bool wantsResolutionFlag = false;
    bool usesUserValues = false;
    bool userStoreOption = false;
    bool storeKind = true;
    bool usesLayoutA = false;
    bool usesLayoutB = false;
    bool binIdIsIndex = false;
    bool sizeQuerySucceeds = true;  // to a read without a buffer of a value that exists; hosts differ
    bool storesFactoryDefault = true;

    // False makes the host give null in place of the record or handle.
    bool hasDevMode = true;
    bool hasConfig = true;
    bool hasOptions = true;
    bool hasPrinterHandle = true;
    std::set<uint32_t> missingBlocks;  // of the current device mode
};

// What the module has told the host, and asked of its stores.
struct HostLog {
    int reads = 0;  // size queries included
    int deletes = 0;
    std::vector<std::string> writes;  // the values' names, refused ones included
    int refusedWrites = 0;
    int devModesSet = 0;
    int devModeUpdates = 0;
    int refreshes = 0;
    int userStoreFlags = 0;
    std::vector<uint32_t> applied;  // the run mode of each NotifyApplied
    std::vector<ProfileChangeNotify> notifications;
    std::vector<uint32_t> resetBlocks;
    std::vector<uint32_t> convertedPlugInBlocks;
    std::vector<uint32_t> convertedProfileBlocks;
    std::vector<uint8_t> storageModes;
};

// The collection that a host hands to the exports has no pages of its own.
class PagelessCollection : public CApiCtrlSetCollection {
public:
    void* DeletingDestructor(unsigned /*flags*/) override { return this; }  // never the module's to delete
    void SetModeValue(uint32_t /*value*/) override {}
    uint32_t GetModeValue() override { return 0; }
    uint32_t GetControlSetCount(uint32_t /*flags*/) override { return 0; }
    void SetUIManager(CApiUIManager* /*ui*/) override {}
    CApiControlSet* GetControlSet(int32_t /*index*/, uint32_t /*flags*/) override { return nullptr; }
    void SetDataManager(CApiDataManager* /*data*/) override {}
    void CheckPrivateData(CApiDataManager* /*data*/) override {}
    void VerifyPrivateData(void* /*block*/) override {}
    void OnHostNotifyA() override {}
    void DevModeChanged(CApiDataManager* /*data*/) override {}
    void PrivateDataChanged(uint32_t /*id*/) override {}
    void InvalidateDevMode() override {}
    void OnHostNotifyB() override {}
    void OnHostNotifyC() override {}
    void ConvertPrivateData(CApiDataManager* /*data*/, DEVMODEW* /*from*/, DEVMODEW* /*to*/) override {}
    void OnPrivateDataConverted() override {}
    TreeListNode* GetFeatureChain() override { return nullptr; }
};

// One object serves as collection, data manager, UI manager and feature-set host.
class ReferenceHost : public PagelessCollection,
                      public CApiDataManager,
                      public CApiUIManager,
                      public CApiFeatureSetHost {
public:
    ReferenceHost(const SamplePrinter& printer, const ProfileModule& module);
    ~ReferenceHost();
    ReferenceHost(const ReferenceHost&) = delete;
    ReferenceHost& operator=(const ReferenceHost&) = delete;

    // The driver's state, which its user may change at any time.
    HostAnswers answers;
    DeviceMode factoryDefault;
    DeviceMode devMode;
    ConfigRecord config;
    OptionRecord options;
    Capabilities capabilities;
    std::map<uint32_t, std::wstring> strings;  // these go before the resource module's
    std::wstring printerName;
    std::wstring modelName;
    std::wstring universalModelName;  // GetModelNameW
    std::wstring helpFolder;
    std::wstring helpFileName = L"RefHost.chm";
    HMODULE resourceModule;
    HWND mainWindow = nullptr;  // without one, notifications go to the log

    HostLog log;

    // Refuses the n-th write from now, counted from 1 over all routes, and `count` - 1 after it.
    void RefuseWrite(size_t n, size_t count = 1);
    void RefuseWritesFrom(size_t n) { RefuseWrite(n, SIZE_MAX); }
    void AcceptWrites() { RefuseWrite(1, 0); }

    // A host string in the current language.
    std::wstring String(uint32_t id) const;

    // Stores `factoryDefault` as the device mode of profile 0, through the module's own store.
    void StoreFactoryDefault();

    CApiUIManager* GetUIManager() override { return this; }
    CApiDataManager* GetDataManager() override { return this; }

    // CApiDataManager
    DEVMODEW* GetDevMode() override { return answers.hasDevMode ? &devMode : nullptr; }
    PrivateDataBlockHeader* GetPrivateMain() override { return GetPrivateBlock(PRIVATE_DATA_ID_MAIN, 0); }
    PrivateDataBlockHeader* GetPrivateMainOf(DEVMODEW* mode) override;
    PrivateDataBlockHeader* GetPrivateBlock(uint32_t id, uint32_t reserved) override;
    PrivateDataBlockHeader* FindPrivateBlock(DEVMODEW* mode, uint32_t id) override;
    ConfigRecord* GetConfig() override { return answers.hasConfig ? &config : nullptr; }
    OptionRecord* GetOptions() override { return answers.hasOptions ? &options : nullptr; }
    CapabilityItem* GetCurrentPaper() override;
    uint32_t GetCapabilityCount(CapabilityKind kind) override;
    CapabilityItem* GetCapabilityItem(CapabilityKind kind, uint16_t index) override;

    const wchar_t* GetPrinterName() override { return printerName.c_str(); }
    const wchar_t* GetPrinterNameString() override { return printerName.c_str(); }
    const wchar_t* GetModelNameString() override { return modelName.c_str(); }
    const wchar_t* GetModelNameW() override { return universalModelName.c_str(); }
    char* GetNameBuffer(char* buffer) override;
    uint16_t GetUILanguage() override { return answers.language; }
    void LoadString(uint32_t id, wchar_t* buffer, uint32_t capacity, uintptr_t, uintptr_t,
                    uintptr_t) override;
    void CopyTextW(wchar_t* to, const wchar_t* from) override;
    void AnsiToWide(wchar_t* to, const char* from, uint32_t reserved) override;
    void WideToAnsi(char* to, const wchar_t* from, uint32_t reserved) override;
    const wchar_t* GetHelpFileName() override { return helpFileName.c_str(); }
    const wchar_t* GetHelpFolder() override { return helpFolder.c_str(); }
    HMODULE GetResourceModule() override { return resourceModule; }

    bool ReadPrinterData(const char* name, void* buffer, DWORD* size) override;
    bool ReadUserValue(const char* name, void* buffer, DWORD* size) override;
    bool WritePrinterData(const char* name, DWORD type, const void* data, DWORD size) override;
    bool WriteUserValue(const char* name, const void* data, DWORD type, DWORD size) override;
    bool HasUserStore() override { return answers.hasUserStore; }
    bool UserValueExists(const char* name) override;
    bool DeleteUserValue(const char* name) override;
    HANDLE OpenWriteKey() override
    {
        if (answers.keyIsAllBitsSet)
            return INVALID_HANDLE_VALUE;
        return answers.hasWriteKey ? m_printer.Handle() : nullptr;
    }
    bool WriteKeyValue(const char* name, DWORD type, const void* data, DWORD size, HANDLE key) override;
    HANDLE GetPrinterHandle() override { return answers.hasPrinterHandle ? m_printer.Handle() : nullptr; }
    bool GetPrinterInfo(DWORD level, void* buffer, DWORD size, DWORD* needed) override;

    void SetDevMode(const DEVMODEW* mode) override;
    void UpdateDevMode(DEVMODEW* /*mode*/) override { ++log.devModeUpdates; }
    void SetUserStoreFlag(uint32_t flag) override;
    void ResetPrivateBlock(uint32_t id, uint32_t reserved) override;
    void ConvertPlugInBlock(const PrivateDataBlockHeader* stored, DEVMODEW* target) override;
    void ConvertProfileBlock(const DEVMODEW* stored, DEVMODEW* target, uint32_t id) override;
    void SetProfileStorageMode(uint8_t inPrinterData) override { log.storageModes.push_back(inPrinterData); }

    bool HasWriteAccess() override { return answers.hasWriteAccess; }
    bool UsesModelName() override { return answers.usesModelName; }
    bool WantsResolutionFlag() override { return answers.wantsResolutionFlag; }
    bool UsesUserValues() override { return answers.usesUserValues; }
    bool QueryUserStoreOption() override { return answers.userStoreOption; }
    bool QueryStoreKind() override { return answers.storeKind; }
    bool UsesLayoutA() override { return answers.usesLayoutA; }
    bool UsesLayoutB() override { return answers.usesLayoutB; }
    uint32_t GetModeCode() override { return answers.modeCode; }

    // CApiUIManager
    uint32_t GetPlatform() override { return answers.platform; }
    bool IsBlocked() override { return answers.isBlocked; }
    bool AllowsEditing() override { return answers.allowsEditing; }
    void RefreshAll() override { ++log.refreshes; }
    HWND GetMainWindow() override;
    uint32_t GetRunMode() override { return answers.runMode; }
    void NotifyApplied(uint32_t runMode, uint32_t /*reserved*/) override { log.applied.push_back(runMode); }
    uint32_t GetDialogMode() override { return answers.dialogMode; }
    int32_t QueryCapability(uint32_t kind, void* buffer, uint32_t query) override;

private:
    bool AdmitWrite(const char* name);
    bool AnswerRead(DWORD status, const void* buffer, DWORD valueSize, DWORD* size);
    [[nodiscard]] UniqueKey UserKey() const;

    const SamplePrinter& m_printer;
    const ProfileModule& m_module;
    UniqueLibrary m_resources;
    HWND m_hLogWindow = nullptr;
    size_t m_writesToAccept = 0;  // before the refusals start
    size_t m_writesToRefuse = 0;
};

}  // namespace refhost
