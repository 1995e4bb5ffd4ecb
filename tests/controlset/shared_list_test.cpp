// The list that a dialog or page shows, beside the same stored list in other control sets and programs, which
// may change it at any time: a page lives as long as the host's property sheet.
#include "controlset/commands_support.h"
#include "controlset/profile_window_support.h"
#include "dialogs/bindings_support.h"
#include "support/profile_file_bytes.h"

using namespace profile_window;
using namespace bindings_support;
using command_tests::EnterName;

namespace {

// Where the dialog's list is: in the printer data, the user's store, or the user's store switched to while
// the device mode names the printer's.
struct ShownStore {
    std::string name;
    bool userList;
    bool switched;
};

const ShownStore kStores[] = {
    {"the printer data", false, false},
    {"the user's store", true, false},
    {"the user's store, switched to", true, true},
};

// The roads that give a new profile a number: the import's skips Draft, a name in use, and takes B, or
// replaces Draft. RunSaveAsProfile goes by the device mode, so it does not run in a store switched to.
enum class NewProfileRoad { PageAdd, SaveAs, ImportSkipping, ImportReplacing };

const std::pair<std::string, NewProfileRoad> kNewProfileRoads[] = {
    {"the page's Add", NewProfileRoad::PageAdd},
    {"RunSaveAsProfile", NewProfileRoad::SaveAs},
    {"an import that skips a name in use", NewProfileRoad::ImportSkipping},
    {"an import that replaces a profile", NewProfileRoad::ImportReplacing},
};

// The one message that tells of a list that has changed since it was read.
ui::Message CheckToldOfChange()
{
    REQUIRE(ui::MessageIsUp());
    const ui::Message told = ui::AnswerMessage(IDOK);
    CHECK(Mentions(told, SystemText(ERROR_RETRY)));
    CHECK_FALSE(ui::MessageIsUp());
    return told;
}

// The add dialog is in front. Something happens meanwhile; then the profile is named.
void NameAfter(const std::function<void()>& meanwhile, const std::wstring& name)
{
    ui::WaitForDialog(1038);
    meanwhile();
    EnterName(name);
}

// Draft at 1 and Photo at 2, in the printer data unless a test moves them.
struct SharedList : PageFixture {
    SharedList() { Seed({"Draft", "Photo"}); }

    // Draft and Photo, in that store.
    void Use(const ShownStore& store)
    {
        host.answers.hasUserStore = userList = store.userList;
        host.answers.platform = store.userList ? 2 : 1;  // the first keeps the user's list read-only
        Poke8(Main(), 4635, store.userList && !store.switched ? 1 : 0);
        Shown().SeedProfiles(Profiles({"Draft", "Photo"}));
    }

    // Shows the list of the store in the open dialog.
    static void Show(const ShownStore& store, const Dialog& dialog)
    {
        if (store.switched)
            dialog.Send(WM_COMMAND, 1017);
        REQUIRE(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Photo"});
    }

    // The store of the list that the dialog shows.
    [[nodiscard]] StoredValues Shown() const { return userList ? UserValues() : PrinterData(); }

    // A profile that another program stores.
    [[nodiscard]] StoredProfile Other(uint32_t number) const
    {
        return {
            "Other", number, {{"Default DevMode", WithCopies(200 + number)}, {"ZdOther", TextBytes("own")}}};
    }

    // Stores the list as another program would, with each profile's values.
    [[nodiscard]] std::vector<StoredProfile> StoreElsewhere(const std::vector<StoredProfile>& profiles) const
    {
        Shown().SeedProfiles(profiles);
        return Shown().Profiles();
    }

    // Draft, Photo, and Other at 3.
    [[nodiscard]] std::vector<StoredProfile> AddOther() const
    {
        std::vector<StoredProfile> profiles = Profiles({"Draft", "Photo"});
        profiles.push_back(Other(3));
        return StoreElsewhere(profiles);
    }

    // Photo gone, and Other at its number.
    [[nodiscard]] std::vector<StoredProfile> ReplacePhoto() const
    {
        std::vector<StoredProfile> profiles = Profiles({"Draft"});
        profiles.push_back(Other(2));
        return StoreElsewhere(profiles);
    }

    // Runs a road that gives a new profile number 3 in the dialog of `store`, with nothing stored at 3 as it
    // starts. `meanwhile` comes while the add dialog is open, or the import's prompt about Draft, a name in
    // use; the user then names the profile, or answers. Ends once the user has been told of a changed list.
    void RunNewProfileRoad(NewProfileRoad road, const ShownStore& store,
                           const std::function<void()>& meanwhile)
    {
        Use(store);
        for (const std::string& left : Shown().Names("QVP_0003"))  // by a row before, on a fault
            Shown().Delete(left);
        const TempFolder folder;
        SaveFile(folder / "in.qvp", qvp::File({{"Draft"}, {"B"}}));
        ui::Drive([] {},
                  [&] {
                      if (road == NewProfileRoad::SaveAs) {
                          ui::Perform(
                              [&] { CHECK(Module().RunSaveAsProfile(nullptr, &host, nullptr) == 0); });
                          NameAfter(meanwhile, L"Mine");
                          CheckToldOfChange();
                          return;
                      }
                      Page shown(host);
                      const Dialog dialog = shown.CreatePage();
                      Show(store, dialog);
                      if (road == NewProfileRoad::PageAdd) {
                          dialog.Item(106).Click();
                          NameAfter(meanwhile, L"Mine");
                      } else {
                          dialog.Item(109).Click();
                          ui::ChooseFile(folder / "in.qvp");
                          ui::WaitForMessage();
                          meanwhile();
                          ui::AnswerMessage(road == NewProfileRoad::ImportReplacing ? IDYES : IDNO);
                      }
                      CheckToldOfChange();
                      CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Photo", L"Bare"});
                  });
    }

    bool userList = false;
};

}  // namespace

TEST_CASE_FIXTURE(SharedList, "a page that comes back shows what other control sets stored meanwhile")
{
    bool adds = false;
    SUBCASE("and deletes from it") {}
    SUBCASE("and adds to it")
    {
        adds = true;
    }
    std::vector<StoredProfile> saved;
    ui::Drive([] {},
              [&] {
                  const Dialog dialog = CreatePage();
                  page->Activate(0);
                  page->Deactivate();
                  ui::Perform([&] { CHECK(Module().RunSaveAsProfile(nullptr, &host, nullptr) == 1); });
                  EnterName(L"New");
                  saved = PrinterData().Profiles();
                  REQUIRE(saved.size() == 4);
                  REQUIRE(saved[3].number == 3);
                  SeedBindings(PrinterData(), {{"Editor", "edit.exe", "New", 3, ""}});

                  page->Activate(0);
                  CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Photo", L"New"});
                  CHECK_FALSE(ui::MessageIsUp());
                  if (adds) {
                      dialog.Item(106).Click();
                      EnterName(L"Added");
                  } else {
                      dialog.list.Select(L"Photo");
                      dialog.Item(107).Click();
                      ui::AnswerMessage(IDYES);
                  }
                  CHECK_FALSE(ui::MessageIsUp());
              });

    const std::vector<StoredProfile> stored = PrinterData().Profiles();
    if (adds) {
        REQUIRE(stored.size() == 5);
        CHECK(std::vector(stored.begin(), stored.begin() + 4) == saved);
        CHECK(stored[4].name == "Added");
        CHECK(stored[4].number == 4);
    } else {
        CHECK(stored == std::vector{saved[0], saved[1], saved[3]});
        CHECK(PrinterData().Names("QVP_0002").empty());
    }
    CHECK(BoundNumbers(PrinterData()) == std::map<std::string, uint32_t>{{"Editor", 3}});
}

TEST_CASE_FIXTURE(SharedList, "two pages of one printer each add a profile of their own")
{
    Page second(host);
    std::vector<StoredProfile> afterFirst;
    ui::Drive([] {},
              [&] {
                  const Dialog one = CreatePage();
                  const Dialog two = second.CreatePage();
                  one.Item(106).Click();
                  EnterName(L"X");
                  afterFirst = PrinterData().Profiles();

                  two.Item(106).Click();
                  CheckToldOfChange();
                  CHECK(two.list.Column() == Texts{L"Factory Default", L"Draft", L"Photo", L"X"});
                  two.Item(106).Click();
                  EnterName(L"Y");
              });
    const std::vector<StoredProfile> stored = PrinterData().Profiles();
    REQUIRE(stored.size() == 5);
    CHECK(std::vector(stored.begin(), stored.begin() + 4) == afterFirst);
    CHECK(stored[4].name == "Y");
    CHECK(stored[4].number == 4);
}

TEST_CASE_FIXTURE(SharedList,
                  "a profile stored elsewhere while the add dialog is open keeps its number and values")
{
    bool onPage = true;
    SUBCASE("the page's Add") {}
    SUBCASE("RunSaveAsProfile")
    {
        onPage = false;
    }
    std::vector<StoredProfile> changed;
    ui::Drive([] {},
              [&] {
                  std::optional<Dialog> dialog;
                  if (onPage) {
                      dialog = CreatePage();
                      dialog->Item(106).Click();
                  } else {
                      ui::Perform([&] { CHECK(Module().RunSaveAsProfile(nullptr, &host, nullptr) == 0); });
                  }
                  NameAfter([&] { changed = AddOther(); }, L"New");
                  CheckToldOfChange();
                  if (dialog)
                      CHECK(dialog->list.Column() == Texts{L"Factory Default", L"Draft", L"Photo", L"Other"});
              });
    CHECK(PrinterData().Profiles() == changed);
    CHECK(PrinterData().Names("QVP_0004").empty());
}

// The edit is refused. The edited profile's place now holds another profile, which stays unselected.
TEST_CASE_FIXTURE(SharedList, "an edit refused for a list changed meanwhile selects no other profile")
{
    std::vector<StoredProfile> changed;
    Open([&](const Dialog& dialog) {
        dialog.list.Select(L"Photo");
        dialog.Send(WM_COMMAND, 108);
        const ui::Window editor = ui::WaitForDialog(1038);
        changed = ReplacePhoto();
        editor.Item(1038).Type(L"Glossy");
        editor.Item(IDOK).Click();
        CheckToldOfChange();
        CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Other"});
        CHECK(dialog.list.Selection().empty());
    });
    CHECK(PrinterData().Profiles() == changed);
}

// The next entry would take number 3, which the other program's profile holds by then.
TEST_CASE_FIXTURE(SharedList, "a profile stored elsewhere while an import asks about a name keeps its values")
{
    const TempFolder folder;
    SaveFile(folder / "in.qvp", qvp::File({{"Draft"}, {"B"}}));
    for (const int answer : {IDNO, IDYES}) {
        CAPTURE(answer);
        Seed({"Draft", "Photo"});
        std::vector<StoredProfile> changed;
        Open([&](const Dialog& dialog) {
            dialog.Item(109).Click();
            ui::ChooseFile(folder / "in.qvp");
            ui::WaitForMessage();
            changed = AddOther();
            ui::AnswerMessage(answer);
            CheckToldOfChange();
            CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Photo", L"Other"});
        });
        CHECK(PrinterData().Profiles() == changed);
    }
}

TEST_CASE_FIXTURE(
    SharedList, "a profile deleted elsewhere while the delete prompt is open leaves its number's new values")
{
    std::vector<StoredProfile> changed;
    ui::Drive([] {},
              [&] {
                  const Dialog dialog = CreatePage();
                  dialog.list.Select(L"Photo");
                  dialog.Item(107).Click();
                  changed = ReplacePhoto();
                  ui::AnswerMessage(IDYES);
                  CheckToldOfChange();
                  CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Other"});
              });
    CHECK(PrinterData().Profiles() == changed);
}

// Each command that acts on the list or on a listed profile, once the stored list has gained a profile: in
// each store, and in the user's while the device mode names the printer's.
TEST_CASE_FIXTURE(SharedList,
                  "a command on a list changed since it was read shows the new list instead of running")
{
    using Command = std::function<void(const Dialog&)>;
    const auto click = [](int id) { return [id](const Dialog& dialog) { dialog.Item(id).Click(); }; };
    const struct {
        std::string name;
        Command command;
        uint16_t captionId;  // of the message
    } commands[] = {
        {"Add", click(106), 3506},
        {"Delete", click(107), 11},
        {"Edit", [](const Dialog& dialog) { dialog.Send(WM_COMMAND, 108); }, 1930},
        {"Import", click(109), 1936},
        {"Apply", click(110), 8524},
        {"OK", click(IDOK), 8524},
        {"Export", click(111), 1937},
        {"Information", click(113), 8524},
        {"a drag",
         [](const Dialog& dialog) {
             StartDrag(dialog, 2);
             DropOn(dialog, 0);
         },
         8524},
        {"key code 7", [](const Dialog& dialog) { dialog.Send(WM_KEYDOWN, 7); }, 8524},
    };
    for (const ShownStore& store : kStores) {
        for (const auto& [name, command, captionId] : commands) {
            CAPTURE(store.name);
            CAPTURE(name);
            Use(store);
            const short copies = host.devMode.dmCopies;
            std::vector<StoredProfile> changed;
            Open([&](const Dialog& dialog) {
                Show(store, dialog);
                dialog.list.Select(L"Photo");
                changed = AddOther();
                command(dialog);
                CHECK(CheckToldOfChange().caption == host.String(captionId));
                CHECK(dialog.IsOpen());
                CHECK(dialog.IsEnabled());
                CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Photo", L"Other"});
                CHECK(dialog.list.Selection() == std::vector{2});
                CHECK(dialog.list.Ask(LVM_GETNEXTITEM, -1, LVNI_FOCUSED) == 2);
            });
            CHECK(Shown().Profiles() == changed);
            CHECK(host.devMode.dmCopies == copies);
        }
    }
}

TEST_CASE_FIXTURE(SharedList,
                  "a list changed while a file dialog is open is shown again before the file is used")
{
    const TempFolder folder;
    SaveFile(folder / "in.qvp", qvp::File({{"A"}}));
    const struct {
        int command;
        const char* file;
        bool changesAtPrompt;  // that the file exists, else in the file dialog
    } roads[] = {{109, "in.qvp", false}, {111, "out.qvp", false}, {111, "in.qvp", true}};
    const Bytes file = LoadFile(folder / "in.qvp");
    for (const auto& road : roads) {
        CAPTURE(road.command);
        CAPTURE(road.changesAtPrompt);
        Seed({"Draft", "Photo"});
        std::vector<StoredProfile> changed;
        Open([&](const Dialog& dialog) {
            dialog.list.Select(L"Photo");
            dialog.Item(road.command).Click();
            ui::WaitForFileDialog();
            if (!road.changesAtPrompt)
                changed = AddOther();
            ui::ChooseFile(folder / road.file);
            if (road.changesAtPrompt) {
                ui::WaitForMessage();
                changed = AddOther();
                ui::AnswerMessage(IDYES);
            }
            CheckToldOfChange();
            CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Photo", L"Other"});
            CHECK(dialog.list.Selection() == std::vector{2});
        });
        CHECK(PrinterData().Profiles() == changed);
        CHECK(folder.FileNames() == std::vector<std::string>{"in.qvp"});
        CHECK(LoadFile(folder / "in.qvp") == file);
    }
}

TEST_CASE_FIXTURE(SharedList,
                  "a page that has caught up with the store on its return tells a refused write as one")
{
    ui::Drive([] {},
              [&] {
                  const Dialog dialog = CreatePage();
                  (void)AddOther();
                  page->Activate(0);
                  host.RefuseWritesFrom(1);
                  dialog.list.Select(L"Photo");
                  dialog.Item(107).Click();
                  ui::AnswerMessage(IDYES);
                  CHECK(Mentions(ui::AnswerMessage(IDOK), SystemText(ERROR_CANTWRITE)));
              });
}

TEST_CASE_FIXTURE(SharedList, "EditProfileDialog reads again a caller's list that the store has left behind")
{
    const auto link = Module().Create<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
    link->Init(Main(), &host.devMode, &host, nullptr, 0);
    link->LoadProfileList();
    const std::vector<StoredProfile> changed = AddOther();
    char replaced[32];
    std::ranges::fill(replaced, 'x');
    int result = -1;
    ui::Drive([&] { result = Module().EditProfileDialog(nullptr, &host, link.get(), "Draft", replaced, 32); },
              CheckToldOfChange);
    CHECK(result == 0);
    CHECK(replaced[0] == 0);
    CHECK(link->FindProfile("Other"));
    CHECK(PrinterData().Profiles() == changed);
}

// The applications dialog writes its bindings whole. Where they, or the profiles they name, have changed
// since it read them, its OK shows them again and writes nothing; the next OK stores what it shows.
TEST_CASE_FIXTURE(BindingsFixture,
                  "the applications dialog writes nothing over bindings or profiles changed since")
{
    const StoredValues store = PrinterData();
    SeedBindings(store, {kEditor});
    std::function<void()> change;
    Bindings expected;
    Texts shown;
    SUBCASE("a binding added elsewhere")
    {
        change = [&] { SeedBindings(store, {kEditor, kViewer}); };
        expected = {kEditor, kViewer};
        shown = {L"Editor", L"Viewer"};
    }
    SUBCASE("a profile deleted elsewhere, and its number given to another")
    {
        change = [&] {
            std::vector<StoredProfile> profiles = Profiles();
            profiles[2].name = "Other";
            store.SeedProfiles(profiles);
        };
        expected = {kEditor};
        shown = {L"Editor"};
    }
    InList([&](const ui::Window& list) {
        list.Item(106).Click();
        change();
        EnterBinding(L"Mailer", L"mail.exe", L"Photo");
        list.Item(IDOK).Click();
        CheckToldOfChange();
        REQUIRE(list.IsOpen());
        CHECK(ui::ListView(list.Item(1068)).Column() == shown);
        CheckStored(store, expected);
        list.Item(IDOK).Click();
        CHECK_FALSE(list.IsOpen());
    });
    CheckStored(store, expected);
}

// Another program deletes Photo and gives its number to Other, or stores Photo anew at 3, after the dialog
// has read the list.
TEST_CASE_FIXTURE(SharedList, "a profile that the user selects is shown as it is stored under its name")
{
    const struct {
        std::string name;
        std::function<void(const Dialog&)> select;
    } ways[] = {
        {"a click", [](const Dialog& dialog) { dialog.list.ClickRow(2); }},
        {"a key", [](const Dialog& /*dialog*/) { ui::PressKeys({VK_DOWN}); }},
    };
    for (const ShownStore& store : kStores) {
        for (const bool photoStays : {false, true}) {
            for (const auto& [name, select] : ways) {
                CAPTURE(store.name);
                CAPTURE(photoStays);
                CAPTURE(name);
                Use(store);
                std::vector<StoredProfile> changed;
                Open([&](const Dialog& dialog) {
                    Show(store, dialog);
                    dialog.list.ClickRow(1);
                    REQUIRE(dialog.SummaryShows(L"101"));
                    if (photoStays) {
                        std::vector<StoredProfile> profiles = Profiles({"Draft"});
                        profiles.push_back(Other(2));
                        profiles.push_back({"Photo", 3, {{"Default DevMode", WithCopies(203)}}, "", 3});
                        changed = StoreElsewhere(profiles);
                    } else {
                        changed = ReplacePhoto();
                    }
                    select(dialog);
                    CHECK_FALSE(ui::MessageIsUp());
                    CHECK_FALSE(dialog.SummaryShows(L"202"));
                    if (photoStays) {
                        CHECK(dialog.list.Column() ==
                              Texts{L"Factory Default", L"Draft", L"Other", L"Photo"});
                        CHECK(dialog.list.Selection() == std::vector{3});
                        CHECK(dialog.SummaryShows(L"203"));
                    } else {
                        CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Other"});
                        CHECK(dialog.list.Selection().empty());
                        CHECK(dialog.Item(1037).Text() == host.String(2123));
                    }
                });
                CHECK(Shown().Profiles() == changed);
            }
        }
    }
}

// The host's own list: its save was refused for a change, and it has read the list again since.
TEST_CASE_FIXTURE(SharedList, "a refused write is told as one once a host's list has caught up with a change")
{
    for (const bool user : {false, true}) {
        CAPTURE(user);
        Use(kStores[user ? 1 : 0]);
        const auto link = Module().Create<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
        link->Init(Main(), &host.devMode, &host, nullptr, 0);
        link->LoadProfileList();
        (void)AddOther();
        REQUIRE_FALSE(link->SaveProfileList());
        link->LoadProfileList();
        const auto stored = Shown().Snapshot();
        host.RefuseWritesFrom(1);
        char replaced[32] = {};
        ui::Drive([&] { Module().EditProfileDialog(nullptr, &host, link.get(), "Draft", replaced, 32); },
                  [] {
                      const ui::Window editor = ui::WaitForDialog(1038);
                      editor.Item(1037).Type(L"New comment");
                      editor.Item(IDOK).Click();
                      CHECK(Mentions(ui::AnswerMessage(IDOK), SystemText(ERROR_CANTWRITE)));
                      CHECK_FALSE(ui::MessageIsUp());
                  });
        host.AcceptWrites();
        CHECK(Shown().Snapshot() == stored);
    }
}

// Draft's record has bytes behind its name's end and its comment's end, which the module does not store.
TEST_CASE_FIXTURE(SharedList, "a list that another page stores again unchanged is no change to this one")
{
    for (const ShownStore& store : kStores) {
        CAPTURE(store.name);
        Use(store);
        Bytes data = Shown().Get("QvProfileData");
        Poke8(data, 566, 'x');
        Poke8(data, 589, 'y');
        Shown().Set("QvProfileData", data);
        ui::Drive([] {},
                  [&] {
                      Page first(host);
                      Page second(host);
                      const Dialog one = first.CreatePage();
                      const Dialog two = second.CreatePage();
                      Show(store, one);
                      Show(store, two);
                      one.list.Select(L"Photo");
                      two.Send(WM_KEYDOWN, 7);
                      REQUIRE(Shown().Get("QvProfileData") != data);
                      one.Item(110).Click();
                      CHECK_FALSE(ui::MessageIsUp());
                      CHECK(host.devMode.dmCopies == 102);
                  });
    }
}

// Another program lists Bare at 3, the number that the command is about to give, and stores nothing for it:
// while the user is asked, or as the command, which has compared the list since, writes its first value at 3.
TEST_CASE_FIXTURE(SharedList, "a refused new profile takes its values back from a number listed elsewhere")
{
    for (const ShownStore& store : kStores) {
        for (const auto& [name, road] : kNewProfileRoads) {
            for (const bool asWritten : {false, true}) {
                if (road == NewProfileRoad::SaveAs && store.switched)
                    continue;
                CAPTURE(store.name);
                CAPTURE(name);
                CAPTURE(asWritten);
                std::vector<StoredProfile> changed;
                bool listed = false;
                const auto listBare = [&] {
                    listed = true;
                    std::vector<StoredProfile> profiles = Profiles({"Draft", "Photo"});
                    profiles.push_back({"Bare", 3});
                    changed = StoreElsewhere(profiles);
                    REQUIRE(Shown().Names("QVP_0003").empty());
                };
                const auto beforeWrite = [&](const char* value) {
                    if (asWritten && !listed && std::string_view(value).starts_with("QVP_0003"))
                        listBare();
                };
                const auto printerData =
                    SUBSTITUTE(SetPrinterDataA, [&](auto real, HANDLE printer, char* value, auto... rest) {
                        beforeWrite(value);
                        return real(printer, value, rest...);
                    });
                const auto userStore =
                    SUBSTITUTE(RegSetValueExA, [&](auto real, HKEY key, const char* value, auto... rest) {
                        beforeWrite(value);
                        return real(key, value, rest...);
                    });
                RunNewProfileRoad(road, store, [&] {
                    if (!asWritten)
                        listBare();
                });
                REQUIRE(listed);
                CHECK(Shown().Profiles() == changed);
                CHECK(Shown().Names("QVP_0003").empty());
            }
        }
    }
}

// Another program lists Bare at 3, the number that the command is about to give, and stores its device mode
// there, with the index that names it or without, as another writer or a write cut short may leave it.
TEST_CASE_FIXTURE(SharedList, "a new profile writes nothing once its number is listed elsewhere")
{
    for (const ShownStore& store : kStores) {
        for (const auto& [name, road] : kNewProfileRoads) {
            for (const bool indexed : {false, true}) {
                if (road == NewProfileRoad::SaveAs && store.switched)
                    continue;
                CAPTURE(store.name);
                CAPTURE(name);
                CAPTURE(indexed);
                std::map<std::string, Bytes> stored;
                RunNewProfileRoad(road, store, [&] {
                    std::vector<StoredProfile> profiles = Profiles({"Draft", "Photo"});
                    profiles.push_back({"Bare", 3, {{"Default DevMode", WithCopies(333)}}});
                    Shown().SeedProfiles(profiles);
                    if (!indexed)
                        Shown().Delete("QVP_0003");
                    stored = Shown().Snapshot();
                    host.log.writes.clear();
                });
                CHECK(host.log.writes.empty());
                const std::map<std::string, Bytes> now = Shown().Snapshot();
                CHECK(now == stored);
                const auto bare = now.find("QVP_0003_Default DevMode");
                CHECK((bare != now.end() && bare->second == WithCopies(333)));
            }
        }
    }
}

// What an import reads beyond another: a prompt about a name in use costs one comparison of the stored list
// after the answer, however many entries follow; the factory default's name, skipped unasked, costs none.
TEST_CASE_FIXTURE(SharedList,
                  "an import compares the list again after each prompt about a name, and only then")
{
    const TempFolder folder;
    const auto readsOfImport = [&](const std::vector<std::string>& names) {
        Seed({"Draft", "Photo"});
        for (const std::string& left : PrinterData().Names("QVP_"))  // the entries of the import before
            if (left >= "QVP_0003")
                PrinterData().Delete(left);
        std::vector<qvp::Entry> entries;
        for (const std::string& name : names)
            entries.push_back({name});
        SaveFile(folder / "in.qvp", qvp::File(entries));
        int reads = 0;
        int listReads = 0;  // of the records, at every compare
        const auto counted =
            SUBSTITUTE(GetPrinterDataA, [&](auto real, HANDLE printer, char* name, auto... rest) {
                listReads += name == "QvProfileData"s;
                return real(printer, name, rest...);
            });
        Open([&](const Dialog& dialog) {
            const int before = host.log.reads;
            listReads = 0;
            dialog.Item(109).Click();
            ui::ChooseFile(folder / "in.qvp");
            if (names[0] == "Draft")
                ui::AnswerMessage(IDNO);
            REQUIRE_FALSE(ui::MessageIsUp());
            reads = host.log.reads - before;
        });
        REQUIRE(PrinterData().ProfileNames().back() == names.back());
        return std::pair{reads, listReads};
    };
    const auto plain = readsOfImport({"A", "B", "C"});
    CHECK(readsOfImport({"Factory Default", "A", "B", "C"}) == plain);
    const auto asked = readsOfImport({"Draft", "A", "B", "C"});
    CHECK(asked.first - plain.first == readsOfImport({"Draft", "A"}).first - readsOfImport({"A"}).first);
    // Entries that nobody is asked about compare nothing of their own.
    CHECK(readsOfImport({"A"}).second == plain.second);
    CHECK(asked.second == plain.second + 1);
}

// The bindings change after OK has compared them, as the window goes and stores them: in the printer data,
// and in the user's store of a user who keeps profiles there.
TEST_CASE_FIXTURE(BindingsFixture, "the applications dialog tells of bindings changed as it stores them")
{
    for (const bool user : {false, true}) {
        CAPTURE(user);
        if (user) {
            host.answers.hasUserStore = true;
            Poke8(Main(), 4635, 1);
            UserValues().SeedProfiles(Profiles());
        }
        const StoredValues store = user ? UserValues() : PrinterData();
        SeedBindings(store, {kEditor});
        bool ending = false;
        const auto change = SUBSTITUTE(EndDialog, [&](auto real, HWND dialog, INT_PTR result) {
            if (std::exchange(ending, false))
                SeedBindings(store, {kEditor, kViewer});
            return real(dialog, result);
        });
        InList([&](const ui::Window& list) {
            list.Item(106).Click();
            EnterBinding(L"Mailer", L"mail.exe", L"Photo");
            ending = true;
            list.Item(IDOK).Click();
            const ui::Message told = ui::AnswerMessage(IDOK);
            CHECK(told.caption == L"Application Profiles"s);
            CHECK(Mentions(told, SystemText(ERROR_RETRY)));
            CHECK_FALSE(ui::MessageIsUp());
        });
        CheckStored(store, {kEditor, kViewer});
    }
}

// A profile that has gone left its values at 3. Their deletes are missed, and the store refuses the write
// that would empty the number instead.
TEST_CASE_FIXTURE(SharedList, "a new number that cannot be emptied is told as a refused write")
{
    for (const bool user : {false, true}) {
        CAPTURE(user);
        Use(kStores[user ? 1 : 0]);
        Shown().SeedProfiles(Profiles({"Draft", "Photo", "Gone"}));
        Shown().SeedProfiles(Profiles({"Draft", "Photo"}));
        REQUIRE(Shown().Has("QVP_0003_Default DevMode"));
        const auto stored = Shown().Snapshot();
        {
            const auto missed = SUBSTITUTE(RegDeleteValueA, [](auto /*real*/, auto... /*all*/) -> LSTATUS {
                return ERROR_ACCESS_DENIED;
            });
            ui::Drive([&] { CHECK(Module().RunSaveAsProfile(nullptr, &host, nullptr) == 0); },
                      [&] {
                          NameAfter([&] { host.RefuseWritesFrom(1); }, L"Mine");
                          CHECK(Mentions(ui::AnswerMessage(IDOK), SystemText(ERROR_CANTWRITE)));
                          CHECK_FALSE(ui::MessageIsUp());
                      });
        }
        host.AcceptWrites();
        CHECK(Shown().Snapshot() == stored);
    }
}

// Another program lists Other at 4 as the import writes A at 3: once the list names A, while Draft is asked
// about, or as A's first value is written, before B, which nobody is asked about. The next entry would
// take 4.
TEST_CASE_FIXTURE(SharedList, "an import that meets a change after it has stored an entry goes no further")
{
    const struct {
        std::string name;
        std::vector<qvp::Entry> entries;
        std::string changesAt;  // the first write of a value whose name begins so
        Texts shown;
    } cases[] = {
        {"once A is listed",
         {{"A"}, {"Draft"}, {"B"}},
         "QvProfileCount",
         {L"Factory Default", L"Draft", L"Photo", L"A", L"Other"}},
        {"as A's values are written",
         {{"A"}, {"B"}},
         "QVP_0003",
         {L"Factory Default", L"Draft", L"Photo", L"Other"}},
    };
    const TempFolder folder;
    for (const auto& c : cases) {
        CAPTURE(c.name);
        Seed({"Draft", "Photo"});
        SaveFile(folder / "in.qvp", qvp::File(c.entries));
        std::vector<StoredProfile> changed;
        const auto change =
            SUBSTITUTE(SetPrinterDataA, [&](auto real, HANDLE printer, char* name, auto... rest) {
                const DWORD written = real(printer, name, rest...);
                if (changed.empty() && std::string(name).starts_with(c.changesAt)) {
                    std::vector<StoredProfile> profiles = PrinterData().Profiles();
                    profiles.push_back(Other(4));
                    changed = StoreElsewhere(profiles);
                }
                return written;
            });
        Open([&](const Dialog& dialog) {
            dialog.Item(109).Click();
            ui::ChooseFile(folder / "in.qvp");
            if (c.entries.size() == 3)
                ui::AnswerMessage(IDNO);  // Draft is not replaced
            CheckToldOfChange();
            CHECK(dialog.list.Column() == c.shown);
        });
        REQUIRE(changed.size() == c.shown.size());
        CHECK(PrinterData().Profiles() == changed);
        if (c.shown.size() == 4)
            CHECK(PrinterData().Names("QVP_0003").empty());
    }
}

namespace {

// A to E, each printing 100 + its letter's place copies (A 101, E 105) under whatever number it is stored.
struct LetteredList : SharedList {
    [[nodiscard]] StoredProfile Lettered(char letter, uint32_t number) const
    {
        const auto copies = static_cast<uint32_t>(101 + letter - 'A');
        return {std::string(1, letter), number, {{"Default DevMode", WithCopies(copies)}}, "", number};
    }

    // The factory default, then the letters at 1, 2 and so on.
    [[nodiscard]] std::vector<StoredProfile> Letters(const std::string& letters) const
    {
        std::vector<StoredProfile> profiles{FactoryDefault()};
        for (const char letter : letters)
            profiles.push_back(Lettered(letter, static_cast<uint32_t>(profiles.size())));
        return profiles;
    }

    // Opens the dialog on A to E in that store.
    void OpenLetters(const ShownStore& store, const std::function<void(const Dialog&)>& script)
    {
        Use(store);
        Shown().SeedProfiles(Letters("ABCDE"));
        Open([&](const Dialog& dialog) {
            if (store.switched)
                dialog.Send(WM_COMMAND, 1017);
            REQUIRE(dialog.list.Column() == Texts{L"Factory Default", L"A", L"B", L"C", L"D", L"E"});
            script(dialog);
        });
    }
};

Texts SelectedNames(const Dialog& dialog)
{
    Texts names;
    for (const int row : dialog.list.Selection())
        names.push_back(dialog.list.Cell(row));
    std::ranges::sort(names);  // by name, whatever order the stored list has
    return names;
}

Texts NamesOf(const std::vector<StoredProfile>& profiles)
{
    Texts names;
    for (const StoredProfile& profile : profiles)
        names.push_back(refhost::Widen(profile.name));
    return names;
}

std::wstring FocusedName(const Dialog& dialog)
{
    const auto row = static_cast<int>(dialog.list.Ask(LVM_GETNEXTITEM, -1, LVNI_FOCUSED));
    return row < 0 ? L"" : dialog.list.Cell(row);
}

}  // namespace

// B is selected, or B and D with the focus on B, when another program changes the stored list. The list view
// goes on with the rows that it worked out from the list that it showed; what the user chose is by name.
TEST_CASE_FIXTURE(LetteredList,
                  "a selection made on a list changed since it was read is the one the user made")
{
    const struct {
        std::string name;
        std::function<std::vector<StoredProfile>(const LetteredList&)> change;
    } changes[] = {
        {"nobody changed it", [](const LetteredList& list) { return list.Shown().Profiles(); }},
        {"A deleted",
         [](const LetteredList& list) {
             std::vector<StoredProfile> profiles = list.Letters("ABCDE");
             profiles.erase(profiles.begin() + 1);
             return list.StoreElsewhere(profiles);
         }},
        {"Other listed in front",
         [](const LetteredList& list) {
             std::vector<StoredProfile> profiles = list.Letters("ABCDE");
             profiles.insert(profiles.begin() + 1, list.Other(6));
             return list.StoreElsewhere(profiles);
         }},
        {"A and B moved to the end, and all numbered anew",
         [](const LetteredList& list) { return list.StoreElsewhere(list.Letters("CDEAB")); }},
    };
    const auto clickRow = [](const std::wstring& name, std::vector<WORD> held = {}) {
        return [=](const Dialog& dialog) { dialog.list.ClickRow(dialog.list.RowOf(name), held); };
    };
    const auto press = [](std::vector<WORD> keys) { return [=](const Dialog&) { ui::PressKeys(keys); }; };
    const struct {
        std::string name;
        bool startsWithBAndD;  // else with B alone
        std::function<void(const Dialog&)> input;
        Texts selected;
        std::wstring focused;
        const wchar_t* copies;  // of the focused profile, when it is selected too
    } inputs[] = {
        {"a shift-click on D", false, clickRow(L"D", {VK_SHIFT}), {L"B", L"C", L"D"}, L"D", L"104"},
        {"Shift+End", false, press({VK_SHIFT, VK_END}), {L"B", L"C", L"D", L"E"}, L"E", L"105"},
        {"Shift+Down", false, press({VK_SHIFT, VK_DOWN}), {L"B", L"C"}, L"C", L"103"},
        {"a click on D, selected already", true, clickRow(L"D"), {L"D"}, L"D", L"104"},
        {"a ctrl-click on D, selected already", true, clickRow(L"D", {VK_CONTROL}), {L"B"}, L"D", nullptr},
        {"Ctrl+Down, which moves the focus alone",
         false,
         press({VK_CONTROL, VK_DOWN}),
         {L"B"},
         L"C",
         nullptr},
    };
    for (const ShownStore& store : kStores) {
        for (const auto& change : changes) {
            for (const auto& input : inputs) {
                CAPTURE(store.name);
                CAPTURE(change.name);
                CAPTURE(input.name);
                std::vector<StoredProfile> changed;
                OpenLetters(store, [&](const Dialog& dialog) {
                    if (input.startsWithBAndD) {
                        dialog.list.ClickRow(4);
                        dialog.list.ClickRow(2, {VK_CONTROL});
                    } else {
                        dialog.list.ClickRow(2);
                    }
                    REQUIRE(FocusedName(dialog) == L"B");
                    changed = change.change(*this);
                    input.input(dialog);
                    CHECK_FALSE(ui::MessageIsUp());
                    CHECK(dialog.list.Column() == NamesOf(changed));
                    CHECK(SelectedNames(dialog) == input.selected);
                    CHECK(FocusedName(dialog) == input.focused);
                    if (input.copies)
                        CHECK(dialog.SummaryShows(input.copies));
                    else
                        CHECK(dialog.Item(1037).Text() == host.String(2123));
                });
                CHECK(Shown().Profiles() == changed);
            }
        }
    }
}

// Another program deletes A, and the user extends the selection from B to D before the delete.
TEST_CASE_FIXTURE(LetteredList, "a delete after a selection on a changed list deletes what the user chose")
{
    for (const ShownStore& store : kStores) {
        CAPTURE(store.name);
        OpenLetters(store, [&](const Dialog& dialog) {
            dialog.list.ClickRow(2);
            std::vector<StoredProfile> profiles = Letters("ABCDE");
            profiles.erase(profiles.begin() + 1);
            (void)StoreElsewhere(profiles);
            dialog.list.ClickRow(dialog.list.RowOf(L"D"), {VK_SHIFT});
            dialog.Item(107).Click();
            ui::AnswerMessage(IDYES);
            CHECK_FALSE(ui::MessageIsUp());
            CHECK(dialog.list.Column() == Texts{L"Factory Default", L"E"});
        });
        CHECK(Shown().ProfileNames() == Names{"Factory Default", "E"});
        CHECK(Shown().Has("QVP_0005_Default DevMode"));
        for (const char* gone : {"QVP_0002", "QVP_0003", "QVP_0004"})
            CHECK(Shown().Names(gone).empty());
    }
}

namespace {

// Until it is destroyed, the store of the list that the dialog shows answers every read of the list's records
// as a host whose store has gone away would; the count still reads.
Substitution UnreadableList(const ShownStore& store)
{
    if (store.userList) {
        return SUBSTITUTE(RegQueryValueExA,
                          [](auto real, HKEY key, const char* name, auto... rest) -> LSTATUS {
                              return name && name == "QvProfileData"s ? LSTATUS{RPC_S_SERVER_UNAVAILABLE}
                                                                      : real(key, name, rest...);
                          });
    }
    return SUBSTITUTE(GetPrinterDataA, [](auto real, HANDLE printer, char* name, auto... rest) -> DWORD {
        return name == "QvProfileData"s ? DWORD{RPC_S_SERVER_UNAVAILABLE} : real(printer, name, rest...);
    });
}

}  // namespace

// Photo is selected, or is about to be, when the stored list cannot be read for a while. Once it can, the
// same step again does what it is for: nobody has changed the list.
TEST_CASE_FIXTURE(SharedList, "a compare that cannot read the stored list changes nothing")
{
    const auto deletePhoto = [](const Dialog& dialog) {
        dialog.Item(107).Click();
        ui::AnswerMessage(IDYES);
    };
    const struct {
        std::string name;
        std::function<void(const Dialog&, std::function<void()> unreadable)> step;
        uint16_t captionId;  // of the message that tells of the refusal; 0 for none
        std::function<void(const Dialog&)> again;
    } roads[] = {
        {"a click",
         [](const Dialog& dialog, const std::function<void()>& unreadable) {
             dialog.list.ClickRow(1);
             unreadable();
             dialog.list.ClickRow(2);
         },
         0, deletePhoto},
        {"Delete",
         [](const Dialog& dialog, const std::function<void()>& unreadable) {
             unreadable();
             dialog.Item(107).Click();
         },
         11, deletePhoto},
        {"Delete, once its prompt is answered",
         [](const Dialog& dialog, const std::function<void()>& unreadable) {
             dialog.Item(107).Click();
             unreadable();
             ui::AnswerMessage(IDYES);
         },
         11, deletePhoto},
        {"Apply",
         [](const Dialog& dialog, const std::function<void()>& unreadable) {
             unreadable();
             dialog.Item(110).Click();
         },
         8524, [](const Dialog& dialog) { dialog.Item(110).Click(); }},
    };
    for (const ShownStore& store : kStores) {
        for (const auto& road : roads) {
            CAPTURE(store.name);
            CAPTURE(road.name);
            Use(store);
            const short copies = host.devMode.dmCopies;
            Open([&](const Dialog& dialog) {
                Show(store, dialog);
                dialog.list.ClickRow(2);
                const std::string buttons = dialog.Buttons();
                const auto stored = Shown().Snapshot();
                Substitution unreadable;
                road.step(dialog, [&] {
                    unreadable = UnreadableList(store);
                    host.log = {};
                });
                if (road.captionId) {
                    const ui::Message told = ui::AnswerMessage(IDOK);
                    CHECK(told.caption == host.String(road.captionId));
                    CHECK(Mentions(told, SystemText(ERROR_CANTWRITE)));
                }
                CHECK(dialog.SummaryShows(L"102"));
                CHECK(dialog.list.Selection() == std::vector{2});
                CHECK(dialog.Buttons() == buttons);
                CHECK_FALSE(ui::MessageIsUp());
                CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Photo"});
                CHECK(host.log.writes.empty());
                CHECK(host.devMode.dmCopies == copies);
                unreadable.reset();
                CHECK(Shown().Snapshot() == stored);

                road.again(dialog);
                CHECK_FALSE(ui::MessageIsUp());
            });
            if (road.captionId == 8524) {
                CHECK(host.devMode.dmCopies == 102);
            } else {
                CHECK(Shown().ProfileNames() == Names{"Factory Default", "Draft"});
            }
        }
    }
}

// The printer's profiles, shown to a user who keeps profiles of their own, are not reordered: a press on
// Photo that moves on as a drag starts none, and the list view tells of no click as the button comes up.
TEST_CASE_FIXTURE(SharedList, "a press that would drag shared profiles is summarized once the button is up")
{
    host.answers.hasUserStore = true;
    Open([&](const Dialog& dialog) {
        dialog.list.ClickRow(1);
        REQUIRE(dialog.SummaryShows(L"101"));
        const POINT start = dialog.list.CenterOf(2);
        ui::MoveMouse(start);
        ui::PressMouse();
        ui::MoveMouse({start.x, start.y + 12});
        ui::MoveMouse({start.x + 400, start.y + 300});
        ui::ReleaseMouse();
        ui::WaitUntil([&] { return dialog.SummaryShows(L"102"); }, "Photo's summary");
        CHECK(dialog.list.Selection() == std::vector{2});
    });
}

// Another program stores Other, and the dialog's list gains Draft in its selection, while the delete prompt
// is open or Photo is dragged. The command and the drop find the change themselves, at their own compare.
TEST_CASE_FIXTURE(SharedList, "a selection changed while a command or a drag is under way is compared by it")
{
    const struct {
        std::string name;
        std::function<void(const Dialog&)> start;
        std::function<void(const Dialog&)> finish;
        uint16_t captionId;
    } roads[] = {
        {"the delete prompt", [](const Dialog& dialog) { dialog.Item(107).Click(); },
         [](const Dialog& /*dialog*/) { ui::AnswerMessage(IDYES); }, 11},
        {"a drag", [](const Dialog& dialog) { StartDrag(dialog, 2); },
         [](const Dialog& dialog) { DropOn(dialog, 0); }, 8524},
    };
    for (const auto& road : roads) {
        CAPTURE(road.name);
        Seed({"Draft", "Photo"});
        std::vector<StoredProfile> changed;
        Open([&](const Dialog& dialog) {
            dialog.list.Select(L"Photo");
            road.start(dialog);
            changed = AddOther();
            LVITEMW draft{};
            draft.state = draft.stateMask = LVIS_SELECTED;
            dialog.list.Ask(LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&draft));
            ui::Settle();
            CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Photo"});
            road.finish(dialog);
            CHECK(CheckToldOfChange().caption == host.String(road.captionId));
            CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Photo", L"Other"});
        });
        CHECK(PrinterData().Profiles() == changed);
    }
}

TEST_CASE_FIXTURE(SharedList, "EditProfileDialog edits nothing on a list that cannot be read, and says so")
{
    const auto link = Module().Create<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
    link->Init(Main(), &host.devMode, &host, nullptr, 0);
    link->LoadProfileList();
    const auto stored = PrinterData().Snapshot();
    char replaced[32] = {};
    int result = -1;
    {
        const Substitution unreadable = UnreadableList(kStores[0]);
        ui::Drive(
            [&] { result = Module().EditProfileDialog(nullptr, &host, link.get(), "Draft", replaced, 32); },
            [] {
                CHECK(Mentions(ui::AnswerMessage(IDOK), SystemText(ERROR_CANTWRITE)));
                CHECK_FALSE(ui::MessageIsUp());
            });
    }
    CHECK(result == 0);
    CHECK(link->FindProfile("Photo"));
    CHECK(PrinterData().Snapshot() == stored);
}

// While the delete prompt is open, or Photo is dragged, Draft becomes the selected and focused profile. The
// command, given up, and the drag, dropped on no profile or ended by another window, summarize it as they
// end.
TEST_CASE_FIXTURE(SharedList, "a command or a drag summarizes a selection changed under it as it ends")
{
    const struct {
        std::string name;
        std::function<void(const Dialog&)> start;
        std::function<void(const Dialog&)> finish;
    } roads[] = {
        {"the delete prompt, answered No", [](const Dialog& dialog) { dialog.Item(107).Click(); },
         [](const Dialog& /*dialog*/) { ui::AnswerMessage(IDNO); }},
        {"a drag, dropped below the last profile", [](const Dialog& dialog) { StartDrag(dialog, 2); },
         [](const Dialog& dialog) {
             const RECT list = dialog.list.Bounds();
             dialog.Send(WM_LBUTTONUP, 0, InDialog(dialog, {list.left + 80, list.bottom - 10}));
         }},
        {"a drag that loses the mouse to another window", [](const Dialog& dialog) { StartDrag(dialog, 2); },
         [](const Dialog& /*dialog*/) { ui::Perform([] { ReleaseCapture(); }); }},
    };
    for (const auto& road : roads) {
        CAPTURE(road.name);
        Open([&](const Dialog& dialog) {
            dialog.list.ClickRow(2);
            REQUIRE(dialog.SummaryShows(L"102"));
            road.start(dialog);
            for (const auto& [row, state] :
                 {std::pair{2, 0u}, std::pair{1, UINT{LVIS_SELECTED | LVIS_FOCUSED}}}) {
                LVITEMW item{};
                item.state = state;
                item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
                dialog.list.Ask(LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
            }
            ui::Settle();
            road.finish(dialog);
            CHECK_FALSE(ui::MessageIsUp());
            CHECK(dialog.SummaryShows(L"101"));
            CHECK_FALSE(dialog.SummaryShows(L"102"));
        });
    }
}

// The records are read once to compare them, and the profile's values to summarize it.
TEST_CASE_FIXTURE(SharedList,
                  "a click or a key compares the stored list once, and a click that changes nothing not")
{
    int reads = 0;
    const auto counted =
        SUBSTITUTE(GetPrinterDataA, [&](auto real, HANDLE printer, char* name, auto... rest) {
            reads += name == "QvProfileData"s;
            return real(printer, name, rest...);
        });
    Open([&](const Dialog& dialog) {
        dialog.list.ClickRow(1);
        reads = 0;
        dialog.list.ClickRow(2);
        CHECK(reads == 1);
        reads = 0;
        ui::PressKeys({VK_UP});
        CHECK(reads == 1);
        CHECK(dialog.SummaryShows(L"101"));
        // Nothing has changed since.
        reads = 0;
        dialog.list.ClickRow(1);
        CHECK(reads == 0);
    });
}

// Another program gives Photo's number to Other and stores Photo anew at 3. The user presses on Photo, which
// the press selects, and drags it past the last profile.
TEST_CASE_FIXTURE(SharedList, "a drag that moves nothing shows its selection as it is stored")
{
    Open([&](const Dialog& dialog) {
        dialog.list.ClickRow(1);
        std::vector<StoredProfile> profiles = Profiles({"Draft"});
        profiles.push_back(Other(2));
        profiles.push_back({"Photo", 3, {{"Default DevMode", WithCopies(203)}}, "", 3});
        (void)StoreElsewhere(profiles);
        const RECT list = dialog.list.Bounds();
        PressAndDrag(dialog, 2);
        ui::MoveMouse({dialog.list.CenterOf(2).x, list.bottom - 10});
        ui::ReleaseMouse();
        CHECK_FALSE(ui::MessageIsUp());
        CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Other", L"Photo"});
        CHECK(dialog.SummaryShows(L"203"));
        CHECK_FALSE(dialog.SummaryShows(L"202"));
    });
}

// A press on Photo selects it and waits with the compare for the button, which comes up at the end of a drag
// that moves Photo in front of Draft.
TEST_CASE_FIXTURE(SharedList, "a drag leaves no compare waiting for the button")
{
    Open([&](const Dialog& dialog) {
        dialog.list.ClickRow(1);
        PressAndDrag(dialog, 2);
        ui::MoveMouse(dialog.list.CenterOf(1));
        ui::ReleaseMouse();
        REQUIRE(dialog.list.Column() == Texts{L"Factory Default", L"Photo", L"Draft"});
        CHECK(dialog.Item(1037).Text() == host.String(2123));  // the moved profile is no longer selected
        CHECK_FALSE(KillTimer(dialog.Handle(), 1));
    });
}

namespace {

// Notes whether the list view is filled or selected in while it handles one kind of mouse message.
class ListInputSpy {
public:
    ListInputSpy(const ui::Window& list, UINT message) : m_hList(list.Handle()), m_uMessage(message)
    {
        SetWindowSubclass(m_hList, Intercept, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    ~ListInputSpy() { RemoveWindowSubclass(m_hList, Intercept, 0); }
    ListInputSpy(const ListInputSpy&) = delete;
    ListInputSpy& operator=(const ListInputSpy&) = delete;

    bool changedInside = false;
    int handled = 0;

private:
    static LRESULT CALLBACK Intercept(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR /*id*/, DWORD_PTR data)
    {
        auto& self = *reinterpret_cast<ListInputSpy*>(data);
        if (message == self.m_uMessage) {
            ++self.handled;
            self.m_bInside = true;
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            self.m_bInside = false;
            return result;
        }
        if (self.m_bInside && (message == LVM_DELETEALLITEMS || message == LVM_SETITEMSTATE ||
                               message == LVM_INSERTITEMA || message == LVM_INSERTITEMW))
            self.changedInside = true;
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND m_hList;
    UINT m_uMessage;
    bool m_bInside = false;
};

}  // namespace

// A double click on the factory default edits it; another program has listed Other meanwhile.
TEST_CASE_FIXTURE(SharedList, "a double click edits once the list view has done with it")
{
    Open([&](const Dialog& dialog) {
        dialog.list.Select(0);
        (void)AddOther();
        const ListInputSpy spy(dialog.list, WM_LBUTTONDBLCLK);
        dialog.list.DoubleClickRow(0);
        REQUIRE(spy.handled == 1);
        CHECK(CheckToldOfChange().caption == host.String(1930));
        CHECK_FALSE(spy.changedInside);
        CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Photo", L"Other"});
    });
}

// The list view follows the right button with a message loop of its own, from the press until the release,
// and asks for the host's help before it returns. Another program has listed Other meanwhile.
TEST_CASE_FIXTURE(SharedList, "a right press compares the selection that it makes once the list view is done")
{
    const auto press = [](DWORD flags) {
        ui::Perform([flags] {
            INPUT input{};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = flags;
            SendInput(1, &input, sizeof(input));
        });
    };
    Open([&](const Dialog& dialog) {
        dialog.list.ClickRow(1);
        (void)AddOther();
        ui::MoveMouse(dialog.list.CenterOf(2));
        const ListInputSpy spy(dialog.list, WM_RBUTTONDOWN);
        press(MOUSEEVENTF_RIGHTDOWN);
        press(MOUSEEVENTF_RIGHTUP);
        DismissMessages();  // the host's help for the list, which the release asks for
        REQUIRE(spy.handled == 1);
        CHECK_FALSE(spy.changedInside);
        CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft", L"Photo", L"Other"});
        CHECK(SelectedNames(dialog) == Texts{L"Photo"});
        CHECK(dialog.SummaryShows(L"102"));
    });
}
