// Installing, inspecting and removing the built DLL's entry in a host's module registry.
#include "support/environment.h"

#include "refhost/module_registry.h"

namespace {

// Runs the DLL's registry commands by number against an in-memory host registry and compares the
// raw bytes that they leave there. The tests read and write entries by offset, and the dword at
// 132 is the id by which an entry is known, 1232 being the module's own. The table cases seed the
// entries, run one command and compare the whole map, so an entry that should stay untouched is
// checked as well.
struct RegistryFixture {
    uint32_t Run(uint32_t command, void* record = nullptr)
    {
        return static_cast<uint32_t>(Module().RunQVModuleCmd(ModuleCommand{command}, &registry, 0, record));
    }

    // Looking up a name that is absent adds an entry, which is how SetFeatureIds fills the map. A
    // test that an entry is missing must therefore use contains() instead.
    FeatureSetEntry* Entry(int number) { return &registry.entries["FeatureSet" + std::to_string(number)]; }

    void SetFeatureIds(const std::map<int, uint32_t>& ids)
    {
        registry.entries.clear();
        for (const auto& [number, id] : ids)
            Poke32(Entry(number), 132, id);
    }

    std::map<int, uint32_t> FeatureIds()
    {
        std::map<int, uint32_t> ids;
        // "FeatureSet" has 10 letters, so "FeatureSet4" gives the key 4.
        for (const auto& [name, entry] : registry.entries)
            ids[std::stoi(name.substr(10))] = Peek32(&entry, 132);
        return ids;
    }

    refhost::ModuleRegistry registry;
    const std::filesystem::path path = refhost::ProfileModule::DefaultPath();
    // Must stay below registry and path, since members are initialized in the order of their
    // declaration.
    const uint64_t stamp = registry.GetModuleFileStamp(path.c_str());
};

}  // namespace

TEST_CASE_FIXTURE(RegistryFixture, "installing writes the whole entry")
{
    // The name as it stands when the host does not fill in the %s, as in the last two subcases.
    // Each subcase runs the whole test again on a new fixture.
    std::string fileName = "RWPF60_%s.dll";
    SUBCASE("a host that formats names")
    {
        fileName = path.filename().string();
    }
    SUBCASE("a host without the magic, on the ANSI platform")
    {
        registry.m_dwMagic = 0x4D4D645A;
        registry.ansiPlatform = true;
    }
    SUBCASE("a host with the magic that does not format names")
    {
        registry.m_dwFormatsNames = 0;
    }

    // Starts as zeros, so the comparison also demands zeros in the gaps, such as bytes 140 to 143
    // and 154 to 159.
    Bytes expected(160);
    Poke32(expected, 0, 160);
    PokeText(expected, 4, fileName);
    PokeText(expected, 36, "CProfil");
    PokeText(expected, 68, fileName);
    PokeText(expected, 100, "CControlSetProfil");
    Poke32(expected, 132, 1232);
    Poke32(expected, 136, 0x300);
    Poke<uint64_t>(expected, 144, stamp);
    Poke16(expected, 152, 40000);

    // A stamp of 0 would look the same as a field that was never written.
    REQUIRE(stamp != 0);
    CHECK(Run(601) == 0);
    CHECK(ToBytes(*Entry(2)) == expected);
}

TEST_CASE("a file name that is too long for its field is cut")
{
    // Gives 40 digits for a field of 32 bytes (4 to 35, and 68 to 99), so 31 digits and the
    // terminator remain.
    struct WordyRegistry : refhost::ModuleRegistry {
        const char* FormatModuleName(const char*) override
        {
            return "0123456789012345678901234567890123456789";
        }
    } registry;
    CHECK(Module().InstallModule(&registry, 0) == ModuleResult::Done);
    CHECK(PeekText(&registry.entries["FeatureSet2"], 4) == "0123456789012345678901234567890");
    CHECK(PeekText(&registry.entries["FeatureSet2"], 68) == "0123456789012345678901234567890");
}

TEST_CASE_FIXTURE(RegistryFixture, "installing scans from entry 2, removing from entry 1, each up to a gap")
{
    // With 2 and 3 taken, an install goes to 4; one that meets 1232 on its way adds nothing.
    // Removing entry 2 leaves a gap, as entry 3 is not moved down, and in a later row the missing
    // entry 2 hides the 1232 in entry 3.
    const struct {
        std::string name;
        uint32_t command;
        std::map<int, uint32_t> before;
        uint32_t result;
        std::map<int, uint32_t> after;
    } cases[] = {
        {"install behind others", 601, {{2, 7}, {3, 8}}, 0, {{2, 7}, {3, 8}, {4, 1232}}},
        {"install again", 601, {{2, 7}, {3, 1232}}, 0, {{2, 7}, {3, 1232}}},
        {"install passes over entry 1", 601, {{1, 1232}}, 0, {{1, 1232}, {2, 1232}}},
        {"remove among others", 602, {{1, 7}, {2, 1232}, {3, 8}}, 0, {{1, 7}, {3, 8}}},
        {"remove entry 1", 602, {{1, 1232}}, 0, {}},
        {"remove without being installed", 602, {{1, 7}, {2, 8}}, 11, {{1, 7}, {2, 8}}},
        {"remove stops at a gap", 602, {{1, 7}, {3, 1232}}, 11, {{1, 7}, {3, 1232}}},
        {"not supported", 603, {{1, 1232}}, 10, {{1, 1232}}},
        {"unknown command", 600, {}, 10, {}},
        {"query without a record", 604, {}, 65535, {}},
    };
    for (const auto& row : cases) {
        CAPTURE(row.name);
        SetFeatureIds(row.before);
        CHECK(Run(row.command) == row.result);
        CHECK(FeatureIds() == row.after);
    }
}

TEST_CASE_FIXTURE(RegistryFixture, "an installation that the host refuses, or cannot write, says which")
{
    const DebugOutput debug;
    registry.canInstall = false;
    CHECK(Run(601) == 1);
    CHECK_FALSE(registry.entries.contains("FeatureSet2"));

    registry.canInstall = true;
    registry.writable = false;
    CHECK(Run(601) == 5);
    CHECK(debug.lines ==
          std::vector{"Zd User  : ZoDozezo, InstallModule(): SetModuleRegistryEntry() failed!\n"s});
}

TEST_CASE("without a registry each command gives its failure")
{
    // With a record given, NoRecord below can come only from the null registry.
    ModuleStateInfo info{};
    CHECK(Module().RunQVModuleCmd(ModuleCommand::Install, nullptr, 0) == ModuleResult::Refused);
    CHECK(Module().RunQVModuleCmd(ModuleCommand::Uninstall, nullptr, 0) == ModuleResult::NotInstalled);
    CHECK(Module().RunQVModuleCmd(ModuleCommand::QueryState, nullptr, 0, &info) == ModuleResult::NoRecord);
}

TEST_CASE_FIXTURE(RegistryFixture, "the state query fills its fields and no others")
{
    // Entry 2 holds another id, so the first two rows are found behind it in entry 3. The last
    // row's 1232 sits in entry 1, which the query does not count: it reports 903 and a stored
    // stamp of 0, although that entry has a stamp.
    const struct {
        int entry;
        uint32_t flags;
        bool ansi;
        uint32_t state;
        uint64_t storedStamp;
    } cases[] = {
        {3, 0x100, false, 901, 0x1122334455667788},
        {3, 0xFFFFFEFF, true, 902, 0x1122334455667788},
        {1, 0x300, false, 903, 0},
    };
    for (const auto& row : cases) {
        CAPTURE(row.state);
        registry.ansiPlatform = row.ansi;
        SetFeatureIds({{2, 7}, {row.entry, 1232}});
        Poke32(Entry(row.entry), 136, row.flags);
        Poke<uint64_t>(Entry(row.entry), 144, 0x1122334455667788);

        // The filler shows stray writes: bytes 521 to 527 and 540 to 543, between the fields, must
        // still be 0xEE.
        Bytes record(552, 0xEE);
        Bytes expected = record;
        PokeText(expected, 0, path.wstring());
        Poke8(expected, 520, 1);
        Poke<uint64_t>(expected, 528, stamp);
        Poke32(expected, 536, row.state);
        Poke<uint64_t>(expected, 544, row.storedStamp);

        CHECK(Run(604, record.data()) == 0);
        CHECK(record == expected);
    }
}
