// The host's list of feature modules. It lives in memory: the reference host registers at every start.
#pragma once

#include "hostapi/module_registry.h"

#include <map>
#include <string>

namespace refhost {

class ModuleRegistry : public CApiModuleRegistry {
public:
    ModuleRegistry();

    bool CanInstall() override { return canInstall; }
    bool GetModuleRegistryEntry(const char* name, FeatureSetEntry* entry) override;
    bool SetModuleRegistryEntry(const char* name, const FeatureSetEntry* entry) override;
    bool DeleteModuleRegistryEntry(const char* prefix, uint32_t number) override;
    bool IsAnsiPlatform() override { return ansiPlatform; }
    void AnsiToWide(wchar_t* to, const char* from, uint32_t reserved) override;
    uint64_t GetModuleFileStamp(const wchar_t* path) override;  // when the file was last written, or 0
    const char* FormatModuleName(const char* pattern) override;

    std::map<std::string, FeatureSetEntry> entries;
    bool canInstall = true;
    bool writable = true;
    bool ansiPlatform = false;

private:
    std::string m_formattedName;
};

}  // namespace refhost
