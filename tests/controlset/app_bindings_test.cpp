// The upkeep of the application bindings as profiles change, and their other readers and writers.
#include "controlset/second_bindings.h"
#include "dialogs/bindings_support.h"
#include "store/profile_store.h"

using namespace bindings_support;

namespace {

void DoNothing(const ui::Window& /*profiles*/) {}

void NameProfile(const std::wstring& name, const std::wstring& comment)
{
    const ui::Window editor = ui::WaitForDialog(1042);
    editor.Item(1038).Type(name);
    editor.Item(1037).Type(comment);
    editor.Item(IDOK).Click();
}

void DeleteProfile(const ui::Window& profiles, const std::wstring& name)
{
    ui::ListView(profiles.Item(1149)).Select(name);
    profiles.Item(107).Click();
    ui::AnswerMessage(IDYES);
}

}  // namespace

TEST_CASE_FIXTURE(BindingsFixture, "bindings follow a renamed profile")
{
    SeedBindings(PrinterData(), {kEditor, kViewer});
    InProfileDialog([](const ui::Window& profiles) {
        ui::ListView(profiles.Item(1149)).Select(L"Draft");
        profiles.Send(WM_COMMAND, 108);
        NameProfile(L"Eco", L"Pale");
    });
    CheckStored(PrinterData(), {{"Editor", "edit.exe", "Eco", 1, "Pale"}, kViewer});
}

TEST_CASE_FIXTURE(BindingsFixture, "bindings go with a deleted profile, down to an empty list")
{
    SeedBindings(PrinterData(), {kEditor, {"Notes", "n.exe"}, kViewer});
    InProfileDialog([&](const ui::Window& profiles) {
        DeleteProfile(profiles, L"Draft");
        CheckStored(PrinterData(), {kViewer});
        DeleteProfile(profiles, L"Photo");
    });
    CheckStored(PrinterData(), {});
}

TEST_CASE_FIXTURE(BindingsFixture, "a profile that replaces another does not inherit its bindings")
{
    SeedBindings(PrinterData(), {kEditor, kViewer});
    InProfileDialog([](const ui::Window& profiles) {
        profiles.Item(106).Click();
        NameProfile(L"Draft", L"New");
        ui::AnswerMessage(IDYES);
    });
    CheckStored(PrinterData(), {kViewer});
}

// Sixteen double-byte characters of code page 932 fill the profile's 32 bytes. The list ends its name at the
// last whole character, and so does the upkeep in the binding that it renames.
TEST_CASE_FIXTURE(BindingsFixture,
                  "under a double-byte code page the upkeep names a binding as the list names it")
{
    const std::string name = FieldFillingKana();
    PrinterData().SeedProfiles({FactoryDefault(), {"Draft", 1, {}, "Saves toner"}, {name, 2, {}, "Glossy"}});
    SeedBindings(PrinterData(), {kEditor, {"Viewer", "view.exe", "Old", 2, "Glossy"}});
    host.answers.language = 0x0411;
    InProfileDialog(DoNothing);
    CheckStored(PrinterData(), {kEditor, {"Viewer", "view.exe", name.substr(0, 30), 2, "Glossy"}});
}

TEST_CASE_FIXTURE(BindingsFixture, "a stored record without a name holds no binding")
{
    PrinterData().SeedProfiles({FactoryDefault(), {"Draft", 1, {}, "Saves toner"}, {"", 2}});
    SeedBindings(PrinterData(), {kEditor, kViewer});
    InProfileDialog(DoNothing);
    CheckStored(PrinterData(), {kEditor});
}

TEST_CASE_FIXTURE(BindingsFixture,
                  "opening the profile dialog refreshes and sorts the bindings of the store in use")
{
    const Bindings stale = {{"writer", "w1.exe", "Old", 2, "", 1},
                            {"Orphan", "o.exe", "Draft", 9},
                            {"Writer", "w2.exe"},
                            {"Plain", "p.exe", "Old", 0}};
    Bindings expected = {{"Plain", "p.exe", "Factory Default", 0, ""},
                         {"writer", "w1.exe", "Photo", 2, "Glossy", 1},
                         {"Writer", "w2.exe"}};
    SUBCASE("printer data") {}
    SUBCASE("per-user store")
    {
        KeepProfilesInUserStore();
    }
    SUBCASE("a hidden factory default")
    {
        PokeBit(&host.config, 4448, 0);
        expected.erase(expected.begin());
    }
    UserValues().SeedProfiles(Profiles());
    SeedBindings(PrinterData(), stale);
    SeedBindings(UserValues(), stale);

    InProfileDialog(DoNothing);
    CheckStored(PrinterData(), host.answers.hasUserStore ? stale : expected);
    CheckStored(UserValues(), host.answers.hasUserStore ? expected : stale);

    host.log = {};
    InProfileDialog(DoNothing);
    CHECK(std::ranges::count(host.log.writes, "QvProfileAppData") == 0);
}

TEST_CASE_FIXTURE(BindingsFixture,
                  "the store appends a binding unless its executable is taken, letter for letter")
{
    const ProfileListRecord draft{"Draft", "Saves toner", 0, 0, 1};
    ZDPROFQVP store(host);
    CHECK(store.AddAppProfileRecord("Writer", "w.exe", draft));
    CHECK_FALSE(store.AddAppProfileRecord("Again", "w.exe", draft));
    CHECK(store.AddAppProfileRecord("Again", "W.EXE", draft));
    CheckStored(PrinterData(), {{"Writer", "w.exe"}, {"Again", "W.EXE"}});

    PrinterData().SetDword("QvProfileAppCount", 1);
    CHECK(store.GetAppProfileData().size() == 2);
}

TEST_CASE_FIXTURE(BindingsFixture,
                  "a second list takes the stored bindings once it has an entry, and is stored apart")
{
    SeedBindings(PrinterData(), {kViewer, kEditor});
    const ProfileListRecord draft{"Draft", "Saves toner", 0, 0, 1};
    SecondBindingList list;
    CHECK_FALSE(list.Insert("Notes", nullptr, &draft, 0));
    CHECK_FALSE(list.AddStored(host, {}));
    CHECK(list.Insert("Notes", "n.exe", &draft, 0));
    CHECK(list.AddStored(host, {}));
    CHECK(list.Save(host, {}));

    CHECK(PrinterData().GetDword("QvProfileAppCount2") == 3);
    CHECK(PrinterData().Get("QvProfileAppData2") == BindingBytes({kEditor, {"Notes", "n.exe"}, kViewer}));
    CheckStored(PrinterData(), {kViewer, kEditor});
}

TEST_CASE_FIXTURE(BindingsFixture,
                  "a list that has lost its count is read from its records, which stay as they are")
{
    struct Row {
        std::string damage;
        std::optional<Bytes> count;  // none: no count at all
        Texts listed;
        Bindings kept;
        size_t dataSize = 3 * 556;  // of the records, which are whole
        bool dataKept = true;       // else the factory default's record alone is stored afresh
    };
    const Row rows[] = {
        {"no count", std::nullopt, {L"Factory Default", L"Draft", L"Photo"}, {kEditor, kViewer}},
        {"a count of two bytes", Bytes{3, 0}, {L"Factory Default", L"Draft", L"Photo"}, {kEditor, kViewer}},
        {"a count of eight bytes",
         Bytes{3, 0, 0, 0, 0, 0, 0, 0},
         {L"Factory Default", L"Draft", L"Photo"},
         {kEditor, kViewer}},
        // A count that says 0 is an empty list, whatever the data holds.
        {"a count of 0", Dword(0), {L"Factory Default"}, {}, 3 * 556, false},
        // Without a whole record there is no list, and the user's store starts as on its first use.
        {"no count, and less than a record", std::nullopt, {L"Factory Default"}, {}, 555, false},
        {"no count, and the factory default alone", std::nullopt, {L"Factory Default"}, {}, 556},
    };
    bool userStore = false;
    SUBCASE("printer data") {}
    SUBCASE("per-user store")
    {
        KeepProfilesInUserStore();
        userStore = true;
    }
    const StoredValues store = userStore ? UserValues() : PrinterData();
    for (const Row& row : rows) {
        CAPTURE(row.damage);
        store.SeedProfiles(Profiles());
        SeedBindings(store, {kEditor, kViewer});
        const Bytes records = PeekBytes(store.Get("QvProfileData"), 0, row.dataSize);
        store.Set("QvProfileData", records);
        if (row.count)
            store.Set("QvProfileCount", *row.count, row.count->size() == 4 ? REG_DWORD : REG_BINARY);
        else
            store.Delete("QvProfileCount");

        Texts listed;
        host.log = {};
        InProfileDialog(
            [&](const ui::Window& profiles) { listed = ui::ListView(profiles.Item(1149)).Column(); });
        CHECK(listed == row.listed);
        if (userStore)
            CHECK(host.log.userStoreFlags == (row.dataSize < 556 ? 1 : 0));
        if (row.dataKept)
            CHECK(store.Get("QvProfileData") == records);
        else
            CHECK(store.Get("QvProfileData").size() == 556);
        CheckStored(store, row.kept);
    }
}
