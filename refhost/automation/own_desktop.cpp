// own_desktop PROGRAM [ARGUMENT...]: runs a program on a new desktop and passes its exit code on.
//
// Focus, mouse capture, the cursor and hot keys belong to a desktop, so programs started like this cannot
// disturb each other.
#include "hostapi/win32.h"

#include <cstdio>
#include <string>

int wmain()
{
    std::wstring command = GetCommandLineW();
    const size_t ownNameEnd = command[0] == L'"' ? command.find(L'"', 1) + 1 : command.find(L' ');
    command.erase(0, command.find_first_not_of(L' ', ownNameEnd));

    std::wstring desktop =
        L"Run-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount());
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.lpDesktop = desktop.data();
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "cannot run %ls (error %lu)\n", command.c_str(), GetLastError());
        return EXIT_FAILURE;
    }

    DWORD exitCode = EXIT_FAILURE;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &exitCode);
    return exitCode > UCHAR_MAX ? EXIT_FAILURE : static_cast<int>(exitCode);
}
