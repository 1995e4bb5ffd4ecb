// The operations that the page offers to the driver beyond its own needs.
#include "controlset/profile_window_support.h"

#include "controlset/button_keys.h"
#include "controlset/number_text.h"
#include "controlset/profile_control_set.h"

using namespace profile_window;

namespace {

struct ExtrasFixture : Fixture {
    ExtrasFixture() { page.SetHost(&host); }

    void WithWindow(const std::function<void(const Dialog&)>& script)
    {
        ui::Drive([&] { page.RunProfileDialog(nullptr, &host); },
                  [&] {
                      const Dialog dialog(ui::WaitForDialog(1149));
                      script(dialog);
                      dialog.Item(IDCANCEL).Click();
                  });
    }

    ApiControlSetProfil page;
};

// Each request to a help viewer as "viewer control path command datum". A table's datum is its first help id.
Names g_helpShown;

void NoteHelp(const char* viewer, HWND window, const char* path, UINT command, ULONG_PTR data)
{
    std::ostringstream line;
    line << viewer << ' ' << GetDlgCtrlID(window) << ' ' << path << ' ' << command << ' '
         << (IS_INTRESOURCE(data) ? data : reinterpret_cast<const DWORD*>(data)[1]);
    g_helpShown.push_back(line.str());
}

HWND WINAPI NoteHtmlHelp(HWND window, const char* path, UINT command, ULONG_PTR data)
{
    NoteHelp("html", window, path, command, data);
    return nullptr;
}

}  // namespace

TEST_CASE_FIXTURE(ExtrasFixture, "help on a control goes to the viewer of the host's help file")
{
    const auto winHelp =
        SUBSTITUTE(WinHelpA, [](auto, auto... all) { return NoteHelp("win", all...), TRUE; });
    const auto htmlHelp = SUBSTITUTE(GetProcAddress, [](auto real, HMODULE module, const char* name) {
        const FARPROC found = real(module, name);
        return found && name == "HtmlHelpA"s
                   ? reinterpret_cast<FARPROC>(reinterpret_cast<void*>(NoteHtmlHelp))
                   : found;
    });
    const struct {
        std::wstring file;
        bool controlHelp;
        Names shown;
    } cases[] = {
        {L"a.chm", true, {"html 0 H:\\a.chm 15 513", "html 107 H:\\a.chm::/context.txt 16 515"}},
        {L"a.Chm", true, {"win 0 H:\\a.Chm 1 513", "win 107 H:\\a.Chm 10 515"}},
        {L"a.chm", false, {}},
        {L"jen.chm", false, {"win 0 H:\\RWWTEN82.HLP 10 515"}},
        {L"J", false, {"win 0 H:\\RWWTJP82.HLP 10 515"}},
    };
    host.helpFolder = L"H:\\";
    for (const auto& c : cases) {
        host.helpFileName = c.file;
        PokeBit(&host.options, 198, 0, c.controlHelp);
        WithWindow([&](const Dialog& dialog) {
            page.OnHelpContext({.iCtrlId = 1346});
            page.OnHelpContext({.iCtrlId = 113});
            const RECT disabled = dialog.Item(107).Bounds();
            page.OnHelpContextMenu(MAKELPARAM(disabled.right, disabled.bottom));
        });
        CHECK(std::exchange(g_helpShown, {}) == c.shown);
    }
}

TEST_CASE_FIXTURE(ExtrasFixture, "a driver value is deleted from the store that applies")
{
    for (const auto& [storeKind, userStore] : {std::pair{true, false}, {false, false}, {true, true}}) {
        host.answers.storeKind = storeKind;
        host.answers.hasUserStore = userStore;
        PrinterData().Set("ZdX", {1});
        UserValues().Set("ZdX", {1});
        page.DeleteDriverValue("ZdX");
        CHECK(UserValues().Has("ZdX") == (storeKind && !userStore));
        CHECK(PrinterData().Has("ZdX") != UserValues().Has("ZdX"));
    }
}

TEST_CASE_FIXTURE(ExtrasFixture, "the spooler deletes a driver value where its key is closed")
{
    std::wstring deleted;
    const auto closed = SUBSTITUTE(RegOpenKeyExW, [](auto...) -> LSTATUS { return ERROR_ACCESS_DENIED; });
    const auto spooler = SUBSTITUTE(DeletePrinterDataW, [&](auto, HANDLE printer, LPWSTR name) -> DWORD {
        deleted = printer ? name : L"";
        return ERROR_SUCCESS;
    });
    page.DeleteDriverValue("ZdX");
    CHECK(deleted == L"ZdX"s);
}

TEST_CASE_FIXTURE(ExtrasFixture, "a summary line is padded by its label's width and wrapped at a space")
{
    WithWindow([&](const Dialog&) {
        const auto line = [&](const char* label, const char* value) {
            return std::string(page.FormatSummaryLine(label, value));
        };
        CHECK(line("&Bin", "exactly twenty chars") == "Bin\t\t\texactly twenty chars");
        CHECK(line("Bin", "Upper tray of the finishing unit") ==
              "Bin\t\t\tUpper tray of the\r\n\t\t\tfinishing unit");
        CHECK(line("A label that is as wide as three tab stops", "x").ends_with("stops\tx"));
        CHECK(line("Bin", std::string(400, 'x').c_str()).size() == 259);
    });
}

TEST_CASE_FIXTURE(ExtrasFixture, "the paper is measured in the configured unit, as it is turned")
{
    Poke16(Main(), 372, 999);
    Poke32(Main(), 272, 2540);
    Poke32(Main(), 276, 5080);
    Poke32(Main(), 284, 2);
    Poke32(&host.config, 468, 2);
    Poke16(&host.config, 234, 0);
    CHECK(page.GetPaperWidth(2) == doctest::Approx(508));

    Poke32(&host.config, 468, 0);
    host.devMode.dmOrientation = DMORIENT_LANDSCAPE;
    CHECK(page.GetPaperLength(1) == doctest::Approx(10));
}

TEST_CASE_FIXTURE(ExtrasFixture,
                  "a subclassed button answers to its letter and to Enter, and passes other letters on")
{
    WithWindow([](const Dialog& dialog) {
        const auto subclass = [&](int id, WNDPROC procedure) {
            HWND button = dialog.Item(id).Handle();
            SetWindowLongPtrW(button, GWLP_USERDATA,
                              SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
            return dialog.Item(id);
        };
        const ui::Window add = subclass(106, ButtonKeyProc);
        const ui::Window hotKeys = subclass(1895, HotKeyButtonProc);
        CommandSpy spy(dialog);

        SetFocus(add.Handle());
        CHECK(add.Ask(WM_GETDLGCODE) == DLGC_WANTALLKEYS);
        for (const WPARAM key : {'A', '\r', 'I'})
            add.Send(WM_KEYDOWN, key);
        CHECK(dialog.Item(109).HasFocus());
        hotKeys.Send(WM_KEYDOWN, 'N');
        CHECK(spy.Take() == std::vector{106, 106, 1895});

        add.Send(WM_KEYDOWN, VK_TAB);
        CHECK(add.Ask(WM_GETDLGCODE) == DLGC_UNDEFPUSHBUTTON);
    });
}

TEST_CASE("typed numbers and ranges are told from other texts")
{
    for (const char* range : {"", "12", "3-", "3-17", " 3 -17"})
        CHECK_MESSAGE(IsNumberRange(range), range);
    for (const char* other : {"-3", "1-2-3", "1 2", "a-3", "3-b", "3- 4"})
        CHECK_FALSE_MESSAGE(IsNumberRange(other), other);
}
