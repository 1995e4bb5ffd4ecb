// The user-interface language, and what follows from it.
#pragma once

#include "hostapi/host_services.h"

#include <initializer_list>

// The low byte of a language identifier: Windows' primary language, except for Chinese.
enum class Language : uint8_t {
    Arabic = 1,
    Bulgarian = 2,
    Czech = 5,
    Danish = 6,
    German = 7,
    Greek = 8,
    English = 9,
    Spanish = 10,
    Finnish = 11,
    French = 12,
    Hebrew = 13,
    Hungarian = 14,
    Italian = 16,
    Japanese = 17,
    Korean = 18,
    Dutch = 19,
    Norwegian = 20,
    Polish = 21,
    Portuguese = 22,
    Romanian = 24,
    Russian = 25,
    Slovak = 27,
    Swedish = 29,
    Thai = 30,
    Turkish = 31,
    Lithuanian = 39,
    Farsi = 41,
    Vietnamese = 42,
    SimplifiedChinese = 192,
    TraditionalChinese = 193,
};

inline constexpr UINT kWesternCodePage = 1252;  // of every language that has none of its own

struct UiLanguage {
    static constexpr uint16_t kEnglishUnitedStates = 0x0409;
    static constexpr uint16_t kFrenchCanada = 0x0C0C;
    static constexpr uint16_t kPortuguesePortugal = 0x0816;

    uint16_t wLangID = 0;

    [[nodiscard]] Language Primary() const { return static_cast<Language>(wLangID & 0xFF); }
    [[nodiscard]] bool Is(Language language) const { return Primary() == language; }
    [[nodiscard]] bool IsAnyOf(std::initializer_list<Language> languages) const;

    [[nodiscard]] bool IsRtlLanguage() const;     // Arabic, Hebrew and Farsi
    [[nodiscard]] bool IsArabicOrHebrew() const;  // several places leave Farsi left to right
    [[nodiscard]] bool IsEastAsian() const;
    // The languages whose dialogs use "Segoe UI" where it exists.
    [[nodiscard]] bool IsWesternLanguage() const;
    // Whether its texts name an access key as "(&X)".
    [[nodiscard]] bool BracketsAccelerators() const;
    [[nodiscard]] UINT CodePage() const;
};

// The row of a per-language table whose `language` is the given one, or null.
template <class Row, size_t N>
const Row* FindLanguageRow(const Row (&table)[N], UiLanguage language)
{
    for (const Row& row : table) {
        if (language.Is(row.language))
            return &row;
    }
    return nullptr;
}

UiLanguage HostLanguage(CApiDataManager& data);

// The configuration record's override when that is switched on, else the host's language.
UiLanguage OverriddenLanguage(CApiDataManager& data);

// As OverriddenLanguage, but a host language with a script of its own takes no override, and switches the
// override off in the host's record.
UiLanguage EffectiveLanguage(CApiDataManager& data);
// The language that EffectiveLanguage gives, leaving the host's record as it is. The profile list and the
// dialogs keep their texts in its code page, so those that only read what they store go by it too.
UiLanguage StoredTextLanguage(CApiDataManager& data);

// The paper that stands in for one that the printer does not offer: Letter or A4.
int16_t DefaultPaperSize(UiLanguage language);
