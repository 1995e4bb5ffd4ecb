// Surroundings that a test cannot simply have.
#include "support/environment.h"

#include <commdlg.h>

#include <fstream>
#include <utility>

inline namespace test_support {

namespace {

template <class Char>
std::basic_string<Char> As(const std::string& text)
{
    return {text.begin(), text.end()};
}

template <class Char>
std::basic_string<Char> Without(const Char* text, const std::string& part)
{
    std::basic_string<Char> result = text;
    if (const size_t at = result.find(As<Char>(part)); at != result.npos)
        result.erase(at, part.size());
    return result;
}

template <class Char>
std::basic_string<Char> LocalName(const Char* printer)
{
    return Without(printer, "\\\\server\\");
}

template <class Char>
std::basic_string<Char> LocalKey(HKEY root, const Char* path)
{
    return root == HKEY_LOCAL_MACHINE ? Without(path, ",,server,") : path;
}

// The handlers below are templates so that the narrow and the wide call each get a substitute of their own.

template <class Char>
auto OpenLocalPrinter()
{
    return [](auto real, Char* name, auto... rest) { return real(LocalName(name).data(), rest...); };
}

template <class Char>
auto AskLocalPrinter()
{
    return [](auto real, const Char* name, auto... rest) { return real(LocalName(name).c_str(), rest...); };
}

template <class Char>
auto OpenLocalKey()
{
    return [](auto real, HKEY root, const Char* path, auto... rest) {
        return real(root, path ? LocalKey(root, path).c_str() : nullptr, rest...);
    };
}

template <class Char, class Info>
auto ReportConnection(const std::string& portName)
{
    return [server = As<Char>("\\\\server"), port = As<Char>(portName)](
               auto real, HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) mutable {
        const BOOL read = real(printer, level, buffer, size, needed);
        if (read && level == 2) {
            reinterpret_cast<Info*>(buffer)->pServerName = server.data();
            reinterpret_cast<Info*>(buffer)->pPortName = port.data();
        }
        return read;
    };
}

template <class Char>
auto ReportProgram(const std::string& path)
{
    return [program = As<Char>(path)](auto real, HMODULE module, Char* buffer, DWORD size) {
        if (module)
            return real(module, buffer, size);
        refhost::CopyCut(buffer, size, program);
        return static_cast<DWORD>(program.size());
    };
}

DebugOutput* g_debugOutput = nullptr;

// OutputDebugStringA offers its text to a debugger as an exception.
LONG CALLBACK CollectDebugLine(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode != DBG_PRINTEXCEPTION_C)
        return EXCEPTION_CONTINUE_SEARCH;
    g_debugOutput->lines.emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
    return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

Substitution PretendWindows(DWORD major, DWORD minor, DWORD platform)
{
    return SUBSTITUTE(GetVersionExA, [=](auto real, OSVERSIONINFOA* version) {
        const BOOL known = real(version);
        version->dwMajorVersion = major;
        version->dwMinorVersion = minor;
        version->dwPlatformId = platform;
        return known;
    });
}

Substitution PretendWindows98()
{
    return PretendWindows(4, 10, VER_PLATFORM_WIN32_WINDOWS);
}

Substitution PretendProgram(const std::string& path)
{
    return std::make_shared<std::pair<Substitution, Substitution>>(
        SUBSTITUTE(GetModuleFileNameA, ReportProgram<char>(path)),
        SUBSTITUTE(GetModuleFileNameW, ReportProgram<wchar_t>(path)));
}

Substitution AlwaysChooseFile(const std::filesystem::path& file)
{
    const auto choose = [file](OPENFILENAMEW* request) {
        refhost::CopyCut(request->lpstrFile, request->nMaxFile, file.wstring());
        return TRUE;
    };
    return std::make_shared<std::pair<Substitution, Substitution>>(
        SUBSTITUTE(GetOpenFileNameW, [=](auto /*real*/, auto request) { return choose(request); }),
        SUBSTITUTE(GetSaveFileNameW, [=](auto /*real*/, auto request) { return choose(request); }));
}

NetworkPrinter::NetworkPrinter(HostFixture& fixture, const std::string& port) : m_fixture(fixture)
{
    fixture.host.printerName = L"\\\\server\\" + fixture.printer.Name();
    m_substitutions = {
        SUBSTITUTE(OpenPrinterA, OpenLocalPrinter<char>()),
        SUBSTITUTE(OpenPrinterW, OpenLocalPrinter<wchar_t>()),
        SUBSTITUTE(GetPrinterA, ReportConnection<char, PRINTER_INFO_2A>(port)),
        SUBSTITUTE(GetPrinterW, ReportConnection<wchar_t, PRINTER_INFO_2W>(port)),
        SUBSTITUTE(DeviceCapabilitiesA, AskLocalPrinter<char>()),
        SUBSTITUTE(DeviceCapabilitiesW, AskLocalPrinter<wchar_t>()),
        SUBSTITUTE(RegOpenKeyExA, OpenLocalKey<char>()),
        SUBSTITUTE(RegOpenKeyExW, OpenLocalKey<wchar_t>()),
        SUBSTITUTE(RegCreateKeyExA, OpenLocalKey<char>()),
        SUBSTITUTE(RegCreateKeyExW, OpenLocalKey<wchar_t>()),
        SUBSTITUTE(DocumentPropertiesW,
                   [](auto real, HWND parent, HANDLE printer, wchar_t* name, auto... rest) {
                       return real(parent, printer, name ? LocalName(name).data() : nullptr, rest...);
                   }),
    };
}

NetworkPrinter::~NetworkPrinter()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, refhost::UserKeyPath(m_fixture.host.printerName).c_str());
    m_fixture.host.printerName = m_fixture.printer.Name();
}

TraceSwitch::TraceSwitch(const std::optional<Bytes>& value)
{
    if (value)
        StoredValues(HKEY_CURRENT_USER, m_machineKey + L"\\SOFTWARE\\Vantira\\QvDriver").Set("Debug", *value);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, refhost::CreateKey(HKEY_CURRENT_USER, m_machineKey).get());
}

TraceSwitch::~TraceSwitch()
{
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, m_machineKey.c_str());
}

DebugOutput::DebugOutput()
    : m_pOuter(std::exchange(g_debugOutput, this)),
      m_handler(AddVectoredExceptionHandler(TRUE, CollectDebugLine))
{
}

DebugOutput::~DebugOutput()
{
    RemoveVectoredExceptionHandler(m_handler);
    g_debugOutput = m_pOuter;
}

bool DebugOutput::Contains(const std::string& text) const
{
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / UniqueName(L"test-"))
{
    create_directories(m_path);
}

// Wine's file dialog opens in the folder last used, by whichever test, and holds on to it until its process
// ends. Such a folder stays behind, empty.
TempFolder::~TempFolder()
{
    std::error_code ignored;
    remove_all(m_path, ignored);
}

std::vector<std::string> TempFolder::FileNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

std::wstring SystemText(DWORD error)
{
    wchar_t text[200] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, error, 0, text, 200, nullptr);
    return {text, std::wcscspn(text, L"\r\n")};
}

bool Mentions(const ui::Message& message, const std::wstring& text)
{
    return message.text.find(text) != std::wstring::npos;
}

Bytes LoadFile(const std::filesystem::path& file)
{
    Bytes bytes(file_size(file));
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return bytes;
}

void SaveFile(const std::filesystem::path& file, const Bytes& bytes)
{
    std::ofstream stream(file, std::ios::binary);
    if (!stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace test_support
