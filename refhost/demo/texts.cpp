// The demo's languages, and the names of its settings in them.
#include "refhost/demo/texts.h"

#include "hostapi/string_ids.h"
#include "hostapi/summary_string_ids.h"

namespace demo {
namespace {

// A null text leaves the resource module's own. The summary gives some labels their colon itself; behind the
// others' a right-to-left mark keeps it at the left.
constexpr std::pair<uint16_t, Text> kSettingNames[] = {
    {ids::kOn, {nullptr, L"オン", L"פעיל"}},
    {ids::kOff, {nullptr, L"オフ", L"כבוי"}},
    {ids::kPaperSize, {nullptr, L"用紙サイズ:", L"גודל נייר:\u200F"}},
    {ids::kResolution, {nullptr, L"解像度", L"רזולוציה"}},
    {ids::kOrientation, {nullptr, L"印刷の向き:", L"כיוון"}},
    {ids::kPortrait, {nullptr, L"縦", L"לאורך"}},
    {ids::kLandscape, {nullptr, L"横", L"לרוחב"}},
    {ids::kCopies, {nullptr, L"部数:", L"עותקים:\u200F"}},
    {ids::kDuplex, {nullptr, L"両面印刷:", L"דו-צדדי:\u200F"}},
    {ids::kColorMode, {nullptr, L"カラー モード:", L"מצב צבע:\u200F"}},
    {ids::kModeAuto, {nullptr, L"自動", L"אוטומטי"}},
    {ids::kModeFullColor, {nullptr, L"フルカラー", L"צבע מלא"}},
    {ids::kModeGray, {nullptr, L"グレースケール", L"גווני אפור"}},
    {ids::kWatermark, {nullptr, nullptr, L"סימן מים"}},
    {ids::kWatermarkJapanese, {nullptr, L"スタンプ", nullptr}},
    {ids::kWatermarkConfidential, {nullptr, L"機密", L"סודי"}},
    {ids::kWatermarkInternal, {nullptr, L"社外秘", nullptr}},
    {ids::kWatermarkDraft, {nullptr, L"下書き", L"טיוטה"}},
    {ids::kWatermarkCopy, {nullptr, L"コピー", L"העתק"}},
};

}  // namespace

const Language& FindLanguage(std::string_view code)
{
    for (const Language* language : {&kEnglish, &kJapanese, &kHebrew}) {
        if (language->code == code)
            return *language;
    }
    throw std::invalid_argument("no such language: " + std::string(code));
}

void TranslateSettingNames(refhost::ReferenceHost& host, const Language& language)
{
    for (const auto& [id, text] : kSettingNames) {
        if (const wchar_t* translated = text.*language.column)
            host.strings[id] = translated;
    }
}

}  // namespace demo
