// The debug trace: lines for the debugger, written only while a machine-wide switch is on.
#pragma once

// The switch is read once in the life of the process.
bool IsDebugTraceOn();

// Writes a printf-style message behind the driver's prefix. Adds no line break; cuts what is too long.
void DebugTrace(const char* format, ...);

// Writes "Enter" and "Leave" lines around a scope, indented by how many such scopes are open.
class FunctionTrace {
public:
    // Without a name it only counts towards the depth. `format` adds details to the "Enter" line.
    explicit FunctionTrace(const char* name, const char* format = nullptr, ...);
    FunctionTrace(const FunctionTrace&) = delete;
    FunctionTrace& operator=(const FunctionTrace&) = delete;
    ~FunctionTrace();

private:
    char m_szName[80] = {};
};
