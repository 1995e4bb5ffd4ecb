// What the parts of the reference host share in dealing with Windows.
#pragma once

#include "hostapi/win32.h"

#include <filesystem>
#include <memory>
#include <string>

namespace refhost {

template <auto Close>
struct Closer {
    void operator()(auto handle) const { Close(handle); }
};

template <class Handle, auto Close>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

inline void CloseKey(HKEY key)
{
    RegCloseKey(key);
}

inline void UnloadLibrary(HMODULE library)
{
    FreeLibrary(library);
}

using UniqueKey = Unique<HKEY, CloseKey>;
using UniqueLibrary = Unique<HMODULE, UnloadLibrary>;

// Throws a std::system_error with the thread's last error unless the call succeeded.
void Require(bool succeeded, const char* what);

// Opens a key, creating it when it is missing.
UniqueKey CreateKey(HKEY root, const std::wstring& path);

// The folder of the running program, where the module, the driver and the resources lie too.
std::filesystem::path ProgramFolder();

std::string Narrow(std::wstring_view text, UINT codePage = CP_ACP);
std::wstring Widen(std::string_view text, UINT codePage = CP_ACP);

// Copies a text into a buffer of `capacity` characters, cut to fit and terminated.
template <class Char>
void CopyCut(Char* to, size_t capacity, const std::basic_string<Char>& from)
{
    if (capacity)
        to[from.copy(to, capacity - 1)] = 0;
}

}  // namespace refhost
