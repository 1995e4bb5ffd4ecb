// The host's registry of feature modules, and the commands with which it manages this one.
#pragma once

#include <cstddef>
#include <cstdint>

enum class ModuleCommand : uint32_t { Install = 601, Uninstall = 602, Unsupported = 603, QueryState = 604 };

enum class ModuleResult : uint32_t {
    Done = 0,
    Refused = 1,
    WriteFailed = 5,
    NotSupported = 10,
    NotInstalled = 11,
    NoRecord = 65535,
};

enum class ModuleState : uint32_t { InstalledActive = 901, InstalledInactive = 902, NotInstalled = 903 };

// One "FeatureSet%d" entry of the registry.
struct FeatureSetEntry {
    uint32_t dwSize;
    char strFeatureModule[32];
    char strFeatureClass[32];
    char strControlModule[32];
    char strControlClass[32];
    uint32_t dwFeatureId;
    uint32_t dwFlags;
    uint32_t dwReserved;
    uint64_t qwModuleStamp;
    uint16_t wPrivateBlockId;
    uint8_t reserved[6];
};
static_assert(sizeof(FeatureSetEntry) == 160);
static_assert(offsetof(FeatureSetEntry, strFeatureModule) == 4);
static_assert(offsetof(FeatureSetEntry, strFeatureClass) == 36);
static_assert(offsetof(FeatureSetEntry, strControlModule) == 68);
static_assert(offsetof(FeatureSetEntry, strControlClass) == 100);
static_assert(offsetof(FeatureSetEntry, dwFeatureId) == 132);
static_assert(offsetof(FeatureSetEntry, dwFlags) == 136);
static_assert(offsetof(FeatureSetEntry, dwReserved) == 140);
static_assert(offsetof(FeatureSetEntry, qwModuleStamp) == 144);
static_assert(offsetof(FeatureSetEntry, wPrivateBlockId) == 152);
static_assert(offsetof(FeatureSetEntry, reserved) == 154);

// Filled by ModuleCommand::QueryState.
struct ModuleStateInfo {
    wchar_t wszPath[260];
    uint8_t bFilled;
    uint64_t qwCurrentStamp;
    ModuleState state;
    uint64_t qwStoredStamp;  // 0 when not installed
};
static_assert(sizeof(ModuleStateInfo) == 552);
static_assert(offsetof(ModuleStateInfo, bFilled) == 520);
static_assert(offsetof(ModuleStateInfo, qwCurrentStamp) == 528);
static_assert(offsetof(ModuleStateInfo, state) == 536);
static_assert(offsetof(ModuleStateInfo, qwStoredStamp) == 544);

class CApiModuleRegistry {
public:
    static constexpr uint32_t kMagic = 0x5A644D4D;  // 'ZdMM'

    virtual bool CanInstall() = 0;
    virtual bool GetModuleRegistryEntry(const char* name, FeatureSetEntry* entry) = 0;
    virtual bool SetModuleRegistryEntry(const char* name, const FeatureSetEntry* entry) = 0;
    virtual bool DeleteModuleRegistryEntry(const char* prefix, uint32_t number) = 0;
    virtual bool IsAnsiPlatform() = 0;
    virtual void AnsiToWide(wchar_t* to, const char* from, uint32_t reserved) = 0;
    virtual uint64_t GetModuleFileStamp(const wchar_t* path) = 0;
    // Older hosts lack this slot: it is called only with kMagic and a non-zero m_dwFormatsNames.
    virtual const char* FormatModuleName(const char* pattern) = 0;

    uint32_t m_dwMagic = 0;
    uint32_t m_dwFormatsNames = 0;

protected:
    ~CApiModuleRegistry() = default;
};
