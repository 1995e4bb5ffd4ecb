// The language tables.
#include "common/language.h"

using enum Language;

namespace {

// Decides which language applies and what follows from it, such as the code page and the default
// paper. The host's language comes first, and the configuration's override can replace it unless
// the host's language is one that takes none. Most checks look at the low byte of the identifier;
// a few compare all of it to single out a region.
struct CodePageRow {
    Language language;
    uint16_t codePage;
};

// Slovak texts really are stored in the OEM code page.
constexpr CodePageRow kCodePages[] = {
    {Arabic, 1256},
    {Farsi, 1256},
    {Bulgarian, 1251},
    {Russian, 1251},
    {Czech, 1250},
    {Hungarian, 1250},
    {Polish, 1250},
    {Romanian, 1250},
    {Greek, 1253},
    {Hebrew, 1255},
    {Japanese, 932},
    {Korean, 949},
    {Slovak, 852},
    {Thai, 874},
    {Turkish, 1254},
    {Lithuanian, 1257},
    {Vietnamese, 1258},
    {SimplifiedChinese, 936},
    {TraditionalChinese, 950},
};

// A host language with a script of its own.
bool TakesNoOverride(UiLanguage host)
{
    // Farsi and Bulgarian are not listed, so an override still counts with either as host
    // language.
    return host.IsEastAsian() || host.IsAnyOf({Thai, Vietnamese, Russian, Greek, Arabic, Hebrew});
}

}  // namespace

bool UiLanguage::IsAnyOf(std::initializer_list<Language> languages) const
{
    return std::ranges::find(languages, Primary()) != languages.end();
}

bool UiLanguage::IsRtlLanguage() const
{
    return IsAnyOf({Arabic, Hebrew, Farsi});
}

bool UiLanguage::IsArabicOrHebrew() const
{
    return IsAnyOf({Arabic, Hebrew});
}

bool UiLanguage::IsEastAsian() const
{
    return IsAnyOf({Japanese, Korean, SimplifiedChinese, TraditionalChinese});
}

bool UiLanguage::IsWesternLanguage() const
{
    // The low byte cannot tell regions apart: 0x0C0C and 0x040C both give 12, French. The two
    // exceptions therefore compare the whole identifier.
    return IsAnyOf({German, English, Spanish, French, Italian, Dutch, Portuguese}) &&
           wLangID != kFrenchCanada && wLangID != kPortuguesePortugal;
}

bool UiLanguage::BracketsAccelerators() const
{
    return IsRtlLanguage() || IsEastAsian();
}

UINT UiLanguage::CodePage() const
{
    const CodePageRow* row = FindLanguageRow(kCodePages, *this);
    // Japanese, 0x0411, has the low byte 17 and finds 932; German, 0x0407, has no row and gets
    // 1252.
    return row ? row->codePage : kWesternCodePage;
}

UiLanguage HostLanguage(CApiDataManager& data)
{
    return {data.GetUILanguage()};
}

UiLanguage OverriddenLanguage(CApiDataManager& data)
{
    const ConfigView configuration = data.GetConfig();
    if (configuration.IsSet(config::kLanguageOverrideOn))
        return {configuration.Get(config::kLanguageOverride)};
    return HostLanguage(data);
}

UiLanguage EffectiveLanguage(CApiDataManager& data)
{
    // The result does not depend on this, since StoredTextLanguage tests the host's language
    // itself. It matters to later calls of OverriddenLanguage, which go by the switch alone.
    if (TakesNoOverride(HostLanguage(data)))
        ConfigView(data.GetConfig()).Clear(config::kLanguageOverrideOn);
    return StoredTextLanguage(data);
}

UiLanguage StoredTextLanguage(CApiDataManager& data)
{
    const UiLanguage host = HostLanguage(data);
    return TakesNoOverride(host) ? host : OverriddenLanguage(data);
}

int16_t DefaultPaperSize(UiLanguage language)
{
    // Only 0x0409 gets Letter; British English, 0x0809, gets A4.
    return language.wLangID == UiLanguage::kEnglishUnitedStates ? DMPAPER_LETTER : DMPAPER_A4;
}
