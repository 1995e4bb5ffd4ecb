// Calls into the host's resource module.
#include "common/resource_module.h"

#include "common/system.h"
#include "hostapi/resource_ids.h"

using namespace resource_exports;

void ResourceModule::CallSmallHelp(HWND window, uint32_t helpId) const
{
    if (const auto call = FindExport<CallSmallHelpFn>(hModule, kCallSmallHelp))
        call(window, helpId, pHost);
}

void ResourceModule::CallBigHelp(HWND item, uint32_t helpId, int controlId) const
{
    if (const auto call = FindExport<CallBigHelpFn>(hModule, kCallBigHelp))
        call(item, helpId, controlId, pHost);
}

void ResourceModule::ReLayOutControls(HWND dialog, uint32_t templateId) const
{
    if (const auto call = FindExport<ReLayOutControlsFn>(hModule, kReLayOutControls))
        call(dialog, templateId, pHost);
}
