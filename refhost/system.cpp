// What the parts of the reference host share in dealing with Windows.
#include "refhost/system.h"

#include <system_error>

namespace refhost {

// Wraps a few Windows calls for the host's parts: Require turns a failed call into an exception
// carrying the thread's last error, so it must run before another call can change that error.
void Require(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

UniqueKey CreateKey(HKEY root, const std::wstring& path)
{
    HKEY key = nullptr;
    // RegCreateKeyExW returns its error code instead of setting the last error, so it is stored
    // there for Require to report.
    SetLastError(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
    Require(key != nullptr, "opening a registry key");
    return UniqueKey(key);
}

std::filesystem::path ProgramFolder()
{
    wchar_t path[1024] = {};
    GetModuleFileNameW(nullptr, path, std::size(path));
    return std::filesystem::path(path).parent_path();
}

std::string Narrow(std::wstring_view text, UINT codePage)
{
    // Three bytes per UTF-16 unit are enough even for UTF-8, where a surrogate pair takes four
    // bytes for two units.
    std::string result(text.size() * 3, '\0');
    result.resize(WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), result.data(),
                                      static_cast<int>(result.size()), nullptr, nullptr));
    return result;
}

std::wstring Widen(std::string_view text, UINT codePage)
{
    std::wstring result(text.size(), L'\0');
    result.resize(MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), result.data(),
                                      static_cast<int>(result.size())));
    return result;
}

}  // namespace refhost
