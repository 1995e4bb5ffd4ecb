// Which buttons of the profile dialog can be used, and the keys that stand for them.
#include "controlset/profile_window_support.h"

using namespace profile_window;

namespace {

struct Row {
    std::vector<int> selection;
    std::string buttons;
};

void CheckRows(Fixture& fixture, const std::vector<Row>& rows)
{
    fixture.Open([&](const Dialog& dialog) {
        for (const Row& row : rows) {
            CAPTURE(row.selection);
            dialog.list.SelectRows(row.selection);
            dialog.Send(WM_COMMAND, 9999);  // any command ends by updating the buttons
            CHECK(dialog.Buttons() == row.buttons);
        }
    });
}

Names Numbered(int count)
{
    Names names;
    while (std::ssize(names) < count)
        names.push_back("Profile " + std::to_string(names.size() + 1));
    return names;
}

// What Alt and each letter post, as "letter command" pairs in the order of the alphabet.
std::string HotKeysOf(const Dialog& dialog)
{
    CommandSpy spy(dialog);
    std::string found;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (RegisterHotKey(nullptr, 1, MOD_ALT, letter)) {
            UnregisterHotKey(nullptr, 1);
            continue;
        }
        ui::PressKeys({VK_MENU, static_cast<WORD>(letter)});
        found += (found.empty() ? ""s : " "s) + letter;
        for (const int command : spy.Take())
            found += std::to_string(command);
    }
    return found;
}

}  // namespace

TEST_CASE_FIXTURE(Fixture, "the buttons follow the selection")
{
    Seed({"Draft", "Photo"});
    CheckRows(
        *this,
        {{{}, "A--I--N"}, {{0}, "A-EIP-N"}, {{1}, "AD-IPXN"}, {{1, 2}, "AD-I-XN"}, {{0, 2}, "A--I--N"}});
}

TEST_CASE_FIXTURE(Fixture, "clicks bring buttons and summary up to date")
{
    Seed({"Draft", "Photo"});
    Open([&](const Dialog& dialog) {
        dialog.list.ClickRow(2);
        CHECK(dialog.Buttons() == "AD-IPXN");
        CHECK(dialog.SummaryShows(L"102"));

        dialog.list.ClickRow(0);
        CHECK(dialog.Buttons() == "A-EIP-N");
        CHECK(Peek8(Main(), 4654) == 1);
        dialog.list.SelectRows({1, 0});
        CHECK(Peek8(Main(), 4654) == 0);

        const RECT list = dialog.list.Bounds();
        ui::MoveMouse({list.left + 50, list.bottom - 10});
        ui::Perform([] {
            mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
            mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        });
        CHECK(dialog.Buttons() == "A--I--N");
        CHECK(dialog.Item(1037).Text() == host.String(2123));
        dialog.list.ClickRow(2);
        CHECK(dialog.Item(1037).Text() == L"");
    });
}

TEST_CASE_FIXTURE(Fixture, "25 profiles fill the list, whether or not the factory default is shown")
{
    for (const bool hidden : {false, true}) {
        PokeBit(&host.config, 4448, 0, hidden);
        Seed(Numbered(24));
        CheckRows(*this, {{{1}, "AD-IPXN"}, {{}, "A--I--N"}});
        Seed(Numbered(25));
        CheckRows(*this, {{{1}, "-D--PXN"}, {{}, "----P-N"}});
    }
}

TEST_CASE_FIXTURE(Fixture, "with the factory default hidden, Information needs an item to show")
{
    HideFactoryDefault();
    const struct {
        Names profiles;  // besides the factory default, which the list leaves out
        std::string buttons;
    } cases[] = {
        {{}, "A--I---"},
        {{"Draft"}, "A--I--N"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.profiles);
        Seed(c.profiles);
        CheckRows(*this, {{{}, c.buttons}});
    }
}

TEST_CASE_FIXTURE(Fixture,
                  "a user with a store of their own changes only that, and on platform 1 not even that")
{
    host.answers.hasUserStore = true;
    host.answers.platform = 2;
    Seed({"Draft"});
    CheckRows(*this, {{{}, "------N"}, {{0}, "----P-N"}, {{1}, "----PXN"}});

    KeepProfilesInUserStore();
    UserValues().SeedProfiles(Profiles({"Mine"}));
    CheckRows(*this, {{{}, "A--I--N"}, {{0}, "A-EIP-N"}, {{1}, "AD-IPXN"}});

    host.answers.platform = 1;
    CheckRows(*this, {{{}, "A--I--N"}, {{0}, "----P-N"}, {{1}, "----PXN"}});

    // Without the factory default the one profile is the whole list, which is no export.
    PokeBit(&host.config, 4448, 0, true);
    CheckRows(*this, {{{0}, "----P-N"}});
}

TEST_CASE_FIXTURE(Fixture, "a network printer's buttons ignore the user's store")
{
    host.answers.hasUserStore = true;
    Seed({"Draft"});
    const NetworkPrinter network(*this);
    CheckRows(*this, {{{1}, "AD-IPXN"}});
}

TEST_CASE_FIXTURE(Fixture, "a read-only printer leaves only the information")
{
    Seed({"Draft"});
    SUBCASE("no write access")
    {
        host.answers.hasWriteAccess = false;
    }
    SUBCASE("printer language 4")
    {
        Poke8(&host.config, 193, 4);
    }
    Open([](const Dialog& dialog) {
        CHECK(dialog.Buttons() == "------N");
        CHECK_FALSE(dialog.list.IsEnabled());
    });
}

TEST_CASE_FIXTURE(Fixture, "some printer languages open without Edit")
{
    Seed({"Draft"});
    PokeText(Main(), 906, "Factory Default");
    for (const int language : {3, 5, 13}) {
        Poke8(&host.config, 193, language);
        Open([&](const Dialog& dialog) { CHECK(dialog.Item(108).IsEnabled() == (language != 5)); });
    }
}

TEST_CASE_FIXTURE(Fixture, "Space, Insert and Delete in the list stand for their buttons")
{
    Seed({"Draft"});
    Open([](const Dialog& dialog) {
        CommandSpy spy(dialog);
        const auto commandsOn = [&](const std::vector<int>& rows) {
            dialog.list.SelectRows(rows);
            for (const WORD key : {VK_DELETE, VK_INSERT, VK_SPACE})
                ui::PressKeys({key});
            return spy.Take();
        };
        CHECK(commandsOn({1}) == std::vector{107, 106, 110});
        CHECK(commandsOn({0}) == std::vector{106, 110});
    });
}

TEST_CASE_FIXTURE(Fixture, "no key adds to the shared profiles or deletes one")
{
    host.answers.hasUserStore = true;
    Seed({"Draft"});
    Open([](const Dialog& dialog) {
        CommandSpy spy(dialog);
        dialog.list.Select(1);
        for (const WORD key : {VK_DELETE, VK_INSERT, VK_SPACE})
            ui::PressKeys({key});
        CHECK(spy.Take() == std::vector{110});
    });
}

TEST_CASE_FIXTURE(Fixture, "a double click edits where Edit would, and as Edit would")
{
    Seed({"Draft"});
    Open([](const Dialog& dialog) {
        const auto doubleClick = [&](int row) {
            dialog.list.Select(row);
            NMITEMACTIVATE click{{dialog.list.Handle(), 1149, static_cast<UINT>(NM_DBLCLK)}, row};
            dialog.Send(WM_NOTIFY, 1149, reinterpret_cast<LPARAM>(&click));
        };
        doubleClick(1);
        REQUIRE(dialog.IsEnabled());
        doubleClick(0);
        const ui::Window editor = ui::WaitForDialog(1038);
        editor.Item(1038).Type(L"Factory Default");
        editor.Item(1037).Type(L"As it came");
        editor.Item(IDOK).Click();
        CHECK(dialog.list.Selection() == std::vector{0});
        CHECK(dialog.SummaryShows(L"As it came"));
    });
}

TEST_CASE_FIXTURE(Fixture, "each language has its own hot keys")
{
    const std::map<uint16_t, std::string> keys = {
        {0x0409, "A106 D107 E108 I109 N1895 P110 U110 X111"},
        {0x0407, "B108 E111 H106 I109 L107 N1895 R110 Z110"},
        {0x040C, "E111 I109 J106 M108 P110 S107"},
        {0x040A, "E108 G106 I109 L107 P110"},
        {0x041D, "E111 I109 L106 R108 T107 V110"},
    };
    Seed({"Draft"});
    PokeText(Main(), 906, "Draft");
    PokeBit(&host.options, 206, 7);
    for (const auto& entry : keys) {
        host.answers.language = entry.first;
        Open([&](const Dialog& dialog) {
            CHECK(HotKeysOf(dialog) == "");
            dialog.Send(WM_COMMAND, 1895);
            EnableWindow(dialog.Item(108).Handle(), TRUE);
            CHECK(HotKeysOf(dialog) == entry.second);
        });
    }
}

TEST_CASE_FIXTURE(Fixture, "the hot key of a disabled command does nothing")
{
    Seed({});
    PokeText(Main(), 906, "Factory Default");
    PokeBit(&host.options, 206, 7, false);
    Open([](const Dialog& dialog) {
        dialog.Send(WM_COMMAND, 1895);
        CHECK(HotKeysOf(dialog) == "A106 D E108 I109 N P110 U110 X");
    });
}

TEST_CASE_FIXTURE(Fixture, "hot keys do nothing while another dialog is open on top")
{
    Seed({"Draft"});
    PokeText(Main(), 906, "Draft");
    PokeBit(&host.options, 206, 7);
    Open([](const Dialog& dialog) {
        dialog.Send(WM_COMMAND, 1895);
        dialog.Item(113).Click();
        const ui::Window information = ui::WaitForDialog(1038);
        ui::PressKeys({VK_MENU, 'N'});  // as a command, it would end by enabling Delete and the others
        CHECK(dialog.Buttons() == "------N");
        information.Send(WM_COMMAND, IDCANCEL);
    });
}

TEST_CASE_FIXTURE(Fixture, "key code 7 saves the list")
{
    Seed({"Draft"});
    Open([&](const Dialog& dialog) {
        PrinterData().Delete("QvProfileCount");
        dialog.Send(WM_KEYDOWN, 8);
        CHECK_FALSE(PrinterData().Has("QvProfileCount"));
        dialog.Send(WM_KEYDOWN, 7);
        CHECK(PrinterData().GetDword("QvProfileCount") == 2);
        CHECK(PrinterData().ProfileNames() == Names{"Factory Default", "Draft"});
    });
}
