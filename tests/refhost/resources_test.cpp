// The resource module's texts, pictures and templates keep to what the module counts on.
#include "support/fixture.h"

#include "common/picture.h"
#include "common/resource_module.h"

#include <set>

// US English, Japanese and Hebrew, the last of which is written from right to left.
constexpr uint16_t kLanguages[] = {0x0409, 0x0411, 0x040D};

TEST_CASE_FIXTURE(HostFixture, "no two controls of a dialog share an access key, in any language")
{
    // Each list holds the label strings of one dialog. Keys need to differ only within a list, so
    // two dialogs may use the same letter.
    const std::vector<uint32_t> dialogs[] = {
        {1921, 3503, 3505, 1923, 1925, 1926, 1927, 3509, 3518, 919, 2708},
        {1931, 1932, 1939},
        {3511, 1752, 1754, 956},
        {3529, 3527, 3530, 3519},
    };
    for (const uint16_t language : kLanguages) {
        host.answers.language = language;
        for (const auto& labels : dialogs) {
            std::set<wchar_t> keys;
            for (const uint32_t id : labels) {
                INFO("language ", language, ", string ", id);
                const std::wstring text = host.String(id);
                REQUIRE(text.find(L'&') != text.npos);
                // Access keys ignore letter case, so the letter after the ampersand is compared in
                // upper case: "&Save" and "&size" would both give S, and the second insert would
                // fail.
                CHECK(keys.insert(towupper(text[text.find(L'&') + 1])).second);
            }
        }
    }
}

TEST_CASE_FIXTURE(HostFixture, "each format takes exactly its one argument, in any language")
{
    for (const uint16_t language : kLanguages) {
        host.answers.language = language;
        for (const auto& [id, conversion] : {std::pair{2121, L"%s"}, {2122, L"%d"}}) {
            INFO("language ", language, ", string ", id);
            const std::wstring text = host.String(id);
            // A single percent sign leaves no room for a second conversion, which would read an
            // argument that is not passed.
            CHECK(std::ranges::count(text, L'%') == 1);
            CHECK(text.find(conversion) != text.npos);
        }
    }
}

TEST_CASE_FIXTURE(HostFixture, "the 45 icons are 32 pixels square, end in their key colour and all differ")
{
    std::set<std::vector<uint8_t>> pictures;
    for (uint16_t id = 50813; id <= 50857; ++id) {
        CAPTURE(id);
        const UniqueBitmap icon = LoadPng(host.resourceModule, id);
        // At 24 bits a pixel, 32 rows of 96 bytes make 3072 bytes, with no padding between rows.
        // The call without a buffer returns the size that the bitmap really has.
        std::vector<uint8_t> pixels(32 * 32 * 3);
        REQUIRE(GetBitmapBits(icon.Get(), 0, nullptr) == pixels.size());
        GetBitmapBits(icon.Get(), static_cast<LONG>(pixels.size()), pixels.data());
        // Magenta reads the same in RGB and BGR order, so the order of the bytes does not matter
        // here.
        CHECK(std::vector(pixels.end() - 3, pixels.end()) == std::vector<uint8_t>{255, 0, 255});
        CHECK(pictures.insert(pixels).second);
    }
}

TEST_CASE_FIXTURE(HostFixture,
                  "the right-to-left profile list is unmirrored, 245 pixels wide beside its scroll bar")
{
    const HWND dialog = CreateDialogParamW(host.resourceModule, MAKEINTRESOURCEW(11908), nullptr, nullptr, 0);
    REQUIRE(dialog);
    ResourceModule{host.resourceModule, nullptr}.ReLayOutControls(dialog, 11912);
    const HWND list = GetDlgItem(dialog, 1149);
    // The scroll bar takes its width from the client area, so it must be visible before the list
    // is measured.
    ShowScrollBar(list, SB_VERT, TRUE);
    WINDOWINFO info{sizeof info};
    GetWindowInfo(list, &info);

    CHECK((GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0);
    CHECK((info.dwExStyle & WS_EX_LAYOUTRTL) == 0);
    // Two pixels are just the border. A scroll bar on the left, as in a mirrored list, would make
    // this distance larger.
    CHECK(info.rcClient.left - info.rcWindow.left == 2);
    CHECK(info.rcClient.right - info.rcClient.left == 245);
    DestroyWindow(dialog);
}
