// The rules for a watermark's colour, angle and face, and the measuring of its text.
#include "store/watermark_settings.h"

#include "common/handles.h"
#include "common/host_access.h"
#include "common/language.h"
#include "common/system.h"
#include "common/text.h"
#include "common/trace.h"

#include <cmath>
#include <numbers>

namespace {

// Works out the values that a watermark record is filled with: whether the device prints colour,
// the angle of the paper's diagonal, a face for the UI language, and a colour with its name.
// NewWatermark puts a face, a colour and an angle that its caller has already chosen into a zeroed
// record, and lets SetWatermarkColor fetch the colour's name. GetTextExtent goes the other way and
// turns a finished record into a GDI font, through MeasuringFont, to measure its text. The free
// functions keep no state of their own between calls.
struct DefaultFace {
    Language language;
    const char* face;
    uint16_t localNameId;  // what systems before Windows 2000 call it, or 0
};

constexpr DefaultFace kDefaultFaces[] = {
    {Language::Japanese, "MS PGothic", ids::kJapaneseFont},
    {Language::Korean, "Gulim", ids::kKoreanFont},
    {Language::SimplifiedChinese, "SimSun", ids::kSimplifiedChineseFont},
    {Language::TraditionalChinese, "MingLiU", ids::kTraditionalChineseFont},
    {Language::Thai, "Microsoft Sans Serif", 0},
};

LOGFONTA MeasuringFont(const WatermarkRecord& record)
{
    constexpr int kMeasuringDpi = 960;
    constexpr int kPointsPerInch = 72;
    constexpr uint32_t kBoldItalic = WatermarkRecord::kBold | WatermarkRecord::kItalic;

    LOGFONTA font{};
    // A negative height asks GDI for the height of the characters, without the internal leading of
    // the cell. At 36 points this is 36 * 960 / 72, so -480.
    font.lfHeight = -MulDiv(static_cast<int>(record.dwSize), kMeasuringDpi, kPointsPerInch);
    font.lfWeight =
        record.dwStyle == WatermarkRecord::kBold || record.dwStyle == kBoldItalic ? FW_BOLD : FW_NORMAL;
    font.lfItalic = record.dwStyle == WatermarkRecord::kItalic || record.dwStyle == kBoldItalic;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfQuality = CLEARTYPE_QUALITY;
    CopyText(font.lfFaceName, record.strFace);
    return font;
}

}  // namespace

// Colour needs a device that can print it and none of three obstacles: a lock, a switch-off, or a
// gray mode.
bool DevicePrintsColor(CApiDataManager& data, MainView main)
{
    const CapabilityView device = DeviceItem(data);
    const ConfigView configuration = data.GetConfig();
    const uint16_t mode = main.Get(main_block::kColorMode);

    const bool locked = configuration.IsSet(config::kLockColor) && !main.IsSet(main_block::kColorLockLifted);
    // The switch-off in the configuration counts only on a device that declares itself switchable;
    // elsewhere it is ignored.
    const bool switchedOff =
        device.IsSet(device_item::kColorSwitchable) && configuration.IsSet(config::kColorSwitchedOff);
    const bool gray = mode == color_mode::kGray ||
                      (mode == color_mode::kCustom && main.IsSet(main_block::kCustomColorIsGray));
    return device.IsSet(device_item::kPrintsColor) && !locked && !switchedOff && !gray;
}

// Only the ratio of the sides matters, not their unit. A portrait sheet of 210 by 297 gives
// atan(1.414), rounded to 55 degrees; in landscape the sides are swapped and the result is 35.
std::optional<uint32_t> AngleFromPaper(CApiDataManager& data)
{
    const DEVMODEW* devMode = data.GetDevMode();
    const CapabilityView paper = data.GetCurrentPaper();
    if (!devMode || !paper)
        return std::nullopt;

    uint16_t across = paper.Get(paper_item::kWidth);
    uint16_t up = paper.Get(paper_item::kLength);
    if (devMode->dmOrientation != DMORIENT_PORTRAIT)
        std::swap(across, up);
    // With a width of zero the quotient would be infinite, or not a number if the length were zero
    // too, and the latter cannot be rounded to an angle.
    if (across == 0)
        return 0;
    return std::lround(std::atan(static_cast<double>(up) / across) * 180 / std::numbers::pi);
}

AnsiText DefaultWatermarkFace(CApiDataManager& data, const char* otherwise)
{
    AnsiText face;
    const DefaultFace* row = FindLanguageRow(kDefaultFaces, OverriddenLanguage(data));
    // Before major version 5 the face goes by its localised name, which comes from the host's
    // strings. A row whose id is 0, such as the Thai one, keeps its literal name on every version.
    if (row && row->localNameId && GetWindowsVersion().dwMajor < 5)
        CWMSettings::CopyString(face, HostString(data, row->localNameId));
    else
        CopyText(face, row ? row->face : otherwise);
    return face;
}

void SetWatermarkColor(CApiDataManager& data, WatermarkRecord& record, WatermarkColor color)
{
    record.rgbColor = color.rgb;
    record.dwColorNameId = color.wNameId;
    CopyText(record.wstrColorName, HostString(data, color.wNameId));
}

// Name, text, size and style stay zero, so the caller has to fill in what it needs. Until it has a
// name, FindNode cannot find such a record in the list.
WatermarkRecord NewWatermark(CApiDataManager& data, const char* face, WatermarkColor color, uint32_t angle)
{
    WatermarkRecord record{};
    CopyText(record.strFace, face);
    SetWatermarkColor(data, record, color);
    record.rgbColorCopy = color.rgb;
    std::ranges::fill(record.rgbCustomColors, RGB(255, 255, 255));
    record.dwAngle = angle;
    record.dwValue8 = 2;
    record.bValue15 = 1;
    record.dwValue16 = 1;
    record.bValue19 = 1;
    return record;
}

std::optional<SIZE> CWMSettings::GetTextExtent(const WatermarkRecord& record)
{
    // The screen DC is a temporary that lasts to the end of this statement, just long enough to
    // create the memory DC from it.
    const UniqueDC dc(CreateCompatibleDC(UniqueDC(CreateDCA("DISPLAY", nullptr, nullptr, nullptr)).Get()));
    if (!dc)
        return std::nullopt;

    const LOGFONTA description = MeasuringFont(record);
    const UniqueFont font(CreateFontIndirectA(&description));
    // Declared after the DC and the font, so it is destroyed before them, while both still exist.
    const Selection selection(dc.Get(), font.Get());
    // The length is capped at the field's 40 units, so a text that fills the field without a
    // terminator is not read past its end.
    const auto length = static_cast<int>(wcsnlen(record.wstrText, std::size(record.wstrText)));
    SIZE extent;
    if (!GetTextExtentPoint32W(dc.Get(), record.wstrText, length, &extent))
        return std::nullopt;
    return extent;
}

// Also false when the object was made without a data manager. The pointers carry no length, so
// both buffers must really have kTextCapacity characters.
bool CWMSettings::LoadHostString(uint32_t id, wchar_t* wide, char* narrow) const
{
    if (!m_pData || !wide || !narrow)
        return false;
    ::LoadHostString(*m_pData, id, {wide, kTextCapacity});
    CopyString({narrow, kTextCapacity}, wide);
    return true;
}

// A failed conversion is only traced; the caller is not told of it.
void CWMSettings::CopyString(std::span<char> to, const wchar_t* from)
{
    if (!ToAnsi(to, from))
        DebugTrace("CWMSettings::CopyString(): Error - Could not convert the string!\n");
}
