// The entry dialog of one application binding, and its list of known applications.
#include "dialogs/bindings_support.h"

using namespace bindings_support;

namespace {

struct EntryFixture : BindingsFixture {
    // Runs the script in the entry dialog of Add, or of Edit on that row, and then stores the list.
    void InEntry(
        std::optional<int> row, const Script& script, const std::function<void()>& meanwhile = [] {})
    {
        const auto open = [&](const ui::Window& list) {
            if (row)
                ui::ListView(list.Item(1068)).Select(*row);
            list.Item(row ? 108 : 106).Click();
            const ui::Window entry = ui::WaitForDialog(1508);
            script(entry);
            if (entry.IsOpen())
                entry.Item(IDCANCEL).Click();
            list.Item(IDOK).Click();
        };
        InList(open, meanwhile);
    }

    StoredValues KnownApplications(const std::wstring& prefix = L"") const
    {
        return {HKEY_CURRENT_USER, L"SOFTWARE\\Vantira Brel\\" + prefix + printer.Name() + L"\\ABPAppList"};
    }
};

constexpr std::nullopt_t kAdd = std::nullopt;

void SetEntry(const StoredValues& key, const std::string& name, const std::wstring& text)
{
    key.Set(name, PeekBytes(text.c_str(), 0, text.size() * 2), REG_BINARY);  // without a terminator
}

}  // namespace

TEST_CASE_FIXTURE(EntryFixture, "a known application is bound to the preselected factory default")
{
    auto profiles = Profiles();
    std::swap(profiles[0], profiles[1]);
    PrinterData().SeedProfiles(profiles);
    InEntry(kAdd, [&](const ui::Window& entry) {
        CHECK(entry.Text() == host.String(3522));
        CHECK(ui::ListView(entry.Item(1068)).Selection() == std::vector{1});
        CHECK(entry.Item(1508).HasFocus());
        CHECK(entry.Item(1518).IsChecked());
        CHECK_FALSE(entry.Item(1061).IsEnabled());
        CHECK_FALSE(entry.Item(1016).IsEnabled());
        CHECK_FALSE(entry.Item(IDOK).IsEnabled());

        entry.Item(1508).Type(L"  Notes ");
        entry.Item(5251).Choose(L"Notepad");
        entry.Item(IDOK).Click();
    });
    CheckStored(PrinterData(), {{"Notes", "notepad.exe", "Factory Default", 0, ""}});
}

TEST_CASE_FIXTURE(EntryFixture, "OK needs a name, a profile and a file name that ends in .exe")
{
    const struct {
        std::wstring name, file;
        bool accepted;
    } cases[] = {{L"A", L"a.exe", true},      {L"A", L" A.EXE ", true}, {L"A", L".exe", false},
                 {L"A", L"setup.com", false}, {L"A", L"", false},       {L"  ", L"a.exe", false}};
    InEntry(kAdd, [&](const ui::Window& entry) {
        entry.Item(5249).Click();
        CHECK_FALSE(entry.Item(5251).IsEnabled());
        for (const auto& c : cases) {
            INFO(c.name, "|", c.file);
            entry.Item(1508).Type(c.name);
            entry.Item(1061).Type(c.file);
            CHECK(entry.Item(IDOK).IsEnabled() == c.accepted);
        }
        entry.Item(1508).Type(L"A");
        entry.Item(1061).Type(L"bad");
        entry.Item(1518).Click();
        CHECK(entry.Item(IDOK).IsEnabled());
        ui::ListView(entry.Item(1068)).SelectRows({});
        CHECK_FALSE(entry.Item(IDOK).IsEnabled());
    });
}

TEST_CASE_FIXTURE(EntryFixture, "Browse takes the chosen file's name without its folder")
{
    const TempFolder folder;
    SaveFile(folder / "viewer.exe", {1});
    InEntry(kAdd, [&](const ui::Window& entry) {
        entry.Item(5249).Click();
        entry.Item(1016).Click();
        ui::ChooseFile(folder / "viewer.exe");
        CHECK(entry.Item(1061).Text() == L"viewer.exe"s);
    });
}

TEST_CASE_FIXTURE(EntryFixture, "a binding takes the number and the whole comment of the selected profile")
{
    const std::string comment(500, 'c');
    PrinterData().SeedProfiles({FactoryDefault(), {"FACTORY DEFAULT", 7, FactoryDefault().values, comment}});
    InEntry(kAdd, [](const ui::Window&) { EnterBinding(L"Editor", L"edit.exe", L"FACTORY DEFAULT"); });
    CheckStored(PrinterData(), {{"Editor", "edit.exe", "FACTORY DEFAULT", 7, comment}});
}

TEST_CASE_FIXTURE(EntryFixture, "a hidden factory default is not offered")
{
    PokeBit(&host.config, 4448, 0);
    InEntry(kAdd, [](const ui::Window& entry) {
        const ui::ListView profiles(entry.Item(1068));
        CHECK(profiles.Rows() == std::vector<Texts>{{L"Draft", L"Saves toner"}, {L"Photo", L"Glossy"}});
        CHECK(profiles.Selection() == std::vector{0});
    });
}

TEST_CASE_FIXTURE(EntryFixture,
                  "adding a second binding for a program replaces the first, if the user agrees")
{
    SeedBindings(PrinterData(), {kEditor, kViewer});
    for (const int answer : {IDCANCEL, IDOK}) {
        CheckStored(PrinterData(), {kEditor, kViewer});
        InEntry(kAdd, [&](const ui::Window& entry) {
            EnterBinding(L"Writer", L"EDIT.exe", L"Photo");
            CHECK(ui::AnswerMessage(answer).text == host.String(3526));
            CHECK_FALSE(entry.IsOpen());
        });
    }
    CheckStored(PrinterData(), {kViewer, {"Writer", "EDIT.exe", "Photo", 2, "Glossy"}});
}

TEST_CASE_FIXTURE(EntryFixture, "editing shows the binding, refuses another one's program and keeps the flag")
{
    SeedBindings(PrinterData(), {{"Notes", "notepad.exe"}, {"Viewer", "view.exe", "Photo", 2, "Glossy", 1}});
    InEntry(0, [&](const ui::Window& entry) {
        CHECK(entry.Text() == host.String(3523));
        CHECK(entry.Item(1518).IsChecked());
        CHECK(entry.Item(5251).Chosen() == 5);
        entry.Item(IDOK).Click();
    });
    InEntry(1, [&](const ui::Window& entry) {
        CHECK(entry.Item(1508).Text() == L"Viewer"s);
        CHECK(entry.Item(5249).IsChecked());
        CHECK(entry.Item(1061).Text() == L"view.exe"s);
        CHECK(ui::ListView(entry.Item(1068)).Selection() == std::vector{2});

        EnterBinding(L"Album", L"NOTEPAD.EXE", L"Draft");
        CHECK(ui::AnswerMessage(IDOK).text == host.String(3525));
        EnterBinding(L"Album", L"VIEW.EXE", L"Draft");
    });
    CheckStored(PrinterData(),
                {{"Album", "VIEW.EXE", "Draft", 1, "Saves toner", 1}, {"Notes", "notepad.exe"}});
}

TEST_CASE_FIXTURE(EntryFixture, "editing a binding whose profile is gone replaces that binding")
{
    InEntry(
        0, [](const ui::Window& entry) { entry.Item(IDOK).Click(); },
        [&] {
            SeedBindings(PrinterData(), {{"Editor", "edit.exe", "Gone", 9}});
        });
    CheckStored(PrinterData(), {{"Editor", "edit.exe", "Factory Default", 0, ""}});
}

TEST_CASE_FIXTURE(EntryFixture, "Japanese names have 15 characters and are kept in the language's code page")
{
    host.answers.language = 0x0411;
    InEntry(kAdd, [](const ui::Window&) { EnterBinding(std::wstring(20, L'\u8868'), L"a.exe", L"Draft"); });
    std::string stored;
    for (int character = 0; character < 15; ++character)
        stored += "\x95\x5C";
    CheckStored(PrinterData(), {{stored, "a.exe"}});
    InList([](const ui::Window& list) {
        CHECK(ui::ListView(list.Item(1068)).Cell(0) == std::wstring(15, L'\u8868'));
    });
}

// Sixteen double-byte characters of code page 932 fill the profile's 32 bytes. The list ends its name at the
// last whole character, fifteen katakana A, and the entry dialog shows, binds and finds the profile by it.
TEST_CASE_FIXTURE(
    EntryFixture,
    "under a double-byte code page a profile is bound by its full-length name as the list keeps it")
{
    const std::string name = FieldFillingKana();
    PrinterData().SeedProfiles({FactoryDefault(), {"Draft", 1, {}, "Saves toner"}, {name, 2, {}, "Glossy"}});
    host.answers.language = 0x0411;
    InEntry(kAdd,
            [](const ui::Window&) { EnterBinding(L"Viewer", L"view.exe", std::wstring(15, L'\u30A2')); });
    CheckStored(PrinterData(), {{"Viewer", "view.exe", name.substr(0, 30), 2, "Glossy"}});
    InEntry(0, [](const ui::Window& entry) {
        CHECK(ui::ListView(entry.Item(1068)).Selection() == std::vector{2});
    });
}

TEST_CASE_FIXTURE(EntryFixture, "the first run stores the default applications under the printer's key name")
{
    const NetworkPrinter network(*this);
    for (int run = 0; run < 2; ++run) {
        InEntry(kAdd, [](const ui::Window& entry) {
            CHECK(entry.Item(5251).Choices() == Texts{L"MS Office Word", L"MS Office Excel",
                                                      L"MS Office PowerPoint", L"Internet Explorer",
                                                      L"Adobe Reader", L"Notepad"});
            CHECK(entry.Item(5251).Chosen() == 0);
        });
    }
    const StoredValues key = KnownApplications(L",,server,");
    CHECK(key.Names().size() == 7);
    CHECK(key.GetDword("Total") == 6);
    CHECK(key.TypeOf("006_ABP_APP") == REG_SZ);

    const wchar_t expected[] = L"<AppName>Notepad</AppName><AppExe>notepad.exe</AppExe>";
    Bytes stored(200);
    DWORD size = 200;
    const std::wstring path = L"SOFTWARE\\Vantira Brel\\,,server," + printer.Name() + L"\\ABPAppList";
    RegGetValueW(HKEY_CURRENT_USER, path.c_str(), L"006_ABP_APP", RRF_RT_ANY, nullptr, stored.data(), &size);
    CHECK(PeekBytes(stored, 0, size) == ToBytes(expected));
}

TEST_CASE_FIXTURE(EntryFixture,
                  "later runs offer the stored applications that are well-formed and not withdrawn")
{
    const StoredValues key = KnownApplications();
    key.SetDword("Total", 100);
    SetEntry(key, "001_ABP_APP", L"<AppName>One</AppName><AppExe>one.exe</AppExe>");
    SetEntry(key, "002_ABP_APP", L"<AppName>MS Office Outlook</AppName><AppExe>OUTLOOK.exe</AppExe>");
    SetEntry(key, "003_ABP_APP", L"<AppName>No program</AppName>");
    SetEntry(key, "004_ABP_APP", L"</AppName>Backwards<AppName><AppExe>b.exe</AppExe>");
    SetEntry(key, "005_ABP_APP",
             L"<AppName>" + std::wstring(300, L'x') + L"</AppName><AppExe>x.exe</AppExe>");
    SetEntry(key, "010_ABP_APP", L"<AppName>Ten</AppName><AppExe>ten.exe</AppExe>");
    SetEntry(key, "100_ABP_APP", L"<AppExe>hundred.exe</AppExe><AppName>Hundred</AppName>");
    SetEntry(key, "101_ABP_APP", L"<AppName>Uncounted</AppName><AppExe>u.exe</AppExe>");
    const auto before = key.Snapshot();

    InEntry(kAdd, [](const ui::Window& entry) {
        CHECK(entry.Item(5251).Choices() == Texts{L"One", L"Ten", L"Hundred"});
        entry.Item(5251).Choose(2);
        entry.Item(1508).Type(L"Last");
        entry.Item(IDOK).Click();
    });
    CheckStored(PrinterData(), {{"Last", "hundred.exe", "Factory Default", 0, ""}});
    CHECK(key.Snapshot() == before);
}

TEST_CASE_FIXTURE(EntryFixture, "without a known application to choose, OK stays off")
{
    KnownApplications().SetDword("Total", 0);
    InEntry(kAdd, [](const ui::Window& entry) {
        entry.Item(1508).Type(L"Editor");
        CHECK_FALSE(entry.Item(IDOK).IsEnabled());
    });
}
