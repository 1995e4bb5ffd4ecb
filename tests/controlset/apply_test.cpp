// Apply, OK and Cancel in the profile dialog.
#include "commands_support.h"

#include "store/secret_scrambler.h"

using namespace command_tests;

namespace {

struct ApplyFixture : CommandFixture {
    ApplyFixture() { Seed(host.factoryDefault); }

    void Seed(const DeviceMode& draft)
    {
        PrinterData().SeedProfiles({FactoryDefault(), {"Draft", 1, {{"Default DevMode", ToBytes(draft)}}}});
    }

    void SeedWith(size_t mainOffset, uint32_t word)
    {
        DeviceMode draft = host.factoryDefault;
        Poke32(refhost::FindBlock(&draft, 1), mainOffset, word);
        Seed(draft);
    }

    void OfferSignIn()
    {
        PokeBit(&host.options, 206, 23);
        Poke16(&host.options, 298, 5);
        Poke8(&host.config, 1020, 1);
        PokeText(&host.config, 2182, "alice");
        PokeText(&host.config, 1040, "short secret");
        PokeText(&host.config, 2053, "long secret");
    }

    void OfferJobAccounting()
    {
        PokeBit(&host.options, 202, 0);
        PokeBit(&host.config, 16, 2);
        PokeText(&host.config, 22, "0123456789");
    }
};

std::string Unscrambled(const Bytes& block)
{
    REQUIRE(block.size() == 65);
    char text[65];
    CSecretScrambler().Unscramble(text, block.data(), 65);
    return text;
}

}  // namespace

TEST_CASE_FIXTURE(CommandFixture, "saved settings come back when their profile is applied")
{
    SUBCASE("wide") {}
    SUBCASE("platform 3")
    {
        host.answers.platform = 3;
    }
    host.devMode.dmOrientation = DMORIENT_LANDSCAPE;
    host.devMode.dmCopies = 7;
    Poke16(Main(), 404, 2);
    PrinterData().Set("ZdOverlayData", {1, 2, 3});

    InDialog([&](ui::Window dialog, ui::ListView list) {
        dialog.Item(kAdd).Click();
        EnterName(L"Handouts");
        CHECK(list.Column() == Rows{L"Factory Default", L"Handouts"});
        CHECK(list.Selection() == std::vector{1});
    });
    host.devMode = host.factoryDefault;
    PrinterData().Set("ZdOverlayData", {9});
    Apply(L"Handouts");

    CHECK(host.devMode.dmOrientation == DMORIENT_LANDSCAPE);
    CHECK(host.devMode.dmCopies == 7);
    CHECK(Peek16(Main(), 404) == 2);
    CHECK(PeekText(Main(), 906) == "Handouts");
    CHECK(PrinterData().Get("ZdOverlayData") == Bytes{1, 2, 3});
}

TEST_CASE_FIXTURE(ApplyFixture, "Apply tells the host and stays open; OK applies and only closes")
{
    host.answers.runMode = 42;
    InDialog([&](ui::Window dialog, ui::ListView list) {
        list.Select(L"Draft");
        dialog.Item(kApply).Click();
        CHECK_FALSE(dialog.Item(kApply).IsEnabled());
        CHECK(host.log.devModesSet == 1);
        CHECK(host.log.devModeUpdates == 1);
        CHECK(host.log.applied == std::vector<uint32_t>{42});
        REQUIRE(host.log.notifications.size() == 1);
        CHECK(ToBytes(host.log.notifications[0]) == Bytes(8) + Dword(1016) + Dword(0) + Dword(0xFFFFFF38) +
                                                        Dword(0) + Dword(0xFFFFFF38) + Dword(0));
        host.log = {};
        dialog.Item(IDOK).Click();
        CHECK_FALSE(dialog.IsOpen());
    });
    CHECK(host.log.devModesSet == 1);
    CHECK(host.log.applied.empty());
    CHECK(host.log.notifications.empty());
}

TEST_CASE("a profile whose device mode cannot be used is not applied in part, and the user is told")
{
    for (const int button : {kApply, IDOK}) {
        for (const size_t size : {size_t{0}, size_t{10391}, size_t{220}}) {
            CAPTURE(button);
            CAPTURE(size);
            ApplyFixture f;
            f.OfferSignIn();
            f.OfferJobAccounting();
            StoredProfile broken{"Broken", 1, {{"ZdBroken", {1}}}};
            if (size)
                broken.values.emplace_back("Default DevMode", PeekBytes(&f.host.factoryDefault, 0, size));
            f.PrinterData().SeedProfiles({f.FactoryDefault(), broken});
            const auto stored = f.PrinterData().Snapshot();

            f.InDialog([&](ui::Window dialog, ui::ListView list) {
                list.Select(L"Broken");
                const Bytes current = ToBytes(f.host.devMode);
                dialog.Item(button).Click();
                const ui::Message told = ui::AnswerMessage(IDOK);
                CHECK(told.caption == f.host.String(8524));
                CHECK(Mentions(told, SystemText(ERROR_CANTREAD)));
                CHECK(dialog.IsOpen());
                CHECK(dialog.Item(kApply).IsEnabled());
                CHECK(ToBytes(f.host.devMode) == current);
            });
            CHECK(f.host.log.devModesSet == 0);
            CHECK(f.host.log.writes.empty());
            CHECK(f.host.log.applied.empty());
            CHECK(f.host.log.notifications.empty());
            CHECK(f.PrinterData().Snapshot() == stored);
        }
    }
}

TEST_CASE_FIXTURE(ApplyFixture, "Apply without a selection applies nothing, but still notifies")
{
    InDialog([&](ui::Window dialog, ui::ListView list) {
        list.SelectRows({});
        dialog.Send(WM_COMMAND, kApply);
    });
    CHECK(host.log.devModesSet == 0);
    CHECK(host.log.applied.empty());
    REQUIRE(host.log.notifications.size() == 1);
    CHECK(host.log.notifications[0].hdr.idFrom == 1016);
}

TEST_CASE("closing without applying tells a host in run mode 5999 of changed profiles")
{
    const struct {
        int button;
        bool changed;
        uint32_t runMode;
        size_t notifications;
    } cases[] = {
        {IDCANCEL, true, 5999, 1}, {IDOK, true, 5999, 1}, {IDCANCEL, false, 5999, 0}, {IDCANCEL, true, 0, 0}};
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        ApplyFixture f;
        f.host.answers.runMode = c.runMode;
        f.InDialog([&](ui::Window dialog, ui::ListView list) {
            if (c.changed) {
                dialog.Item(kAdd).Click();
                EnterName(L"New");
            }
            list.SelectRows({});
            dialog.Item(c.button).Click();
        });
        CHECK(f.host.log.devModesSet == 0);
        REQUIRE(f.host.log.notifications.size() == c.notifications);
        if (c.notifications)
            CHECK(f.host.log.notifications[0].hdr.idFrom == 0);
    }
}

TEST_CASE("the factory default prints on as many sides as the installation says")
{
    const struct {
        const wchar_t* profile;
        std::optional<uint32_t> duplexDefault;
        bool locked;
        uint32_t outcome;  // the switches, and the mode above them
    } cases[] = {
        {L"Factory Default", 1, false, 0x2000B},  {L"Factory Default", 0, false, 0x10002},
        {L"Factory Default", {}, false, 0x10002}, {L"Factory Default", 2, false, 0x30003},
        {L"Factory Default", 0, true, 0x30003},   {L"Draft", 1, false, 0x30003},
    };
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        ApplyFixture f;
        Poke32(refhost::FindBlock(&f.host.factoryDefault, 1), 64, 0x30003);
        f.host.devMode = f.host.factoryDefault;
        f.Seed(f.host.factoryDefault);
        PokeBit(&f.host.config, 16, 14, c.locked);
        if (c.duplexDefault)
            f.PrinterData().SetDword("QVDuplexDefault", *c.duplexDefault);
        f.Apply(c.profile);
        CHECK(Peek32(f.Main(), 64) == c.outcome);
    }
}

TEST_CASE("job storage mode 5 is the user's alone to choose, and the factory default stores no jobs")
{
    const struct {
        const wchar_t* profile;
        uint32_t before;
        uint32_t stored;
        uint32_t outcome;
    } cases[] = {{L"Draft", 2, 0x100005, 0x100001},
                 {L"Draft", 5, 0x100005, 0x100005},
                 {L"Draft", 2, 0x100003, 0x100003},
                 {L"Factory Default", 5, 0x100003, 0x100001}};
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        ApplyFixture f;
        Poke32(refhost::FindBlock(&f.host.factoryDefault, 1), 240, c.stored);
        f.Seed(f.host.factoryDefault);
        Poke32(f.Main(), 240, c.before);
        f.Apply(c.profile);
        CHECK(Peek32(f.Main(), 240) == c.outcome);
    }
}

TEST_CASE_FIXTURE(ApplyFixture,
                  "a profile's metafile spooling needs a language that has it, and write access")
{
    const struct {
        uint8_t language;
        uint16_t restricted;
        bool writeAccess;
        bool stays;
    } cases[] = {{0, 4, true, true},  {1, 0, true, true},  {2, 0, true, true},
                 {3, 0, true, true},  {9, 0, true, true},  {13, 0, true, true},
                 {3, 4, true, false}, {7, 0, true, false}, {0, 0, false, false}};
    SeedWith(16, 1 << 27);
    InDialog([&](ui::Window dialog, ui::ListView list) {
        list.Select(L"Draft");
        for (const auto& c : cases) {
            CAPTURE(&c - cases);
            Poke8(&host.config, 193, c.language);
            Poke16(&host.config, 232, c.restricted);
            host.answers.hasWriteAccess = c.writeAccess;
            dialog.Send(WM_COMMAND, kApply);
            CHECK(PeekBit(Main(), 16, 27) == c.stays);
        }
    });
}

TEST_CASE("applying the factory default leads back from the per-user store, where there is one")
{
    for (const bool perUser : {true, false}) {
        CAPTURE(perUser);
        CommandFixture f;
        f.host.answers.hasUserStore = perUser;
        Poke8(f.Main(), 4635, 1);
        f.host.factoryDefault = f.host.devMode;
        const StoredValues store = perUser ? f.UserValues() : f.PrinterData();
        store.SeedProfiles({f.FactoryDefault(), f.Profile("Draft", 1)});
        f.Apply(L"Draft");
        CHECK(Peek8(f.Main(), 4635) == 1);
        f.Apply(L"Factory Default");
        CHECK(Peek8(f.Main(), 4635) == (perUser ? 0 : 1));
    }
}

TEST_CASE_FIXTURE(ApplyFixture, "the sign-in is stored after an apply, its password scrambled")
{
    OfferSignIn();
    OfferJobAccounting();
    SUBCASE("in the printer data")
    {
        const DebugOutput trace;
        Apply(L"Draft");
        CHECK(PrinterData().Get("QvUserLoginIDClient") == TextBytes("alice") + Bytes{0});
        CHECK(Unscrambled(PrinterData().Get("QvUserLoginPassClient")) == "short secret");
        CHECK(host.log.writes == Names{"QvUserLoginIDClient", "QvUserLoginPassClient"});
        CHECK_FALSE(trace.Contains("secret"));
    }
    SUBCASE("among the user's values, from the long field")
    {
        host.answers.usesUserValues = true;
        Poke16(&host.options, 258, 1);
        Apply(L"Draft");
        CHECK(Unscrambled(UserValues().Get("QvUserLoginPassClient")) == "long secret");
        CHECK_FALSE(PrinterData().Has("QvUserLoginIDClient"));
    }
    SUBCASE("within bounds")
    {
        PokeText(&host.config, 1040, std::string(66, 'p'));
        Poke16(&host.options, 298, 0xFFFF);
        Apply(L"Draft");
        CHECK(PrinterData().Get("QvUserLoginPassClient") == Bytes(65));
        CHECK(PrinterData().Get("QvUserLoginIDClient").size() == 651);
    }
}

TEST_CASE_FIXTURE(ApplyFixture, "the job account is stored where no sign-in is in use")
{
    const Names account = {"QvJobAccountClient"};
    const auto withoutSignIn = [&] { Poke8(&host.config, 1020, 0); };
    const struct {
        std::function<void()> change;
        Names written;
    } cases[] = {
        {withoutSignIn, account},
        {[&] { Poke8(&host.config, 1021, 1); }, account},
        {[&] { Poke8(&host.config, 1022, 1); }, account},
        {[&] { PokeBit(&host.options, 206, 23, false); }, account},
        {[&] { Poke16(&host.options, 298, 0); }, {}},
        {[&] { withoutSignIn(), PokeBit(&host.options, 202, 0, false); }, {}},
        {[&] { withoutSignIn(), PokeBit(&host.options, 202, 0, false), PokeBit(&host.options, 190, 12); },
         account},
        {[&] { withoutSignIn(), PokeBit(&host.config, 16, 2, false); }, {}},
        {[&] { withoutSignIn(), PokeBit(&host.config, 16, 4); }, {}},
        {[&] { withoutSignIn(), Poke8(&host.config, 21, 1); }, {}},
    };
    InDialog([&](ui::Window dialog, ui::ListView list) {
        list.Select(L"Draft");
        for (const auto& c : cases) {
            CAPTURE(&c - cases);
            host.config = refhost::DefaultConfig();
            host.options = refhost::OptionsOf(printer.Model());
            OfferSignIn();
            OfferJobAccounting();
            c.change();
            host.log = {};
            dialog.Send(WM_COMMAND, kApply);
            CHECK(host.log.writes == c.written);
        }
    });
    CHECK(PrinterData().Get("QvJobAccountClient") == TextBytes("0123456789"));
}

TEST_CASE_FIXTURE(CommandFixture, "a profile without colour data resets the current one")
{
    StoredProfile colorful = Profile("Colorful", 2);
    colorful.values.emplace_back("QVColorData2", Bytes(1728, 0xCC));
    PrinterData().SeedProfiles({FactoryDefault(), Profile("Plain", 1), colorful});
    SUBCASE("in the printer data") {}
    SUBCASE("in the per-user store")
    {
        host.answers.hasUserStore = true;
    }
    const StoredValues store = host.answers.hasUserStore ? UserValues() : PrinterData();

    Apply(L"Plain");
    CHECK_FALSE(store.Has("QVColorData2"));
    Apply(L"Colorful");
    CHECK(store.Get("QVColorData2") == Bytes(1728, 0xCC));
    Apply(L"Plain");
    CHECK(store.Get("QVColorData2") == Bytes(8) + Bytes(1720, 0xCC));
}
