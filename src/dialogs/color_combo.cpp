// Fills and draws the list of colours, and runs the colour chooser.
#include "dialogs/color_combo.h"

#include "common/handles.h"
#include "common/host_access.h"
#include "common/text.h"
#include "hostapi/string_ids.h"
#include "store/value_store.h"

#include <array>
#include <commdlg.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kSilver = RGB(192, 192, 192);

struct ColorRow {
    uint16_t nameId;
    COLORREF color;
};

constexpr ColorRow kRows[] = {
    {ids::kColorWhite, kWhite},
    {ids::kColorBlack, RGB(0, 0, 0)},
    {ids::kColorRed, RGB(255, 0, 0)},
    {ids::kColorGreen, RGB(0, 255, 0)},
    {ids::kColorBlue, RGB(0, 0, 255)},
    {ids::kColorCyan, RGB(0, 255, 255)},
    {ids::kColorYellow, RGB(255, 255, 0)},
    {ids::kColorMagenta, RGB(255, 0, 255)},
    {ids::kColorSilver, kSilver},
    {ids::kColorGrey, RGB(128, 128, 128)},
    {ids::kColorDarkRed, RGB(128, 0, 0)},
    {ids::kColorDarkGreen, RGB(0, 128, 0)},
    {ids::kColorDarkBlue, RGB(0, 0, 128)},
    {ids::kColorTeal, RGB(0, 128, 128)},
    {ids::kColorPurple, RGB(128, 0, 128)},
    {ids::kColorOlive, RGB(128, 128, 0)},
    {ids::kColorCustom, kWhite},
};
constexpr size_t kCustomRow = std::size(kRows) - 1;

// In pixels; the last three count from a row's left edge.
constexpr int kRowHeight = 16;
constexpr int kSwatchLeft = 5;
constexpr int kSwatchRight = 50;
constexpr int kNameLeft = 60;

constexpr WPARAM kSelectionField = static_cast<WPARAM>(-1);

// The colour chooser's sixteen custom colours.
using Palette = std::array<COLORREF, 16>;
constexpr char kPaletteValue[] = "ProfileCustomColor";

Palette ReadPalette(const ValueStore& store)
{
    Palette palette{};
    if (store.ReadInto(kPaletteValue, BytesOf(palette)) != sizeof(palette))
        std::transform(kRows, kRows + palette.size(), palette.begin(),
                       [](ColorRow row) { return row.color; });
    return palette;
}

void FillBox(HDC dc, const RECT& box, COLORREF color)
{
    const UniqueBrush brush(CreateSolidBrush(color));
    const Selection withBrush(dc, brush.Get());
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
}

void FillBoxAndOutline(HDC dc, const RECT& box, COLORREF color)
{
    const UniquePen pen(CreatePen(PS_SOLID, 1, color));
    const Selection withPen(dc, pen.Get());
    FillBox(dc, box, color);
}

void DrawClippedText(TextMode mode, HDC dc, POINT at, const RECT& clip, const wchar_t* text)
{
    if (mode.bAnsi) {
        const AnsiText narrow = ToAnsi(text, mode.uCodePage);
        ExtTextOutA(dc, at.x, at.y, ETO_CLIPPED, &clip, narrow, lstrlenA(narrow), nullptr);
    } else {
        ExtTextOutW(dc, at.x, at.y, ETO_CLIPPED, &clip, text, lstrlenW(text), nullptr);
    }
}

}  // namespace

WideText ColorCombo::RowName(size_t row) const
{
    return row < std::size(kRows) ? HostString(m_data, kRows[row].nameId) : WideText();
}

void ColorCombo::Fill(COLORREF color) const
{
    Send(CB_SETITEMHEIGHT, kSelectionField, kRowHeight);
    Send(CB_SETITEMHEIGHT, 0, kRowHeight);
    for (size_t row = 0; row < std::size(kRows); ++row)
        AddComboRow(m_text, m_hCombo, RowName(row), kRows[row].color);

    const size_t selected = std::ranges::find(kRows, kRows + kCustomRow, color, &ColorRow::color) - kRows;
    Send(CB_SETITEMDATA, selected, color);
    Send(CB_SETCURSEL, selected);
}

COLORREF ColorCombo::SelectedColor() const
{
    return static_cast<COLORREF>(Send(CB_GETITEMDATA, Send(CB_GETCURSEL)));
}

bool ColorCombo::IsCustomSelected() const
{
    return Send(CB_GETCURSEL) == kCustomRow;
}

bool ColorCombo::ChooseCustomColor(HWND owner, COLORREF initial) const
{
    const ValueStore store = ValueStore::Spooler(m_data.GetPrinterHandle());
    Palette palette = ReadPalette(store);

    CHOOSECOLORA chooser{};
    chooser.lStructSize = sizeof(chooser);
    chooser.hwndOwner = owner;
    chooser.rgbResult = initial;
    chooser.lpCustColors = palette.data();
    chooser.Flags = CC_RGBINIT | CC_ANYCOLOR;
    if (!ChooseColorA(&chooser))
        return false;

    Send(CB_SETITEMDATA, kCustomRow, chooser.rgbResult);
    // The palette is a convenience: a user who may not write it still gets the colour.
    store.Write(kPaletteValue, BytesOf(palette));
    return true;
}

void ColorCombo::DrawRow(const DRAWITEMSTRUCT& row) const
{
    HDC dc = row.hDC;
    const RECT& box = row.rcItem;
    const int saved = SaveDC(dc);

    FillBoxAndOutline(dc, box, row.itemState & ODS_SELECTED ? kSilver : kWhite);
    FillBox(dc, {box.left + kSwatchLeft, box.top + 1, box.left + kSwatchRight, box.bottom - 1},
            static_cast<COLORREF>(row.itemData));

    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetBkMode(dc, TRANSPARENT);
    DrawClippedText(m_text, dc, {box.left + kNameLeft, box.top}, box, RowName(row.itemID));
    RestoreDC(dc, saved);
}
