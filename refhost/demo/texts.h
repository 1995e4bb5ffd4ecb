// The demo's three languages.
#pragma once

#include "refhost/reference_host.h"

namespace demo {

// One text in each language.
struct Text {
    const wchar_t* english;
    const wchar_t* japanese;
    const wchar_t* hebrew;
};

struct Language {
    std::string_view code;
    const wchar_t* name;
    uint16_t id;
    UINT codePage;  // of the profiles' names and comments
    bool rightToLeft;
    const wchar_t* Text::*column;

    [[nodiscard]] std::wstring Pick(const Text& text) const { return text.*column; }
};

inline constexpr Language kEnglish{"en", L"English", 0x0409, 1252, false, &Text::english};
inline constexpr Language kJapanese{"ja", L"Japanese", 0x0411, 932, false, &Text::japanese};
inline constexpr Language kHebrew{"he", L"Hebrew", 0x040D, 1255, true, &Text::hebrew};

// Throws for a code that is none of the three.
const Language& FindLanguage(std::string_view code);

// The resource module has the summary's rows in English only. This adds those of the demo's settings.
void TranslateSettingNames(refhost::ReferenceHost& host, const Language& language);

}  // namespace demo
