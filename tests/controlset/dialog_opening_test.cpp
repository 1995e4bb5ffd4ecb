// What the profile dialog shows and stores when it opens.
#include "controlset/profile_window_support.h"

using namespace profile_window;

namespace {

// A host that changes the current device mode when it is asked to refresh, or to store its default.
struct MeddlingHost : refhost::ReferenceHost {
    using ReferenceHost::ReferenceHost;

    void RefreshAll() override { PokeBit(GetPrivateMain(), 64, 0); }

    void SetUserStoreFlag(uint32_t flag) override
    {
        ReferenceHost::SetUserStoreFlag(flag);
        devMode = factoryDefault;
    }

    void OpenAndCancel()
    {
        ui::Drive([&] { Module().RunProfile(nullptr, this, nullptr, nullptr); },
                  [] { ui::WaitForDialog(1149).Item(IDCANCEL).Click(); });
    }
};

LOGFONTA FontOf(const ui::Window& control)
{
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(control.Ask(WM_GETFONT)), sizeof(font), &font);
    return font;
}

}  // namespace

TEST_CASE_FIXTURE(Fixture, "the first opening stores the factory default and selects it")
{
    host.strings[1940] = L"As delivered";
    host.strings[1941] = L"Untouched";
    Open([&](const Dialog& dialog) {
        CHECK(dialog.list.Column() == Texts{L"As delivered"});
        CHECK(dialog.list.Selection() == std::vector{0});
        CHECK(dialog.SummaryShows(L"Untouched"));
        CHECK(dialog.Buttons() == "A-EIP-N");
        CHECK(dialog.Item(IDOK).HasFocus());
        CHECK(dialog.list.Ask(LVM_GETCOLUMNWIDTH) >= 240);
    });

    const std::vector<StoredProfile> stored = PrinterData().Profiles();
    REQUIRE(stored.size() == 1);
    CHECK(stored[0].name == "As delivered");
    CHECK(stored[0].number == 0);
    CHECK(PrinterData().Get("QVP_0000_Default DevMode") == ToBytes(host.factoryDefault));
    CHECK(host.log.refreshes == 1);
}

TEST_CASE_FIXTURE(Fixture, "a hidden factory default is stored but not listed")
{
    HideFactoryDefault();
    Open([&](const Dialog& dialog) {
        CHECK(dialog.list.RowCount() == 0);
        CHECK(dialog.Buttons() == "A--I---");
        CHECK(dialog.Item(1037).Text() == host.String(2123));
    });
    CHECK(PrinterData().Profiles().size() == 1);
}

TEST_CASE_FIXTURE(Fixture, "the first opening of a user's own store marks it as started")
{
    KeepProfilesInUserStore();
    PokeBit(&host.config, 4448, 1);
    Open([&](const Dialog& dialog) {
        CHECK(dialog.Item(1010).Text() == host.String(3502));
        CHECK(dialog.Item(5103).IsEnabled());
    });
    CHECK(UserValues().GetDword("QvClientData") == 1);
    CHECK(UserValues().Profiles().size() == 1);
    CHECK_FALSE(PrinterData().Has("QvProfileData"));

    PokeBit(&host.config, 4448, 1, false);
    Open([](const Dialog& dialog) { CHECK_FALSE(dialog.Item(5103).IsEnabled()); });
}

TEST_CASE_FIXTURE(Fixture, "the dialog's texts are the host's")
{
    Open([&](const Dialog& dialog) {
        CHECK(dialog.Text() == host.String(8524));
        for (const auto& [control, text] : std::map<int, int>{{1010, 1921},
                                                              {106, 3505},
                                                              {107, 1925},
                                                              {108, 1923},
                                                              {110, 919},
                                                              {109, 1926},
                                                              {111, 1927},
                                                              {1057, 1949},
                                                              {1895, 2708},
                                                              {1, 915},
                                                              {2, 1999},
                                                              {1061, 3503},
                                                              {5103, 3518},
                                                              {113, 3509}})
            CHECK(dialog.Item(control).Text() == host.String(text));
    });
}

TEST_CASE_FIXTURE(Fixture, "the profile in force is selected and summarised")
{
    host.strings[1940] = L"Werkseinstellung";
    std::vector<StoredProfile> profiles = Profiles({"Draft", "Photo"});
    profiles[0].name = "Werkseinstellung";
    std::swap(profiles[0], profiles[1]);
    PrinterData().SeedProfiles(profiles);

    const struct {
        std::string inForce;
        std::vector<int> selection;
        std::string buttons;
    } cases[] = {
        {"Draft", {0}, "AD-IPXN"},
        {"Factory Default", {1}, "A-EIP-N"},
        {"Photo", {2}, "AD-IPXN"},
        {"photo", {}, "A--I--N"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.inForce);
        PokeText(Main(), 906, c.inForce);
        Open([&](const Dialog& dialog) {
            CHECK(dialog.list.Column() == Texts{L"Draft", L"Werkseinstellung", L"Photo"});
            CHECK(dialog.list.Selection() == c.selection);
            CHECK(dialog.Buttons() == c.buttons);
            CHECK(dialog.SummaryShows(L"102") == (c.inForce == "Photo"));
            CHECK(dialog.Item(1037).Text() == (c.selection.empty() ? host.String(2123) : L""));
            CHECK(Peek8(Main(), 4654) == (c.inForce == "Factory Default"));
        });
    }
}

TEST_CASE_FIXTURE(Fixture, "a long name widens the column")
{
    Seed({std::string(31, 'W')});
    Open([](const Dialog& dialog) {
        const std::wstring name = dialog.list.Cell(1);
        const LRESULT text = dialog.list.Ask(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(name.c_str()));
        CHECK(dialog.list.Ask(LVM_GETCOLUMNWIDTH) == text + 44 - GetSystemMetrics(SM_CXVSCROLL) + 16);
    });
}

TEST_CASE_FIXTURE(Fixture, "language and version of Windows choose the template and the font")
{
    const struct {
        uint16_t language;
        DWORD windows;
        uintptr_t templateId;
        std::string face;
        int points;
        int charset;
    } cases[] = {
        {0x0409, 6, 11904, "Segoe UI", 8, 1},
        {0x0409, 5, 11124, "Microsoft Sans Serif", 8, 1},
        {0x0409, 4, 11912, "Microsoft Sans Serif", 8, 1},
        {0x040C, 10, 11904, "Segoe UI", 8, 1},
        {0x0C0C, 10, 11124, "Microsoft Sans Serif", 8, 1},
        {0x0416, 10, 11904, "Segoe UI", 8, 1},
        {0x0816, 10, 11124, "Microsoft Sans Serif", 8, 1},
        {0x0408, 6, 11124, "Microsoft Sans Serif", 9, 161},
        {0x0419, 6, 11124, "Microsoft Sans Serif", 8, 204},
        {0x041E, 6, 11124, "Microsoft Sans Serif", 9, 222},
        {0x0429, 6, 11908, "Microsoft Sans Serif", 9, 178},
        {0x040D, 6, 11908, "Microsoft Sans Serif", 9, 177},
        {0x0411, 6, 11911, "Ms UI Gothic", 9, 128},
        {0x0412, 6, 11910, "Gulim", 9, 129},
        {0x0412, 10, 11909, "Gulim", 9, 129},
        {0x08C0, 6, 11907, "Simsun", 9, 134},
        {0x04C1, 6, 11906, "PMingliu", 9, 136},
    };
    Seed({});
    uintptr_t templateId = 0;
    const auto spy = SUBSTITUTE(DialogBoxParamW, [&](auto real, HINSTANCE module, LPCWSTR id, auto... rest) {
        templateId = reinterpret_cast<uintptr_t>(id);
        return real(module, id, rest...);
    });
    for (const auto& c : cases) {
        CAPTURE(c.language);
        const auto windows = PretendWindows(c.windows, 0);
        host.answers.language = c.language;
        Open([&](const Dialog& dialog) {
            const LOGFONTA font = FontOf(dialog.list);
            CHECK(font.lfFaceName == c.face);
            CHECK(font.lfCharSet == c.charset);
            CHECK(font.lfHeight == -MulDiv(c.points, 96, 72));
        });
        CHECK(templateId == c.templateId);
    }
}

TEST_CASE_FIXTURE(Fixture, "no dialog opens for a host that is blocked or lacks a record")
{
    const auto noDialog = SUBSTITUTE(DialogBoxParamW, [](auto...) -> INT_PTR {
        FAIL_CHECK("opened");
        return 0;
    });
    using Answers = refhost::HostAnswers;
    for (const Answers& answers :
         {Answers{.isBlocked = true}, Answers{.hasDevMode = false}, Answers{.hasConfig = false},
          Answers{.hasPrinterHandle = false}, Answers{.missingBlocks = {1}}}) {
        host.answers = answers;
        CHECK(Module().RunProfile(nullptr, &host, nullptr, nullptr) == 0);
    }
    CHECK(host.log.writes.empty());
}

TEST_CASE_FIXTURE(Fixture,
                  "a factory default of another size is stored anew, and the site's fields outlive that")
{
    MeddlingHost meddler(printer, Module());
    const Place main = meddler.GetPrivateMain();
    UserValues().Set("QvProfileCount", {});
    Poke8(&meddler.config, 2833, 1);
    Poke8(main, 1001, 7);
    Poke32(main, 1828, 0xC0FFEE);
    Poke16(main, 1848, 321);
    Poke16(main, 436, 9);

    Seed({"Draft"});
    meddler.OpenAndCancel();
    CHECK(meddler.log.userStoreFlags == 0);
    CHECK(meddler.log.writes.empty());

    std::vector<StoredProfile> profiles = Profiles({"Draft"});
    profiles[0].values = {{"Stale", {1}}, {"Default DevMode", Bytes(9436)}};
    PrinterData().SeedProfiles(profiles);
    meddler.OpenAndCancel();
    CHECK(PrinterData().Profiles()[0].values ==
          decltype(StoredProfile::values){{"Default DevMode", ToBytes(meddler.factoryDefault)}});
    CHECK(Peek8(main, 1001) == 1);
    CHECK(Peek32(main, 1828) == 0xC0FFEE);
    CHECK(Peek16(main, 1848) == 321);
    CHECK(Peek16(main, 436) != 9);
    CHECK(meddler.log.devModeUpdates == 1);
}

TEST_CASE_FIXTURE(Fixture, "the host's refresh cannot switch duplex on against a policy")
{
    Seed({});
    UserValues().Set("QvProfileCount", {});
    for (const bool policy : {false, true}) {
        MeddlingHost meddler(printer, Module());
        PokeBit(meddler.GetPrivateMain(), 64, 0, false);
        PokeBit(meddler.GetPrivateMain(), 1816, 6, policy);
        meddler.OpenAndCancel();
        CHECK(PeekBit(meddler.GetPrivateMain(), 64, 0) == !policy);
    }
}
