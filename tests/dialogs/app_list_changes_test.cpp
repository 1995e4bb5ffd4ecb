// The application-profile list beside stored bindings and profiles that may change, or become unreadable,
// while it is open.
#include "dialogs/bindings_support.h"

using namespace bindings_support;

namespace {

// The one message that tells of a list that has changed since it was read.
void CheckToldOfChange()
{
    REQUIRE(ui::MessageIsUp());
    CHECK(Mentions(ui::AnswerMessage(IDOK), SystemText(ERROR_RETRY)));
    CHECK_FALSE(ui::MessageIsUp());
}

}  // namespace

TEST_CASE_FIXTURE(BindingsFixture,
                  "the message of a changed list keeps the list from use until it is answered")
{
    SeedBindings(PrinterData(), {kEditor});
    InList([&](const ui::Window& list) {
        SeedBindings(PrinterData(), {kEditor, kViewer});
        list.Item(IDOK).Click();
        const ui::Window message = ui::WaitForMessage();
        CHECK(GetWindow(message.Handle(), GW_OWNER) == list.Handle());
        CHECK_FALSE(list.IsEnabled());
        CheckToldOfChange();
        CHECK(list.IsEnabled());
        CHECK(ui::ListView(list.Item(1068)).Column() == Texts{L"Editor", L"Viewer"});
    });
    CheckStored(PrinterData(), {kEditor, kViewer});
}

// They were read whole when the list opened, and the user has added a binding since.
TEST_CASE_FIXTURE(BindingsFixture, "OK writes nothing over bindings that can no longer be read, and says so")
{
    const Bytes count{1, 0};
    const struct {
        std::string name;
        std::function<Substitution()> damage;
        Bytes storedCount;
    } damages[] = {
        {"a count of two bytes",
         [&] {
             PrinterData().Set("QvProfileAppCount", count);
             return Substitution();
         },
         count},
        {"a refused read of the records",
         [] {
             return SUBSTITUTE(GetPrinterDataA, [](auto real, HANDLE printer, char* name, auto... rest) {
                 return name == "QvProfileAppData"s ? DWORD{RPC_S_SERVER_UNAVAILABLE}
                                                    : real(printer, name, rest...);
             });
         },
         Dword(1)},
    };
    for (const auto& [name, damage, storedCount] : damages) {
        CAPTURE(name);
        SeedBindings(PrinterData(), {kEditor});
        InList([&](const ui::Window& list) {
            list.Item(106).Click();
            EnterBinding(L"Viewer", L"view.exe", L"Photo");
            const Substitution unreadable = damage();
            host.log = {};
            list.Item(IDOK).Click();
            CheckToldOfChange();
            CHECK(list.IsOpen());
            list.Item(IDCANCEL).Click();
            CHECK(host.log.writes.empty());
        });
        CHECK(PrinterData().Get("QvProfileAppCount") == storedCount);
        CHECK(PrinterData().Get("QvProfileAppData") == BindingBytes({kEditor}));
    }
}

// Sixteen double-byte characters of code page 932, the Japanese one, fill the name's 32 bytes. Ended at its
// last whole character the name keeps fifteen of them; cut by bytes it would keep a lone lead byte after
// them.
TEST_CASE_FIXTURE(BindingsFixture, "under a double-byte code page a name cut at its field's end is no change")
{
    const std::string name = FieldFillingKana();
    SeedBindings(PrinterData(), {{name, "kana.exe"}});
    host.answers.language = 0x0411;
    InList([](const ui::Window& list) {
        list.Item(IDOK).Click();
        REQUIRE_FALSE(ui::MessageIsUp());
        CHECK_FALSE(list.IsOpen());
    });
    CheckStored(PrinterData(), {{name.substr(0, 30), "kana.exe"}});
}

// Locked, the list shows the printer's bindings, whose profiles are the printer's too, even to a user who
// keeps profiles of their own. The lock keeps the list from change, so that OK compares nothing; what the
// profiles decide is whether the list has any to bind.
TEST_CASE_FIXTURE(BindingsFixture, "a locked list goes by the printer's profiles, not the user's")
{
    host.answers.hasUserStore = true;
    Poke8(Main(), 4635, 1);
    PokeBit(&host.config, 16, 17, 1);
    SeedBindings(PrinterData(), {kEditor});
    UserValues().SeedProfiles(Profiles());
    SeedBindings(UserValues(), {kViewer});
    const struct {
        std::string name;
        std::function<void()> meanwhile;
        Texts shown;
    } cases[] = {
        {"the user has no profiles", [&] { UserValues().Delete("QvProfileData"); }, {L"Editor"}},
        {"the printer has no profiles", [&] { PrinterData().Delete("QvProfileData"); }, {}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.name);
        PrinterData().SeedProfiles(Profiles());
        UserValues().SeedProfiles(Profiles());
        InList([&](const ui::Window& list) { CHECK(ui::ListView(list.Item(1068)).Column() == c.shown); },
               c.meanwhile);
    }
}
