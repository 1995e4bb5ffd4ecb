// Replacing, editing, deleting and looking at profiles.
#include "commands_support.h"

using namespace command_tests;

namespace {

// Draft and Photo each have a program bound to them.
struct ListFixture : CommandFixture {
    ListFixture()
    {
        PrinterData().SeedProfiles(
            {FactoryDefault(), Profile("Draft", 1), Profile("Photo", 2), Profile("Memo", 3)});
        PrinterData().SetDword("QvProfileAppCount", 2);
        PrinterData().Set("QvProfileAppData", Binding("Draft", 1) + Binding("Photo", 2));
    }

    static Bytes Binding(const std::string& profile, uint32_t number)
    {
        Bytes record(616);
        PokeText(record, 0, profile);
        PokeText(record, 544, "For " + profile);
        PokeText(record, 576, profile + ".exe");
        Poke32(record, 608, number);
        return record;
    }

    [[nodiscard]] Names BoundProfiles() const
    {
        Names names;
        for (size_t i = 0; i < PrinterData().GetDword("QvProfileAppCount"); ++i)
            names.push_back(PeekText(PrinterData().Get("QvProfileAppData"), i * 616));
        return names;
    }

    int Edit(const char* profile, const std::function<void()>& script,
             CApiProfilLinkFromToReg* link = nullptr)
    {
        int result = -1;
        std::ranges::fill(replaced, 'x');
        ui::Drive(
            [&] {
                result =
                    Module().EditProfileDialog(nullptr, &host, link, profile, replaced, sizeof(replaced));
            },
            script);
        return result;
    }

    char replaced[32] = {};
};

}  // namespace

TEST_CASE_FIXTURE(ListFixture, "adding under a name that is taken replaces that profile, values and bindings")
{
    SUBCASE("wide") {}
    SUBCASE("platform 3")
    {
        host.answers.platform = 3;
    }
    InDialog([&](ui::Window dialog, ui::ListView list) {
        dialog.Item(kAdd).Click();
        EnterName(L"Draft");
        ui::AnswerMessage(IDYES);
        CHECK(list.Column() == Rows{L"Factory Default", L"Photo", L"Memo", L"Draft"});
        CHECK(list.Selection() == std::vector{3});
    });
    CHECK(PrinterData().ProfileNames() == Names{"Factory Default", "Photo", "Memo", "Draft"});
    CHECK(PrinterData().Profiles().at(3).values.size() == 1);
    CHECK(PrinterData().Names("QVP_0001") == Names{});
    CHECK(BoundProfiles() == Names{"Photo"});
}

TEST_CASE_FIXTURE(ListFixture,
                  "an edit keeps the profile's place, number and values, and its bindings follow")
{
    InDialog([&](ui::Window dialog, ui::ListView list) {
        list.Select(L"Draft");
        dialog.Send(WM_COMMAND, kEdit);
        ui::WaitForDialog(kName).Item(kComment).Type(L"Saves toner");
        EnterName(L"Rough");
        CHECK(list.Column() == Rows{L"Factory Default", L"Rough", L"Photo", L"Memo"});
        CHECK(list.Selection() == std::vector{1});
    });
    const StoredProfile edited = PrinterData().Profiles().at(1);
    CHECK(edited.name == "Rough");
    CHECK(edited.comment == "Saves toner");
    CHECK(edited.values == Profile("Draft", 1).values);
    CHECK(BoundProfiles() == Names{"Rough", "Photo"});
    CHECK(host.log.notifications.size() == 1);
}

TEST_CASE_FIXTURE(ListFixture, "a rename in the dialog that replaces a profile takes that one off the list")
{
    InDialog([&](ui::Window dialog, ui::ListView list) {
        list.Select(L"Photo");
        dialog.Send(WM_COMMAND, kEdit);
        EnterName(L"Draft");
        ui::AnswerMessage(IDYES);
        CHECK(list.Column() == Rows{L"Factory Default", L"Draft", L"Memo"});
    });
}

TEST_CASE_FIXTURE(ListFixture, "renaming to the name of another profile asks before it replaces that one")
{
    const auto stored = PrinterData().Snapshot();
    const auto renameMemo = [&](int answer) {
        return Edit("Memo", [&] {
            EnterName(L"Draft");
            const ui::Message prompt = ui::AnswerMessage(answer);
            CHECK(prompt.caption == host.String(1930));
            CHECK(prompt.buttons == std::vector{IDYES, IDNO});
        });
    };
    CHECK(renameMemo(IDNO) == 1);
    CHECK(replaced == ""s);
    CHECK(PrinterData().Snapshot() == stored);

    CHECK(renameMemo(IDYES) == 1);
    CHECK(replaced == "Draft"s);
    CHECK(PrinterData().ProfileNames() == Names{"Factory Default", "Photo", "Draft"});
    CHECK(PrinterData().Profiles().at(2).values == Profile("Memo", 3).values);
    CHECK(PrinterData().Names("QVP_0001") == Names{});
    CHECK(BoundProfiles() == Names{"Photo"});
}

TEST_CASE_FIXTURE(ListFixture, "the factory default is never replaced")
{
    const auto stored = PrinterData().Snapshot();
    InDialog([&](ui::Window dialog, ui::ListView list) {
        list.Select(L"Memo");
        // An Add that no click sent leaves the edit mode on, in which the dialog takes that name.
        for (const WPARAM command : {MAKEWPARAM(kEdit, 0), MAKEWPARAM(kAdd, 1)}) {
            dialog.Send(WM_COMMAND, command);
            EnterName(L"Factory Default");
            ui::AnswerMessage(IDYES);
            ui::AnswerMessage(IDOK);
            CHECK(list.Column() == Rows{L"Factory Default", L"Draft", L"Photo", L"Memo"});
        }
    });
    CHECK(PrinterData().Snapshot() == stored);
}

TEST_CASE_FIXTURE(ListFixture, "an edit that is cancelled, finds no profile or is refused returns 0")
{
    const auto stored = PrinterData().Snapshot();
    CHECK(Edit("Draft", [] { ui::WaitForDialog(kName).Item(IDCANCEL).Click(); }) == 0);
    CHECK(Edit("draft", [] {}) == 0);
    CHECK(Edit(nullptr, [] {}) == 0);
    CHECK(Edit("Memo", [&] {
              host.RefuseWritesFrom(1);
              EnterName(L"Draft");
              ui::AnswerMessage(IDYES);
              CHECK(ui::AnswerMessage(IDOK).caption == host.String(1930));
          }) == 0);
    CHECK(replaced == ""s);
    CHECK(PrinterData().Snapshot() == stored);
}

TEST_CASE_FIXTURE(ListFixture, "an edit works on the caller's list as it stands, in the store where it is")
{
    // A list without a collection lives in the per-user store, whatever the device mode says.
    host.answers.hasUserStore = true;
    UserValues().SeedProfiles({FactoryDefault(), Profile("Mine", 1), Profile("Also mine", 2)});
    const auto shared = PrinterData().Snapshot();
    const auto link = Module().Create<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
    link->Init(Main(), &host.devMode, &host, nullptr, 0);
    link->LoadProfileList();
    // A record that the caller has not saved yet stays: the edit does not read the list again.
    const ProfileListRecord pending{"Pending", "", 0, 0, 3};
    link->AddProfile(&pending, true);

    const auto replaceMine = [] {
        EnterName(L"Mine");
        ui::AnswerMessage(IDYES);
    };
    CHECK(Edit("Also mine", replaceMine, link.get()) == 1);
    CHECK(link->FindProfile("Mine")->nProfRegNum == 2);
    CHECK(link->FindProfile("Pending"));
    CHECK(UserValues().ProfileNames() == Names{"Factory Default", "Mine", "Pending"});
    CHECK(UserValues().Names("QVP_0001") == Names{});
    CHECK(PrinterData().Snapshot() == shared);
}

TEST_CASE_FIXTURE(ListFixture, "a delete asks, then takes the selected profiles but not the factory default")
{
    InDialog([&](ui::Window dialog, ui::ListView list) {
        list.SelectRows({0, 1, 3});
        dialog.Send(WM_COMMAND, kDelete);
        const ui::Message prompt = ui::AnswerMessage(IDNO);
        CHECK(prompt.text == host.String(1948));
        CHECK(prompt.caption == host.String(11));
        CHECK(host.log.writes.empty());

        dialog.Send(WM_COMMAND, kDelete);
        ui::AnswerMessage(IDYES);
        CHECK(list.Column() == Rows{L"Factory Default", L"Photo"});
        CHECK(ui::ListView(dialog.Item(1074)).RowCount() == 0);
    });
    CHECK(PrinterData().ProfileNames() == Names{"Factory Default", "Photo"});
    CHECK(PrinterData().Names("QVP_") == Names{"QVP_0000", "QVP_0000_Default DevMode", "QVP_0002",
                                               "QVP_0002_Default DevMode", "QVP_0002_ZdPhoto"});
    CHECK(BoundProfiles() == Names{"Photo"});
    CHECK(PeekText(Main(), 906) == "Factory Default");
    CHECK(host.log.refreshes == 0);
    CHECK(host.log.notifications.size() == 1);
}

TEST_CASE_FIXTURE(ListFixture, "deleting the profile in force leaves none in force")
{
    PokeBit(&host.config, 4448, 0);  // hides the factory default, so the first item is free to go
    PokeText(Main(), 906, "Draft");
    bool noticed = true;
    SUBCASE("wide") {}
    SUBCASE("except on platform 3")
    {
        host.answers.platform = 3;
        noticed = false;
    }
    InDialog([&](ui::Window dialog, ui::ListView list) {
        list.Select(0);
        dialog.Item(kDelete).Click();
        ui::AnswerMessage(IDYES);
    });
    CHECK(PrinterData().ProfileNames() == Names{"Factory Default", "Photo", "Memo"});
    CHECK(PeekText(Main(), 906) == (noticed ? "None"s : "Draft"s));
    CHECK(host.log.refreshes == (noticed ? 1 : 0));
}

TEST_CASE_FIXTURE(ListFixture, "a change that cannot be stored is told, and the list shows what is stored")
{
    const auto stored = PrinterData().Snapshot();
    PokeText(Main(), 906, "Draft");
    InDialog([&](ui::Window dialog, ui::ListView list) {
        list.Select(L"Draft");
        host.RefuseWritesFrom(1);
        uint32_t caption = 0;
        SUBCASE("add")
        {
            dialog.Item(kAdd).Click();
            EnterName(L"New");
            caption = 3506;
        }
        SUBCASE("edit")
        {
            dialog.Send(WM_COMMAND, kEdit);
            EnterName(L"New");
            caption = 1930;
        }
        SUBCASE("delete")
        {
            dialog.Item(kDelete).Click();
            ui::AnswerMessage(IDYES);
            caption = 11;
        }
        CHECK(ui::AnswerMessage(IDOK).caption == host.String(caption));
        CHECK(list.Column() == Rows{L"Factory Default", L"Draft", L"Photo", L"Memo"});
        CHECK(dialog.Item(kAdd).IsEnabled());
    });
    CHECK(PrinterData().Snapshot() == stored);
    CHECK(PeekText(Main(), 906) == "Draft");
}

TEST_CASE_FIXTURE(ListFixture, "a binding that a refused write left behind does not pass to the next profile")
{
    InDialog([&](ui::Window dialog, ui::ListView list) {
        list.Select(L"Draft");
        host.RefuseWritesFrom(3);  // the list's data and count go through
        dialog.Item(kDelete).Click();
        ui::AnswerMessage(IDYES);
        ui::AnswerMessage(IDOK);
        CHECK(list.Column() == Rows{L"Factory Default", L"Photo", L"Memo"});
    });
    REQUIRE(BoundProfiles() == Names{"Draft", "Photo"});

    host.AcceptWrites();
    SaveAs(L"New");
    CHECK(PrinterData().Profiles().at(3).number == 1);
    CHECK(BoundProfiles() == Names{"Photo"});
}

TEST_CASE_FIXTURE(ListFixture, "the information view is summary-only for just as long as it is open")
{
    InDialog([&](ui::Window dialog, ui::ListView list) {
        for (const WPARAM ending : {IDCANCEL, IDOK}) {
            // With no item focused, the view shows the first.
            list.SelectRows(ending == IDOK ? std::vector{2} : std::vector<int>{});
            if (ending == IDCANCEL)
                ui::Perform([&] { ListView_SetItemState(list.Handle(), -1, 0, LVIS_FOCUSED); });
            dialog.Item(kInformation).Click();
            const ui::Window view = ui::WaitForDialog(kName);
            CHECK(view.Text() == host.String(3508));
            CHECK(view.Item(kName).Text() == (ending == IDOK ? L"Photo" : L"Factory Default"));
            CHECK(Peek8(Main(), 4653) == 1);
            ui::Perform([=] { EndDialog(view.Handle(), ending == IDOK); });
            CHECK(Peek8(Main(), 4653) == 0);
        }
    });
    CHECK(host.log.writes.empty());
}

TEST_CASE_FIXTURE(CommandFixture, "information on an empty list does nothing")
{
    PokeBit(&host.config, 4448, 0);
    InDialog([&](ui::Window dialog, ui::ListView list) {
        REQUIRE(list.RowCount() == 0);
        dialog.Send(WM_COMMAND, kInformation);
        CHECK(dialog.IsEnabled());
        CHECK(Peek8(Main(), 4653) == 0);
    });
}

TEST_CASE_FIXTURE(ListFixture,
                  "after a switch to the per-user store a new profile leaves the shared ones alone")
{
    host.answers.platform = 2;  // platform 1 lets nobody add to a per-user store
    host.answers.hasUserStore = true;
    UserValues().SeedProfiles({FactoryDefault()});
    const auto shared = PrinterData().Snapshot();
    InDialog([&](ui::Window dialog, ui::ListView list) {
        dialog.Send(WM_COMMAND, 1017);
        dialog.Item(kAdd).Click();
        EnterName(L"Mine");
        CHECK(list.Column() == Rows{L"Factory Default", L"Mine"});
        dialog.Send(WM_COMMAND, 1016);
        CHECK(list.RowCount() == 4);
    });
    CHECK(UserValues().Profiles().at(1).values.size() == 1);
    CHECK(PrinterData().Snapshot() == shared);
}

TEST_CASE("the prompts read from right to left, each for its own languages and platforms")
{
    constexpr UINT kMirrored = MB_RIGHT | MB_RTLREADING;
    const struct {
        uint16_t language;
        uint32_t platform;
        std::vector<UINT> addEditDelete;
        std::string functions;
    } cases[] = {
        {0x0409, 1, {0, 0, 0}, "WWW"},
        {0x040D, 1, {kMirrored, kMirrored, kMirrored}, "WWW"},
        {0x040D, 3, {kMirrored, 0, kMirrored}, "WAA"},
        {0x0429, 1, {0, 0, kMirrored}, "WWW"},
    };
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        ListFixture f;
        f.host.answers.language = c.language;
        f.host.answers.platform = c.platform;
        std::vector<UINT> styles;
        std::string functions;
        const auto decline = [&](auto /*real*/, HWND, auto text, auto /*caption*/, UINT style) {
            styles.push_back(style);
            functions += sizeof(*text) == 1 ? 'A' : 'W';
            return IDNO;
        };
        const Substitution boxes[] = {SUBSTITUTE(MessageBoxA, decline), SUBSTITUTE(MessageBoxW, decline)};

        f.InDialog([&](ui::Window dialog, ui::ListView list) {
            list.Select(L"Memo");
            for (const WPARAM command : {kAdd, kEdit}) {
                dialog.Send(WM_COMMAND, command);
                EnterName(L"Draft");
            }
            dialog.Send(WM_COMMAND, kDelete);
        });
        CHECK(functions == c.functions);
        CHECK(styles ==
              std::vector<UINT>{c.addEditDelete[0] | MB_ICONWARNING | MB_YESNOCANCEL | MB_DEFBUTTON2,
                                c.addEditDelete[1] | MB_ICONWARNING | MB_YESNO,
                                c.addEditDelete[2] | MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2});
    }
}
