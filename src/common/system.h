// The module's own handle, the version of Windows, and the process that the module lives in.
#pragma once

#include "hostapi/win32.h"

extern HINSTANCE g_hModule;  // set when the process attaches

// As GetVersionExA reports it.
struct WindowsVersion {
    bool bNtFamily;
    DWORD dwMajor;
    DWORD dwMinor;
};

WindowsVersion GetWindowsVersion();
bool IsWindowsNT4();
bool IsWindows2000();
bool IsVistaOrLater();
bool IsWindows8OrLater();
bool IsWindows10OrLater();

enum class HostProcess { Other = 0, Explorer = 1, Excel = 2 };

// Goes by the path of the process's executable.
HostProcess IsExplorerOrExcelHost();

inline bool IsShellHost()
{
    return IsExplorerOrExcelHost() == HostProcess::Explorer;
}

// An export of a loaded library, or null.
template <class FunctionPointer>
FunctionPointer FindExport(HMODULE library, const char* name)
{
    void* address = library ? reinterpret_cast<void*>(GetProcAddress(library, name)) : nullptr;
    return reinterpret_cast<FunctionPointer>(address);
}
