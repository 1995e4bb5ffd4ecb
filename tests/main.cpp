// The test program. TEST_CASES in the environment narrows a run to the cases whose names match it.
#define DOCTEST_CONFIG_IMPLEMENT
#include "support/environment.h"

#include "common/system.h"
#include "common/trace.h"

namespace {

// With tracing on, every test also puts the trace's formats to work.
void LoadWithTracingOn()
{
    const TraceSwitch on(Dword(1));
    IsDebugTraceOn();
    Module();
}

// doctest itself catches no crash with this compiler.
LONG WINAPI NameCrashedTest(EXCEPTION_POINTERS* /*exception*/)
{
    if (const auto* test = doctest::getContextOptions()->currentTest)
        std::printf("%s:%u: CRASH in \"%s\"\n", test->m_file.c_str(), test->m_line, test->m_name);
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    SetUnhandledExceptionFilter(NameCrashedTest);
    InitCommonControls();
    g_hModule = GetModuleHandleW(nullptr);  // this program carries the module's resources too
    LoadWithTracingOn();

    doctest::Context context(argc, argv);
    if (const char* cases = std::getenv("TEST_CASES"); cases && *cases)
        context.addFilter("test-case", cases);
    return context.run();
}
