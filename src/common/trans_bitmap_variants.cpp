// CTransBitmap's further sources, and its greyed twin.
#include "common/trans_bitmap.h"

#include <span>

namespace {

bool IsSameColor(RGBTRIPLE a, RGBTRIPLE b)
{
    return a.rgbtRed == b.rgbtRed && a.rgbtGreen == b.rgbtGreen && a.rgbtBlue == b.rgbtBlue;
}

// In whole numbers, so that a grey pixel keeps its value.
RGBTRIPLE GreyOf(RGBTRIPLE color)
{
    const auto level =
        static_cast<BYTE>((30 * color.rgbtRed + 59 * color.rgbtGreen + 11 * color.rgbtBlue) / 100);
    return {level, level, level};
}

// Pixels with the colour of the top-left one stay as they are.
void TurnGrey(HBITMAP image)
{
    BITMAP description{};
    if (!GetObjectW(image, sizeof(description), &description) || !description.bmBits)
        return;
    GdiFlush();
    auto* row = static_cast<BYTE*>(description.bmBits);
    const RGBTRIPLE key = *reinterpret_cast<RGBTRIPLE*>(row);
    for (LONG y = 0; y < description.bmHeight; ++y, row += description.bmWidthBytes) {
        for (RGBTRIPLE& pixel : std::span(reinterpret_cast<RGBTRIPLE*>(row), description.bmWidth)) {
            if (!IsSameColor(pixel, key))
                pixel = GreyOf(pixel);
        }
    }
}

}  // namespace

bool CTransBitmap::LoadFromResource(HMODULE module, uint16_t bitmapId)
{
    return CreateFromBitmapAndDelete(static_cast<HBITMAP>(
        LoadImageA(module, MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

bool CTransBitmap::CreateFromBitmapAndDelete(HBITMAP source)
{
    const UniqueBitmap owned(source);
    return owned && CreateFromBitmap(source);
}

bool CTransBitmap::CreateGrey(HBITMAP source)
{
    m_grey = Split(source);
    TurnGrey(m_grey.image.Get());
    return true;
}
