// Reordering profiles by dragging them.
#include "controlset/profile_window_support.h"

using namespace profile_window;

namespace {

// The names' first letters.
template <class Text>
std::string Initials(const std::vector<Text>& names)
{
    std::string initials;
    for (const Text& name : names)
        initials += static_cast<char>(name[0]);
    return initials;
}

struct DragFixture : Fixture {
    DragFixture() { Seed({"a", "b", "c", "d"}); }

    [[nodiscard]] std::string Stored() const { return Initials(PrinterData().ProfileNames()); }
};

}  // namespace

TEST_CASE_FIXTURE(DragFixture, "a profile dragged with the mouse keeps its new place")
{
    Open([&](const Dialog& dialog) {
        dialog.list.Select(1);
        PressAndDrag(dialog, 1);
        ui::MoveMouse(dialog.list.CenterOf(3));
        ui::ReleaseMouse();

        CHECK(Initials(dialog.list.Column()) == "Fbcad");
        CHECK(GetCapture() == nullptr);
        CHECK(dialog.Buttons() == "A--I--N");
    });
    CHECK(Stored() == "Fbcad");
    CHECK(PrinterData().Profiles()[3].number == 1);
    CHECK(host.log.notifications.size() == 1);
}

TEST_CASE_FIXTURE(DragFixture, "the list and the store agree after any drop")
{
    const struct {
        std::vector<int> rows;
        int target;
        std::string order;
    } cases[] = {
        {{3}, 1, "Fcabd"},    {{4}, 0, "dFabc"},    {{0}, 4, "abcdF"},
        {{2}, 2, "Fabcd"},    {{1, 2}, 3, "Fcabd"}, {{2, 4}, 1, "Fbdac"},
        {{1, 2}, 1, "Fabcd"}, {{1, 2}, 2, "Fabcd"}, {{1, 4}, 2, "Fbdac"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.rows);
        CAPTURE(c.target);
        Seed({"a", "b", "c", "d"});
        Open([&](const Dialog& dialog) {
            BeginDrag(dialog, c.rows);
            DropOn(dialog, c.target);
            CHECK(Initials(dialog.list.Column()) == c.order);
            CHECK(dialog.list.Selection().empty());
        });
        CHECK(Stored() == c.order);
    }
}

TEST_CASE_FIXTURE(DragFixture, "nothing moves without a drag that ends on a profile")
{
    Open([&](const Dialog& dialog) {
        host.log = {};
        SUBCASE("a button release by itself")
        {
            dialog.list.Select(1);
            DropOn(dialog, 3);
        }
        SUBCASE("a drop below the last profile")
        {
            BeginDrag(dialog, {1});
            const RECT list = dialog.list.Bounds();
            dialog.Send(WM_LBUTTONUP, 0, InDialog(dialog, {list.left + 80, list.bottom - 10}));
        }
        SUBCASE("another window took the mouse")
        {
            BeginDrag(dialog, {1});
            REQUIRE(GetCapture() == dialog.Handle());
            dialog.Send(WM_CANCELMODE);
            DropOn(dialog, 3);
        }
        SUBCASE("the profiles are shared")
        {
            host.answers.hasUserStore = true;
            BeginDrag(dialog, {1});
            DropOn(dialog, 3);
        }
        CHECK(GetCapture() == nullptr);
        CHECK(Initials(dialog.list.Column()) == "Fabcd");
        CHECK(dialog.Buttons() == "AD-IPXN");
    });
    CHECK(host.log.writes.empty());
    CHECK(host.log.notifications.empty());
}

TEST_CASE_FIXTURE(DragFixture, "an order that cannot be stored is reported and taken back")
{
    Open([&](const Dialog& dialog) {
        BeginDrag(dialog, {1});
        host.RefuseWritesFrom(1);
        DropOn(dialog, 3);
        CHECK(ui::AnswerMessage(IDOK).caption == host.String(8524));
        CHECK(Initials(dialog.list.Column()) == "Fabcd");
    });
    CHECK(Stored() == "Fabcd");
}
