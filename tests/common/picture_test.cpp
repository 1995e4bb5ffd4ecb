// PNG pictures, and drawing with a transparent colour.
#include "support/environment.h"

#include "common/picture.h"

#include <objbase.h>

namespace {

const std::map<char, COLORREF> kInks = {
    {'.', RGB(0, 0, 255)},     {'m', RGB(255, 0, 255)}, {'r', RGB(255, 0, 0)},     {'k', RGB(0, 0, 0)},
    {'w', RGB(255, 255, 255)}, {'d', RGB(76, 76, 76)},  {'g', RGB(128, 128, 128)},
};

using Rows = std::vector<std::string>;

// A bitmap with a letter of kInks for each pixel.
class Canvas {
public:
    explicit Canvas(const Rows& rows) : m_rows(rows)
    {
        m_previous = SelectObject(Dc(), m_bitmap.Get());
        ForEachPixel([&](int x, int y, char& ink) { SetPixel(Dc(), x, y, kInks.at(ink)); });
    }
    Canvas(int width, int height) : Canvas(Rows(height, std::string(width, '.'))) {}

    HDC Dc() { return m_dc.Get(); }

    HBITMAP AsSource()
    {
        SelectObject(Dc(), m_previous);
        return m_bitmap.Get();
    }

    Rows Read()
    {
        ForEachPixel([&](int x, int y, char& ink) {
            const auto known =
                std::ranges::find(kInks, GetPixel(Dc(), x, y), [](auto& i) { return i.second; });
            ink = known == kInks.end() ? '?' : known->first;
        });
        return m_rows;
    }

private:
    void ForEachPixel(const std::function<void(int, int, char&)>& action)
    {
        for (int y = 0; y < std::ssize(m_rows); ++y) {
            for (int x = 0; x < std::ssize(m_rows[y]); ++x)
                action(x, y, m_rows[y][x]);
        }
    }

    Rows m_rows;
    UniqueBitmap m_bitmap = CTransBitmap::CreateDIB(std::ssize(m_rows[0]), std::ssize(m_rows), 32);
    UniqueDC m_dc{CreateCompatibleDC(nullptr)};
    HGDIOBJ m_previous;
};

const Rows kPicture = {"wrm", "mkw", "gwm"};

Bytes PixelsOf(HBITMAP bitmap)
{
    BITMAP description{};
    REQUIRE(GetObjectW(bitmap, sizeof(description), &description));
    return PeekBytes(description.bmBits, 0, size_t{1} * description.bmWidthBytes * description.bmHeight);
}

}  // namespace

TEST_CASE("the bottom-right pixel's colour is transparent, whatever colours the target draws text in")
{
    CTransBitmap picture;
    picture.CreateFromBitmap(Canvas(kPicture).AsSource());
    Canvas target(7, 3);
    SetTextColor(target.Dc(), RGB(90, 90, 90));
    SetBkColor(target.Dc(), RGB(221, 221, 221));

    picture.Draw(target.Dc(), {0, 0});
    picture.DrawPart(target.Dc(), {4, 0}, {1, 1, 3, 3});
    CHECK(target.Read() == Rows{"wr..kw.", ".kw.w..", "gw....."});
    CHECK(GetBkColor(target.Dc()) == RGB(221, 221, 221));
}

TEST_CASE("the greyed twin greys the colours and leaves the picture itself alone")
{
    CTransBitmap picture;
    picture.CreateFromBitmap(Canvas(kPicture).AsSource());
    picture.CreateGrey(Canvas(kPicture).AsSource());
    Canvas target(6, 3);

    picture.DrawGrey(target.Dc(), {0, 0});
    picture.Draw(target.Dc(), {3, 0});
    CHECK(target.Read() == Rows{"wd.wr.", ".kw.kw", "gw.gw."});
}

TEST_CASE("a single blit leaves out the top-left pixel's colour, or the one that it is given")
{
    Canvas source(kPicture);
    Canvas target(6, 3);
    BlitTransparent(target.Dc(), {0, 0}, source.AsSource());
    BlitTransparent(target.Dc(), {3, 0}, source.AsSource(), {.key = RGB(255, 0, 0)});
    CHECK(target.Read() == Rows{".rmw.m", "mk.mkw", "g.mgwm"});

    Canvas wide(6, 3);
    BlitTransparent(wide.Dc(), {0, 0}, source.AsSource(), {.size = {6, 3}});
    CHECK(wide.Read() == Rows{"..rrmm", "mmkk..", "gg..mm"});
}

TEST_CASE("a DIB has 16, 24 or 32 bits per pixel")
{
    for (const uint32_t depth : {1, 8, 16, 24, 32, 48})
        CHECK(static_cast<bool>(CTransBitmap::CreateDIB(2, -2, depth)) == (depth >= 16 && depth <= 32));
}

TEST_CASE_FIXTURE(HostFixture, "a PNG is decoded in any apartment, and the thread stays as it was")
{
    const auto apartment = [] {
        APTTYPE type = APTTYPE_CURRENT;
        APTTYPEQUALIFIER qualifier{};
        return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) ? type : APTTYPE_CURRENT;
    };
    for (const std::optional<DWORD> model :
         {std::optional<DWORD>(), {COINIT_APARTMENTTHREADED}, {COINIT_MULTITHREADED}}) {
        if (model)
            REQUIRE(CoInitializeEx(nullptr, *model) == S_OK);
        const APTTYPE before = apartment();

        const UniqueBitmap icon = LoadPng(host.resourceModule, 50813);
        CHECK(BitmapSize(icon.Get()).cx == 32);
        CHECK(PeekBytes(PixelsOf(icon.Get()), 32 * 32 * 3 - 3, 3) == Bytes{255, 0, 255});
        CHECK(apartment() == before);

        if (model)
            CoUninitialize();
        CHECK(apartment() == APTTYPE_CURRENT);
    }
}

TEST_CASE_FIXTURE(HostFixture, "a missing or damaged PNG gives no bitmap")
{
    CHECK_FALSE(LoadPng(host.resourceModule, 50858));
    CHECK_FALSE(LoadPng(nullptr, 50813));
    const auto cut = SUBSTITUTE(SizeofResource, [](auto, auto...) -> DWORD { return 20; });
    CHECK_FALSE(LoadPng(host.resourceModule, 50813));
}

TEST_CASE_FIXTURE(HostFixture, "each profile icon is decoded once, and a number above 44 is icon 0")
{
    std::vector<uintptr_t> lookedUp;
    const auto spy = SUBSTITUTE(FindResourceA, [&](auto real, HMODULE module, LPCSTR id, LPCSTR type) {
        lookedUp.push_back(reinterpret_cast<uintptr_t>(id));
        return real(module, id, type);
    });
    ProfileIcons icons;
    icons.SetModule(host.resourceModule);
    Canvas target(1, 1);
    for (const uint32_t icon : {44U, 45U, 44U, 0U, UINT32_MAX})
        icons.Draw(target.Dc(), icon, {0, 0});

    CHECK(lookedUp == std::vector<uintptr_t>{50857, 50813});
    CHECK(PixelsOf(icons.Bitmap(45)) == PixelsOf(LoadPng(host.resourceModule, 50813).Get()));
}
