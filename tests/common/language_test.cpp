// What follows from the user-interface language.
#include "common/language.h"

#include "common/text.h"
#include "support/doctest.h"
#include "support/fixture.h"

#include <vector>

// Checks three rules that hang on the language id: the bytes in which letters are stored, whether
// an override in the configuration record replaces the host's language, and which ids count as
// western. Each test walks a table that groups ids by expected outcome, so another language is one
// more id in a group. The override test also changes the fixture's host as it goes, so its steps
// depend on their order.
TEST_CASE("each language stores its letters as the bytes that existing profiles hold")
{
    // The same byte can stand for different letters: F0 is U+00F0 for the first group and U+011F
    // for 0x041F. In turn, U+0159 is F8 for 0x0405 but FD for 0x041B, which therefore has a group
    // of its own.
    const struct {
        std::vector<uint16_t> languages;
        const wchar_t* letter;
        std::string stored;
    } cases[] = {
        {{0x0409, 0x0407, 0x0403}, L"\u00F0", "\xF0"},
        {{0x0401, 0x0429}, L"\u0628", "\xC8"},
        {{0x0402, 0x0419}, L"\u0416", "\xC6"},
        {{0x0405, 0x040E, 0x0415, 0x0418}, L"\u0159", "\xF8"},
        {{0x041B}, L"\u0159", "\xFD"},
        {{0x0408}, L"\u03A9", "\xD9"},
        {{0x040D}, L"\u05D0", "\xE0"},
        {{0x041E}, L"\u0E01", "\xA1"},
        {{0x041F}, L"\u011F", "\xF0"},
        {{0x0427}, L"\u0117", "\xEB"},
        {{0x042A}, L"\u01B0", "\xFD"},
        {{0x0411}, L"\u4E00", "\x88\xEA"},
        {{0x0412}, L"\uAC00", "\xB0\xA1"},
        {{0x04C0}, L"\u4E00", "\xD2\xBB"},
        {{0x04C1}, L"\u4E00", "\xA4\x40"},
    };
    for (const auto& c : cases) {
        for (const uint16_t language : c.languages)
            CHECK_MESSAGE(std::string(ToAnsi(c.letter, UiLanguage{language}.CodePage())) == c.stored,
                          language);
    }
}

TEST_CASE_FIXTURE(HostFixture,
                  "an override counts unless the host's language never takes one, and is then cleared")
{
    const struct {
        std::vector<uint16_t> languages;
        bool ownLanguage;
    } cases[] = {
        {{0x0411, 0x0412, 0x04C0, 0x04C1, 0x041E, 0x042A, 0x0419, 0x0408, 0x0401, 0x040D}, true},
        {{0x0409, 0x0407, 0x0402, 0x0415, 0x041F, 0x0429}, false},
    };
    for (const auto& c : cases) {
        for (const uint16_t language : c.languages) {
            CAPTURE(language);
            host.answers.language = language;
            // Set again for each id, because the call under test clears this flag for the first
            // group; the next id would otherwise run without an override.
            Poke8(&host.config, 252, 1);
            // This id is in neither group, so the result shows whether it came from the host or
            // from the override.
            Poke32(&host.config, 256, 0x0C0C);
            CHECK(EffectiveLanguage(host).wLangID == (c.ownLanguage ? language : 0x0C0C));
            // Has to follow the call to EffectiveLanguage, which does the clearing: 0x0411 leaves
            // 0 here, 0x0409 leaves 1.
            CHECK(Peek8(&host.config, 252) == !c.ownLanguage);
        }
    }
}

TEST_CASE("a western language is German, English, Spanish, French, Italian, Dutch or Portuguese, but not "
          "the French of Canada or the Portuguese of Portugal")
{
    // 0x040C and 0x0C0C share their primary language, the low ten bits, and so do 0x0416 and
    // 0x0816. With one of each pair in either group, a check of the primary language alone would
    // fail.
    const struct {
        std::vector<uint16_t> languages;
        bool western;
    } cases[] = {
        {{0x0407, 0x0409, 0x0809, 0x040A, 0x0410, 0x0413, 0x040C, 0x080C, 0x0416}, true},
        {{0x0C0C, 0x0816, 0x0406, 0x040B, 0x0414, 0x041D, 0x0403, 0x0415, 0x0411}, false},
    };
    for (const auto& c : cases) {
        for (const uint16_t language : c.languages)
            CHECK_MESSAGE(UiLanguage{language}.IsWesternLanguage() == c.western, language);
    }
}
