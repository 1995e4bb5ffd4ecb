// The sample profiles, in each language.
#include "refhost/demo/sample_profiles.h"

#include "hostapi/string_ids.h"

namespace demo {
namespace {

// Numbers of refhost/resources/pictures.
enum Icon : uint32_t { kPhoto = 4, kLeaf = 7, kEnvelope = 8, kSlides = 21, kTag = 23 };

// Tells which printers get a sample: those with color, those without, or both.
enum class Models { Both, Color, Mono };

// Settings that a sample leaves out keep the defaults of PrintSettings. Its paper is then 0, which
// FindPaper turns into the printer's first.
struct SampleProfile {
    Text name;
    Text comment;
    Icon icon;
    PrintSettings settings;
    Models models = Models::Both;
};

// The comments are short enough for the first column of the summary, which is where the module shows them.
constexpr SampleProfile kSamples[] = {
    {{L"Eco Draft", L"エコ下書き", L"טיוטה חסכונית"},
     {L"Saves paper, toner", L"用紙とトナー節約", L"חוסך נייר וטונר"},
     kLeaf,
     {.duplex = true, .colorMode = color_mode::kGray, .watermark = ids::kWatermarkDraft}},
    {{L"Board Meeting", L"役員会議", L"ישיבת הנהלה"},
     {L"Slides for twelve", L"スライド 12 部", L"שקופיות לכולם"},
     kSlides,
     {.landscape = true,
      .copies = 12,
      .duplex = true,
      .colorMode = color_mode::kFullColor,
      .watermark = ids::kWatermarkConfidential}},
    {{L"Photo Postcard", L"写真はがき", L"גלויה עם תמונה"},
     {L"Holiday greetings", L"季節のあいさつ", L"ברכות לחג"},
     kPhoto,
     {.paper = kFirstCustomPaper, .landscape = true, .colorMode = color_mode::kFullColor},
     Models::Color},
    {{L"Index Cards", L"情報カード", L"כרטיסיות"},
     {L"Notes for a talk", L"発表用のメモ", L"הערות להרצאה"},
     kTag,
     {.paper = kFirstCustomPaper, .landscape = true, .duplex = true},
     Models::Mono},
    {{L"Envelopes", L"封筒", L"מעטפות"},
     {L"For business mail", L"宛名の印刷", L"לדואר עסקי"},
     kEnvelope,
     {.paper = DMPAPER_ENV_DL, .landscape = true, .colorMode = color_mode::kGray}},
};

bool PrintsColor(Driver& driver)
{
    return ColorModes(driver.Host()).size() > 1;
}

}  // namespace

void AddSampleCustomPaper(Driver& driver)
{
    constexpr Text kPostcard{L"Postcard", L"はがき", L"גלויה"};
    constexpr Text kIndexCard{L"Index card", L"情報カード", L"כרטיסייה"};
    constexpr CustomPaperSize kPostcardSize{148, 100, length_unit::kMillimetre, 0};
    constexpr CustomPaperSize kIndexCardSize{800, 500, length_unit::kInch, 0};

    const bool color = PrintsColor(driver);
    // The samples refer to this paper as kFirstCustomPaper, which works because the record is the
    // first in the list.
    CustomPaperRecord paper{.strName = {}, .size = color ? kPostcardSize : kIndexCardSize};
    refhost::CopyCut(paper.strName, sizeof(paper.strName),
                     refhost::Narrow(driver.GetLanguage().Pick(color ? kPostcard : kIndexCard)));
    const DWORD count = 1;
    // The data value is written whole, so this one record replaces any custom papers stored
    // before. The count follows only if the data was stored, and a failure of either write ends in
    // Require.
    refhost::Require(
        driver.Host().WritePrinterData(kCustomPaperDataValue, REG_BINARY, &paper, sizeof(paper)) &&
            driver.Host().WritePrinterData(kCustomPaperCountValue, REG_DWORD, &count, sizeof(count)),
        "storing the custom paper");
}

void AddSampleProfiles(Driver& driver)
{
    const Language& language = driver.GetLanguage();
    // This is the group to leave out, not the one to add, so samples for both models pass the test
    // below with no case of their own. A color printer skips Mono and gets Eco Draft, Board
    // Meeting, Photo Postcard and Envelopes; a mono printer gets Index Cards in place of Photo
    // Postcard.
    const Models other = PrintsColor(driver) ? Models::Mono : Models::Color;
    for (const SampleProfile& sample : kSamples) {
        if (sample.models != other)
            driver.AddProfile(language.Pick(sample.name), language.Pick(sample.comment), sample.icon,
                              sample.settings);
    }
}

}  // namespace demo
