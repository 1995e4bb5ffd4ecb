// The lock of the application-profile list, and the password dialog behind it.
#include "dialogs/bindings_support.h"
#include "dialogs/id_tracking.h"
#include "dialogs/look_support.h"
#include "dialogs/password_dlg.h"
#include "store/secret_scrambler.h"

using namespace bindings_support;
using namespace look_support;

namespace {

Bytes Scrambled(const char* password, size_t size = 32)
{
    Bytes block(size);
    CSecretScrambler().Scramble(block.data(), password, static_cast<int32_t>(size));
    return block;
}

void AnswerPassword(const std::wstring& password, int button = IDOK)
{
    const ui::Window dialog = ui::WaitForDialog(1251);
    dialog.Item(1061).Type(password);
    dialog.Item(button).Click();
}

void ClickLock(const ui::Window& list)
{
    list.Item(5204).Send(WM_LBUTTONDOWN);
}

struct LockFixture : BindingsFixture {
    LockFixture()
    {
        SeedBindings(PrinterData(), {kEditor});
        PrinterData().Set("IDTPassword", Scrambled("sesame"));
        PokeText(&host.config, 1324, "sesame");
        Poke32(&host.config, 16, 0x00120000);
        Poke32(&host.config, 1920, 0x12);
    }

    // The host's removal mode reaches the dialog without a lock to click.
    void InRemoval(const std::function<void()>& script)
    {
        host.answers.dialogMode = 9999;
        ui::Drive([&] { CIDTrkPsdConfDlg().DoModal(nullptr, {}, host); }, script);
    }
};

}  // namespace

TEST_CASE("the right password lifts the locks, but the shell keeps the colour lock")
{
    for (const bool shell : {false, true}) {
        CAPTURE(shell);
        LockFixture f;
        const auto program = PretendProgram(shell ? "C:\\Windows\\Explorer.EXE" : "C:\\writer.exe");
        const DebugOutput debug;
        const auto unlock = [&](const ui::Window& list) {
            ui::ListView(list.Item(1068)).Select(0);
            CHECK(EnabledButtons(list) == "OK");
            ClickLock(list);
            AnswerPassword(L"sesame");
            CHECK_FALSE(list.Has(5204));
            CHECK(ui::ListView(list.Item(1068)).Rows() ==
                  std::vector<Texts>{{L"Editor", L"edit.exe", L"Draft", L"Saves toner"}});

            CHECK(Peek32(&f.host.config, 16) == (shell ? 0xFF603FFF : 0xFF603F7F));
            CHECK(Peek32(&f.host.config, 1920) == 0x10);
            CHECK(Peek8(f.Main(), 901) == !shell);
            CHECK(PeekText(&f.host.config, 1356).empty());

            list.Item(106).Click();
            EnterBinding(L"Viewer", L"view.exe", L"Photo");
            list.Item(IDOK).Click();
        };
        f.InList(unlock, [&] { Poke32(&f.host.config, 16, 0xFFFFFFFF); });
        CheckStored(f.PrinterData(), {kEditor, kViewer});
        CHECK_FALSE(debug.Contains("sesame"));
    }
}

TEST_CASE_FIXTURE(LockFixture, "unlocking brings back the user's own bindings")
{
    KeepProfilesInUserStore();
    UserValues().SeedProfiles(Profiles());
    SeedBindings(UserValues(), {kViewer});
    InList([&](const ui::Window& list) {
        ClickLock(list);
        AnswerPassword(L"sesame");
        CHECK(ui::ListView(list.Item(1068)).Column() == Texts{L"Viewer"});
        CHECK(list.Item(1069).Text() == host.String(3511));
        CHECK(EnabledButtons(list) == "Add OK");
    });
}

TEST_CASE("the lock stays unless the typed, the stored and the configured password agree")
{
    const struct {
        const char* name;
        std::wstring typed;
        std::string configured;
        Bytes storedMeanwhile;
    } cases[] = {
        {"wrong", L"Sesame", "sesame", Scrambled("sesame")},
        {"only as stored", L"sesame", "other", Scrambled("sesame")},
        {"only as configured", L"other", "other", Scrambled("sesame")},
        {"stored without an end", L"", "", Scrambled("0123456789abcdef0123456789abcdef")},
        {"stored too long to read", L"", "", Scrambled("", 65)},
        {"no longer found", L"", "", {}},
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        LockFixture f;
        PokeText(&f.host.config, 1324, c.configured);
        f.InList([&](const ui::Window& list) {
            ClickLock(list);
            f.PrinterData().Set("IDTPassword", c.storedMeanwhile);
            AnswerPassword(c.typed);
            const ui::Message message = ui::AnswerMessage(IDOK);
            CHECK(message.text == f.host.String(3424));
            CHECK(message.caption == f.host.String(8957));
            CHECK(EnabledButtons(list) == "OK");
            CHECK(Peek32(&f.host.config, 16) == 0x00120000);
        });
    }
}

TEST_CASE_FIXTURE(LockFixture, "the password is masked and limited, and Cancel drops it without a message")
{
    PokeText(&host.config, 1356, "sesame");
    InList([&](const ui::Window& list) {
        ClickLock(list);
        const ui::Window edit = ui::WaitForDialog(1251).Item(1061);
        CHECK(edit.Ask(EM_GETPASSWORDCHAR) != 0);
        CHECK(edit.Ask(EM_GETLIMITTEXT) == 16);
        AnswerPassword(L"sesame", IDCANCEL);
        CHECK(list.IsEnabled());
        CHECK(list.Has(5204));
        CHECK(PeekText(&host.config, 1356).empty());
    });
}

TEST_CASE_FIXTURE(LockFixture, "there is no lock to click without its flag, or without a stored password")
{
    SUBCASE("no flag")
    {
        PokeBit(&host.config, 16, 20, false);
        InList([](const ui::Window& list) { CHECK_FALSE(list.Has(5204)); });
    }
    SUBCASE("no password")
    {
        for (const Bytes& stored : {Bytes(32), Scrambled("")}) {
            PrinterData().Set("IDTPassword", stored);
            InList([](const ui::Window& list) {
                ClickLock(list);
                CHECK(list.IsEnabled());
            });
        }
    }
}

TEST_CASE_FIXTURE(LockFixture,
                  "the language places the lock, and decides the password dialog's template and font")
{
    const struct {
        uint16_t language;
        LONG dx, dy;
        std::wstring editFace;
        bool mirrored = false;
    } cases[] = {
        {0x0409, 0, 0, L"Segoe UI"},
        {0x0413, -15, 0, L"Segoe UI"},
        {0x0419, -30, 0, L"Microsoft Sans Serif"},
        {0x0411, 0, 0, L"Segoe UI"},
        {0x0412, -20, 0, L"Gulim"},
        {0x040D, -100, 1, L"Microsoft Sans Serif", true},
        {0x0429, 0, 0, L"Microsoft Sans Serif"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.language);
        host.answers.language = c.language;
        InList([&](const ui::Window& list) {
            RECT placed{339, 141};  // the template's place for it
            MapDialogRect(list.Handle(), &placed);
            const RECT lock = GetItemClientRect(list.Handle(), 5204);
            CHECK(lock.left - placed.left == c.dx);
            CHECK(lock.top - placed.top == c.dy);

            ClickLock(list);
            const ui::Window dialog = ui::WaitForDialog(1251);
            const LOGFONTW font = FontOf(dialog.Item(1061));
            CHECK(font.lfFaceName == c.editFace);
            CHECK(IsMirrored(dialog) == c.mirrored);
            dialog.Item(IDCANCEL).Click();
        });
    }
}

TEST_CASE("the lock's tooltip is registered once, without access key or ellipsis")
{
    const struct {
        uint16_t language;
        std::wstring label, tooltip;
    } cases[] = {
        {0x0409, L"Lock & &key... now", L"Lock & key"},
        {0x0409, L"A&&B &C? Yes", L"A&B &C"},
        {0x0411, L"Open(&O)...", L"Open"},
        {0x040D, L"...Open(&O)?", L"Open?"},
    };
    for (const auto& c : cases) {
        LockFixture f;
        f.host.answers.language = c.language;
        f.host.strings[8034] = c.label;
        std::vector<std::wstring> registered;
        const auto spy =
            SUBSTITUTE(SendMessageW, [&](auto real, HWND window, UINT message, WPARAM w, LPARAM l) {
                if (message == TTM_ADDTOOLW && ui::Window(window).ClassName() == TOOLTIPS_CLASSW)
                    registered.emplace_back(reinterpret_cast<TOOLINFOW*>(l)->lpszText);
                return real(window, message, w, l);
            });
        f.InList([](const ui::Window& list) {
            for (int x = 0; x < 3; ++x)
                list.Item(5204).Ask(WM_MOUSEMOVE, 0, x);
        });
        CHECK(registered == Texts{c.tooltip});
    }
}

TEST_CASE_FIXTURE(LockFixture, "in removal mode the right password wipes the stored one and lifts the lock")
{
    host.answers.dialogMode = 9999;
    PokeText(&host.config, 1356, "an earlier try");
    InList([&](const ui::Window& list) {
        ClickLock(list);
        AnswerPassword(L"sesame");
        CHECK(EnabledButtons(list) == "Add OK");
    });
    CHECK(PrinterData().Get("IDTPassword") == Bytes(32));
    CHECK(PrinterData().TypeOf("IDTPassword") == REG_SZ);
    CHECK(PeekText(&host.config, 1324).empty());
}

TEST_CASE_FIXTURE(LockFixture, "in removal mode a password typed earlier does not lift the lock")
{
    host.answers.dialogMode = 9999;
    PokeText(&host.config, 1356, "sesame");
    InList([&](const ui::Window& list) {
        ClickLock(list);
        AnswerPassword(L"", IDCANCEL);
        ClickLock(list);
        AnswerPassword(L"other");
        ui::AnswerMessage(IDOK);  // the password dialog's
        ui::AnswerMessage(IDOK);  // and the list's
        CHECK(Peek32(&host.config, 16) == 0x00120000);
    });
}

TEST_CASE_FIXTURE(LockFixture, "a removal that is wrong, cancelled or refused changes nothing")
{
    std::wstring typed = L"sesame";
    int button = IDOK;
    bool wrong = true;
    SUBCASE("wrong password")
    {
        typed = L"other";
    }
    SUBCASE("cancelled")
    {
        button = IDCANCEL;
    }
    SUBCASE("refused write")
    {
        host.RefuseWrite(1);
        wrong = false;
    }
    SUBCASE("a stored password that does not unscramble")
    {
        PrinterData().Set("IDTPassword", Scrambled("0123456789abcdef0123456789abcdef"));
        PokeText(&host.config, 1324, "");
        typed.clear();
    }

    const Bytes stored = PrinterData().Get("IDTPassword");
    const Bytes configuration = ToBytes(host.config);
    InRemoval([&] {
        AnswerPassword(typed, button);
        if (button == IDOK)
            CHECK((ui::AnswerMessage(IDOK).text == host.String(3424)) == wrong);
    });
    CHECK(PrinterData().Get("IDTPassword") == stored);
    CHECK(ToBytes(host.config) == configuration);
}

TEST_CASE_FIXTURE(LockFixture, "a refused removal of the right password is reported once, as a refused write")
{
    host.answers.dialogMode = 9999;
    InList([&](const ui::Window& list) {
        ClickLock(list);
        host.RefuseWrite(1);
        AnswerPassword(L"sesame");
        const ui::Message refused = ui::AnswerMessage(IDOK);
        CHECK(refused.caption == host.String(8957));
        CHECK(refused.text != host.String(3424));
        CHECK(list.IsEnabled());  // no second message over the list
        CHECK(list.Has(5204));
        CHECK(EnabledButtons(list) == "OK");
    });
    CHECK(PrinterData().Get("IDTPassword") == Scrambled("sesame"));
}

TEST_CASE_FIXTURE(LockFixture, "for the removal an absent password is the empty one")
{
    PrinterData().Delete("IDTPassword");
    PokeText(&host.config, 1324, "");
    InRemoval([] { AnswerPassword(L""); });
    CHECK(PrinterData().Get("IDTPassword") == Bytes(32));
}

TEST_CASE_FIXTURE(LockFixture, "a removed password reads as the empty one")
{
    REQUIRE(RemoveIdTrackingPassword(host));
    REQUIRE(PrinterData().Get("IDTPassword") == Bytes(32));
    CHECK(IsIdTrackingPassword(host, ""));
    CHECK_FALSE(IsIdTrackingPassword(host, "sesame"));
}

TEST_CASE_FIXTURE(LockFixture,
                  "the password dialog's help comes from the language's file, else the English one")
{
    const TempFolder folder;
    host.helpFolder = folder.Path().wstring() + L"\\";
    host.answers.language = 0x0405;
    std::vector<std::string> opened;
    const auto spy =
        SUBSTITUTE(WinHelpA, [&](auto, HWND, const char* path, UINT command, ULONG_PTR table) -> BOOL {
            CHECK(command == HELP_CONTEXTMENU);
            CHECK(PeekBytes(reinterpret_cast<void*>(table), 0, 40) ==
                  ToBytes<DWORD[10]>({1251, 893, 1061, 893, 1, 124, 2, 125}));
            opened.push_back(std::filesystem::path(path).filename().string());
            return TRUE;
        });
    InRemoval([&] {
        const ui::Window dialog = ui::WaitForDialog(1251);
        for (const char* added : {"RWWTDE82.HLP", "RWWTEN82.HLP", "RWWTCZ82.HLP"}) {
            SaveFile(folder / added, {1});
            dialog.Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(dialog.Item(1061).Handle()));
        }
        dialog.Item(IDCANCEL).Click();
    });
    CHECK(opened == std::vector{"RWWTEN82.HLP"s, "RWWTCZ82.HLP"s});
}
