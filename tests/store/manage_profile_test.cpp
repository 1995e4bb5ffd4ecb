// Profile files on disk, written and read through the store and ManageProfile.
#include "store/manage_profile.h"
#include "support/environment.h"
#include "support/profile_file_bytes.h"

namespace {

using qvp::Buffer, qvp::Paper, qvp::Scalar, qvp::Value;

// The fixture is the manager's host and its profile owner at once, so the values that a manager
// sets for a profile land in `written`, where a test can compare them.
struct FileFixture : HostFixture, ProfileOwner {
    FileFixture() { PrinterData().SeedProfiles({FactoryDefault()}); }

    // A later write of the same name replaces the earlier one. A name that was never set reads as
    // empty bytes through the map's index operator.
    bool SetProfileValue(const char* /*profile*/, const char* name, ByteSpan data) override
    {
        written[name] = {data.begin(), data.end()};
        return true;
    }

    // Each call makes a new manager, so a test that needs the open file or the last error must
    // hold on to the one it got.
    ManageProfile Manager() { return {host, *this, INVALID_HANDLE_VALUE}; }

    bool Export(const std::vector<std::string>& names)
    {
        const HeapArray<NameSlot> slots(names.size());
        for (size_t i = 0; i < names.size(); ++i)
            names[i].copy(slots[i], 31);
        return Manager().ExportProfilesToFile(slots, path.c_str());
    }

    // Makes the entry the current one of `file`.
    ProfileEntryHeader Load(ManageProfile& file, const qvp::Entry& entry)
    {
        SaveFile(path, qvp::File({entry}));
        REQUIRE(file.OpenProfile(path.c_str(), 2));
        ProfileEntryHeader header{};
        // copy adds no terminator; the zeroed header supplies it behind the 31 characters at most.
        entry.name.copy(header.strProfileName, 31);
        REQUIRE(file.LoadProfile(header));
        return header;
    }

    // The size is what the caller expects to get and not a limit; 10392 is the whole device mode
    // of the sample printer.
    static Bytes DevModeOf(ManageProfile& file, size_t size = 10392)
    {
        const ByteBuffer mode = file.LoadProfileDevMode(size);
        return {mode.begin(), mode.end()};
    }

    // The records in which an export stores the private blocks whole, each as a buffer record 201
    // that starts with the block's own header. Block 1 is not among them because its settings are
    // stored field by field. The order of the ids matters, since files are compared byte for byte.
    static Bytes BlockRecords(const DeviceMode& mode)
    {
        Bytes records;
        for (const uint32_t id : {10000, 20000, 30000, 40000, 50000, 60000, 60003, 60004}) {
            const PrivateDataBlockHeader* block = refhost::FindBlock(&mode, id);
            records = records + Buffer(201, PeekBytes(block, 0, block->dwSize));
        }
        return records;
    }

    // Members are initialised in the order of their declaration, and `path` is built from
    // `folder`, so `folder` has to come first.
    TempFolder folder;
    std::filesystem::path path = folder / "profiles.qvp";
    std::map<std::string, Bytes> written;
};

}  // namespace

TEST_CASE_FIXTURE(FileFixture, "an export is exactly the bytes of the format")
{
    DeviceMode mode = host.factoryDefault;
    // Each public field changed here comes back in the expected file as a record of its own: the
    // orientation as scalar 6, the quality of -3 as scalar 13 with 0xFFFFFFFD, and the form name
    // at offset 102 as buffer 19.
    mode.dmOrientation = 2;
    mode.dmPrintQuality = -3;
    PokeText(&mode, 102, L"A5"s);
    Poke16(refhost::FindBlock(&mode, 1), 4640, 7);
    // This text differs from the default too, but has no record in the expected file: an export
    // leaves it out.
    PokeText(refhost::FindBlock(&mode, 1), 906, "stays at home"s);
    // A change outside block 1 needs no record of its own, because BlockRecords takes the changed
    // block whole.
    Poke8(refhost::FindBlock(&mode, 20000), 20, 1);
    const std::string longName = "Zd" + std::string(60, 'n');
    PrinterData().SeedProfiles({
        FactoryDefault(),
        {"Plain", 1, {{"Default DevMode", ToBytes(host.factoryDefault)}}},
        {"Draft",
         4,
         {{"ZdB", {1, 2}},
          {"_Setup", {9, 8, 7}},
          {"Default DevMode", ToBytes(mode)},
          {longName, {3}},
          {"ZdLost", {4}},
          {"ZdEmpty", {}}},
         "Fast",
         12,
         0x00FF8040},
    });
    // A value that is gone gets no record, while ZdEmpty, which exists without data, does get one.
    PrinterData().Delete("QVP_0004_ZdLost");
    // The old file is far longer than the new one, so an export that only wrote over its beginning
    // would leave 0xEE bytes at the end and fail the comparison.
    SaveFile(path, Bytes(100000, 0xEE));

    // The entries follow the order of the names asked for, not that of the profile numbers: Draft
    // is number 4 and still comes before Plain, number 1.
    REQUIRE(Export({"Draft", "Plain"}));

    // A host does not tell a value's registry type.
    CHECK(LoadFile(path) ==
          qvp::File({
              {"Draft", Scalar(6, 2) + Scalar(13, 0xFFFFFFFD) + Scalar(213, 7),
               Buffer(19, {'A', 0, '5', 0, 0, 0}) + Buffer(213, {7, 0}) + BlockRecords(mode),
               Value("ZdB", {1, 2}, 0) + Value(longName, {3}, 0) + Value("ZdEmpty", {}, 0),
               Value("_Setup", {9, 8, 7}), "Fast", 12, 0x00FF8040},
              {"Plain", {}, BlockRecords(host.factoryDefault)},
          }));
    // No temporary file may be left beside the finished one.
    CHECK(folder.FileNames() == std::vector{"profiles.qvp"s});
}

TEST_CASE_FIXTURE(FileFixture,
                  "a universal driver's file names the model; only the header falls back on the stored name")
{
    PrinterData().SeedProfiles({FactoryDefault(), {"A", 1}});
    PrinterData().Set("UniversalModelName", qvp::Wide(L"Stored"));
    host.answers.usesModelName = true;
    // The stored name must be found even when the query for its size reports failure.
    host.answers.sizeQuerySucceeds = false;

    REQUIRE(Export({"A"}));
    CHECK(PeekText(LoadFile(path), 16) == "Stored");
    // The first entry starts at 144, right behind the file header, and has its own model field at
    // 572. That one stays empty.
    CHECK(PeekText(LoadFile(path), 144 + 572) == "");

    // The header's model field runs from 16 to 144. Of the 200 characters 127 fit, which leaves
    // the last byte for the terminator.
    host.universalModelName = std::wstring(200, L'm');
    REQUIRE(Export({"A"}));
    CHECK(LoadFile(path) == qvp::File({{"A"}}, std::string(127, 'm')));
}

TEST_CASE_FIXTURE(
    FileFixture,
    "an export takes any number of values with one read each, and copes with a broken device mode")
{
    // The device mode is cut off after 300 bytes. The export still succeeds, with no settings in
    // the entry but with all of its values.
    StoredProfile profile{"Many", 1, {{"Default DevMode", PeekBytes(&host.devMode, 0, 300)}}};
    Bytes values;
    for (uint32_t i = 0; i < 150; ++i) {
        profile.values.emplace_back("Zd" + std::to_string(i), Dword(i));
        values = values + Value("Zd" + std::to_string(i), Dword(i), 0);
    }
    PrinterData().SeedProfiles({FactoryDefault(), profile});
    // Seeding may read as well, so the count starts afresh just before the export.
    host.log = {};

    REQUIRE(Export({"Many"}));
    CHECK(LoadFile(path) == qvp::File({{"Many", {}, {}, values}}));
    // One read for each of the 150 values leaves 15 for everything else. A size query before each
    // read would already need 300.
    CHECK(host.log.reads < 150 + 15);
}

TEST_CASE_FIXTURE(FileFixture, "a failed export says why, and leaves the old file and nothing else")
{
    PrinterData().SeedProfiles({FactoryDefault(), {"A", 1, {{"ZdX", {1}}}}});
    SaveFile(path, {1, 2, 3});
    // Declared outside the subcases, so that the replaced function stays in force until the export
    // has run.
    Substitution fault;
    DWORD expected = 0;

    SUBCASE("the disk is full")
    {
        expected = ERROR_DISK_FULL;
        // The call reports success but writes only half, so the exporter can notice the full disk
        // only by the count of bytes written.
        fault = SUBSTITUTE(WriteFile, [](auto real, HANDLE file, auto data, DWORD size, auto... rest) {
            return real(file, data, size / 2, rest...);
        });
    }
    SUBCASE("the old file is in use")
    {
        expected = ERROR_SHARING_VIOLATION;
        // The move that puts the finished file in place of the old one fails, so the new content
        // must be dropped and the old file kept.
        fault = SUBSTITUTE(MoveFileExW, [](auto...) { return SetLastError(ERROR_SHARING_VIOLATION), FALSE; });
    }
    SUBCASE("a value cannot be read")
    {
        expected = ERROR_CANTREAD;
        fault = SUBSTITUTE(
            GetPrinterDataA,
            [](auto real, HANDLE printer, auto name, auto type, BYTE* data, auto... rest) -> DWORD {
                // Only reads with a buffer fail. The size query passes no buffer and still
                // succeeds, so the export gets as far as reading the value itself.
                return data && name == "QVP_0001_ZdX"s ? RPC_S_CALL_FAILED
                                                       : real(printer, name, type, data, rest...);
            });
    }
    SUBCASE("the profile has left the list since the caller read it")
    {
        expected = ERROR_RETRY;
        // Profile A is replaced by B, so the name that the caller still asks for is no longer in
        // the list.
        PrinterData().SeedProfiles({FactoryDefault(), {"B", 1, {{"ZdX", {1}}}}});
    }
    SUBCASE("there are no defaults to compare the settings with")
    {
        expected = ERROR_CANTREAD;
        PrinterData().SeedProfiles({{"A", 1, {{"Default DevMode", ToBytes(host.factoryDefault)}}}});
        // Both sources of the defaults have to go: the stored copy is deleted here, and the
        // printer's own is cut off by the failing GetPrinterW.
        PrinterData().Delete("QVP_0000_Default DevMode");
        fault = SUBSTITUTE(GetPrinterW, [](auto...) { return FALSE; });
    }
    ManageProfile file = Manager();
    const NameSlot names[] = {"A"};
    const bool exported = file.ExportProfilesToFile(names, path.c_str());
    // The real functions come back before the checks, which use the file system themselves.
    fault.reset();

    CHECK_FALSE(exported);
    CHECK(file.FileError() == expected);
    CHECK(LoadFile(path) == Bytes{1, 2, 3});
    CHECK(folder.FileNames() == std::vector{"profiles.qvp"s});
}

// The dialog's export refuses such a name, above; the store by itself passes over it.
TEST_CASE_FIXTURE(FileFixture,
                  "a store's export of a name that its list lacks adds nothing and does not count")
{
    PrinterData().SeedProfiles(
        {FactoryDefault(), {"A", 1, {{"Default DevMode", ToBytes(host.factoryDefault)}}}});
    ZDPROFQVP store(host);
    store.GetProfileList();
    REQUIRE(store.OpenProfileFile(path.c_str(), ZDPROFQVP::kWriteNewFile));
    const NameSlot names[] = {"Unknown", "A"};
    // The unknown name does not make the call fail, and the count at offset 12 of the header
    // covers only the entry that was written.
    CHECK(store.ExportProfiles(names));
    CHECK(store.CloseProfileFile());
    const Bytes file = LoadFile(path);
    CHECK(Peek16(file, 12) == 1);
    CHECK(PeekText(file, 144) == "A");
}

TEST_CASE_FIXTURE(FileFixture, "appending keeps a file's entries and its header, on both kinds of Windows")
{
    Substitution system;
    SUBCASE("NT") {}
    SUBCASE("not NT")
    {
        system = PretendWindows98();
    }
    PrinterData().SeedProfiles({FactoryDefault(), {"New", 1}});
    ZDPROFQVP store(host);
    store.GetProfileList();
    // No file is open yet, so the export fails and the list returns -1, which sets it apart from a
    // file with no entries.
    CHECK_FALSE(store.ExportProfile("New"));
    CHECK(store.GetFileEntryList() == -1);

    // Seven stray bytes follow the old entry. The appended entry must be found all the same when
    // the file is read back.
    SaveFile(path, qvp::File({{"Old", Scalar(6, 2)}}, "Other") + Bytes(7));
    REQUIRE(store.OpenProfileFile(path.c_str(), 1));
    CHECK(store.ExportProfile("New"));
    REQUIRE(store.CloseProfileFile());

    NameSlot names[3] = {};
    ModelSlot models[3] = {};
    REQUIRE(store.OpenProfileFile(path.c_str(), 2));
    // The result counts all entries, however few slots there are: with one name slot it is still
    // 2, and names[1] stays empty. The model slots are filled separately, for both entries.
    CHECK(store.GetFileEntryList({names, 1}, {}, models) == 2);
    CHECK(std::vector<std::string>{names[0], names[1], models[0], models[1]} ==
          std::vector<std::string>{"Old", "", "Other", "Sample Color Finisher"});
    store.CloseProfileFile();

    // Without a valid header there is nothing to append to, so opening fails.
    SaveFile(path, Bytes(200, 'x'));
    CHECK_FALSE(store.OpenProfileFile(path.c_str(), 1));
}

TEST_CASE_FIXTURE(FileFixture, "a name from another code page is known by the bytes that a list gives back")
{
    // Both conversions ignore the code page that they are given and use 932, as on a Japanese
    // system.
    const Substitution japanese[] = {
        SUBSTITUTE(MultiByteToWideChar, [](auto real, UINT, auto... rest) { return real(932, rest...); }),
        SUBSTITUTE(WideCharToMultiByte, [](auto real, UINT, auto... rest) { return real(932, rest...); }),
    };
    SaveFile(path, qvp::File({{"Caf\xE9", Scalar(6, 2)}, {"\x89\xBA\x8F\x91"}}));
    ManageProfile file = Manager();
    REQUIRE(file.OpenProfile(path.c_str(), 2));

    NameSlot names[2] = {};
    file.GetFileProfileList(names);
    // In code page 932 the byte 0xE9 starts a double-byte character, but nothing follows it. The
    // way to wide characters and back turns it into 0x81 0x45, so the listed name differs from the
    // one in the file. The second name is valid in 932 and comes back unchanged.
    CHECK(names[0] == "Caf\x81\x45"s);
    CHECK(names[1] == "\x89\xBA\x8F\x91"s);
    ProfileEntryHeader header{};
    // The lookup gets the changed name from the list and must still find the entry; its one scalar
    // record makes section 1 eight bytes long.
    file.GetFileProfileHeader(names[0], header);
    CHECK(header.dwSectionSize[0] == 8);
}

TEST_CASE_FIXTURE(FileFixture, "paper size and resolution are brought within what the printer offers")
{
    // Paper 70 is not on offer and becomes 1 (Letter) in US English but 9 (A4) in British English,
    // while 541, a custom paper, is kept. A quality of 2400 falls to 1200, and a negative one,
    // which names a level and not a resolution, passes unchanged. In the last case 200 is all that
    // the printer offers, and 600 still becomes 300.
    const struct {
        uint32_t id;
        int value;
        int expected;
        uint16_t language = 0x0409;
        uint8_t printerLanguage = 0;
        std::optional<uint16_t> everyResolution = {};  // of the printer's resolution items
    } cases[] = {
        {7, 70, 1},
        {7, 70, 9, 0x0809},
        {7, 8, 8},
        {7, 0, 0},
        {7, 540, 1},
        {7, 541, 541},
        {13, 1200, 1200},
        {13, 2400, 1200},
        {13, 150, 150},
        {13, -4, -4},
        {13, 1200, 600, 9, 1},
        {16, 1200, 600, 9, 2},
        {16, 1200, 600, 9, 7},
        {16, 1200, 1200, 9, 3},
        {13, 600, 300, 0x0409, 0, 200},
    };
    // A case may overwrite the list, so each one starts from this copy.
    const refhost::CapabilityList resolutions = host.capabilities[CapabilityKind::Resolution];
    for (const auto& test : cases) {
        INFO(test.id, " = ", test.value);
        host.answers.language = test.language;
        Poke8(&host.config, 193, test.printerLanguage);
        host.capabilities[CapabilityKind::Resolution] = resolutions;
        if (test.everyResolution) {
            for (std::optional<CapabilityItem>& item : host.capabilities[CapabilityKind::Resolution])
                item = refhost::ChoiceItem({.code = *test.everyResolution, .nameId = 0});
        }
        ManageProfile file = Manager();
        Load(file, {"A", Scalar(test.id, test.value)});
        Bytes expected = ToBytes(host.factoryDefault);
        // Scalars from 6 on stand for consecutive 16-bit fields from offset 76: 7 is the paper
        // size at 78, 13 the print quality at 90 and 16 the y resolution at 96.
        Poke<int16_t>(expected, 76 + (test.id - 6) * 2, test.expected);
        CHECK(DevModeOf(file) == expected);
    }
}

TEST_CASE_FIXTURE(
    FileFixture, "an entry's device mode is the whole default with section 1 and then section 2 laid over it")
{
    ManageProfile file = Manager();
    // Both records aim at the same field, with 5 in section 1 and 7 in section 2, so the 7 found
    // below proves which one is laid on last.
    Load(file, {"A", Scalar(213, 5), Buffer(213, {7, 0})});
    Bytes expected = ToBytes(host.factoryDefault);
    // The main block starts right behind the 220 bytes of the public part.
    Poke16(expected, 220 + 4640, 7);

    const Bytes built = DevModeOf(file);
    CHECK(Peek16(built, 220 + 4640) == 7);
    CHECK(built == expected);
    CHECK(DevModeOf(file, 4000) == expected);  // a caller that expects less still gets every block
}

TEST_CASE_FIXTURE(
    FileFixture,
    "the walk through an entry's values ends with its section 3, and keeps each name in its field")
{
    ManageProfile setupOnly = Manager();
    // The entry has no section 3, and `_Setup` in the next section must not be taken for one of
    // its values.
    Load(setupOnly, {"A", {}, {}, {}, Value("_Setup", {1, 2})});
    setupOnly.SeekProfileRegistry("A", 0);
    CHECK_FALSE(setupOnly.IsProfileRegistry());

    // The name fills its field without a terminator; the type and size behind it are read as they stand.
    const std::string endless = "Zd" + std::string(258, 'x');
    ManageProfile file = Manager();
    Load(file, {"B", {}, {}, Value(endless, {1, 2, 3}, 4)});
    file.SeekProfileRegistry("B", 0);
    REQUIRE(file.IsProfileRegistry());
    ProfileValueEntry value{};
    file.LoadProfileRegHeader(value);
    // The length is bounded by the field, so that a name without a terminator would not be read
    // past its end.
    const std::string name(value.strName, strnlen(value.strName, 260));
    // Of the 260 characters 259 are kept, and the last place goes to the terminator.
    CHECK(name.size() == 259);
    CHECK(name == endless.substr(0, 259));
    CHECK(value.dwType == 4);
    CHECK(value.dwSize == 3);
    Bytes data(3);
    file.LoadProfileRegBody(data);
    CHECK(data == Bytes{1, 2, 3});
    CHECK_FALSE(file.IsProfileRegistry());
}

TEST_CASE_FIXTURE(FileFixture, "an entry's device mode is built after the block finder is named")
{
    ManageProfile file = Manager();
    Load(file, {"A", Scalar(7, 9)});
    // Listening starts only after the entry is loaded, so the lines come from building the device
    // mode alone.
    const DebugOutput debug;
    (void)DevModeOf(file);
    const auto at = [&](const char* line) {
        return std::ranges::find(debug.lines, "Zd User  : " + std::string(line)) - debug.lines.begin();
    };
    CHECK(at("ApiControlSetProfil::GetPlugInAddr\n") == at("ManageProfile::CopyProfileToDevModeW\n") + 1);
    // A missing line gets the position behind the last one, which could pass the check above if
    // the other line were last. This check rules that out.
    CHECK(at("ApiControlSetProfil::GetPlugInAddr\n") < std::ssize(debug.lines));
}

TEST_CASE_FIXTURE(FileFixture,
                  "the paper merge takes the printer's list from where it lives, in the language's records")
{
    // The profile's own papers count from 541, so paper size 542 means the second one, Card. Only
    // that paper is merged, and Other is left out. By name it goes between B and Zeta, third in
    // the printer's list, so the paper size becomes 543.
    Bytes brought = Paper("Other", 5, 5) + Paper("Card", 1, 2);
    Bytes printers = Paper("A", 3, 3) + Paper("B", 3, 3) + Paper("Zeta", 4, 4);
    Bytes merged = Paper("A", 3, 3) + Paper("B", 3, 3) + Paper("Card", 1, 2) + Paper("Zeta", 4, 4);
    uint32_t count = 3;
    uint32_t paperSize = 542;
    bool perUser = false;

    SUBCASE("printer data") {}
    SUBCASE("per-user store")
    {
        perUser = host.answers.hasUserStore = true;
        Poke8(Main(), 4634, 1);
    }
    SUBCASE("Vietnamese")
    {
        // In Vietnamese the records hold wide names, in the profile's list as well as in the
        // printer's.
        host.answers.language = 0x042A;
        brought = Paper(L"Other", 5, 5) + Paper(L"Card", 1, 2);
        printers = Paper(L"A", 3, 3) + Paper(L"B", 3, 3) + Paper(L"Zeta", 4, 4);
        merged = Paper(L"A", 3, 3) + Paper(L"B", 3, 3) + Paper(L"Card", 1, 2) + Paper(L"Zeta", 4, 4);
    }
    SUBCASE("a count beyond the data")
    {
        // The count is limited to the records that are really there, so the merge gives the same
        // result as with a count of 3.
        count = 0xFFFFFFFF;
    }
    SUBCASE("data beyond the count")
    {
        // Records behind the count do not belong to the list, so Gone must not turn up in the
        // merged one.
        printers = printers + Paper("Gone", 1, 1);
    }
    SUBCASE("no papers on the printer")
    {
        count = 0, merged = {};
    }
    SUBCASE("a count without data")
    {
        printers = merged = {};
    }
    SUBCASE("a paper beyond the profile's list")
    {
        // 543 would be the third paper of a profile that brings only two, so nothing is merged and
        // the size stays as it is.
        paperSize = 543, merged = {};
    }
    SUBCASE("no custom paper")
    {
        paperSize = 9, merged = {};
    }

    const StoredValues store = perUser ? UserValues() : PrinterData();
    store.SetDword("ZdCPSCount", count);
    store.Set("ZdCPSData", printers);
    ManageProfile file = Manager();
    // Load runs as an argument, so the entry is current before the merge begins. The file sets the
    // paper size twice, and the later record counts.
    file.VerifyProfileCPSData(brought, Load(file, {"A", Scalar(7, 541) + Scalar(7, paperSize)}));

    CHECK(Peek16(DevModeOf(file), 78) == (merged.empty() ? paperSize : 543));
    CHECK(written["ZdCPSData"] == merged);
    CHECK(written["ZdCPSCount"] == (merged.empty() ? Bytes() : Dword(4)));
}

TEST_CASE_FIXTURE(
    FileFixture,
    "the store's own import adds profiles or overwrites the factory default, as warily as the dialog")
{
    using Mode = ZDPROFQVP::ImportMode;
    // Only ZdX arrives. IDTPassword and Other are not taken over, and Zdx is the same name in
    // other letter case, so the earlier value stands.
    const Bytes brought =
        Value("ZdX", {1}, 4) + Value("IDTPassword", {2}) + Value("Other", {3}) + Value("Zdx", {4});
    const Bytes file = qvp::File({{"A", Scalar(11, 5), {}, brought, {}, "Note", 3}});
    const NameSlot names[] = {"A"};
    DeviceMode mode = host.factoryDefault;
    mode.dmCopies = 5;
    const decltype(StoredProfile::values) values{{"Default DevMode", ToBytes(mode)}, {"ZdX", {1}}};
    ZDPROFQVP store(host);

    const auto before = PrinterData().Snapshot();
    // One byte short, the file must be refused before anything is stored, which the two snapshots
    // prove.
    SaveFile(path, PeekBytes(file, 0, file.size() - 1));
    CHECK_FALSE(store.ImportProfiles(path.c_str(), names, Mode::AsNewProfile));
    CHECK(PrinterData().Snapshot() == before);

    SaveFile(path, file);
    CHECK(store.ImportProfiles(path.c_str(), names, Mode::AsNewProfile));
    // The name exists by now, so a second import as a new profile is refused and number 2 stays
    // unused.
    CHECK_FALSE(store.ImportProfiles(path.c_str(), names, Mode::AsNewProfile));
    CHECK(PrinterData().Names("QVP_0002").empty());
    CHECK(store.ImportProfiles(path.c_str(), names, Mode::AsFactoryDefault));

    const std::vector<StoredProfile> profiles = PrinterData().Profiles();
    REQUIRE(profiles.size() == 2);
    CHECK(ProfileRecordBytes(profiles[1]) == ProfileRecordBytes({"A", 1, {}, "Note", 3}));
    CHECK(profiles[0].values == values);
    CHECK(profiles[1].values == values);
}

TEST_CASE_FIXTURE(FileFixture, "the store's own import takes a profile numbered 25, and none numbered 26")
{
    using Mode = ZDPROFQVP::ImportMode;
    const NameSlot names[] = {"A"};
    SaveFile(path, qvp::File({{"A", {}, {}, Value("ZdX", {1})}}));
    // With 24 numbers taken, 25 is still free and may be used. With 25 taken the next would be 26,
    // and both kinds of import are refused without changing the store.
    for (const uint32_t taken : {24, 25}) {
        INFO("numbers 1 to ", taken, " taken");
        std::vector<StoredProfile> profiles{FactoryDefault()};
        for (uint32_t number = 1; number <= taken; ++number)
            profiles.push_back({"P" + std::to_string(number), number});
        PrinterData().SeedProfiles(profiles);
        const auto before = PrinterData().Snapshot();

        ZDPROFQVP store(host);
        const bool fits = taken == 24;
        CHECK(store.ImportProfiles(path.c_str(), names, Mode::AsFactoryDefault) == fits);
        CHECK(store.ImportProfiles(path.c_str(), names, Mode::AsNewProfile) == fits);
        if (fits)
            CHECK(PrinterData().Names("QVP_0025").size() == 3);
        else
            CHECK(PrinterData().Snapshot() == before);
    }
}

TEST_CASE_FIXTURE(FileFixture, "a folder's profile files are counted, and named as far as there are slots")
{
    for (const char* name : {"a.qvp", "b.QVP", "c.txt"})
        SaveFile(folder / name, {});
    // One slot for two matching files: the count still covers both, letter case in the extension
    // does not matter, and c.txt is left out. Which file fills the slot depends on the order in
    // which the system lists them.
    AnsiText names[1];
    CHECK(ZDPROFQVP::ListProfileFiles(folder.Path().string().c_str(), names) == 2);
    CHECK((names[0].text == "a.qvp"s || names[0].text == "b.QVP"s));
}

TEST_CASE_FIXTURE(FileFixture, "a full dump holds every field and the device name, and reads back")
{
    host.devMode.dmCopies = 3;
    Poke16(Main(), 940, 4);
    ByteBuffer section1;
    ByteBuffer section2;
    REQUIRE(ManageProfile::DumpDevMode(&host.devMode, section1, section2));
    const qvp::Entry dump{"A", {section1.begin(), section1.end()}, {section2.begin(), section2.end()}};

    // The device name has to be the first record of section 2.
    const Bytes device = Buffer(24, qvp::Wide(host.devMode.dmDeviceName));
    CHECK(PeekBytes(dump.buffers, 0, device.size()) == device);
    // A dump has all 55 scalars at eight bytes each, and not just those that differ from the
    // defaults.
    CHECK(dump.scalars.size() == 55 * 8);
    ManageProfile file = Manager();
    Load(file, dump);
    // The dump is laid over the factory default, so the result can equal the changed device mode
    // only if no differing field was left out.
    CHECK(DevModeOf(file) == ToBytes(host.devMode));
}
