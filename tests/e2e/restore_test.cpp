// The two restore exports, and the host's summary line, through the built DLL.
#include "support/environment.h"

namespace {

using Values = std::vector<std::pair<std::string, Bytes>>;

// A host with its printer, a device mode saved on the colour finisher, and short calls for the two
// exports. Tests change the live settings through Main() and the stored ones through saved and
// savedMain, then restore and compare the two.
struct RestoreFixture : HostFixture {
    explicit RestoreFixture(const refhost::PrinterModel& model = ColorFinisher()) : HostFixture(model) {}

    // Stores "Draft" as a host would, through the module's own objects.
    void StoreProfile(const Values& values)
    {
        // The list is loaded before the profile is added and saved before any value is written, so
        // "Draft" is already in the stored list when the second object is asked for it by name.
        const auto link = Module().Create<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
        link->Init(Main(), &host.devMode, &host, &host, 1252);
        link->LoadProfileList();
        const ProfileListRecord record{"Draft", "", 0, 0, 1};
        link->AddProfile(&record, false);
        REQUIRE(link->SaveProfileList());

        const auto store = Module().Create<CApiZDPROFQVP>("ZDPROFQVP");
        store->Init(nullptr, host.printerName.c_str(), INVALID_HANDLE_VALUE, &host);
        for (const auto& [name, data] : values)
            REQUIRE(store->WriteProfileValue("Draft", -1, name.c_str(), data.data(), data.size(),
                                             REG_BINARY) == 0);
    }

    // The export returns 0 even for a profile that does not exist, so a test learns what happened
    // only from the stores and the host's log.
    void RestoreValues(const char* name = "Draft")
    {
        CHECK(Module().RestoreProfilePrinterReg(&host, HKEY_LOCAL_MACHINE, name) == 0);
    }

    void RestoreDevMode(const char* name = "Draft")
    {
        CHECK(Module().RestoreDevModeFromProfile(&host, HKEY_LOCAL_MACHINE, name) == 0);
    }

    // Puts the bytes straight into the printer's data, past the module's own writers, so that cut
    // or inconsistent device modes can be stored too.
    void RestoreDevMode(const Bytes& devMode)
    {
        PrinterData().SeedProfiles({FactoryDefault(), {"Draft", 1, {{"Default DevMode", devMode}}}});
        RestoreDevMode();
    }

    // Saved on the colour finisher.
    DeviceMode saved = refhost::DefaultDeviceMode(ColorFinisher(), L"Elsewhere");
    // Points into saved, so it must be declared after it, and a write through it changes what
    // ToBytes(saved) gives.
    PrivateDataBlockHeader* savedMain = refhost::FindBlock(&saved, 1);
};

// The name fills its whole field without a terminator, so a reader has to stop at the field's
// size. A unit of 1 means millimetres and 0 hundredths of an inch; a record takes 48 bytes, or 80
// with a 64-byte name.
Bytes CustomPaper(uint32_t first, uint32_t second, uint32_t unit, size_t nameSize = 32)
{
    return Bytes(nameSize, 'n') + Dword(first) + Dword(second) + Dword(unit) + Dword(0);
}

// Fills each record with a single byte value, so the order of the records can be read from the
// result.
Bytes Records(size_t size, std::initializer_list<uint8_t> fills)
{
    Bytes records;
    for (const uint8_t fill : fills)
        records = records + Bytes(size, fill);
    return records;
}

}  // namespace

TEST_CASE("a profile comes right on the model that saved it, and on another")
{
    for (const bool same : {true, false}) {
        CAPTURE(same);
        RestoreFixture f(same ? ColorFinisher() : PlainMono());
        f.saved.dmCopies = 5;
        f.saved.dmDefaultSource = DMBIN_LOWER;
        // Saved as 1000 plus the paper's code, this comes back as a position in the receiving
        // model's own paper list, hence 2 on one model and 3 on the other.
        Poke16(f.savedMain, 376, 1000 + DMPAPER_A5);
        Poke16(f.savedMain, 404, 1020);
        // Sets bits 20 and 21; the mono model keeps only bit 20, which is 0x100000.
        Poke32(f.savedMain, 16, 3 << 20);
        // Byte 100 lies within both sizes of this block, 2048 and 1024, so it must survive the
        // conversion to the shorter one.
        Poke8(refhost::FindBlock(&f.saved, 60004), 100, 0xAB);
        const std::string longName = "Zd" + std::string(40, 'L');
        f.StoreProfile({{"Default DevMode", ToBytes(f.saved)}, {"_Setup", {1}}, {longName, {2, 3}}});

        f.RestoreValues();
        CHECK(f.PrinterData().Get("_Setup") == Bytes{1});
        CHECK(f.PrinterData().Get(longName) == Bytes{2, 3});
        CHECK(f.PrinterData().TypeOf(longName) == REG_BINARY);
        // The device mode is stored among the profile's values, but this export must leave it out;
        // the other one hands it to the host.
        CHECK_FALSE(f.PrinterData().Has("Default DevMode"));

        f.RestoreDevMode();
        CHECK(f.host.devMode.dmCopies == 5);
        CHECK(f.host.devMode.dmDefaultSource == (same ? DMBIN_LOWER : DMBIN_UPPER));
        CHECK(Peek16(f.Main(), 376) == (same ? 2 : 3));
        CHECK(Peek16(f.Main(), 404) == (same ? 3 : 1));
        CHECK(Peek32(f.Main(), 16) == (same ? 0x300000 : 0x100000));
        CHECK(f.Block(60004)->dwSize == (same ? 2048 : 1024));
        CHECK(Peek8(f.Block(60004), 100) == 0xAB);
        // The host is asked to convert blocks only when the profile comes from another model.
        CHECK(f.host.log.convertedProfileBlocks.size() == (same ? 0 : 2));
        CHECK((f.host.log.devModesSet == 1 && f.host.log.refreshes == 1));
    }
}

TEST_CASE("each value goes back to the store that the route table names")
{
    enum Place { Printer, User, Skipped };
    struct Route {
        bool flagged, userStore, network;
        Place color, other;
    };
    // Without a user store everything goes to the printer, and with one but no flag everything
    // goes to the user. With both, colour values go to the user, while the others are skipped on a
    // local printer and go to the printer on a network one.
    const Route routes[] = {
        {false, true, false, User, User},        {false, true, true, User, User},
        {false, false, false, Printer, Printer}, {true, true, false, User, Skipped},
        {true, true, true, User, Printer},       {true, false, false, Printer, Printer},
    };
    for (const Route& route : routes) {
        CAPTURE(&route - routes);
        RestoreFixture f;
        // Declared after the fixture that it is built on, so it is destroyed first.
        std::optional<NetworkPrinter> connection;
        if (route.network)
            connection.emplace(f);
        f.host.answers.hasUserStore = route.userStore;
        // The flag decides the source as well as the target: only with the flag and a user store
        // are the profiles seeded among the user's values.
        Poke8(f.Main(), 4635, route.flagged);
        (route.flagged && route.userStore ? f.UserValues() : f.PrinterData())
            .SeedProfiles(
                {{"Draft", 1, {{"ZdColorListCheck", {1}}, {"QVColorData2", {2}}, {"ZdFontSub", {3}}}}});

        f.RestoreValues();
        for (const auto& [name, place] : {std::pair("ZdColorListCheck", route.color),
                                          {"QVColorData2", route.color},
                                          {"ZdFontSub", route.other}}) {
            // Both stores are checked for each name, so Skipped means that the value is in
            // neither.
            CHECK(f.PrinterData().Has(name) == (place == Printer));
            CHECK(f.UserValues().Has(name) == (place == User));
        }
    }
}

TEST_CASE("counts and watermark lists are adapted on their way back, when they are long enough")
{
    struct Case {
        const char* name;
        uint16_t version;
        Bytes stored, restored;
    };
    // At version 304 the first four watermark records are reversed and a fifth stays in place;
    // three records are too few, and at 305 nothing moves. The security list needs six. A count of
    // 0xFFFFFFFF becomes 0, but three bytes are no full dword and pass unchanged.
    const Case cases[] = {
        {"ZdCPSCount", 346, Dword(0xFFFFFFFF), Dword(0)},
        {"ZdCPSCount", 346, {0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}},
        {"ZdWMarkData", 304, Records(948, {1, 2, 3, 4, 5}), Records(948, {4, 3, 2, 1, 5})},
        {"ZdWMarkData", 305, Records(948, {1, 2, 3, 4}), Records(948, {1, 2, 3, 4})},
        {"ZdWMarkData", 304, Records(948, {1, 2, 3}), Records(948, {1, 2, 3})},
        {"ZdSecurityPkgSWMData", 304, Records(1532, {1, 2, 3, 4, 5, 6}), Records(1532, {6, 5, 4, 3, 2, 1})},
    };
    RestoreFixture f;
    for (const Case& row : cases) {
        Poke16(f.Main(), 8, row.version);
        f.PrinterData().SeedProfiles({{"Draft", 1, {{row.name, row.stored}}}});
        f.RestoreValues();
        CHECK(f.PrinterData().Get(row.name) == row.restored);
    }
}

TEST_CASE_FIXTURE(RestoreFixture, "a value that is lost or refused does not hold up the others")
{
    PrinterData().SeedProfiles({{"Draft", 1, {{"ZdLost", {1}}, {"ZdRefused", {2}}, {"ZdGrown", {3}}}}});
    // The first use of a printer stores its factory default, so that is done before a write is
    // refused and the debug output is caught.
    RestoreValues("Unknown");
    // The profile still lists ZdLost, but its data is gone, so the printer's own value, 9, must
    // stay. ZdGrown now has more bytes than when it was listed, and all three must arrive.
    PrinterData().Delete("QVP_0001_ZdLost");
    PrinterData().Set("QVP_0001_ZdGrown", {3, 4, 5});
    PrinterData().Set("ZdLost", {9});
    const DebugOutput debug;

    host.RefuseWrite(1);
    RestoreValues();
    CHECK(PrinterData().Names("Zd") == std::vector{"ZdGrown"s, "ZdLost"s});
    CHECK(PrinterData().Get("ZdLost") == Bytes{9});
    CHECK(PrinterData().Get("ZdGrown") == Bytes{3, 4, 5});
    CHECK(debug.Contains("SetPrinterData Error 1\n"));
}

TEST_CASE_FIXTURE(RestoreFixture, "a user who may not administer the printer changes none of its values")
{
    PrinterData().SeedProfiles({{"Draft", 1, {{"ZdFontSub", {1}}}}});
    // Fails each open that passes defaults, where a caller asks for access rights, and lets plain
    // opens through, so reading still works.
    const auto rights = SUBSTITUTE(
        OpenPrinterW, [](auto real, wchar_t* name, HANDLE* handle, PRINTER_DEFAULTSW* defaults) -> BOOL {
            return !defaults && real(name, handle, defaults);
        });
    RestoreValues();
    CHECK_FALSE(PrinterData().Has("ZdFontSub"));
}

TEST_CASE_FIXTURE(RestoreFixture, "a restore reads and writes each value once")
{
    const auto tripsFor = [&](int count) {
        Values values;
        for (int i = 0; i < count; ++i)
            values.emplace_back("Zd" + std::to_string(i), Bytes(100 + i));
        PrinterData().SeedProfiles({FactoryDefault(), {"Draft", 1, values}});
        // Cleared after the seeding, so that only the restore's own reads and writes are counted.
        host.log = {};
        RestoreValues();
        return host.log.reads + std::ssize(host.log.writes);
    };
    tripsFor(0);  // the first use sets the stores up
    // Subtracting the run with one value removes the fixed cost, leaving 42 more values at one
    // read and one write each.
    CHECK(tripsFor(43) - tripsFor(1) == 2 * 42);
}

TEST_CASE_FIXTURE(RestoreFixture, "the first use of a printer makes its factory default")
{
    // The name matches no profile, so whatever is stored afterwards comes from the set-up alone.
    RestoreValues("Unknown");
    const auto profiles = PrinterData().Profiles();
    REQUIRE(profiles.size() == 1);
    CHECK((profiles[0].name == "Factory Default" && profiles[0].number == 0));
    CHECK(profiles[0].comment == refhost::Narrow(host.String(1941)));
    CHECK(profiles[0].values == FactoryDefault().values);
    CHECK(UserValues().Get("QvProfileCount").empty());
}

TEST_CASE_FIXTURE(RestoreFixture,
                  "the device's own bytes survive, and 600 dpi is flagged when the host wants that")
{
    Poke8(Main(), 901, 1);
    PokeBytes(Main(), 955, Bytes(42, 7));
    RestoreDevMode(ToBytes(saved));
    CHECK(Peek8(Main(), 901) == 1);
    // Of the 42 bytes set to 7, only 956 to 995 are the device's own; the first and the last are
    // replaced by the profile's zeros.
    CHECK(PeekBytes(Main(), 955, 42) == Bytes{0} + Bytes(40, 7) + Bytes{0});
    CHECK(Peek32(Main(), 540) == 0);

    host.answers.wantsResolutionFlag = true;
    // The flag becomes 1 only for 600 dpi with nothing stored: a stored 2 is kept, and 300 dpi
    // stays at 0.
    for (const auto& [dpi, stored, flag] : {std::tuple(600, 0, 1), {600, 2, 2}, {300, 0, 0}}) {
        Poke32(savedMain, 532, dpi);
        Poke32(savedMain, 540, stored);
        RestoreDevMode(ToBytes(saved));
        CHECK(Peek32(Main(), 540) == flag);
    }
}

TEST_CASE_FIXTURE(RestoreFixture, "on the ANSI platform the device mode takes this printer's name")
{
    host.answers.platform = 3;
    RestoreDevMode(ToBytes(saved));
    CHECK(host.devMode.dmDeviceName == printer.Name());
}

TEST_CASE_FIXTURE(RestoreFixture, "a device mode that is missing or not all there never reaches the host")
{
    // Gets the factory default written before the log is cleared, since the test ends by demanding
    // that nothing was written.
    RestoreValues("Unknown");
    host.log = {};
    // A whole device mode has 220 + 10172 = 10392 bytes. These sizes are one byte short, the
    // public part alone, a cut through the middle of dmDriverExtra at offset 70, and a single
    // byte.
    for (const size_t size : {10391, 220, 71, 1})
        RestoreDevMode(PeekBytes(&saved, 0, size));
    saved.dmSize = 8;
    RestoreDevMode(ToBytes(saved));
    PrinterData().SeedProfiles({FactoryDefault(), {"Draft", 1, {{"ZdFontSub", {1}}}}});
    RestoreDevMode();
    CHECK(host.log.devModesSet == 0);
    CHECK(host.log.writes.empty());
}

TEST_CASE_FIXTURE(RestoreFixture, "a restore names the block finder at each look-up")
{
    const DebugOutput debug;
    RestoreDevMode(ToBytes(saved));
    // The count is exact, so a change that adds or saves a look-up during a restore must change it
    // too.
    CHECK(std::ranges::count_if(debug.lines, [](const std::string& line) {
              return line.find("ApiControlSetProfil::GetPlugInAddr\n") != line.npos;
          }) == 18);
}

TEST_CASE_FIXTURE(RestoreFixture, "a main block that is too short for its fields spoils no other block")
{
    // The main block shrinks from 5120 to 400 bytes and the other blocks move up behind it. The
    // zeros at the end keep the private part at 400 + 5052 + 4720 = 10172 bytes, so its total size
    // still agrees.
    Bytes mode = PeekBytes(&saved, 0, 220 + 400) + PeekBytes(&saved, 220 + 5120, 5052) + Bytes(4720);
    Poke32(mode, 220 + 12, 400);
    // Offset 901 lies beyond the stored block's 400 bytes, so carrying this byte over without
    // regard to the size would land in a block behind it.
    Poke8(Main(), 901, 1);

    RestoreDevMode(mode);
    CHECK(host.log.devModesSet == 1);
    CHECK(PeekBytes(&host.devMode, 5340, 5052) == PeekBytes(&saved, 5340, 5052));
}

TEST_CASE_FIXTURE(RestoreFixture, "an older driver's shorter device mode reaches the host with every block")
{
    saved.dmCopies = 5;
    Poke16(savedMain, 436, 5);
    // Keeps only the first 2048 bytes of the main block and none of the others; the two sizes are
    // then set to match. Offset 436 is still inside, so its value must come through.
    Bytes older = PeekBytes(&saved, 0, 220 + 2048);
    Poke16(older, 70, 2048);
    Poke32(older, 220 + 12, 2048);

    RestoreDevMode(older);
    REQUIRE(host.devMode.dmDriverExtra == 10172);
    CHECK((host.devMode.dmCopies == 5 && Peek16(Main(), 436) == 5));
    CHECK(Block(60004));
}

TEST_CASE(
    "only the factory default is stored again when it gains a block, with or without the host's default")
{
    for (const bool hostHasDefault : {true, false}) {
        CAPTURE(hostHasDefault);
        RestoreFixture f;
        // Changing the id hides the block without moving any bytes, so a search for 50000 fails
        // and the restore has to add it.
        refhost::FindBlock(&f.saved, 50000)->wId = 55555;
        if (!hostHasDefault)
            refhost::FindBlock(&f.host.factoryDefault, 50000)->wId = 55555;
        const Values values = {{"Default DevMode", ToBytes(f.saved)}};
        f.RestoreValues("Unknown");
        f.PrinterData().SeedProfiles({{"Factory Default", 0, values}, {"Draft", 5, values}});

        f.RestoreDevMode("Draft");
        // Restoring "Draft" must leave both stored copies as they were. Its number, 5, appears as
        // 0005 in the value's name.
        CHECK(f.PrinterData().Get("QVP_0000_Default DevMode") == ToBytes(f.saved));
        CHECK(f.PrinterData().Get("QVP_0005_Default DevMode") == ToBytes(f.saved));
        f.RestoreDevMode("Factory Default");
        CHECK(f.PrinterData().Get("QVP_0000_Default DevMode") == ToBytes(f.host.devMode));
        CHECK(f.Block(50000));
    }
}

TEST_CASE("a custom print size stays only when the printer has it and can feed it")
{
    // The mono printer has 5 papers and feeds 90 to 216 mm by 140 to 356 mm, or 3.5 to 8.5 by 5.5 to 14
    // inches. Of the stored custom sizes, 2000 names the first, 1 by 1 mm, and 2001 the second.
    struct Case {
        Bytes second;
        uint16_t printSize, language, selector;
        int paper, paperIndex;
    };
    // A5 is a paper that the printer has, so a custom size that is accepted leaves it alone, along
    // with the 77 at offset 372. A rejected one replaces both.
    constexpr int kStays = DMPAPER_A5;
    // The first rows sit exactly on the limits, and later ones miss by one: 217 mm, 851 hundredths
    // of an inch, 139 mm, 89 mm. The replacement depends on the selector and, for selector 0, on
    // the language: Letter for 0x0409, A4 for 0x0809 and 0x042A.
    const Case cases[] = {
        {CustomPaper(216, 140, 1), 2001, 0x0409, 0, kStays, 77},
        {CustomPaper(90, 140, 1), 2001, 0x0409, 0, kStays, 77},
        {CustomPaper(850, 1400, 0), 2001, 0x0409, 0, kStays, 77},
        {CustomPaper(216, 140, 1, 64), 2001, 0x042A, 0, kStays, 77},
        {CustomPaper(217, 140, 1, 64), 2001, 0x042A, 0, DMPAPER_A4, 2},
        {CustomPaper(851, 1400, 0), 2001, 0x0409, 0, DMPAPER_LETTER, 0},
        {CustomPaper(216, 139, 1), 2001, 0x0809, 0, DMPAPER_A4, 2},
        {CustomPaper(89, 356, 1), 2001, 0x0409, 1, DMPAPER_ENV_DL, 4},
        {CustomPaper(216, 140, 1), 2000, 0x0409, 0, DMPAPER_LETTER, 0},
        {{}, 2001, 0x0409, 2, -1, 0},
    };
    for (const Case& row : cases) {
        CAPTURE(&row - cases);
        RestoreFixture f(PlainMono());
        const bool perUser = row.language == 0x042A;
        const StoredValues store = perUser ? f.UserValues() : f.PrinterData();
        // The count claims three records, but there are at most two. In the last row there is only
        // one, so 2001 is within the count and yet beyond the data.
        store.SetDword("ZdCPSCount", 3);
        store.Set("ZdCPSData", CustomPaper(1, 1, 1, perUser ? 64 : 32) + row.second);
        f.host.answers.hasUserStore = true;
        f.host.answers.language = row.language;
        f.saved.dmPaperSize = DMPAPER_A5;
        Poke8(f.savedMain, 4634, perUser);
        Poke16(f.savedMain, 372, 77);
        Poke16(f.savedMain, 376, row.printSize);
        Poke16(f.savedMain, 400, row.selector);

        f.RestoreDevMode(ToBytes(f.saved));
        CHECK(f.host.devMode.dmPaperSize == row.paper);
        CHECK(Peek16(f.Main(), 372) == row.paperIndex);
        // A custom size is numbered behind the printer's 5 papers, so 2001, the second one,
        // becomes 5 + 1 = 6.
        CHECK(Peek16(f.Main(), 376) == (row.paper == kStays ? 6 : 0));
    }
}

TEST_CASE_FIXTURE(RestoreFixture, "the selected watermark's text is measured afresh")
{
    PrivateDataBlockHeader* block = refhost::FindBlock(&saved, 20000);
    // Recognizable old numbers, so that an extent left alone differs from one that was measured or
    // cleared.
    Poke32(savedMain, 944, 11);
    Poke32(savedMain, 948, 22);
    const auto extentOf = [&](uint32_t kind, uint32_t selection, const std::wstring& name = L"") {
        Poke32(block, 16, kind);
        Poke32(block, 152, selection);
        PokeText(block, 24, name);
        RestoreDevMode(ToBytes(saved));
        return std::pair(Peek32(Main(), 944), Peek32(Main(), 948));
    };
    const std::pair<uint32_t, uint32_t> none(0, 0);

    // A stored predefined watermark goes by its string id, one of the user's own by its text.
    Bytes record(948);
    PokeText(record, 0, L"Mine");
    PokeText(record, 80, L"II");
    Poke32(record, 160, 1911);
    Poke32(record, 288, 150);
    PrinterData().SetDword("ZdWMarkCount", 1);
    PrinterData().Set("ZdWMarkData", record);
    host.strings[1911] = L"IIIIII";

    // Selection 4 finds the record by its name and measures "II". Selection 0 finds the same
    // record by its string id and measures the host's six letters, which is three times as wide at
    // the same height.
    const auto [width, height] = extentOf(1, 4, L"Mine");
    CHECK((width > 0 && height >= 2000));
    CHECK(extentOf(1, 0) == std::pair(3 * width, height));
    CHECK(extentOf(1, 4, L"Gone") == none);
    CHECK(extentOf(1, 2) == none);
    CHECK(extentOf(0, 0) == none);
    host.strings[1911] = L"";
    CHECK(extentOf(1, 0) == none);

    // A text that cannot be measured keeps the extent that the profile brought.
    const auto unmeasured = SUBSTITUTE(GetTextExtentPoint32W, [](auto...) { return FALSE; });
    CHECK(extentOf(1, 4, L"Mine") == std::pair<uint32_t, uint32_t>(11, 22));
}

TEST_CASE_FIXTURE(RestoreFixture, "the host's summary names the current profile while the stored list has it")
{
    const auto pages = Module().Create<CApiCtrlSetCollection>("CControlSetProfil");
    // Both managers must be set before there is a chain, so having only the first still gives
    // null.
    CHECK_FALSE(pages->GetFeatureChain());
    pages->SetDataManager(&host);
    CHECK_FALSE(pages->GetFeatureChain());
    pages->SetUIManager(&host);
    host.strings[562] = L"&None";
    // The host links the node to a node of its own, which the next call must leave to the host.
    const auto hostsOwn = std::make_unique<TreeListNode>();
    bool hostsOwnFreed = false;
    // Holds back a free of the host's node, which hostsOwn still owns, so that a mistake shows in
    // the flag and not as a double free.
    const auto watch = SUBSTITUTE(free, [&](auto real, void* memory) {
        if (memory == hostsOwn.get())
            hostsOwnFreed = true;
        else
            real(memory);
    });
    const auto valueFor = [&](const std::string& current) {
        PokeText(Main(), 906, current);
        TreeListNode* node = pages->GetFeatureChain();
        REQUIRE(node);
        CHECK(node->pszText == host.String(11));
        CHECK(node->pNext == nullptr);
        node->pNext = hostsOwn.get();
        // The call also writes the name it shows back into the main block, so an unknown "Draft"
        // is replaced there by "None".
        CHECK(PeekText(Main(), 906) == refhost::Narrow(node->pszText2));
        return std::wstring(node->pszText2);
    };

    PrinterData().SeedProfiles({FactoryDefault()});
    CHECK(valueFor("Factory Default") == L"Factory Default");
    CHECK(valueFor("") == L"None");
    CHECK(valueFor("Draft") == L"None");
    StoreProfile({});
    CHECK(valueFor("Draft") == L"Draft");

    // With this bit off, even a name that the list has gives way to the text for none. In these
    // languages the bracketed "(&N)" is dropped whole, while the other ampersand stays.
    PokeBit(&host.config, 4448, 0);
    host.strings[562] = L"A&B(&N)";
    for (const uint16_t bracketing : {0x041E, 0x0401}) {
        INFO("language ", bracketing);
        host.answers.language = bracketing;
        CHECK(valueFor("Factory Default") == L"A&B");
    }

    // With the user store in use, the name is shown as it stands, although the list does not have
    // it.
    host.answers.hasUserStore = host.answers.userStoreOption = true;
    CHECK(valueFor("Someone else's") == L"Someone else's");
    host.answers.hasOptions = false;
    CHECK_FALSE(pages->GetFeatureChain());
    CHECK_FALSE(hostsOwnFreed);
}
