// What the profile dialog draws itself.
#include "controlset/profile_window_support.h"

#include "common/picture.h"

using namespace profile_window;

namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);  // of the reference host's pictures

COLORREF PixelOf(const ui::Window& window, POINT at)
{
    return GetPixel(WindowDC(window.Handle()).Get(), at.x, at.y);
}

// Whether the window has the picture's top left 28 by 28 pixels there, and `background` for its key colour.
bool Shows(const ui::Window& window, POINT at, const UniqueBitmap& picture, COLORREF background)
{
    const UniqueDC source(CreateCompatibleDC(nullptr));
    const Selection selection(source.Get(), picture.Get());
    for (int y = 0; y < 28; y += 3) {
        for (int x = 0; x < 28; x += 3) {
            const COLORREF wanted = GetPixel(source.Get(), x, y);
            if (PixelOf(window, {at.x + x, at.y + y}) != (wanted == kKey ? background : wanted))
                return false;
        }
    }
    return true;
}

POINT IconPlace(const Dialog& dialog, int row, int left = 2)
{
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    dialog.list.Ask(LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
    constexpr int kWinesMargin = 2;  // between a row's bounds and the rectangle that its owner draws
    return {bounds.left + kWinesMargin + left, bounds.top + 3};
}

struct PaintFixture : Fixture {
    PaintFixture()
    {
        std::vector<StoredProfile> profiles = Profiles({"Last icon", "Beyond", "Seventh"});
        profiles[1].icon = 44;
        profiles[2].icon = 45;
        profiles[3].icon = 7;
        PrinterData().SeedProfiles(profiles);
        PokeText(Main(), 906, "Last icon");
    }

    [[nodiscard]] UniqueBitmap Png(uint16_t id) const { return LoadPng(host.resourceModule, id); }
};

}  // namespace

TEST_CASE_FIXTURE(PaintFixture, "a row shows its profile's icon on the row's background")
{
    Open([&](const Dialog& dialog) {
        CHECK(Shows(dialog.list, IconPlace(dialog, 1), Png(50857), 0xDDDDDD));
        CHECK(Shows(dialog.list, IconPlace(dialog, 2), Png(50813), GetSysColor(COLOR_WINDOW)));
        CHECK(IconPlace(dialog, 2).y - IconPlace(dialog, 1).y >= 32);
    });
}

TEST_CASE_FIXTURE(PaintFixture, "right to left, the icon is at the right")
{
    host.answers.language = 0x040D;
    Open([&](const Dialog& dialog) {
        CHECK(Shows(dialog.list, IconPlace(dialog, 1, 205), Png(50857), 0xDDDDDD));
    });
}

TEST_CASE_FIXTURE(PaintFixture, "a missing picture shifts no other, and none is decoded twice")
{
    const UniqueBitmap seventh = Png(50820);
    std::multiset<uintptr_t> lookedUp;
    const auto missing = SUBSTITUTE(FindResourceA, [&](auto real, HMODULE module, LPCSTR id, LPCSTR type) {
        lookedUp.insert(reinterpret_cast<uintptr_t>(id));
        return id == MAKEINTRESOURCEA(50815) ? nullptr : real(module, id, type);
    });
    Open([&](const Dialog& dialog) {
        dialog.list.Select(0);
        CHECK(Shows(dialog.list, IconPlace(dialog, 3), seventh, GetSysColor(COLOR_WINDOW)));

        NMLISTVIEW drag{{dialog.list.Handle(), 1149, static_cast<UINT>(LVN_BEGINDRAG)}};
        dialog.Send(WM_NOTIFY, 1149, reinterpret_cast<LPARAM>(&drag));
        dialog.Send(WM_CANCELMODE);
        CHECK(ImageList_GetImageCount(ListView_GetImageList(dialog.list.Handle(), LVSIL_SMALL)) == 45);
    });
    for (const uintptr_t id : lookedUp)
        CHECK(lookedUp.count(id) == 1);
}

TEST_CASE_FIXTURE(PaintFixture, "the page's picture is centred in its frame, unless an option hides it")
{
    const UniqueBitmap picture = LoadBitmapResource(host.resourceModule, 1066);
    const SIZE size = BitmapSize(picture.Get());
    for (const bool hidden : {false, true}) {
        PokeBit(&host.options, 380, 27, hidden);
        Open([&](const Dialog& dialog) {
            const RECT frame = dialog.Item(1346).Bounds();
            POINT at{(frame.left + frame.right - size.cx) / 2, (frame.top + frame.bottom - size.cy) / 2};
            ScreenToClient(dialog.Handle(), &at);
            CHECK(Shows(dialog, at, picture, GetSysColor(COLOR_BTNFACE)) == !hidden);
        });
    }
}

TEST_CASE_FIXTURE(PaintFixture, "rounds of painting and dragging leave no GDI object behind")
{
    const auto objectsAfterARound = [&] {
        Open([](const Dialog& dialog) {
            dialog.list.SelectRows({1, 3});
            NMLISTVIEW drag{{dialog.list.Handle(), 1149, static_cast<UINT>(LVN_BEGINDRAG)}};
            dialog.Send(WM_NOTIFY, 1149, reinterpret_cast<LPARAM>(&drag));
        });
        int objects = 0;
        for (uintptr_t handle = 1; handle <= UINT16_MAX; ++handle)
            objects += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
        return objects;
    };
    const int first = objectsAfterARound();
    REQUIRE(first > 0);
    objectsAfterARound();
    CHECK(objectsAfterARound() == first);
}
