// Switching the profile dialog between the printer's profiles and the user's own.
#include "controlset/profile_window_support.h"
#include "dialogs/bindings_support.h"
#include "support/profile_file_bytes.h"

using namespace profile_window;
using bindings_support::SeedBindings;

namespace {

struct TwoStores : Fixture {
    TwoStores()
    {
        host.answers.hasUserStore = true;
        host.answers.platform = 2;
        Seed({"Shared"});
    }
};

// The labels of a summary's changed settings, which follow the header of their group.
Texts ChangedSettings(const ui::ListView& summary, const std::wstring& header)
{
    const Texts labels = summary.Column(0);
    const auto start = std::ranges::find(labels, L"[" + header + L"]");
    return start == labels.end() ? Texts{} : Texts(start + 1, labels.end());
}

}  // namespace

TEST_CASE_FIXTURE(TwoStores, "list, summary and applied values all come from the store that is shown")
{
    UserValues().SeedProfiles({FactoryDefault(), {"Mine", 1, {{"Default DevMode", WithCopies(77)}}}});
    Open([&](const Dialog& dialog) {
        CHECK(dialog.Item(1010).Text() == host.String(3501));
        dialog.Send(WM_COMMAND, 1017);
        CHECK(dialog.Item(1010).Text() == host.String(3502));
        CHECK(dialog.list.Selection() == std::vector{0});
        dialog.list.Select(L"Mine");
        CHECK(dialog.SummaryShows(L"77"));

        dialog.Send(WM_COMMAND, 1016);
        CHECK(dialog.Item(1010).Text() == host.String(3501));
        dialog.list.Select(L"Shared");
        CHECK(dialog.SummaryShows(L"101"));

        dialog.Send(WM_COMMAND, 1017);
        dialog.list.Select(L"Mine");
        dialog.Item(110).Click();
        CHECK(host.devMode.dmCopies == 77);
    });
}

TEST_CASE_FIXTURE(TwoStores,
                  "an empty store starts afresh, and a profile added there spares the other's values")
{
    UserValues().Set("QvProfileCount", {});
    const auto shared = PrinterData().Snapshot();
    Open([&](const Dialog& dialog) {
        dialog.Send(WM_COMMAND, 1017);
        CHECK(dialog.list.Column() == Texts{host.String(1940)});

        dialog.Item(106).Click();
        const ui::Window add = ui::WaitForDialog(1038);
        add.Item(1038).Type(L"Mine");
        add.Item(IDOK).Click();
    });
    CHECK(UserValues().ProfileNames() == Names{"Factory Default", "Mine"});
    CHECK(UserValues().Has("QVP_0001_Default DevMode"));
    CHECK(PrinterData().Snapshot() == shared);
}

TEST_CASE_FIXTURE(TwoStores, "an export reads the store that is shown")
{
    UserValues().SeedProfiles(
        {FactoryDefault(),
         {"Mine", 1, {{"Default DevMode", WithCopies(77)}, {"ZdX", TextBytes("my value")}}}});
    const TempFolder folder;
    Open([&](const Dialog& dialog) {
        dialog.Send(WM_COMMAND, 1017);
        dialog.list.Select(L"Mine");
        dialog.Item(111).Click();
        ui::ChooseFile(folder / "mine.qvp");
    });
    const Bytes file = LoadFile(folder / "mine.qvp");
    CHECK_FALSE(std::ranges::search(file, TextBytes("my value")).empty());
}

// An apply may bring a device mode that names the other store, as the factory default's does once it has
// cleared the byte. The list shown stays the one that was read, and so do its export and its saves, until the
// dialog reads a list again.
TEST_CASE_FIXTURE(TwoStores,
                  "after an apply that names the other store, export and saves keep to the list shown")
{
    bool userShown = false;
    const wchar_t* applied = L"Shared";
    SUBCASE("the printer's list, and a profile that names the user's store") {}
    SUBCASE("the user's list, and the factory default")
    {
        KeepProfilesInUserStore();
        userShown = true;
        applied = L"Factory Default";
    }
    const StoredValues shown = userShown ? UserValues() : PrinterData();
    const StoredValues other = userShown ? PrinterData() : UserValues();
    DeviceMode othersMode = host.factoryDefault;
    Poke8(refhost::FindBlock(&othersMode, 1), 4635, userShown ? 0 : 1);
    const auto defaults = FactoryDefault().values;
    shown.SeedProfiles(
        {FactoryDefault(),
         {"Shared", 1, {{"Default DevMode", ToBytes(othersMode)}, {"ZdX", TextBytes("shown value")}}},
         {"Second", 2, {defaults[0], {"ZdX", TextBytes("second shown")}}}});
    other.SeedProfiles({FactoryDefault(), {"Shared", 1, {defaults[0], {"ZdX", TextBytes("other value")}}}});
    const auto shownProfiles = shown.Profiles();
    const auto otherProfiles = other.Profiles();
    const std::wstring shownLabel = host.String(userShown ? 3502 : 3501);

    const TempFolder folder;
    Open([&](const Dialog& dialog) {
        CHECK(dialog.Item(1010).Text() == shownLabel);
        dialog.list.Select(applied);
        dialog.Item(110).Click();
        REQUIRE(Peek8(refhost::FindBlock(&host.devMode, 1), 4635) == (userShown ? 0 : 1));
        CHECK(dialog.Item(1010).Text() == shownLabel);

        for (const wchar_t* name : {L"Shared", L"Second"}) {
            dialog.list.Select(name);
            dialog.Item(111).Click();
            ui::ChooseFile(folder / (std::wstring(name) + L".qvp"));
        }
        dialog.Send(WM_KEYDOWN, 7);
        CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Shared", L"Second"});
    });

    const Bytes shared = LoadFile(folder / "Shared.qvp");
    CHECK_FALSE(std::ranges::search(shared, TextBytes("shown value")).empty());
    CHECK(std::ranges::search(shared, TextBytes("other value")).empty());
    const Bytes second = LoadFile(folder / "Second.qvp");
    CHECK_FALSE(std::ranges::search(second, TextBytes("second shown")).empty());
    CHECK(shown.Profiles() == shownProfiles);
    CHECK(other.Profiles() == otherProfiles);

    Open([&](const Dialog& dialog) {
        CHECK(dialog.Item(1010).Text() == host.String(userShown ? 3501 : 3502));
        CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Shared"});
    });
}

// The switch names the store to show, and the device mode may name the other one: from the start, or since an
// applied profile set byte 4635.
TEST_CASE_FIXTURE(TwoStores,
                  "a switch to the printer's profiles shows them, whichever store the device mode names")
{
    UserValues().SeedProfiles({FactoryDefault(), {"Mine", 1, {{"Default DevMode", WithCopies(77)}}}});
    bool applied = false;
    SUBCASE("from the start")
    {
        KeepProfilesInUserStore();
    }
    SUBCASE("since an apply")
    {
        DeviceMode personal = host.factoryDefault;
        Poke8(refhost::FindBlock(&personal, 1), 4635, 1);
        PrinterData().SeedProfiles(
            {FactoryDefault(), {"Shared", 1, {{"Default DevMode", ToBytes(personal)}}}});
        applied = true;
    }
    Open([&](const Dialog& dialog) {
        if (applied) {
            dialog.list.Select(L"Shared");
            dialog.Item(110).Click();
            REQUIRE(Peek8(Main(), 4635) == 1);
            dialog.Send(WM_COMMAND, 1017);
        }
        CHECK(dialog.Item(1010).Text() == host.String(3502));
        CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Mine"});

        dialog.Send(WM_COMMAND, 1016);
        CHECK(dialog.Item(1010).Text() == host.String(3501));
        CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Shared"});
    });
}

// A profile file holds what differs from the defaults of the store that its profiles come from. Here the
// other store's factory default prints 55 copies, as the exported profile does, and the shown one's does not.
TEST_CASE("an export measures the profiles shown against the defaults of their own store")
{
    bool applied = false;
    SUBCASE("the printer's list, after an apply that names the user's store")
    {
        applied = true;
    }
    SUBCASE("the user's list, switched to while the device mode names the printer's") {}
    const TempFolder folder;
    {
        TwoStores f;
        DeviceMode exported = f.host.factoryDefault;
        exported.dmCopies = 55;
        Poke16(refhost::FindBlock(&exported, 1), 436, 55);
        Poke8(refhost::FindBlock(&exported, 1), 4635, applied ? 1 : 0);
        const StoredProfile otherDefault{"Factory Default", 0, {{"Default DevMode", f.WithCopies(55)}}};
        const StoredValues shown = applied ? f.PrinterData() : f.UserValues();
        const StoredValues other = applied ? f.UserValues() : f.PrinterData();
        shown.SeedProfiles({f.FactoryDefault(), {"Shared", 1, {{"Default DevMode", ToBytes(exported)}}}});
        other.SeedProfiles({otherDefault});
        f.Open([&](const Dialog& dialog) {
            if (applied) {
                dialog.list.Select(L"Shared");
                dialog.Item(110).Click();
                REQUIRE(Peek8(f.Main(), 4635) == 1);
            } else {
                dialog.Send(WM_COMMAND, 1017);
            }
            dialog.list.Select(L"Shared");
            dialog.Item(111).Click();
            ui::ChooseFile(folder / "shared.qvp");
        });
    }

    Fixture elsewhere;
    elsewhere.host.answers.platform = 2;
    elsewhere.Seed({});
    elsewhere.Open([&](const Dialog& dialog) {
        dialog.Item(109).Click();
        ui::ChooseFile(folder / "shared.qvp");
    });
    REQUIRE(elsewhere.PrinterData().ProfileNames() == Names{"Factory Default", "Shared"});
    CHECK(Peek16(elsewhere.PrinterData().Get("QVP_0001_Default DevMode").data(), 86) == 55);
}

// An imported entry is laid over the factory default of the store whose list takes it. Here the printer's
// default prints 55 copies, and the user's, like the entry, says nothing of them. The printer's list takes no
// import on a host with a per-user store.
TEST_CASE_FIXTURE(TwoStores, "an import into the user's list builds on the user's defaults")
{
    bool applied = false;
    SUBCASE("switched to while the device mode names the printer's store") {}
    SUBCASE("after its factory default has cleared the byte")
    {
        KeepProfilesInUserStore();
        applied = true;
    }
    PrinterData().SeedProfiles({{"Factory Default", 0, {{"Default DevMode", WithCopies(55)}}}});
    UserValues().SeedProfiles({FactoryDefault()});
    const TempFolder folder;
    SaveFile(folder / "a.qvp", qvp::File({{"A"}}));
    Open([&](const Dialog& dialog) {
        if (applied) {
            dialog.list.Select(L"Factory Default");
            dialog.Item(110).Click();
            REQUIRE(Peek8(Main(), 4635) == 0);
        } else {
            dialog.Send(WM_COMMAND, 1017);
        }
        REQUIRE(dialog.Item(1010).Text() == host.String(3502));
        dialog.Item(109).Click();
        ui::ChooseFile(folder / "a.qvp");
        CHECK(DismissMessages() == 0);
    });
    REQUIRE(UserValues().ProfileNames() == Names{"Factory Default", "A"});
    CHECK(Peek16(UserValues().Get("QVP_0001_Default DevMode").data(), 86) == 1);
}

// A summary shows what a profile changes against the factory default of the store that its list comes from,
// whichever store the device mode names. Here the other store's default prints 55 copies, and the profile
// shown and its own store's default print 1.
TEST_CASE("a summary measures a profile against the defaults of the store that its list comes from")
{
    const struct {
        std::string name;
        bool userShown;
        const wchar_t* applied;  // before the summary, else the dialog is switched to the list
    } roads[] = {
        {"the user's list, switched to", true, nullptr},
        {"the user's list, after its factory default has cleared the byte", true, L"Factory Default"},
        {"the printer's list, switched to", false, nullptr},
        {"the printer's list, after a profile of it has set the byte", false, L"Personal"},
    };
    for (const auto& road : roads) {
        INFO(road.name);
        TwoStores f;
        const StoredValues shown = road.userShown ? f.UserValues() : f.PrinterData();
        const StoredValues other = road.userShown ? f.PrinterData() : f.UserValues();
        DeviceMode personal = f.host.factoryDefault;
        Poke8(refhost::FindBlock(&personal, 1), 4635, 1);
        shown.SeedProfiles({f.FactoryDefault(),
                            {"Mine", 1, {{"Default DevMode", f.WithCopies(1)}}},
                            {"Personal", 2, {{"Default DevMode", ToBytes(personal)}}}});
        other.SeedProfiles({{"Factory Default", 0, {{"Default DevMode", f.WithCopies(55)}}}});
        // The list shown is the one that the device mode names, until the switch or the apply.
        if (road.userShown == (road.applied != nullptr))
            Poke8(f.Main(), 4635, 1);
        const Texts nothing{f.host.String(1944)};
        const std::wstring changes = f.host.String(8582);

        f.Open([&](const Dialog& dialog) {
            if (road.applied) {
                dialog.list.Select(road.applied);
                dialog.Item(110).Click();
            } else {
                dialog.Send(WM_COMMAND, road.userShown ? 1017 : 1016);
            }
            REQUIRE(Peek8(f.Main(), 4635) == (road.userShown ? 0 : 1));
            REQUIRE(dialog.Item(1010).Text() == f.host.String(road.userShown ? 3502 : 3501));

            dialog.list.Select(L"Mine");
            CHECK(ChangedSettings(dialog.summary, changes) == nothing);
            dialog.Item(113).Click();
            const ui::Window information = ui::WaitForDialog(1038);
            CHECK(ChangedSettings(ui::ListView(information.Item(1074)), changes) == nothing);
            information.Send(WM_COMMAND, IDCANCEL);

            if (!road.userShown)
                return;  // the printer's list takes no new profile
            // The current settings, which print 1 copy, are what a new profile would hold.
            dialog.Item(106).Click();
            const ui::Window add = ui::WaitForDialog(1038);
            CHECK(ChangedSettings(ui::ListView(add.Item(1074)), changes) == nothing);
            add.Send(WM_COMMAND, IDCANCEL);
        });
    }
}

// A profile's saved colour adjustment is one of its values, in the store that it was read from. Its device
// mode may name the other store, which numbers its profiles from 1 too: the user's adjustment is 3 ("Cool"),
// the printer's 2 ("Neutral"). The editor's summary, which has no comment, shows the current adjustment of
// the store that the device mode names: the printer's is 1 ("Warm"), and the user's has none.
TEST_CASE("a summary reads a profile's saved colour adjustment from the store that the profile comes from")
{
    const struct {
        std::string name;
        bool userShown;
        bool switched;  // else the device mode names the list shown
    } roads[] = {
        {"the user's list, switched to", true, true},
        {"the user's list", true, false},
        {"the printer's list, switched to", false, true},
        {"the printer's list", false, false},
    };
    for (const auto& road : roads) {
        INFO(road.name);
        TwoStores f;
        const StoredValues shown = road.userShown ? f.UserValues() : f.PrinterData();
        const StoredValues other = road.userShown ? f.PrinterData() : f.UserValues();
        const auto colorData = [](uint32_t adjustment) { return Dword(adjustment) + Dword(0) + Bytes(1720); };
        DeviceMode captured = f.host.factoryDefault;
        Poke8(refhost::FindBlock(&captured, 1), 4635, road.userShown ? 0 : 1);
        shown.SeedProfiles({f.FactoryDefault(),
                            {"Mine",
                             1,
                             {{"Default DevMode", ToBytes(captured)},
                              {"QVColorData2", colorData(road.userShown ? 3 : 2)}}}});
        other.SeedProfiles(
            {f.FactoryDefault(), {"Other", 1, {{"QVColorData2", colorData(road.userShown ? 2 : 3)}}}});
        f.PrinterData().Set("QVColorData2", colorData(1));
        if (road.userShown != road.switched)
            Poke8(f.Main(), 4635, 1);

        f.Open([&](const Dialog& dialog) {
            if (road.switched)
                dialog.Send(WM_COMMAND, road.userShown ? 1017 : 1016);
            REQUIRE(dialog.Item(1010).Text() == f.host.String(road.userShown ? 3502 : 3501));
            dialog.list.Select(L"Mine");
            CHECK(dialog.SummaryShows(f.host.String(road.userShown ? 6462 : 6461)));
            CHECK_FALSE(dialog.SummaryShows(f.host.String(road.userShown ? 6461 : 6462)));

            if (!road.userShown)
                return;  // the printer's list has no editor
            dialog.list.Select(L"Factory Default");
            dialog.Item(108).Click();
            const ui::Window editor = ui::WaitForDialog(1038);
            const Texts values = ui::ListView(editor.Item(1074)).Column(1);
            CHECK(std::ranges::count(values, f.host.String(6460)) == 1);
            editor.Send(WM_COMMAND, IDCANCEL);
        });
    }
}

TEST_CASE_FIXTURE(TwoStores, "the host's own switch flips the storage mode")
{
    Open([](const Dialog& dialog) {
        for (const uint32_t position : {0, 2, 1}) {
            const Bytes notification = ToBytes(NMHDR{nullptr, 1063, 0}) + Dword(position);
            dialog.Send(WM_NOTIFY, 1063, reinterpret_cast<LPARAM>(notification.data()));
        }
    });
    CHECK(host.log.storageModes == Bytes{0, 1});
}

// The dialog shows the user's profiles while the device mode still names the printer's. Its upkeep keeps the
// printer's bindings, and no change in the shown list may move or reuse a number that the user's own bindings
// hold: the next dialog of the user's store then finds each of them on its own profile, or drops it with
// its profile.
TEST_CASE("a change in the store switched to leaves each of its bindings to its own profile")
{
    using Script = std::function<void(const Dialog&, const std::filesystem::path& file)>;
    struct Change {
        std::string name;
        std::vector<std::pair<std::string, uint32_t>> profiles;  // the user's
        std::vector<std::pair<std::string, std::string>> bound;  // program, profile
        Script script;
    };
    const auto import = [](const std::vector<qvp::Entry>& entries) -> Script {
        return [=](const Dialog& dialog, const std::filesystem::path& file) {
            SaveFile(file, qvp::File(entries));
            dialog.Item(109).Click();
            ui::ChooseFile(file);
            while (ui::MessageIsUp())
                ui::AnswerMessage(IDYES);
        };
    };
    const Script importN = import({{"N"}});
    const auto deleteA = [](const Dialog& dialog) {
        dialog.list.Select(L"A");
        dialog.Item(107).Click();
        ui::AnswerMessage(IDYES);
    };
    const Change changes[] = {
        {"a replacement, a lower number free", {{"A", 2}}, {{"ua", "A"}}, import({{"A"}})},
        {"two replacements, the second bound", {{"A", 2}, {"B", 3}}, {{"ub", "B"}}, import({{"A"}, {"B"}})},
        {"a replacement, a higher number free", {{"A", 1}}, {{"ua", "A"}}, import({{"A"}})},
        {"a delete, then a capture",
         {{"A", 1}},
         {{"ua", "A"}},
         [&](const Dialog& dialog, const std::filesystem::path&) {
             deleteA(dialog);
             dialog.Item(106).Click();
             const ui::Window add = ui::WaitForDialog(1038);
             add.Item(1038).Type(L"N");
             add.Item(IDOK).Click();
         }},
        {"a delete, then an import",
         {{"A", 1}},
         {{"ua", "A"}},
         [&](const Dialog& dialog, const std::filesystem::path& file) {
             deleteA(dialog);
             importN(dialog, file);
         }},
    };
    for (const Change& change : changes) {
        INFO(change.name);
        TwoStores f;
        f.Seed({"Shared", "Other"});
        SeedBindings(f.PrinterData(), {{"po", "po.exe", "Other", 2, ""}, {"ps", "ps.exe", "Shared", 1, ""}});
        std::vector<StoredProfile> profiles{f.FactoryDefault()};
        bindings_support::Bindings bindings;
        for (const auto& [name, number] : change.profiles) {
            profiles.push_back({name, number, {{"Default DevMode", f.WithCopies(200 + number)}}});
            for (const auto& [program, profile] : change.bound) {
                if (profile == name)
                    bindings.push_back({program, program + ".exe", profile, number, ""});
            }
        }
        f.UserValues().SeedProfiles(profiles);
        SeedBindings(f.UserValues(), bindings);
        const Bytes printerBindings = f.PrinterData().Get("QvProfileAppData");

        const TempFolder folder;
        f.Open([&](const Dialog& dialog) {
            dialog.Send(WM_COMMAND, 1017);
            change.script(dialog, folder / "profiles.qvp");
            CHECK(DismissMessages() == 0);
        });
        CHECK(f.PrinterData().GetDword("QvProfileAppCount") == 2);
        CHECK(f.PrinterData().Get("QvProfileAppData") == printerBindings);

        Poke8(f.Main(), 4635, 1);
        f.Open([](const Dialog&) {});  // and its upkeep, now of the user's store
        const std::map<std::string, uint32_t> bound = bindings_support::BoundNumbers(f.UserValues());
        const std::vector<StoredProfile> stored = f.UserValues().Profiles();
        for (const auto& [program, profile] : change.bound) {
            INFO(program, " was bound to ", profile);
            const auto own = std::ranges::find(stored, profile, &StoredProfile::name);
            if (own == stored.end())
                CHECK_FALSE(bound.contains(program));
            else
                CHECK((bound.contains(program) ? bound.at(program) : 0) == own->number);
        }
    }
}

// Nothing here can move the user's bindings. Where the way back to the number that one of them holds is
// refused, the replacement stays on the spare number, and the user is told.
TEST_CASE("under a refused write, a switched import loses a binding of the store shown only where it tells")
{
    const struct {
        std::vector<std::pair<std::string, uint32_t>> profiles;  // the user's; the last one is bound
        std::vector<qvp::Entry> entries;
    } imports[] = {{{{"A", 2}}, {{"A"}}}, {{{"A", 2}, {"B", 3}}, {{"A"}, {"B"}}}};
    for (const auto& import : imports) {
        const auto& [boundName, boundNumber] = import.profiles.back();
        for (size_t n = 1, refused = 1; refused; ++n) {
            INFO(import.entries.size(), " entries, write ", n, " refused");
            TwoStores f;
            std::vector<StoredProfile> profiles{f.FactoryDefault()};
            for (const auto& [name, number] : import.profiles)
                profiles.push_back({name, number, {{"Default DevMode", f.WithCopies(200 + number)}}});
            f.UserValues().SeedProfiles(profiles);
            SeedBindings(f.UserValues(), {{"u", "u.exe", boundName, boundNumber, ""}});
            const TempFolder folder;
            SaveFile(folder / "profiles.qvp", qvp::File(import.entries));

            bool told = false;
            f.Open([&](const Dialog& dialog) {
                dialog.Send(WM_COMMAND, 1017);
                f.host.RefuseWrite(n);
                dialog.Item(109).Click();
                ui::ChooseFile(folder / "profiles.qvp");
                while (ui::MessageIsUp()) {
                    const bool question = ui::WaitForMessage().Has(IDYES);
                    told = told || !question;
                    ui::AnswerMessage(question ? IDYES : IDOK);
                }
                refused = f.host.log.refusedWrites;
                f.host.AcceptWrites();
            });
            Poke8(f.Main(), 4635, 1);
            f.Open([](const Dialog&) {});

            const std::vector<StoredProfile> stored = f.UserValues().Profiles();
            CHECK(stored.size() == profiles.size());
            const auto own = std::ranges::find(stored, boundName, &StoredProfile::name);
            REQUIRE(own != stored.end());
            const std::map<std::string, uint32_t> bound = bindings_support::BoundNumbers(f.UserValues());
            if (!told || bound.contains("u"))
                CHECK((bound.contains("u") ? bound.at("u") : 0) == own->number);
        }
    }
}
