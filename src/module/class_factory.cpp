// GetClass, through which the host obtains the module's objects.
#include "common/system.h"
#include "common/text.h"
#include "controlset/collection.h"
#include "hostapi/exports.h"
#include "module/class_names.h"
#include "store/feature_set.h"
#include "store/profile_store.h"

namespace {

template <class Class>
CApiObject* Create()
{
    return new (std::nothrow) Class;
}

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

// Folds ASCII only: the host's locale must not decide which class a name means.
bool SameClassName(const char* a, const char* b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(std::span(a, std::strlen(a)), std::span(b, std::strlen(b)), {}, lower, lower);
}

CApiObject* CreateByName(const char* name)
{
    for (const FactoryClass& candidate : kClasses) {
        if (name && SameClassName(name, candidate.name))
            return candidate.create();
    }
    return nullptr;
}

void ReportVersionMismatch(uint32_t driverVersion)
{
    const auto shown = [](uint32_t version) -> double { return static_cast<float>(version) / 100; };
    AnsiText text;
    FormatText(text, "Driver Version:\t%.2f\nModule Version:\t%.2f", shown(driverVersion),
               shown(kInterfaceVersion));
    MessageBoxA(nullptr, text, "Driver version mismatch!", MB_ICONHAND);
}

}  // namespace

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
