// The add/edit profile dialog and the information view, with the fonts and templates of the dialog base.
#include "dialogs/add_profile_dlg.h"
#include "dialogs/look_support.h"
#include "support/environment.h"

using namespace look_support;

namespace {

constexpr int kName = 1038, kComment = 1037, kIcons = 1042, kColors = 181, kSummary = 1074;

using Script = std::function<void(const ui::Window&)>;

struct EditorFixture : HostFixture {
    EditorFixture() { Seed(); }

    void Seed() const { PrinterData().SeedProfiles({FactoryDefault(), draft}); }
    [[nodiscard]] StoredProfile Stored() const { return PrinterData().Profiles().at(1); }

    // The dialog is cancelled if the script leaves it open.
    static void Work(const Script& script)
    {
        const ui::Window dialog = ui::WaitForDialog(kIcons);
        script(dialog);
        if (dialog.IsOpen())
            dialog.Send(WM_COMMAND, IDCANCEL);
    }

    void Edit(const Script& script)
    {
        char replaced[260];
        ui::Drive([&] { Module().EditProfileDialog(nullptr, &host, nullptr, "Draft", replaced, 260); },
                  [&] { Work(script); });
    }

    void Add(const Script& script)
    {
        ui::Drive([&] { Module().RunSaveAsProfile(nullptr, &host, nullptr); }, [&] { Work(script); });
    }

    void Inform(const Script& script, const wchar_t* profile = L"Draft")
    {
        ui::Drive([&] { Module().RunProfile(nullptr, &host, nullptr, nullptr); },
                  [&] {
                      const ui::Window profiles = ui::WaitForDialog(1149);
                      ui::ListView(profiles.Item(1149)).Select(profile);
                      profiles.Item(113).Click();
                      Work(script);
                      profiles.Item(IDCANCEL).Click();
                  });
    }

    StoredProfile draft{"Draft", 1, FactoryDefault().values, "Saves toner", 7, 0x0000FF};
};

void PressOk(const ui::Window& dialog)
{
    dialog.Item(IDOK).Click();
}

LONG Height(const ui::Window& window)
{
    return window.Bounds().bottom - window.Bounds().top;
}

// The summary's top edge, height and width, and the dialog's height.
std::vector<LONG> Layout(const ui::Window& dialog)
{
    const RECT list = dialog.Item(kSummary).Bounds();
    return {list.top - dialog.Bounds().top, list.bottom - list.top, list.right - list.left, Height(dialog)};
}

}  // namespace

TEST_CASE_FIXTURE(EditorFixture, "the editor shows a profile; OK stores the changes and Cancel does not")
{
    SUBCASE("wide") {}
    SUBCASE("ANSI platform")
    {
        host.answers.platform = 3;
    }

    for (const int button : {IDCANCEL, IDOK}) {
        Edit([&](const ui::Window& dialog) {
            CHECK(IsWindowUnicode(dialog.Handle()) == (host.answers.platform != 3));
            CHECK(dialog.Text() == L"Edit Profile"s);
            CHECK(dialog.Item(kName).Text() == L"Draft"s);
            CHECK(dialog.Item(kName).HasFocus());
            CHECK(dialog.Item(kComment).Text() == L"Saves toner"s);
            CHECK(dialog.Item(kIcons).ChoiceCount() == 45);
            CHECK(dialog.Item(kIcons).Chosen() == 7);
            CHECK(dialog.Item(kColors).Chosen() == 2);

            dialog.Item(kName).Type(L"  Caf\u00E9  ");
            dialog.Item(kComment).Type(L"Short");
            dialog.Item(kColors).Choose(L"Teal");
            SendMessageW(dialog.Item(kIcons).Handle(), WM_SETREDRAW, FALSE, 0);
            dialog.Item(kIcons).Ask(LB_SETCURSEL, 44);  // and never painted
            dialog.Item(button).Click();
        });
    }
    CHECK(PeekBytes(PrinterData().Get("QvProfileData"), 556, 556) ==
          ProfileRecordBytes({"  Caf\xE9  ", 1, {}, "Short", 44, 0x808000}));
}

TEST_CASE_FIXTURE(EditorFixture, "only an empty name and the factory default's are refused")
{
    const std::pair<std::wstring, bool> cases[] = {
        {L"New", true},
        {L"", false},
        {L"Draft", true},
        {L"Factory Default", false},
        {L"factory default", true},
        {L"   ", false},
        {L"Factory Defaults", true},
        {L" Factory Default ", false},
    };
    const auto tryNames = [&](const ui::Window& dialog) {
        for (const auto& [name, accepted] : cases) {
            CAPTURE(name);
            dialog.Item(kName).Type(name);
            CHECK(dialog.Item(IDOK).IsEnabled() == accepted);
        }
    };
    Add([&](const ui::Window& dialog) {
        CHECK(dialog.Text() == L"Add Profile"s);
        CHECK_FALSE(dialog.Item(IDOK).IsEnabled());
        tryNames(dialog);
    });
    Edit(tryNames);
}

TEST_CASE_FIXTURE(EditorFixture, "in edit mode the factory default may keep its own name")
{
    CProfilLinkFromToReg list(Main(), &host.devMode, &host, &host, CP_ACP);
    list.LoadProfileList();
    list.SetAddMode(false);
    list.SetEditMode(true);
    ProfileListRecord record = *list.GetFactoryDefaultNode();
    bool ok = false;
    ui::Drive([&] { ok = CAddProfileDlg().DoModal(nullptr, {}, host, record, CP_ACP, list, nullptr); },
              [] { Work(PressOk); });
    CHECK(ok);
}

TEST_CASE_FIXTURE(EditorFixture, "an empty list gets its factory default even when the dialog is cancelled")
{
    PrinterData().Delete("QvProfileCount");
    PrinterData().Delete("QvProfileData");
    Add([](const ui::Window&) {});
    CHECK(PrinterData().Get("QvProfileData") ==
          ProfileRecordBytes({"Factory Default", 0, {}, "Original settings"}));
}

TEST_CASE_FIXTURE(EditorFixture,
                  "an icon beyond the last is icon 0, and a colour of no row is the custom one")
{
    draft.icon = 45;
    draft.color = 0x123456;
    Seed();
    Edit([](const ui::Window& dialog) {
        const ui::Window colors = dialog.Item(kColors);
        std::vector<LRESULT> swatches(colors.ChoiceCount());
        for (WPARAM row = 0; LRESULT & swatch : swatches)
            swatch = colors.Ask(CB_GETITEMDATA, row++);
        CHECK(swatches == std::vector<LRESULT>{0xFFFFFF, 0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00,
                                               0x00FFFF, 0xFF00FF, 0xC0C0C0, 0x808080, 0x000080, 0x008000,
                                               0x800000, 0x808000, 0x800080, 0x008080, 0x123456});
        CHECK(colors.Chosen() == 16);
        CHECK(dialog.Item(kIcons).Chosen() == 0);
        PressOk(dialog);
    });
    CHECK(Stored().icon == 0);
    CHECK(Stored().color == 0x123456);
}

TEST_CASE_FIXTURE(EditorFixture,
                  "the colour chooser sets the custom colour, and its palette is kept after OK only")
{
    // 706 and 707 are the chooser's red and green fields.
    const auto choose = [](const ui::Window& dialog, int button) {
        dialog.Item(kColors).Choose(16);
        const ui::Window chooser = ui::WaitForDialog(706);
        CHECK(GetDlgItemInt(chooser.Handle(), 706, nullptr, FALSE) == 255);
        SetDlgItemInt(chooser.Handle(), 707, 0x34, FALSE);
        chooser.Item(button).Click();
    };
    Edit([&](const ui::Window& dialog) {
        choose(dialog, IDCANCEL);
        CHECK_FALSE(PrinterData().Has("ProfileCustomColor"));
        choose(dialog, IDOK);
        PressOk(dialog);
    });
    CHECK(Stored().color == 0x0034FF);
    Bytes palette = PrinterData().Get("ProfileCustomColor");
    CHECK(palette.size() == 64);
    CHECK(Peek32(palette, 60) == 0x008080);

    Poke32(palette, 60, 0xABCDEF);
    PrinterData().Set("ProfileCustomColor", palette);
    Edit([&](const ui::Window& dialog) { choose(dialog, IDOK); });
    CHECK(PrinterData().Get("ProfileCustomColor") == palette);
}

TEST_CASE_FIXTURE(EditorFixture, "a name or comment cannot outgrow its field in the language's code page")
{
    const struct {
        uint16_t language;
        uint32_t platform;
        LRESULT name, comment;
    } cases[] = {{0x0409, 1, 31, 255}, {0x0411, 3, 31, 255}, {0x0411, 1, 15, 127}, {0x04C0, 1, 15, 127}};
    for (const auto& c : cases) {
        INFO(c.language, " on platform ", c.platform);
        host.answers.language = c.language;
        host.answers.platform = c.platform;
        Edit([&](const ui::Window& dialog) {
            CHECK(dialog.Item(kName).Ask(EM_GETLIMITTEXT) == c.name);
            CHECK(dialog.Item(kComment).Ask(EM_GETLIMITTEXT) == c.comment);
        });
    }

    host.answers.language = 0x0411;
    Edit([](const ui::Window& dialog) {
        SetWindowTextW(dialog.Item(kName).Handle(), std::wstring(16, L'\u3042').c_str());
        PressOk(dialog);
    });
    CHECK(Stored().name.size() == 30);
    CHECK(Stored().name.starts_with("\x82\xA0"));
}

TEST_CASE_FIXTURE(EditorFixture, "the summary is the stored profile's, from the store that its list is in")
{
    DeviceMode copies = host.factoryDefault;
    const auto withCopies = [&](short count) {
        copies.dmCopies = count;
        return StoredProfile{"Draft", 1, {{"Default DevMode", ToBytes(copies)}}, "Saves toner"};
    };
    const auto shows = [](const ui::Window& dialog, const wchar_t* value) {
        return std::ranges::count(ui::ListView(dialog.Item(kSummary)).Column(1), value) == 1;
    };
    PrinterData().SeedProfiles({FactoryDefault(), withCopies(41)});
    UserValues().SeedProfiles({FactoryDefault(), withCopies(42)});
    host.devMode.dmCopies = 43;

    Edit([&](const ui::Window& dialog) { CHECK(shows(dialog, L"41")); });
    Add([&](const ui::Window& dialog) { CHECK(shows(dialog, L"43")); });
    KeepProfilesInUserStore();
    Edit([&](const ui::Window& dialog) { CHECK(shows(dialog, L"42")); });
}

TEST_CASE_FIXTURE(EditorFixture, "only the information view on the factory default leaves out the duplex row")
{
    // Both profiles print on two sides, which the printer's own default does not.
    PokeBit(refhost::FindBlock(&host.factoryDefault, 1), 64, 0);
    draft.values = FactoryDefault().values;
    Seed();
    const auto hasDuplexRow = [](const ui::Window& dialog) {
        return std::ranges::count(ui::ListView(dialog.Item(kSummary)).Column(0), L"Two-sided:"s) == 1;
    };

    // The profile list leaves the factory default's mark behind; the editor pays it no heed.
    Poke8(Main(), 4654, 1);
    Edit([&](const ui::Window& dialog) { CHECK(hasDuplexRow(dialog)); });
    Inform([&](const ui::Window& dialog) { CHECK(hasDuplexRow(dialog)); });
    Inform([&](const ui::Window& dialog) { CHECK_FALSE(hasDuplexRow(dialog)); }, L"Factory Default");
}

TEST_CASE_FIXTURE(EditorFixture, "under a language override both summaries show the comment as it was typed")
{
    Poke8(&host.config, 252, 1);
    Poke32(&host.config, 256, 0x0415);
    draft.comment = "Ma\xB3y";
    Seed();
    Inform([](const ui::Window& dialog) {
        for (const ui::Window& owner : {dialog, ui::Window(GetParent(dialog.Handle()))})
            CHECK(ui::ListView(owner.Item(kSummary)).Cell(1) == L"Ma\u0142y"s);
    });
}

TEST_CASE_FIXTURE(EditorFixture,
                  "the information view is the summary alone, without help, and Enter changes nothing")
{
    const auto helpCalls = [&](const ui::Window& dialog) {
        const ResourceCalls observed(host.resourceModule);
        AskForHelp(dialog);
        return observed.calls;
    };
    std::vector<LONG> editor;
    Edit([&](const ui::Window& dialog) {
        editor = Layout(dialog);
        CHECK(helpCalls(dialog) == std::vector{"CallBigHelp 108"s, "CallSmallHelp 108"s});
    });
    const auto change = [&](const ui::Window& dialog) {
        std::vector<LONG> layout = Layout(dialog);
        std::ranges::transform(layout, editor, layout.begin(), std::minus());
        return layout;
    };

    Inform([&](const ui::Window& dialog) {
        CHECK(dialog.Text() == L"Profile Information"s);
        for (const int id : {1039, 1038, 1040, 1042, 1041, 1037, 181, 1, 2})
            CHECK_MESSAGE(!dialog.Item(id).IsVisible(), id);
        CHECK(change(dialog) == std::vector<LONG>{-200, 200, -1, -30});
        CHECK(ui::ListView(dialog.Item(kSummary)).Cell(1) == L"Saves toner"s);
        CHECK((GetWindowLongW(dialog.Handle(), GWL_EXSTYLE) & WS_EX_CONTEXTHELP) == 0);
        CHECK(helpCalls(dialog).empty());

        host.log = {};
        ui::PressKeys({VK_RETURN});
        CHECK_FALSE(dialog.IsOpen());
        CHECK(host.log.writes.empty());
        CHECK(Peek8(Main(), 4653) == 0);
    });

    host.answers.usesLayoutB = true;
    Inform([&](const ui::Window& dialog) { CHECK(change(dialog) == std::vector<LONG>{-250, 260, -2, -30}); });
    host.answers.usesLayoutA = true;
    Inform([&](const ui::Window& dialog) { CHECK(change(dialog) == std::vector<LONG>{-310, 230, -2, -30}); });
}

TEST_CASE_FIXTURE(EditorFixture, "the language decides the font and the template")
{
    const struct {
        uint16_t language, override;
        DWORD windows;
        uint32_t platform;
        std::wstring face;  // empty: the template's own
        BYTE charset = 1;
        bool mirrored = false;
    } cases[] = {
        {0x0409, 0, 6, 1, L"Segoe UI"},
        {0x0409, 0, 5, 1, L"MS Sans Serif"},
        {0x0409, 0, 5, 2, L"Microsoft Sans Serif"},
        {0x040C, 0, 10, 1, L"Segoe UI"},
        {0x0C0C, 0, 10, 1, L"Microsoft Sans Serif"},
        {0x0411, 0x0409, 6, 1, L"Ms UI Gothic", 128},
        {0x0409, 0x0412, 6, 1, L"Gulim", 129},
        {0x04C0, 0, 6, 1, L"Simsun", 134},
        {0x04C1, 0, 6, 1, L"PMingliu", 136},
        {0x0429, 0, 6, 1, L"Microsoft Sans Serif", 1, true},
        {0x0409, 0x0401, 6, 1, L"Segoe UI", 1, true},
        {0x0407, 0, 6, 3, L""},
        {0x0408, 0, 6, 3, L"Sans Serif"},
        {0x0411, 0, 6, 3, L"Local Gothic", 128},
    };
    host.strings[1885] = L"Local Gothic";
    LONG plainHeight = 0;
    for (const auto& c : cases) {
        INFO(c.language, " overridden by ", c.override, " on Windows ", c.windows, ", platform ", c.platform);
        const auto windows = PretendWindows(c.windows, 1);
        host.answers.language = c.language;
        host.answers.platform = c.platform;
        Poke8(&host.config, 252, c.override != 0);
        Poke32(&host.config, 256, c.override);
        Edit([&](const ui::Window& dialog) {
            const bool large = c.charset != 1;
            const LOGFONTW font = FontOf(dialog.Item(IDOK));
            CHECK(font.lfFaceName == (c.face.empty() ? FontOf(dialog).lfFaceName : c.face));
            CHECK(font.lfCharSet == c.charset);
            CHECK(font.lfHeight == (large ? -12 : -11));
            CHECK(IsMirrored(dialog) == c.mirrored);

            plainHeight = plainHeight ? plainHeight : Height(dialog.Item(IDOK));
            CHECK(Height(dialog.Item(IDOK)) == plainHeight + (large ? 2 : 0));
        });
        CHECK(Peek8(&host.config, 252) == (c.override && c.language != 0x0411));
    }
}

TEST_CASE_FIXTURE(EditorFixture, "the editor releases its font, and Bulgarian widens its colour list")
{
    HFONT font = nullptr;
    std::vector<LONG> widths;
    for (const uint16_t language : {0x0409, 0x0402}) {
        host.answers.language = language;
        Edit([&](const ui::Window& dialog) {
            font = reinterpret_cast<HFONT>(dialog.Item(kName).Ask(WM_GETFONT));
            widths.push_back(dialog.Item(kColors).Bounds().right - dialog.Item(kColors).Bounds().left);
        });
        CHECK(GetObjectType(font) == 0);
    }
    CHECK(widths[1] == widths[0] + 70);
}
