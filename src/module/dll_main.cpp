// What happens when the module is loaded and unloaded: as little as possible.
#include "common/system.h"
#include "common/trace.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_hModule = instance;
        DebugTrace("RaZedirir - DLL_PROCESS_ATTACH\n");
    } else if (reason == DLL_PROCESS_DETACH) {
        DebugTrace("RaZedirir - DLL_PROCESS_DETACH\n");
    }
    return TRUE;
}
