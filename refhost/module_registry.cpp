// The host's list of feature modules.
#include "refhost/module_registry.h"

#include "refhost/profile_module.h"

namespace refhost {

ModuleRegistry::ModuleRegistry()
{
    m_dwMagic = kMagic;
    m_dwFormatsNames = 1;
    entries["FeatureSet1"].dwSize = sizeof(FeatureSetEntry);  // the driver's own; modules follow it
}

bool ModuleRegistry::GetModuleRegistryEntry(const char* name, FeatureSetEntry* entry)
{
    const auto found = entries.find(name);
    if (found == entries.end())
        return false;
    *entry = found->second;
    return true;
}

bool ModuleRegistry::SetModuleRegistryEntry(const char* name, const FeatureSetEntry* entry)
{
    if (writable)
        entries[name] = *entry;
    return writable;
}

bool ModuleRegistry::DeleteModuleRegistryEntry(const char* prefix, uint32_t number)
{
    return writable && entries.erase(prefix + std::to_string(number)) != 0;
}

void ModuleRegistry::AnsiToWide(wchar_t* to, const char* from, uint32_t /*reserved*/)
{
    CopyCut(to, kTextCapacity, Widen(from));
}

uint64_t ModuleRegistry::GetModuleFileStamp(const wchar_t* path)
{
    WIN32_FILE_ATTRIBUTE_DATA file{};
    GetFileAttributesExW(path, GetFileExInfoStandard, &file);
    return std::bit_cast<uint64_t>(file.ftLastWriteTime);
}

const char* ModuleRegistry::FormatModuleName(const char* pattern)
{
    m_formattedName = FormatModuleFileName(pattern);
    return m_formattedName.c_str();
}

}  // namespace refhost
