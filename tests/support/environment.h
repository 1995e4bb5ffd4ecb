// Surroundings that a test cannot simply have. Each lasts as long as its object.
#pragma once

#include "support/fixture.h"
#include "support/substitute.h"

inline namespace test_support {

// What GetVersionExA reports.
[[nodiscard]] Substitution PretendWindows(DWORD major, DWORD minor, DWORD platform = VER_PLATFORM_WIN32_NT);
[[nodiscard]] Substitution PretendWindows98();

// The path of the running program, such as "C:\\Windows\\Explorer.EXE".
[[nodiscard]] Substitution PretendProgram(const std::string& path);

// Answers the wide open and save dialogs without showing them, for tests that would see many.
[[nodiscard]] Substitution AlwaysChooseFile(const std::filesystem::path& file);

// Makes the fixture's printer the connection "\\server\<its name>" on the given port. Under its key name for
// network ports, ",,server,<its name>", lies the same data as in HostFixture::PrinterData.
class NetworkPrinter {
public:
    explicit NetworkPrinter(HostFixture& fixture, const std::string& port = "\\\\server\\queue");
    ~NetworkPrinter();

private:
    HostFixture& m_fixture;
    std::vector<Substitution> m_substitutions;
};

// Shows this process a machine on which the trace switch holds these bytes, or is missing.
class TraceSwitch {
public:
    explicit TraceSwitch(const std::optional<Bytes>& value);
    ~TraceSwitch();
    TraceSwitch(const TraceSwitch&) = delete;
    TraceSwitch& operator=(const TraceSwitch&) = delete;

private:
    std::wstring m_machineKey = UniqueName(L"SOFTWARE\\Test Machine ");
};

// Collects what goes to the debugger. The test program runs with tracing on.
class DebugOutput {
public:
    DebugOutput();
    ~DebugOutput();
    DebugOutput(const DebugOutput&) = delete;
    DebugOutput& operator=(const DebugOutput&) = delete;

    [[nodiscard]] bool Contains(const std::string& text) const;

    std::vector<std::string> lines;

private:
    DebugOutput* m_pOuter;
    void* m_handler;
};

// An empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }
    [[nodiscard]] std::vector<std::string> FileNames() const;  // sorted

private:
    std::filesystem::path m_path;
};

// The system's words for an error, up to the end of their first line.
std::wstring SystemText(DWORD error);
bool Mentions(const ui::Message& message, const std::wstring& text);

Bytes LoadFile(const std::filesystem::path& file);
void SaveFile(const std::filesystem::path& file, const Bytes& bytes);

}  // namespace test_support
