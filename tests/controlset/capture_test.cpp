// Saving the current settings as a profile.
#include "commands_support.h"
#include "support/profile_file_bytes.h"

using namespace command_tests;

namespace {

Names ValueNames(const StoredProfile& profile)
{
    Names names;
    for (const auto& [name, data] : profile.values)
        names.push_back(name);
    return names;
}

Names Sorted(Names names)
{
    std::ranges::sort(names);
    return names;
}

Place StoredMain(const StoredProfile& profile)
{
    return refhost::FindBlock(reinterpret_cast<const DEVMODEW*>(profile.values.at(0).second.data()), 1);
}

// Stands in for the capture's view of a printer on a print server.
Substitution PretendServer()
{
    return SUBSTITUTE(GetPrinterW, [](auto real, HANDLE printer, DWORD level, BYTE* buffer, auto... rest) {
        static wchar_t server[] = L"\\\\server";
        const BOOL succeeded = real(printer, level, buffer, rest...);
        if (succeeded && level == 2)
            reinterpret_cast<PRINTER_INFO_2W*>(buffer)->pServerName = server;
        return succeeded;
    });
}

}  // namespace

TEST_CASE_FIXTURE(CommandFixture, "a capture stores the record, and a portable copy of the device mode")
{
    PrinterData().SeedProfiles({FactoryDefault(), Profile("One", 1), Profile("Three", 3)});
    Poke16(Main(), 376, 1);  // A3
    Poke16(Main(), 404, 1);  // the finisher's bin
    Poke16(Main(), 2012, 0x10);
    PokeBit(Main(), 2020, 2);
    const Bytes before = ToBytes(host.devMode);

    CHECK(RunSaveAs([&] {
              const ui::Window editor = ui::WaitForDialog(kName);
              editor.Item(kComment).Type(L"For the board");
              editor.Item(1042).Choose(5);
              EnterName(L"Report");
          }) == 1);

    const StoredProfile saved = PrinterData().Profiles().at(3);
    CHECK(saved.name == "Report");
    CHECK(saved.comment == "For the board");
    CHECK(saved.icon == 5);
    CHECK(saved.number == 2);
    REQUIRE(ValueNames(saved) == Names{"Default DevMode"});
    CHECK(saved.values[0].second.size() == 10392);
    CHECK(Peek16(StoredMain(saved), 376) == 1008);
    CHECK(Peek16(StoredMain(saved), 404) == 1030);
    CHECK(Peek16(StoredMain(saved), 2012) == 0x11);
    CHECK(Peek16(StoredMain(saved), 2020) == 0x4);
    CHECK(ToBytes(host.devMode) == before);
    REQUIRE(host.log.notifications.size() == 1);
    CHECK(host.log.notifications[0].hdr.idFrom == 0);
}

TEST_CASE_FIXTURE(CommandFixture, "a capture that is cancelled, or may not start, leaves no trace")
{
    const auto stored = PrinterData().Snapshot();
    const Bytes before = ToBytes(host.devMode);
    SUBCASE("cancelled")
    {
        CHECK(RunSaveAs([] { ui::WaitForDialog(kName).Item(IDCANCEL).Click(); }) == 0);
    }
    SUBCASE("blocked")
    {
        host.answers.isBlocked = true;
        CHECK(RunSaveAs([] {}) == 0);
    }
    SUBCASE("without a configuration")
    {
        host.answers.hasConfig = false;
        CHECK(RunSaveAs([] {}) == 0);
    }
    CHECK(PrinterData().Snapshot() == stored);
    CHECK(ToBytes(host.devMode) == before);
    CHECK(host.log.notifications.empty());
}

TEST_CASE("a capture prints text as black only in gray, or on a monochrome device")
{
    const struct {
        bool colorDevice;
        uint16_t colorMode;
        bool colorLocked;
        bool stays;
    } cases[] = {
        {true, 1, false, false}, {true, 2, false, true}, {false, 1, false, true}, {true, 1, true, true}};
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        CommandFixture f;
        PokeBit(&f.host.options, 190, 0, c.colorDevice);
        PokeBit(&f.host.config, 16, 7, c.colorLocked);
        Poke16(f.Main(), 408, c.colorMode);
        PokeBit(f.Main(), 648, 10);
        f.SaveAs(L"New");
        CHECK(PeekBit(StoredMain(f.PrinterData().Profiles().at(1)), 648, 10) == c.stays);
    }
}

TEST_CASE_FIXTURE(CommandFixture, "a capture copies the driver's values by their names")
{
    for (const char* name : {"ZdWMarkData", "Setup", "QVColorData2", "ZdUnlisted", "ZdCPSCount", "zdLower",
                             "Setup2", "QVColorData", "ZdQVP_0001"})
        PrinterData().Set(name, TextBytes(name));
    PrinterData().Set("ZdOverlayData", {});
    const Names inKey = {"Default DevMode", "QVColorData2", "ZdCPSCount",
                         "ZdUnlisted",      "ZdWMarkData",  "_Setup"};
    const auto saved = [&] { return PrinterData().Profiles().at(1); };

    SUBCASE("all that the printer's key holds, each once")
    {
        SaveAs(L"New");
        CHECK(Sorted(ValueNames(saved())) == inKey);
        CHECK(std::ranges::count(host.log.writes, "QVP_0001_ZdWMarkData") == 1);
    }
    SUBCASE("on platform 3")
    {
        host.answers.platform = 3;
        SaveAs(L"New");
        CHECK(Sorted(ValueNames(saved())) == inKey);
    }
    SUBCASE("through a key that may only be read")
    {
        const auto readOnly = SUBSTITUTE(RegOpenKeyExW, [](auto real, HKEY root, auto path, DWORD options,
                                                           REGSAM rights, HKEY* key) {
            return rights == KEY_ALL_ACCESS ? ERROR_ACCESS_DENIED : real(root, path, options, rights, key);
        });
        SaveAs(L"New");
        CHECK(Sorted(ValueNames(saved())) == inKey);
    }
    SUBCASE("all that the key of a connection on a network port holds, when the host names no server")
    {
        // The key is ",,server,<name>" for "\\server\<name>" on a port of the form "http...".
        const NetworkPrinter connection(*this, "http://server/");
        const auto serverless =
            SUBSTITUTE(GetPrinterW, [](auto real, HANDLE printer, DWORD level, BYTE* buffer, auto... rest) {
                const BOOL succeeded = real(printer, level, buffer, rest...);
                if (succeeded && level == 2)
                    reinterpret_cast<PRINTER_INFO_2W*>(buffer)->pServerName = nullptr;
                return succeeded;
            });
        SaveAs(L"New");
        CHECK(Sorted(ValueNames(saved())) == inKey);
    }
    SUBCASE("those of the fixed list, in its order, from a print server")
    {
        const Substitution server = PretendServer();
        SaveAs(L"New");
        CHECK(ValueNames(saved()) ==
              Names{"Default DevMode", "_Setup", "ZdCPSCount", "ZdWMarkData", "QVColorData2"});
    }
    CHECK(PrinterData().Get("QVP_0001__Setup") == TextBytes("Setup"));
    CHECK(PrinterData().Get("QVP_0001_ZdWMarkData") == TextBytes("ZdWMarkData"));
}

TEST_CASE_FIXTURE(CommandFixture,
                  "from a print server a capture asks for the 43 driver values, in their order")
{
    // clang-format off
    const Names listed = {
        "Setup", "ZdColorListCheck", "ZdColorListLength", "ZdColorList",                        // 1-4
        "ZdCPSCount", "ZdCPSData", "ZdWMarkCount", "ZdWMarkData", "ZdPredefWMarkReverse",       // 5-9
        "ZdSecurityPkgSWMCount", "ZdSecurityPkgSWMData", "ZdPredefSecPkgSWMReverse",            // 10-12
        "ZdSecurityWmarkCount", "ZdSecurityWmarkData", "ZdSecurityPkgIDTCount",                 // 13-15
        "ZdSecurityPkgIDTData", "ZdManageListCount", "ZdManageList", "ZdManageListA",           // 16-19
        "ZdManageList2", "ZdManageList2A", "ZdUBOXCount", "ZdUBOXData2A", "ZdUBOXData2",        // 20-24
        "ZdUBOXData", "ZdUBoxSortInfo", "ZdUBOXTime", "ZdVMBCount", "ZdVMBData", "ZdVMBData2",  // 25-30
        "ZdVMBTime", "ZdManageUserIDListCount", "ZdManageUserIDSupport", "ZdManageUserIDList",  // 31-34
        "ZdManageUserIDListA", "ZdUserIDSortInfo", "ZdPrologEpilogCount", "ZdPrologEpilogData", // 35-38
        "ZdOverlayCount", "ZdOverlayData", "ZdFontSub", "QVColorData2", "ZdFormToTray",         // 39-43
    };
    // clang-format on
    REQUIRE(listed.size() == 43);
    for (const std::string& name : listed)
        PrinterData().Set(name, TextBytes(name));
    const Substitution server = PretendServer();

    SaveAs(L"New");
    const StoredProfile saved = PrinterData().Profiles().at(1);
    Names expected = {"Default DevMode", "_Setup"};
    expected.insert(expected.end(), listed.begin() + 1, listed.end());
    REQUIRE(ValueNames(saved) == expected);
    for (size_t i = 1; i < saved.values.size(); ++i)
        CHECK(saved.values[i].second == TextBytes(listed[i - 1]));
}

TEST_CASE_FIXTURE(CommandFixture, "a capture into the per-user store copies the user's values")
{
    const Substitution server = PretendServer();
    KeepProfilesInUserStore();
    UserValues().SeedProfiles({FactoryDefault()});
    UserValues().Set("ZdMine", {1});
    PrinterData().Set("ZdWMarkData", {2});

    CHECK(SaveAs(L"New") == 1);
    CHECK(ValueNames(UserValues().Profiles().at(1)) == Names{"Default DevMode", "ZdMine"});
    CHECK(PrinterData().ProfileNames() == Names{"Factory Default"});
}

TEST_CASE_FIXTURE(CommandFixture,
                  "a missing printer key holds no values, but a forbidden one fails the capture")
{
    LSTATUS answer = ERROR_FILE_NOT_FOUND;
    const auto refusal =
        SUBSTITUTE(RegOpenKeyExW, [&](auto real, HKEY root, const wchar_t* path, auto... rest) {
            return path && std::wstring(path).ends_with(L"PrinterDriverData") ? answer
                                                                              : real(root, path, rest...);
        });
    CHECK(SaveAs(L"First") == 1);

    answer = ERROR_ACCESS_DENIED;
    CHECK(RunSaveAs([] {
              EnterName(L"Second");
              ui::AnswerMessage(IDOK);
          }) == 0);
    CHECK(PrinterData().ProfileNames() == Names{"Factory Default", "First"});
}

TEST_CASE_FIXTURE(CommandFixture, "a driver value that is there but cannot be read fails the capture")
{
    PrinterData().Set("ZdFontSub", {1});
    const auto stored = PrinterData().Snapshot();
    std::vector<Substitution> surroundings;
    SUBCASE("in the printer's key")
    {
        surroundings = {SUBSTITUTE(RegQueryValueExW, [](auto real, HKEY key, auto name, auto... rest) {
            return name == L"ZdFontSub"s ? LSTATUS{ERROR_READ_FAULT} : real(key, name, rest...);
        })};
    }
    SUBCASE("on a print server")
    {
        const auto failing = [](auto real, HANDLE printer, char* name, DWORD* type, BYTE* data,
                                auto... rest) {
            return data && name == "ZdFontSub"s ? DWORD{ERROR_READ_FAULT}
                                                : real(printer, name, type, data, rest...);
        };
        surroundings = {PretendServer(), SUBSTITUTE(GetPrinterDataA, failing)};
    }
    CHECK(RunSaveAs([] {
              EnterName(L"New");
              ui::AnswerMessage(IDOK);
          }) == 0);
    CHECK(PrinterData().Snapshot() == stored);
}

TEST_CASE_FIXTURE(CommandFixture, "the list takes 26 records and no more")
{
    std::vector<StoredProfile> profiles = {FactoryDefault()};
    for (uint32_t number = 1; number < 25; ++number)
        profiles.push_back({"P" + std::to_string(number), number});
    PrinterData().SeedProfiles(profiles);

    CHECK(SaveAs(L"Last") == 1);
    CHECK(RunSaveAs([] {}) == 0);
    CHECK(PrinterData().Profiles().size() == 26);
}

TEST_CASE_FIXTURE(CommandFixture, "a number that is handed out starts without values")
{
    PrinterData().SeedProfiles({FactoryDefault(), Profile("Gone", 1)});
    PrinterData().SeedProfiles({FactoryDefault()});
    REQUIRE(PrinterData().Has("QVP_0001_ZdGone"));

    SaveAs(L"New");
    CHECK(ValueNames(PrinterData().Profiles().at(1)) == Names{"Default DevMode"});
    CHECK_FALSE(PrinterData().Has("QVP_0001_ZdGone"));
}

namespace {

// Its records are there, but cannot be read: the list read holds none of them.
Substitution UnreadableList(bool perUser)
{
    if (perUser) {
        return SUBSTITUTE(RegQueryValueExA,
                          [](auto real, HKEY key, const char* name, auto* reserved, auto* type, BYTE* data,
                             auto* size) -> LSTATUS {
                              return data && name && name == "QvProfileData"s
                                         ? ERROR_READ_FAULT
                                         : real(key, name, reserved, type, data, size);
                          });
    }
    return SUBSTITUTE(GetPrinterDataA,
                      [](auto real, HANDLE printer, char* name, DWORD* type, BYTE* data, auto... rest) {
                          return data && name == "QvProfileData"s ? DWORD{ERROR_READ_FAULT}
                                                                  : real(printer, name, type, data, rest...);
                      });
}

}  // namespace

// Stored as the list, a new profile would stand for all of it. It is refused before anything is written,
// and told as a write that was refused, not as a list that has changed.
TEST_CASE("a list that cannot be read gives none of its numbers away, and says that it cannot be written")
{
    const TempFolder folder;
    SaveFile(folder / "in.qvp", qvp::File({{"New"}}));
    // Each answers the message that tells of the refusal, and gives it back.
    const struct Road {
        const char* name;
        uint32_t caption;
        ui::Message (*take)(CommandFixture& f, const std::filesystem::path& file);
    } roads[] = {
        {"RunSaveAsProfile", 3506,
         [](CommandFixture& f, const std::filesystem::path& /*file*/) {
             ui::Message told;
             CHECK(f.RunSaveAs([&] {
                 EnterName(L"New");
                 told = ui::AnswerMessage(IDOK);
             }) == 0);
             return told;
         }},
        {"the dialog's Add", 3506,
         [](CommandFixture& f, const std::filesystem::path& /*file*/) {
             ui::Message told;
             f.InDialog([&](ui::Window dialog, ui::ListView /*list*/) {
                 dialog.Item(kAdd)
                     .Click();  // its compare finds the list unreadable before it asks for a name
                 told = ui::AnswerMessage(IDOK);
             });
             return told;
         }},
        {"an import", 1936,
         [](CommandFixture& f, const std::filesystem::path& /*file*/) {
             ui::Message told;
             f.InDialog([&](ui::Window dialog, ui::ListView /*list*/) {
                 dialog.Item(109).Click();  // before the file dialog, likewise
                 told = ui::AnswerMessage(IDOK);
             });
             return told;
         }},
    };
    for (const bool perUser : {false, true}) {
        for (const Road& road : roads) {
            INFO(std::string(road.name), perUser ? " in the user's store" : " in the printer data");
            CommandFixture f;
            if (perUser) {
                f.KeepProfilesInUserStore();
                f.host.answers.platform = 2;  // on platform 1 a user with a store only applies profiles
            }
            const StoredValues store = perUser ? f.UserValues() : f.PrinterData();
            store.SeedProfiles({f.FactoryDefault(), f.Profile("One", 1)});
            const auto stored = store.Snapshot();
            const ui::Message told = [&] {
                const Substitution unreadable = UnreadableList(perUser);
                return road.take(f, folder / "in.qvp");
            }();
            CHECK(told.caption == f.host.String(road.caption));
            CHECK(Mentions(told, SystemText(ERROR_CANTWRITE)));
            CHECK_FALSE(Mentions(told, SystemText(ERROR_RETRY)));
            CHECK(store.Snapshot() == stored);
        }
    }
}

// The list may or may not name the new number now; its values stay until the list can be read again.
TEST_CASE_FIXTURE(CommandFixture,
                  "a capture whose list is refused, and then cannot be read, keeps its values")
{
    PrinterData().SeedProfiles({FactoryDefault(), Profile("One", 1)});
    bool refused = false;
    const auto refusal =
        SUBSTITUTE(SetPrinterDataA, [&](auto real, HANDLE printer, char* name, auto... rest) {
            refused = refused || name == "QvProfileData"s;
            return name == "QvProfileData"s ? DWORD{ERROR_ACCESS_DENIED} : real(printer, name, rest...);
        });
    const auto unreadable = SUBSTITUTE(
        GetPrinterDataA, [&](auto real, HANDLE printer, char* name, DWORD* type, BYTE* data, auto... rest) {
            return refused && data && name == "QvProfileData"s ? DWORD{ERROR_READ_FAULT}
                                                               : real(printer, name, type, data, rest...);
        });
    CHECK(RunSaveAs([] {
              EnterName(L"New");
              ui::AnswerMessage(IDOK);
          }) == 0);
    CHECK(refused);
    CHECK(PrinterData().ProfileNames() == Names{"Factory Default", "One"});
    CHECK(PrinterData().Has("QVP_0002_Default DevMode"));
}

TEST_CASE_FIXTURE(CommandFixture, "a name that is taken can be given up, or entered again")
{
    PrinterData().SeedProfiles({FactoryDefault(), Profile("Draft", 1)});
    const auto stored = PrinterData().Snapshot();
    CHECK(RunSaveAs([&] {
              EnterName(L"Draft");
              const ui::Message prompt = ui::AnswerMessage(IDCANCEL);
              CHECK(prompt.caption == host.String(3506));
              CHECK(prompt.text.starts_with(L"A profile named \"Draft\" already exists."));
              CHECK(prompt.buttons == std::vector{IDCANCEL, IDYES, IDNO});

              const ui::Window again = ui::WaitForDialog(kName);
              CHECK(again.Item(kName).Text() == L"Draft"s);
              again.Item(IDOK).Click();
              ui::AnswerMessage(IDNO);
          }) == 0);
    CHECK(PrinterData().Snapshot() == stored);
}

TEST_CASE("a replacement whose write is refused keeps the old profile, and says so")
{
    for (const char* refused :
         {"QVP_0002_Default DevMode", "QVP_0002_ZdFontSub", "QVP_0002", "QvProfileData"}) {
        CAPTURE(std::string(refused));
        CommandFixture f;
        f.PrinterData().SeedProfiles({f.FactoryDefault(), f.Profile("Draft", 1)});
        f.PrinterData().Set("ZdFontSub", {1});
        const auto refusal =
            SUBSTITUTE(SetPrinterDataA, [&](auto real, HANDLE printer, char* name, auto... rest) {
                return name == std::string(refused) ? DWORD{ERROR_ACCESS_DENIED}
                                                    : real(printer, name, rest...);
            });
        const auto stored = f.PrinterData().Snapshot();

        CHECK(f.RunSaveAs([&] {
            EnterName(L"Draft");
            ui::AnswerMessage(IDYES);
            const ui::Message error = ui::AnswerMessage(IDOK);
            CHECK(error.caption == f.host.String(3506));
            CHECK_FALSE(error.text.empty());
        }) == 0);
        CHECK(f.PrinterData().Snapshot() == stored);
        CHECK(f.host.log.notifications.empty());
    }
}

// A damaged list may name two profiles alike. Replacing the first writes its successor's values under a new
// number, but each value goes by the profile's name, and that now finds the second.
TEST_CASE_FIXTURE(CommandFixture, "a value goes to the profile its name finds, not the one being written")
{
    PrinterData().SeedProfiles({FactoryDefault(), Profile("Draft", 3), Profile("Draft", 2)});
    PrinterData().Set("ZdFontSub", {1});
    CHECK(RunSaveAs([] {
              EnterName(L"Draft");
              ui::AnswerMessage(IDYES);
          }) == 1);
    CHECK(PrinterData().Has("QVP_0002_ZdFontSub"));
    CHECK_FALSE(PrinterData().Has("QVP_0001_ZdFontSub"));
}

TEST_CASE_FIXTURE(CommandFixture, "saving leaves the controls of the host's window alone")
{
    const HWND parent =
        CreateWindowW(L"Static", L"Host", WS_POPUP, 0, 0, 99, 99, nullptr, nullptr, nullptr, nullptr);
    const auto addChild = [&](INT_PTR id) {
        return ui::Window(CreateWindowW(L"Button", L"The host's", WS_CHILD | WS_DISABLED, 0, 0, 9, 9, parent,
                                        reinterpret_cast<HMENU>(id), nullptr, nullptr));
    };
    const ui::Window children[] = {addChild(kComment), addChild(kAdd)};

    ui::Drive([&] { Module().RunSaveAsProfile(parent, &host, nullptr); }, [] { EnterName(L"New"); });
    for (const ui::Window child : children) {
        CHECK(child.Text() == L"The host's"s);
        CHECK_FALSE(child.IsEnabled());
    }
    DestroyWindow(parent);
}
