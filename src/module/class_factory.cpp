// GetClass, through which the host obtains the module's objects.
#include "common/ascii.h"
#include "common/system.h"
#include "common/text.h"
#include "controlset/collection.h"
#include "hostapi/exports.h"
#include "module/class_names.h"
#include "store/feature_set.h"
#include "store/profile_store.h"

namespace {

// A failed allocation gives null instead of an exception. An exception from the constructor still
// passes through and is caught in GetClass.
template <class Class>
CApiObject* Create()
{
    return new (std::nothrow) Class;
}

// This class needs the module handle, which Create cannot pass. DllMain stores it in g_hModule on
// process attach.
CApiObject* CreateCollection()
{
    return new (std::nothrow) CControlSetProfil(g_hModule);
}

struct FactoryClass {
    const char* name;
    CApiObject* (*create)();
};

constexpr FactoryClass kClasses[] = {
    {class_name::kFeatureSet, Create<CProfil>},
    {class_name::kCollection, CreateCollection},
    {class_name::kProfileLink, Create<CProfilLinkFromToReg>},
    {class_name::kStore, Create<ZDPROFQVP>},
};

// A null name matches no entry and gives null, as an unknown name does.
CApiObject* CreateByName(const char* name)
{
    for (const FactoryClass& candidate : kClasses) {
        if (name && SameIgnoringCase(name, candidate.name))
            return candidate.create();
    }
    return nullptr;
}

void ReportVersionMismatch(uint32_t driverVersion)
{
    // Versions are held in hundredths: 250 is shown as 2.50. The result is a double because that
    // is what %.2f expects.
    const auto shown = [](uint32_t version) -> double { return static_cast<float>(version) / 100; };
    AnsiText text;
    FormatText(text, "Driver Version:\t%.2f\nModule Version:\t%.2f", shown(driverVersion),
               shown(kInterfaceVersion));
    MessageBoxA(nullptr, text, "Driver version mismatch!", MB_ICONHAND);
}

}  // namespace

// The versions must be equal; a newer or older one gets the message and null. No exception leaves
// this function for the host.
CApiObject* GetClass(const char* className, uint32_t interfaceVersion)
{
    try {
        if (interfaceVersion == kInterfaceVersion)
            return CreateByName(className);
        ReportVersionMismatch(interfaceVersion);
    } catch (...) {
        OutputDebugStringA("ZoDozezo.dll Caught any exception!");
    }
    return nullptr;
}
