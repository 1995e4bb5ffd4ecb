// Finds and loads the profile module.
#include "refhost/profile_module.h"

namespace refhost {

std::string FormatModuleFileName(std::string pattern)
{
    // Only the first %s is filled in, and a pattern without one comes back unchanged.
    if (const size_t at = pattern.find("%s"); at != std::string::npos)
        pattern.replace(at, 2, PROFILE_MODULE_SUFFIX);
    return pattern;
}

ProfileModule::ProfileModule(const std::filesystem::path& file) : m_library(LoadLibraryW(file.c_str()))
{
    // The exports were already looked up by the member initializers, which run before this check.
    Require(m_library != nullptr, "loading the profile module");
}

std::filesystem::path ProfileModule::DefaultPath()
{
    return ProgramFolder() / FormatModuleFileName("RWPF60_%s.dll");
}

}  // namespace refhost
