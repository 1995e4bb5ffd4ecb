// Drawing bitmaps with one colour transparent.
#include "common/trans_bitmap.h"

#include <cstdlib>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr uint32_t kImageDepth = 24;

// A memory device context with a bitmap selected into it.
class BitmapDC {
public:
    explicit BitmapDC(HBITMAP bitmap) : m_dc(CreateCompatibleDC(nullptr)), m_selection(m_dc.Get(), bitmap) {}

    [[nodiscard]] HDC Get() const { return m_dc.Get(); }

private:
    UniqueDC m_dc;
    Selection m_selection;
};

// `keyPixel` has the transparent colour, unless the options name one.
MaskedBitmap SplitPicture(HBITMAP picture, SIZE size, POINT keyPixel, const BlitOptions& options)
{
    if (!picture)
        return {};
    MaskedBitmap split{CTransBitmap::CreateDIB(size.cx, size.cy, kImageDepth),
                       UniqueBitmap(CreateBitmap(size.cx, size.cy, 1, 1, nullptr))};
    if (!split.image || !split.mask)
        return {};

    const SIZE sourceSize = BitmapSize(picture);
    const BitmapDC source(picture);
    const BitmapDC image(split.image.Get());
    const BitmapDC mask(split.mask.Get());
    if (options.hPalette)
        SelectPalette(source.Get(), options.hPalette, TRUE);
    SetStretchBltMode(image.Get(), COLORONCOLOR);
    StretchBlt(image.Get(), 0, 0, size.cx, size.cy, source.Get(), 0, 0, sourceSize.cx, sourceSize.cy,
               options.dwRasterOperation);

    // On the way to a monochrome bitmap the background colour turns white, and all else black.
    SetBkColor(image.Get(), options.key.value_or(GetPixel(image.Get(), keyPixel.x, keyPixel.y)));
    BitBlt(mask.Get(), 0, 0, size.cx, size.cy, image.Get(), 0, 0, SRCCOPY);

    // On the way back, white turns into the background colour and black into the text colour.
    const ColorScope invertMask(image.Get(), kWhite, kBlack);
    BitBlt(image.Get(), 0, 0, size.cx, size.cy, mask.Get(), 0, 0, SRCAND);
    return split;
}

}  // namespace

void MaskedBitmap::Draw(HDC dc, POINT position, const RECT& part) const
{
    if (!image)
        return;
    const ColorScope plainMask(dc, kBlack, kWhite);
    const auto blit = [&](const UniqueBitmap& layer, DWORD operation) {
        BitBlt(dc, position.x, position.y, part.right - part.left, part.bottom - part.top,
               BitmapDC(layer.Get()).Get(), part.left, part.top, operation);
    };
    blit(mask, SRCAND);
    blit(image, SRCPAINT);
}

UniqueBitmap CTransBitmap::CreateDIB(int32_t width, int32_t height, uint32_t bitsPerPixel)
{
    if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return {};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -std::abs(height);
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return UniqueBitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
}

MaskedBitmap CTransBitmap::Split(HBITMAP source)
{
    m_size = BitmapSize(source);
    return SplitPicture(source, m_size, {m_size.cx - 1, m_size.cy - 1}, {});
}

bool CTransBitmap::CreateFromBitmap(HBITMAP source)
{
    m_normal = Split(source);
    return true;
}

void BlitTransparent(HDC dc, POINT position, HBITMAP picture, const BlitOptions& options)
{
    const SIZE size = options.size.cx > 0 && options.size.cy > 0 ? options.size : BitmapSize(picture);
    HPALETTE previous = options.hPalette ? SelectPalette(dc, options.hPalette, FALSE) : nullptr;
    if (previous)
        RealizePalette(dc);
    SplitPicture(picture, size, {0, 0}, options).Draw(dc, position, {0, 0, size.cx, size.cy});
    if (previous)
        SelectPalette(dc, previous, TRUE);
}

bool BlitTransparent(HDC dc, POINT position, HMODULE module, uint16_t bitmapId, const BlitOptions& options)
{
    const UniqueBitmap picture = LoadBitmapResource(module, bitmapId);
    BlitTransparent(dc, position, picture.Get(), options);
    return static_cast<bool>(picture);
}

UniqueBitmap LoadBitmapResource(HMODULE module, uint16_t bitmapId)
{
    // Without a module the id would name one of the system's bitmaps.
    return UniqueBitmap(module ? LoadBitmapA(module, MAKEINTRESOURCEA(bitmapId)) : nullptr);
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP description{};
    GetObjectW(bitmap, sizeof(description), &description);
    return {description.bmWidth, description.bmHeight};
}
