// The application-profile list: what it shows, what it allows, and what it stores.
#include "dialogs/bindings_support.h"
#include "dialogs/look_support.h"

#include <mbctype.h>

using namespace bindings_support;
using namespace look_support;

namespace {

Bindings Numbered(int count)
{
    Bindings bindings;
    for (int number = 10; number < 10 + count; ++number)
        bindings.push_back({"App " + std::to_string(number), std::to_string(number) + ".exe"});
    return bindings;
}

}  // namespace

TEST_CASE_FIXTURE(BindingsFixture, "added bindings are listed and stored in name order, whatever their case")
{
    host.strings[3513] = L"Program &file";
    InList([&](const ui::Window& list) {
        CHECK(list.Text() == L"Application Profiles"s);
        CHECK(EnabledButtons(list) == "Add OK");
        for (const auto& [name, file] :
             {std::pair{L"Writer", L"w.exe"}, {L"sheets", L"s.exe"}, {L"WRITER", L"a.exe"}}) {
            list.Item(106).Click();
            EnterBinding(name, file, L"Draft");
        }
        const ui::ListView rows(list.Item(1068));
        CHECK(rows.Column(0) == Texts{L"sheets", L"Writer", L"WRITER"});
        CHECK(rows.Rows()[0] == Texts{L"sheets", L"s.exe", L"Draft", L"Saves toner"});

        wchar_t heading[40] = {};
        LVCOLUMNW column{.mask = LVCF_TEXT, .pszText = heading, .cchTextMax = 40};
        rows.Ask(LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column));
        CHECK(heading == L"Program file"s);

        CHECK(host.log.writes.empty());
        list.Item(IDOK).Click();
    });
    CheckStored(PrinterData(), {{"sheets", "s.exe"}, {"Writer", "w.exe"}, {"WRITER", "a.exe"}});
    CHECK(PrinterData().TypeOf("QvProfileAppCount") == REG_DWORD);
    CHECK(PrinterData().TypeOf("QvProfileAppData") == REG_BINARY);
}

TEST_CASE_FIXTURE(BindingsFixture, "double-byte names are ordered by their characters, not by trail bytes")
{
    // In code page 932 the trail byte of the first is 'A', which a byte-wise comparison would lower to 'a'.
    const Binding a{"\x83\x41", "a.exe"};
    const Binding chi{"\x83\x60", "c.exe"};
    SeedBindings(PrinterData(), {chi, a});
    host.answers.language = 0x0411;
    REQUIRE(_setmbcp(932) == 0);
    const struct Restore {
        ~Restore() { _setmbcp(_MB_CP_ANSI); }
    } restore;
    InList([](const ui::Window& list) { list.Item(IDOK).Click(); });
    CheckStored(PrinterData(), {a, chi});
}

TEST_CASE_FIXTURE(BindingsFixture,
                  "the selection decides the buttons, and Delete removes it after a question")
{
    const Binding last{"Zipper", "zip.exe"};
    SeedBindings(PrinterData(), {kEditor, kViewer, last});
    InList([&](const ui::Window& list) {
        const ui::ListView rows(list.Item(1068));
        rows.Select(1);
        CHECK(EnabledButtons(list) == "Add Edit Delete OK");
        rows.SelectRows({0, 2});
        CHECK(EnabledButtons(list) == "Add Delete OK");

        list.Item(107).Click();
        CHECK(ui::AnswerMessage(IDCANCEL).text == host.String(3524));
        CHECK(rows.RowCount() == 3);
        list.Item(107).Click();
        ui::AnswerMessage(IDOK);
        CHECK(rows.Column() == Texts{L"Viewer"});
        CHECK(EnabledButtons(list) == "Add OK");
        list.Item(IDOK).Click();
    });
    CheckStored(PrinterData(), {kViewer});
}

TEST_CASE_FIXTURE(BindingsFixture, "Cancel writes none of the changes")
{
    SeedBindings(PrinterData(), {kEditor});
    InList([&](const ui::Window& list) {
        list.Item(106).Click();
        EnterBinding(L"Viewer", L"view.exe", L"Photo");
        ui::ListView(list.Item(1068)).Select(0);
        list.Item(107).Click();
        ui::AnswerMessage(IDOK);
    });
    CHECK(host.log.writes.empty());
}

TEST_CASE_FIXTURE(BindingsFixture, "a list takes 25 bindings, and a longer stored one is kept whole")
{
    SeedBindings(PrinterData(), Numbered(24));
    InList([&](const ui::Window& list) {
        list.Item(106).Click();
        EnterBinding(L"Viewer", L"view.exe", L"Photo");
        CHECK(EnabledButtons(list) == "OK");
        ui::ListView(list.Item(1068)).Select(3);
        list.Item(107).Click();
        ui::AnswerMessage(IDOK);
        CHECK(EnabledButtons(list) == "Add OK");
    });

    SeedBindings(PrinterData(), Numbered(27));
    InList([&](const ui::Window& list) {
        CHECK(EnabledButtons(list) == "OK");
        list.Item(IDOK).Click();
    });
    CheckStored(PrinterData(), Numbered(27));
}

TEST_CASE("the store, the personal mode and the lock decide which list shows and whether it can change")
{
    const struct {
        const char* name;
        bool userStore, personal, lock;
        std::wstring shown;
        std::string buttons;
        uint32_t label;
    } cases[] = {
        {"no per-user store", false, true, false, L"Editor", "Add Edit Delete OK", 3511},
        {"no per-user store, locked", false, false, true, L"Editor", "OK", 3511},
        {"shared list", true, false, false, L"Editor", "", 3507},
        {"personal list", true, true, false, L"Viewer", "Add Edit Delete OK", 3511},
        {"personal list, locked", true, true, true, L"Editor", "", 3507},
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        BindingsFixture f;
        SeedBindings(f.PrinterData(), {kEditor});
        f.UserValues().SeedProfiles(f.Profiles());
        SeedBindings(f.UserValues(), {kViewer});
        f.host.answers.hasUserStore = c.userStore;
        Poke8(f.Main(), 4635, c.personal);
        PokeBit(&f.host.config, 16, 17, c.lock);

        const bool editable = c.buttons.starts_with("Add");
        f.InList([&](const ui::Window& list) {
            const ui::ListView rows(list.Item(1068));
            CHECK(rows.Column() == Texts{c.shown});
            CHECK(list.Item(1069).Text() == f.host.String(c.label));
            rows.Select(0);
            CHECK(EnabledButtons(list) == c.buttons);

            NMHDR doubleClick{rows.Handle(), 1068, static_cast<UINT>(NM_DBLCLK)};
            list.Send(WM_NOTIFY, 1068, reinterpret_cast<LPARAM>(&doubleClick));
            REQUIRE(list.IsEnabled() == !editable);
            if (editable)
                EnterBinding(L"Changed", L"c.exe", L"Draft");
            list.Send(WM_COMMAND, IDOK);
        });

        const Binding changed{"Changed", "c.exe"};
        CHECK(f.host.log.writes.empty() == !editable);
        CheckStored(f.PrinterData(), {editable && !c.userStore ? changed : kEditor});
        CheckStored(f.UserValues(), {editable && c.userStore ? changed : kViewer});
    }
}

TEST_CASE_FIXTURE(BindingsFixture, "OK does not store a list that was never loaded")
{
    SeedBindings(PrinterData(), {kEditor});
    const auto pressOk = [](const ui::Window& list) {
        CHECK(ui::ListView(list.Item(1068)).RowCount() == 0);
        list.Item(IDOK).Click();
    };

    SUBCASE("the profile list has gone")
    {
        InList(pressOk, [&] { PrinterData().Delete("QvProfileData"); });
    }
    SUBCASE("the bindings cannot be read")
    {
        for (const std::string lost : {"QvProfileAppData", "QvProfileAppCount"}) {
            CAPTURE(lost);
            const auto unreadable =
                SUBSTITUTE(GetPrinterDataA, [&](auto real, HANDLE printer, char* name, auto... rest) {
                    return name == lost ? DWORD{RPC_S_SERVER_UNAVAILABLE} : real(printer, name, rest...);
                });
            InList([&](const ui::Window& list) {
                CHECK(EnabledButtons(list) == "OK");
                pressOk(list);
            });
        }
    }
    CHECK(host.log.writes.empty());
    CheckStored(PrinterData(), {kEditor});
}

TEST_CASE_FIXTURE(BindingsFixture, "damaged bindings load as far as they are whole, sorted and terminated")
{
    const auto damage = [&] {
        Bytes data = BindingBytes({kViewer, kEditor}) + Bytes(100, 'x');
        PokeBytes(data, 544, Bytes(32, 'V'));
        PrinterData().SetDword("QvProfileAppCount", 9);
        PrinterData().Set("QvProfileAppData", data);
    };
    InList([](const ui::Window& list) { list.Item(IDOK).Click(); }, damage);
    CheckStored(PrinterData(), {kEditor, {std::string(31, 'V'), "view.exe", "Photo", 2, "Glossy"}});
}

TEST_CASE_FIXTURE(BindingsFixture, "a refused write is reported, and leaves the stored bindings as they were")
{
    for (const size_t refused : {1, 2}) {
        CAPTURE(refused);
        SeedBindings(PrinterData(), {kViewer});
        InList([&](const ui::Window& list) {
            list.Item(106).Click();
            EnterBinding(L"Editor", L"edit.exe", L"Draft");
            host.RefuseWrite(refused);
            list.Item(IDOK).Click();
            const ui::Message told = ui::AnswerMessage(IDOK);
            CHECK(told.caption == L"Application Profiles"s);
            CHECK(Mentions(told, SystemText(ERROR_CANTWRITE)));
        });
        CheckStored(PrinterData(), {kViewer});
    }
}

TEST_CASE_FIXTURE(BindingsFixture,
                  "both binding dialogs take template and list font from the language, and release the font")
{
    // The template follows an override; the list font follows the host's language once the face has been
    // chosen, as the dialog font does.
    const struct {
        uint16_t language;
        std::wstring face;
        BYTE charset;
        LONG height;
        bool mirrored;
        uint16_t override = 0;  // none
    } cases[] = {
        {0x0409, L"Segoe UI", 1, -11, false},         {0x0419, L"Sans Serif", 204, -11, false},
        {0x0415, L"Sans Serif", 238, -11, false},     {0x041F, L"Sans Serif", 162, -12, false},
        {0x0411, L"Ms UI Gothic", 128, -12, false},   {0x0429, L"Sans Serif", 178, -12, true},
        {0x040D, L"Sans Serif", 177, -12, true},      {0x0409, L"Segoe UI", 1, -11, true, 0x0401},
        {0x0409, L"Segoe UI", 1, -11, false, 0x0415}, {0x0415, L"Sans Serif", 238, -11, false, 0x0409},
    };
    for (const auto& c : cases) {
        CAPTURE(c.language);
        CAPTURE(c.override);
        host.answers.language = c.language;
        Poke8(&host.config, 252, c.override != 0);
        Poke32(&host.config, 256, c.override);
        const auto check = [&](const ui::Window& dialog) {
            const LOGFONTW font = FontOf(dialog.Item(1068));
            CHECK(font.lfFaceName == c.face);
            CHECK(font.lfCharSet == c.charset);
            CHECK(font.lfHeight == c.height);
            CHECK(IsMirrored(dialog) == c.mirrored);
            AskForHelp(dialog);
            return reinterpret_cast<HFONT>(dialog.Item(1068).Ask(WM_GETFONT));
        };
        InProfileDialog([&](const ui::Window& profiles) {
            const ResourceCalls observed(host.resourceModule);
            profiles.Item(5103).Click();
            const ui::Window list = ui::WaitForDialog(1069);
            HFONT listFont = check(list);
            list.Item(106).Click();
            const ui::Window entry = ui::WaitForDialog(1508);
            HFONT entryFont = check(entry);
            entry.Item(IDCANCEL).Click();
            CHECK(GetObjectType(entryFont) == 0);
            list.Item(IDCANCEL).Click();
            CHECK(GetObjectType(listFont) == 0);
            CHECK(observed.calls == std::vector{"ReLayOutDlg_Controls 393"s, "CallBigHelp 393"s,
                                                "ReLayOutDlg_Controls 394"s, "CallBigHelp 394"s});
        });
    }
}
