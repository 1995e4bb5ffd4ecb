// The profile dialog of the built DLL, as the tests of its window see it.
#pragma once

#include "support/environment.h"

#include <utility>

namespace profile_window {

using Texts = std::vector<std::wstring>;
using Names = std::vector<std::string>;

struct Dialog : ui::Window {
    explicit Dialog(ui::Window window) : ui::Window(window) {}

    // A letter for each enabled button: Add, Delete, Edit, Import, aPply, eXport, iNformation.
    [[nodiscard]] std::string Buttons() const
    {
        std::string enabled = "ADEIPXN";
        for (size_t i = 0; const int id : {106, 107, 108, 109, 110, 111, 113}) {
            if (!Item(id).IsEnabled())
                enabled[i] = '-';
            ++i;
        }
        return enabled;
    }

    [[nodiscard]] bool SummaryShows(const std::wstring& text) const
    {
        return std::ranges::count(summary.Column(0), text) + std::ranges::count(summary.Column(1), text) > 0;
    }

    ui::ListView list{Item(1149)};
    ui::ListView summary{Item(1074)};
};

inline LPARAM InDialog(const Dialog& dialog, POINT screen)
{
    ScreenToClient(dialog.Handle(), &screen);
    return MAKELPARAM(screen.x, screen.y);
}

// Drags the selection from `row`, which it holds.
inline void StartDrag(const Dialog& dialog, int row)
{
    NMLISTVIEW start{{dialog.list.Handle(), 1149, static_cast<UINT>(LVN_BEGINDRAG)}, row};
    dialog.Send(WM_NOTIFY, 1149, reinterpret_cast<LPARAM>(&start));
}

inline void BeginDrag(const Dialog& dialog, const std::vector<int>& rows)
{
    dialog.list.SelectRows(rows);
    StartDrag(dialog, rows[0]);
}

// Presses the mouse on `row` and moves it far enough for the list view to begin a drag, which the dialog
// takes up.
inline void PressAndDrag(const Dialog& dialog, int row)
{
    const POINT start = dialog.list.CenterOf(row);
    ui::MoveMouse(start);
    ui::PressMouse();
    ui::MoveMouse({start.x, start.y + 12});
    ui::WaitUntil([&] { return GetCapture() == dialog.Handle(); }, "the drag");
}

inline void DropOn(const Dialog& dialog, int row)
{
    dialog.Send(WM_LBUTTONUP, 0, InDialog(dialog, dialog.list.CenterOf(row)));
}

// Acknowledges the message boxes that are waiting, and returns how many there were.
inline int DismissMessages()
{
    int count = 0;
    for (; ui::MessageIsUp(); ++count)
        ui::AnswerMessage(IDOK);
    return count;
}

struct Fixture : HostFixture {
    // The factory default, then these with the numbers 1, 2 and so on. Each prints 100 + its number copies.
    [[nodiscard]] std::vector<StoredProfile> Profiles(const Names& names) const
    {
        std::vector<StoredProfile> profiles{FactoryDefault()};
        for (const std::string& name : names) {
            const auto number = static_cast<uint32_t>(profiles.size());
            profiles.push_back({name, number, {{"Default DevMode", WithCopies(100 + number)}}, "", number});
        }
        return profiles;
    }

    [[nodiscard]] Bytes WithCopies(uint32_t copies) const
    {
        DeviceMode mode = host.factoryDefault;
        mode.dmCopies = static_cast<short>(copies);
        Poke16(refhost::FindBlock(&mode, 1), 436, copies);
        return ToBytes(mode);
    }

    void Seed(const Names& names) const { PrinterData().SeedProfiles(Profiles(names)); }
    void HideFactoryDefault() { PokeBit(&host.config, 4448, 0); }

    // Opens the dialog for the script, and cancels it afterwards.
    void Open(const std::function<void(const Dialog&)>& script)
    {
        ui::Drive([&] { CHECK(Module().RunProfile(nullptr, &host, nullptr, nullptr) == 0); },
                  [&] {
                      const Dialog dialog(ui::WaitForDialog(1149));
                      script(dialog);
                      if (dialog.IsOpen())
                          dialog.Item(IDCANCEL).Click();
                  });
    }
};

// A settings page of a collection of its own, as the host's property sheet holds it.
struct Page {
    explicit Page(refhost::ReferenceHost& host)
    {
        pages->SetUIManager(&host);
        pages->SetDataManager(&host);
    }

    // Its window, shown.
    Dialog CreatePage()
    {
        HWND window = nullptr;
        const auto wide =
            SUBSTITUTE(CreateDialogParamW, [&](auto real, auto... all) { return window = real(all...); });
        const auto ansi =
            SUBSTITUTE(CreateDialogParamA, [&](auto real, auto... all) { return window = real(all...); });
        CHECK(page->CreatePageWindow(&size) == &size);
        REQUIRE(window);
        ShowWindow(window, SW_SHOW);
        return Dialog(ui::Window(window));
    }

    refhost::ModuleObject<CApiCtrlSetCollection> pages =
        Module().Create<CApiCtrlSetCollection>("CControlSetProfil");
    CApiControlSet* page = pages->GetControlSet(0, 0x10000);
    SIZE size{};
};

struct PageFixture : Fixture, Page {
    PageFixture() : Page(host) {}
};

// Keeps a dialog's commands from it, and lists them.
class CommandSpy {
public:
    explicit CommandSpy(const ui::Window& dialog) : m_hDialog(dialog.Handle())
    {
        SetWindowSubclass(m_hDialog, Intercept, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    ~CommandSpy() { RemoveWindowSubclass(m_hDialog, Intercept, 0); }

    // Those since the last call.
    std::vector<int> Take() { return std::exchange(m_commands, {}); }

private:
    static LRESULT CALLBACK Intercept(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR /*id*/, DWORD_PTR self)
    {
        if (message != WM_COMMAND)
            return DefSubclassProc(window, message, wParam, lParam);
        reinterpret_cast<CommandSpy*>(self)->m_commands.push_back(LOWORD(wParam));
        return 0;
    }

    HWND m_hDialog;
    std::vector<int> m_commands;
};

}  // namespace profile_window
