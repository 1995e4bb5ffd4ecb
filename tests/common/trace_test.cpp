// The debug trace, its switch and the Enter and Leave lines.
#include "support/environment.h"

#include "common/trace.h"
#include "refhost/module_registry.h"

TEST_CASE("a module traces only when the switch was 1 as it was loaded")
{
    const std::vector<std::string> traced = {
        "Zd User  : RaZedirir - DLL_PROCESS_ATTACH\n",
        "Zd User  : ZoDozezo, InstallModule(): SetModuleRegistryEntry() successful!\n",
        "Zd User  : RaZedirir - DLL_PROCESS_DETACH\n",
    };
    const struct {
        std::optional<Bytes> value;
        bool on;
    } cases[] = {
        {Dword(1), true},  {Bytes{1}, true},           {std::nullopt, false},        {Dword(0), false},
        {Dword(2), false}, {Dword(0xFFFFFFFF), false}, {Dword(1) + Dword(0), false},
    };

    // The module that the tests share has read its switch already.
    const TempFolder folder;
    copy_file(refhost::ProfileModule::DefaultPath(), folder / "copy.dll");
    for (const auto& row : cases) {
        CAPTURE(row.value.value_or(Bytes{}));
        const DebugOutput debug;
        std::optional<TraceSwitch> traceSwitch(std::in_place, row.value);
        {
            const refhost::ProfileModule module(folder / "copy.dll");
            traceSwitch.emplace(Dword(row.on ? 0 : 1));
            refhost::ModuleRegistry registry;
            module.InstallModule(&registry, 0);
        }
        CHECK(debug.lines == (row.on ? traced : std::vector<std::string>{}));
    }
}

TEST_CASE("a message is formatted behind the prefix, and cut after 500 characters")
{
    const DebugOutput debug;
    DebugTrace("%s %d %lu %x", "text", -1, 4000000000UL, 255);
    DebugTrace("%s", std::string(600, 'x').c_str());
    CHECK(debug.lines ==
          std::vector{"Zd User  : text -1 4000000000 ff"s, "Zd User  : " + std::string(500, 'x')});
}

TEST_CASE("nested scopes are indented, a nameless one too, and a name is never taken for a format")
{
    const DebugOutput debug;
    {
        const FunctionTrace outer("A");
        {
            const FunctionTrace inner("B", "size %d", 5);
        }
        const FunctionTrace nameless(nullptr);
        const FunctionTrace innermost("%s");
    }
    CHECK(debug.lines == std::vector{
                             "Zd User  : Enter -->> A  \n"s,
                             "Zd User  : Enter  -->> B  size 5\n"s,
                             "Zd User  : Leave  <<-- B \n"s,
                             "Zd User  : Enter   -->> %s  \n"s,
                             "Zd User  : Leave   <<-- %s \n"s,
                             "Zd User  : Leave <<-- A \n"s,
                         });
}
