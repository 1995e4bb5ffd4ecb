// Draws the page preview and a profile's icon.
#include "refhost/demo/page_preview.h"

#include "hostapi/resource_ids.h"

#include <objidl.h>
#include <shlwapi.h>

#include <gdiplus.h>

#include <cmath>
#include <numbers>

namespace demo {
namespace {

constexpr COLORREF kDesk = RGB(226, 231, 238);
constexpr COLORREF kEdge = RGB(138, 147, 160);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kPaperBack = RGB(206, 212, 221);
constexpr COLORREF kBodyText = RGB(196, 200, 207);
constexpr COLORREF kWatermarkInk = RGB(205, 60, 55);
// One ink for each bar of the chart; the heading shares the first.
constexpr COLORREF kInks[] = {RGB(41, 112, 204), RGB(46, 160, 96), RGB(243, 168, 34), RGB(222, 76, 66)};

constexpr int kSheetOffset = 3;  // between the sheets of a stack
constexpr int kMostSheets = 4;

// Weights red, green and blue 3 : 6 : 1. The first ink, 41, 112, 204, gives (123 + 672 + 204) / 10
// = 99. The weights add up to 10, so the result stays within 0 to 255.
COLORREF InkFor(COLORREF color, const PrintSettings& settings)
{
    const int gray = (3 * GetRValue(color) + 6 * GetGValue(color) + GetBValue(color)) / 10;
    return settings.colorMode == color_mode::kGray ? RGB(gray, gray, gray) : color;
}

void Fill(HDC dc, const RECT& area, COLORREF color)
{
    // The stock brush takes its color from the device context, so there is no brush to create or
    // delete for each color.
    SetDCBrushColor(dc, color);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Polygon uses the selected pen and brush, so this relies on DrawPagePreview having selected the
// stock DC pen and brush. With any other brush the color would have no effect.
void DrawOutlined(HDC dc, std::initializer_list<POINT> corners, COLORREF color)
{
    SetDCBrushColor(dc, color);
    Polygon(dc, corners.begin(), static_cast<int>(corners.size()));
}

// The shape is true to the paper. The size only hints at it, so that a postcard is not a speck beside A3.
RECT PlaceSheet(const RECT& area, const refhost::Paper& paper, bool landscape)
{
    constexpr double kLargestLength = 4200;
    constexpr int kMargin = 12;
    // The 1 keeps the division below from failing for a paper without measurements.
    const double longest =
        std::max<double>({1, static_cast<double>(paper.length), static_cast<double>(paper.width)});
    // Only the height of the area limits the sheet. A landscape sheet may be longer by 1.35,
    // because its long side lies across, so the area must be wide enough for that.
    const double room = (area.bottom - area.top - 2 * kMargin) * (landscape ? 1.35 : 1.0);
    // With an area 224 high, room is 200. A paper of 2970 by 2100 is then drawn at 200 times the
    // fourth root of 2970 / 4200, about 183, by 130. Without the root it would be only 141 long.
    const double scale = room * std::min(1.0, std::pow(longest / kLargestLength, 0.25)) / longest;

    int width = std::lround(paper.width * scale);
    int height = std::lround(paper.length * scale);
    if (landscape)
        std::swap(width, height);
    const int left = (area.left + area.right - width) / 2;
    const int top = (area.top + area.bottom - height) / 2;
    return {left, top, left + width, top + height};
}

// A sheet whose lower right corner is turned up by `fold` pixels.
void DrawSheet(HDC dc, const RECT& sheet, int fold)
{
    // With a fold of 0 the two points of the cut corner coincide, and the shape is a plain
    // rectangle.
    const auto [left, top, right, bottom] = sheet;
    DrawOutlined(dc,
                 {{left, top}, {right, top}, {right, bottom - fold}, {right - fold, bottom}, {left, bottom}},
                 kPaper);
}

void DrawTurnedCorner(HDC dc, const RECT& sheet, int fold)
{
    const LONG x = sheet.right - fold;
    const LONG y = sheet.bottom - fold;
    DrawOutlined(dc, {{x, y}, {sheet.right, y}, {x, sheet.bottom}}, kPaperBack);
}

// A heading, a bar chart and lines of text, laid out in hundredths of the sheet.
void DrawContent(HDC dc, const RECT& sheet, const PrintSettings& settings)
{
    const auto x = [&](int percent) { return sheet.left + (sheet.right - sheet.left) * percent / 100; };
    const auto y = [&](int percent) { return sheet.top + (sheet.bottom - sheet.top) * percent / 100; };
    constexpr int kBarTops[] = {40, 32, 36, 25};
    constexpr int kLineSpacing = 6;

    Fill(dc, {x(12), y(10), x(62), y(16)}, InkFor(kInks[0], settings));
    // Each bar is 7 hundredths wide with a gap of 2. The last runs from 39 to 46, which keeps it
    // clear of the text column that starts at 53.
    for (int bar = 0; bar < std::ssize(kBarTops); ++bar)
        Fill(dc, {x(12 + 9 * bar), y(kBarTops[bar]), x(19 + 9 * bar), y(52)}, InkFor(kInks[bar], settings));
    // The spacing is in pixels, so a larger sheet shows more lines instead of wider gaps. Lines
    // above 56 hundredths start beside the chart, those below it at the left margin, and the last
    // is cut short like the end of a paragraph.
    for (LONG line = y(25); line < y(86); line += kLineSpacing) {
        const bool last = line + kLineSpacing >= y(86);
        Fill(dc, {x(line < y(56) ? 53 : 12), line, x(last ? 55 : 88), line + 2}, kBodyText);
    }
}

// Along the sheet's diagonal, as large as fits.
void DrawWatermark(HDC dc, const RECT& sheet, const std::wstring& text, COLORREF color)
{
    const double width = sheet.right - sheet.left;
    const double height = sheet.bottom - sheet.top;
    const double angle = std::atan2(height, width);
    const int length = static_cast<int>(text.size());

    // The text is measured in the present font and the size scaled from that. A text 50 wide at
    // height 12 on a sheet of 130 by 183, whose diagonal is about 224, gives 0.65 * 224 / 50 * 12,
    // about 35. The second limit, 0.3 * 130 = 39, holds back short words. An empty text counts as
    // 1 wide.
    LOGFONTW description{};
    GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof(description), &description);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), length, &extent);
    const double size =
        std::min(0.65 * std::hypot(width, height) / std::max(1L, extent.cx) * std::abs(description.lfHeight),
                 0.3 * std::min(width, height));
    // A negative height asks for the height of the characters, without the internal leading.
    description.lfHeight = -std::lround(size);
    description.lfWeight = FW_BOLD;
    description.lfQuality = ANTIALIASED_QUALITY;
    // GDI takes the angle in tenths of a degree, counted counterclockwise, so the text climbs from
    // lower left to upper right.
    description.lfEscapement = description.lfOrientation = std::lround(angle * 1800 / std::numbers::pi);

    HFONT font = CreateFontIndirectW(&description);
    HGDIOBJ former = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    SetTextAlign(dc, TA_CENTER | TA_BASELINE);
    // The text is placed by its baseline, which lies below the middle of the letters. The point is
    // therefore moved from the sheet's center at right angles to the text; at angle 0 that would
    // be straight down.
    const double toBaseline = 0.35 * size;
    TextOutW(dc, sheet.left + std::lround(width / 2 + toBaseline * std::sin(angle)),
             sheet.top + std::lround(height / 2 + toBaseline * std::cos(angle)), text.c_str(), length);
    // The font must be out of the device context before it is deleted.
    SelectObject(dc, former);
    DeleteObject(font);
}

}  // namespace

void DrawPagePreview(HDC dc, const RECT& area, refhost::ReferenceHost& host, const PrintSettings& settings)
{
    // The helpers change colors, alignment and background mode without putting them back;
    // RestoreDC undoes all of it.
    const int saved = SaveDC(dc);
    SelectObject(dc, GetStockObject(DC_BRUSH));
    SelectObject(dc, GetStockObject(DC_PEN));
    SetDCPenColor(dc, kEdge);
    Fill(dc, area, kDesk);

    const int behind = std::min<int>(settings.copies, kMostSheets) - 1;
    RECT sheet = PlaceSheet(area, FindPaper(host, settings.paper), settings.landscape);
    // Centers the stack as a whole. With three sheets behind, the rearmost is moved by 3 * 3 / 2 =
    // 4, and each further sheet goes 3 up and left, so the front one ends at -5.
    OffsetRect(&sheet, behind * kSheetOffset / 2, behind * kSheetOffset / 2);
    for (int copy = 0; copy < behind; ++copy) {
        DrawSheet(dc, sheet, 0);
        OffsetRect(&sheet, -kSheetOffset, -kSheetOffset);
    }

    // A fifth of the shorter side, so a sheet 130 wide gets a fold of 26. The corner itself is
    // drawn last, over any content or watermark that reaches it.
    const int fold = settings.duplex ? std::min(sheet.right - sheet.left, sheet.bottom - sheet.top) / 5 : 0;
    DrawSheet(dc, sheet, fold);
    DrawContent(dc, sheet, settings);
    if (settings.watermark)
        DrawWatermark(dc, sheet, host.String(settings.watermark), InkFor(kWatermarkInk, settings));
    if (settings.duplex)
        DrawTurnedCorner(dc, sheet, fold);
    RestoreDC(dc, saved);
}

// The colour of the picture's last pixel is its transparent one.
void DrawProfileIcon(HDC dc, const RECT& area, HMODULE resources, uint32_t icon)
{
    // A number beyond the known icons falls back to the first picture.
    const uint32_t id = pictures::kFirstProfileIcon + (icon < pictures::kProfileIconCount ? icon : 0);
    HRSRC resource = FindResourceA(resources, MAKEINTRESOURCEA(id), pictures::kPngType);
    IStream* stream = SHCreateMemStream(static_cast<BYTE*>(LockResource(LoadResource(resources, resource))),
                                        SizeofResource(resources, resource));
    if (!stream)
        return;

    ULONG_PTR library = 0;
    const Gdiplus::GdiplusStartupInput startup;
    Gdiplus::GdiplusStartup(&library, &startup, nullptr);
    {
        // The GDI+ objects live in a block of their own, because they must be destroyed before
        // GdiplusShutdown. The stream is released only after the bitmap that reads from it.
        Gdiplus::Bitmap picture(stream);
        const int width = static_cast<int>(picture.GetWidth());
        const int height = static_cast<int>(picture.GetHeight());
        Gdiplus::Color key;
        picture.GetPixel(width - 1, height - 1, &key);
        Gdiplus::ImageAttributes attributes;
        attributes.SetColorKey(key, key);
        // The picture is drawn at its own size from the area's upper left corner, whatever the
        // size of the area.
        Gdiplus::Graphics(dc).DrawImage(&picture, Gdiplus::Rect(area.left, area.top, width, height), 0, 0,
                                        width, height, Gdiplus::UnitPixel, &attributes);
    }
    Gdiplus::GdiplusShutdown(library);
    stream->Release();
}

}  // namespace demo
