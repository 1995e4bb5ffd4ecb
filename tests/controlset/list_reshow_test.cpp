// The profile dialog after a list command, and after it has shown again a list that another program changed.
#include "controlset/profile_window_support.h"

using namespace profile_window;

namespace {

// Draft at 1 and Photo at 2, until another program changes them.
struct ShownAgain : Fixture {
    ShownAgain() { Seed({"Draft", "Photo"}); }

    // A profile that another program stores. Last in the list, it has the comment that a list filled anew
    // leaves in the hint.
    [[nodiscard]] StoredProfile Other(uint32_t number) const
    {
        return {"Other", number, {{"Default DevMode", WithCopies(200 + number)}}, "Stored elsewhere"};
    }

    // Photo prints 150 copies from now on, and Other joins it at 3.
    void ChangePhotoAndAddOther() const
    {
        std::vector<StoredProfile> profiles = Profiles({"Draft", "Photo"});
        profiles[2].values = {{"Default DevMode", WithCopies(150)}};
        profiles.push_back(Other(3));
        PrinterData().SeedProfiles(profiles);
    }

    // Photo gone, and Other at its number.
    void ReplacePhoto() const
    {
        std::vector<StoredProfile> profiles = Profiles({"Draft"});
        profiles.push_back(Other(2));
        PrinterData().SeedProfiles(profiles);
    }
};

// The one message that tells of a list that has changed since it was read.
void CheckToldOfChange()
{
    REQUIRE(ui::MessageIsUp());
    CHECK(Mentions(ui::AnswerMessage(IDOK), SystemText(ERROR_RETRY)));
    CHECK_FALSE(ui::MessageIsUp());
}

bool LooksDefault(const ui::Window& button)
{
    return (GetWindowLongW(button.Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// As the Tab key does: the button takes the focus and the default look.
void TabTo(const Dialog& dialog, int id)
{
    dialog.Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(dialog.Item(id).Handle()), TRUE);
    REQUIRE(LooksDefault(dialog.Item(id)));
}

}  // namespace

// Photo is selected when another program changes the stored list. The page shows the list again on its
// return, or when its Apply finds the change: Apply is the command that does not itself update the buttons
// when it ends.
TEST_CASE_FIXTURE(ShownAgain, "a list shown again summarizes the kept selection, and its buttons fit it")
{
    const struct {
        std::string name;
        bool keepsPhoto;
        Texts shown;
        std::vector<int> selection;
        std::string buttons;
    } cases[] = {
        {"Photo changed", true, {L"Factory Default", L"Draft", L"Photo", L"Other"}, {2}, "AD-IPXN"},
        {"Photo gone", false, {L"Factory Default", L"Draft", L"Other"}, {}, "A--I--N"},
    };
    for (const bool onReturn : {true, false}) {
        for (const auto& c : cases) {
            CAPTURE(onReturn);
            CAPTURE(c.name);
            Seed({"Draft", "Photo"});
            ui::Drive([] {},
                      [&] {
                          Page shown(host);
                          const Dialog dialog = shown.CreatePage();
                          dialog.list.Select(L"Photo");
                          REQUIRE(dialog.SummaryShows(L"102"));
                          REQUIRE(dialog.Buttons() == "AD-IPXN");
                          c.keepsPhoto ? ChangePhotoAndAddOther() : ReplacePhoto();
                          if (onReturn) {
                              shown.page->Deactivate();
                              shown.page->Activate(0);
                              CHECK_FALSE(ui::MessageIsUp());
                          } else {
                              dialog.Item(110).Click();
                              CheckToldOfChange();
                          }
                          CHECK(dialog.list.Column() == c.shown);
                          CHECK(dialog.list.Selection() == c.selection);
                          CHECK(dialog.Buttons() == c.buttons);
                          const std::wstring hint = dialog.Item(1037).Text();
                          if (c.keepsPhoto) {
                              CHECK(dialog.SummaryShows(L"150"));
                              CHECK_FALSE(dialog.SummaryShows(L"102"));
                              CHECK(hint.empty());
                          } else {
                              CHECK(dialog.summary.RowCount() == 0);
                              CHECK(hint == host.String(2123));
                          }
                      });
        }
    }
}

// The keyboard has left the default look on Import, and Photo is selected. Each command runs, or is
// cancelled, or is refused because another program has changed the list meanwhile.
TEST_CASE_FIXTURE(ShownAgain, "after a list command, whatever became of it, OK is the default button again")
{
    const auto cancelDialog = [] { ui::WaitForDialog(1038).Send(WM_COMMAND, IDCANCEL); };
    const auto cancelFileDialog = [] { ui::WaitForFileDialog().Item(IDCANCEL).Click(); };
    const struct {
        std::string name;
        int id;
        std::function<void()> finish;  // what the command opened, when it runs
    } commands[] = {
        {"Add", 106, cancelDialog},
        {"Delete", 107, [] { ui::AnswerMessage(IDNO); }},
        {"Edit", 108, cancelDialog},
        {"Import", 109, cancelFileDialog},
        {"Apply", 110, [] {}},
        {"Export", 111, cancelFileDialog},
        {"Information", 113, cancelDialog},
    };
    for (const bool refused : {false, true}) {
        for (const auto& [name, id, finish] : commands) {
            CAPTURE(refused);
            CAPTURE(name);
            Seed({"Draft", "Photo"});
            Open([&](const Dialog& dialog) {
                dialog.list.Select(L"Photo");
                TabTo(dialog, 109);
                if (refused)
                    ReplacePhoto();
                // What a click sends; Edit's button serves the factory default only.
                dialog.Send(WM_COMMAND, id);
                refused ? CheckToldOfChange() : finish();
                REQUIRE_FALSE(ui::MessageIsUp());
                CHECK(LOWORD(dialog.Ask(DM_GETDEFID)) == IDOK);
                CHECK(LooksDefault(dialog.Item(IDOK)));
                CHECK_FALSE(LooksDefault(dialog.Item(id)));
                CHECK_FALSE(LooksDefault(dialog.Item(109)));
            });
        }
    }
}
