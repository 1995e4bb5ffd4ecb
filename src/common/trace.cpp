// The debug trace and its switch.
#include "common/trace.h"

#include "common/handles.h"
#include "common/text.h"

namespace {

constexpr DWORD kSwitchNotRead = 0xFFFFFFFF;
constexpr char kPrefix[] = "Zd User  : ";
constexpr size_t kLineSize = 512;

DWORD g_dwTraceSwitch = kSwitchNotRead;
int g_nCallDepth = 0;

DWORD ReadTraceSwitch()
{
    UniqueKey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vantira\\QvDriver", 0, KEY_QUERY_VALUE, key.Put()) !=
        ERROR_SUCCESS)
        return 0;
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegQueryValueExA(key.Get(), "Debug", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
    return status == ERROR_SUCCESS && value != kSwitchNotRead ? value : 0;
}

}  // namespace

bool IsDebugTraceOn()
{
    if (g_dwTraceSwitch == kSwitchNotRead)
        g_dwTraceSwitch = ReadTraceSwitch();
    return g_dwTraceSwitch == 1;
}

void DebugTrace(const char* format, ...)
{
    if (!IsDebugTraceOn())
        return;
    char line[kLineSize];
    const size_t prefixLength = CopyText(line, kPrefix);
    va_list arguments;
    va_start(arguments, format);
    FormatTextV(std::span(line).subspan(prefixLength), format, arguments);
    va_end(arguments);
    OutputDebugStringA(line);
}

FunctionTrace::FunctionTrace(const char* name, const char* format, ...)
{
    if (!IsDebugTraceOn())
        return;
    const int indent = g_nCallDepth++;
    if (!name)
        return;
    FormatText(m_szName, "%s ", name);

    char details[kLineSize] = {};
    if (format) {
        va_list arguments;
        va_start(arguments, format);
        FormatTextV(details, format, arguments);
        va_end(arguments);
    }
    DebugTrace("Enter%*s -->> %s %s\n", indent, "", m_szName, details);
}

FunctionTrace::~FunctionTrace()
{
    if (!IsDebugTraceOn())
        return;
    const int indent = g_nCallDepth--;
    if (m_szName[0])
        DebugTrace("Leave%*s<<-- %s\n", indent, "", m_szName);
}
