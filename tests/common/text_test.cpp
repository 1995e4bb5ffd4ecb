// Bounded text.
#include "common/text.h"

#include "support/doctest.h"

TEST_CASE("a text that is too long is cut between characters")
{
    char narrow[6];
    CHECK(CopyText(narrow, "ab\x82\xA0\x82\xA2", 932) == 4);
    CHECK(CopyText(narrow, "ab\x82\xA0\x82\xA2", 1252) == 5);
    CHECK(ToAnsi(narrow, L"\u3042\u3044\u3046", 932));
    CHECK(narrow == "\x82\xA0\x82\xA2"s);

    wchar_t wide[3];
    CHECK(CopyText(wide, L"a\U0001F5A8") == 1);
    CHECK_FALSE(FormatText(narrow, "%d", 123456));
    CHECK(narrow == "12345"s);
}

TEST_CASE("a format from the host takes its one argument and reads nothing else")
{
    const std::pair<const wchar_t*, std::wstring> cases[] = {
        {L"Use %s?", L"Use Draft?"}, {L"%d: 100%%", L"Draft: 100%"},           {L"%s %s %n", L"Draft %s %n"},
        {L"%9999s%", L"Draft%"},     {L"0123456789ab %s", L"0123456789ab Dr"}, {L"", L""},
    };
    for (const auto& [format, expected] : cases) {
        wchar_t text[16];
        FormatHostText(text, format, L"Draft");
        CHECK(text == expected);
    }
}

TEST_CASE("a bracketed access key goes, even when the text ends inside it")
{
    for (auto [text, expected] : {std::pair("Off(&N)"s, "Off"s), {"(&N)a&b", "a&b"}, {"Off(&N", "Off"}}) {
        RemoveBracketedAccelerator(text.data());
        CHECK(text.c_str() == expected);
    }
}
