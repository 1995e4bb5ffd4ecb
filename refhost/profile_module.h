// The profile module as a host sees it: a loaded DLL and its exports.
#pragma once

#include "hostapi/exports.h"
#include "refhost/system.h"

namespace refhost {

struct Releaser {
    void operator()(CApiObject* object) const { object->Release(); }
};

// An object from the module's class factory.
template <class Interface>
using ModuleObject = std::unique_ptr<Interface, Releaser>;

// Fills the %s of a module's file name pattern with the driver's suffix.
std::string FormatModuleFileName(std::string pattern);

class ProfileModule {
    UniqueLibrary m_library;  // first, since the exports are found in it

    template <class Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(Handle(), name)));
    }

public:
    // Throws when the file cannot be loaded.
    explicit ProfileModule(const std::filesystem::path& file = DefaultPath());

    static std::filesystem::path DefaultPath();
    [[nodiscard]] HMODULE Handle() const { return m_library.get(); }

    template <class Interface>
    [[nodiscard]] ModuleObject<Interface> Create(const char* className) const
    {
        return ModuleObject<Interface>(static_cast<Interface*>(GetClass(className, kInterfaceVersion)));
    }

#define MODULE_EXPORT(name) decltype(::name)* const name = Find<decltype(::name)>(#name)
    MODULE_EXPORT(GetClass);
    MODULE_EXPORT(InstallModule);
    MODULE_EXPORT(RunQVModuleCmd);
    MODULE_EXPORT(RunProfile);
    MODULE_EXPORT(RunSaveAsProfile);
    MODULE_EXPORT(EditProfileDialog);
    MODULE_EXPORT(RestoreProfilePrinterReg);
    MODULE_EXPORT(RestoreDevModeFromProfile);
#undef MODULE_EXPORT
};

}  // namespace refhost
