// Tests of the Windows version and of the host process.
#include "common/system.h"

#include "common/text.h"

HINSTANCE g_hModule = nullptr;

WindowsVersion GetWindowsVersion()
{
    // Early systems refuse the extended structure.
    OSVERSIONINFOEXA extended{};
    auto* info = reinterpret_cast<OSVERSIONINFOA*>(&extended);
    info->dwOSVersionInfoSize = sizeof(extended);
    if (!GetVersionExA(info)) {
        info->dwOSVersionInfoSize = sizeof(*info);
        GetVersionExA(info);
    }
    return {info->dwPlatformId == VER_PLATFORM_WIN32_NT, info->dwMajorVersion, info->dwMinorVersion};
}

bool IsWindowsNT4()
{
    const WindowsVersion version = GetWindowsVersion();
    return version.bNtFamily && version.dwMajor == 4;
}

bool IsWindows2000()
{
    const WindowsVersion version = GetWindowsVersion();
    return version.bNtFamily && version.dwMajor == 5 && version.dwMinor == 0;
}

bool IsVistaOrLater()
{
    return GetWindowsVersion().dwMajor >= 6;
}

bool IsWindows8OrLater()
{
    const WindowsVersion version = GetWindowsVersion();
    return version.dwMajor > 6 || (version.dwMajor == 6 && version.dwMinor >= 2);
}

bool IsWindows10OrLater()
{
    return GetWindowsVersion().dwMajor >= 10;
}

HostProcess IsExplorerOrExcelHost()
{
    AnsiText path;
    GetModuleFileNameA(nullptr, path.text, AnsiText::size() - 1);
    if (ContainsIgnoringCase(path, "explorer.exe"))
        return HostProcess::Explorer;
    return ContainsIgnoringCase(path, "excel.exe") ? HostProcess::Excel : HostProcess::Other;
}
