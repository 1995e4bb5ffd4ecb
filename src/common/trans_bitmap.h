// Drawing bitmaps with one colour transparent.
#pragma once

#include "common/handles.h"

#include <cstdint>
#include <optional>

// A picture split into the two bitmaps that transparent drawing needs; it has both or neither.
struct MaskedBitmap {
    UniqueBitmap image;  // black where it is transparent
    UniqueBitmap mask;   // white there, and black elsewhere

    void Draw(HDC dc, POINT position, const RECT& part) const;
};

// A picture whose bottom-right pixel has the transparent colour, prepared for being drawn many times.
class CTransBitmap {
public:
    void Init() { Free(); }
    void Free() { *this = {}; }

    // The source stays the caller's. Always true; a picture that could not be made draws nothing.
    bool CreateFromBitmap(HBITMAP source);
    void Draw(HDC dc, POINT position) const { DrawPart(dc, position, Whole()); }
    void DrawPart(HDC dc, POINT position, const RECT& part) const { m_normal.Draw(dc, position, part); }

    // A top-down DIB section of 16, 24 or 32 bits per pixel; none for any other depth.
    static UniqueBitmap CreateDIB(int32_t width, int32_t height, uint32_t bitsPerPixel);

    // Other sources, and the greyed twin for a disabled look (trans_bitmap_variants.cpp).

    bool LoadFromResource(HMODULE module, uint16_t bitmapId);
    bool CreateFromBitmapAndDelete(HBITMAP source);
    bool CreateGrey(HBITMAP source);
    void DrawGrey(HDC dc, POINT position) const { DrawGreyPart(dc, position, Whole()); }
    void DrawGreyPart(HDC dc, POINT position, const RECT& part) const { m_grey.Draw(dc, position, part); }

private:
    MaskedBitmap Split(HBITMAP source);
    [[nodiscard]] RECT Whole() const { return {0, 0, m_size.cx, m_size.cy}; }

    MaskedBitmap m_normal;
    MaskedBitmap m_grey;
    SIZE m_size{};  // of the last source
};

struct BlitOptions {
    std::optional<COLORREF> key{};  // the transparent colour; without one, that of the top-left pixel
    SIZE size{};                    // stretches the picture, unless it is empty
    DWORD dwRasterOperation = SRCCOPY;
    HPALETTE hPalette = nullptr;  // realised while the picture is drawn
};

// Draws a picture once. A null bitmap draws nothing.
void BlitTransparent(HDC dc, POINT position, HBITMAP picture, const BlitOptions& options = {});
// The same for a bitmap resource; false when the module does not have it.
bool BlitTransparent(HDC dc, POINT position, HMODULE module, uint16_t bitmapId,
                     const BlitOptions& options = {});

UniqueBitmap LoadBitmapResource(HMODULE module, uint16_t bitmapId);
// Empty for a null bitmap.
SIZE BitmapSize(HBITMAP bitmap);

// Gives a device context its text and background colours for a scope.
class ColorScope {
public:
    ColorScope(HDC dc, COLORREF text, COLORREF background)
        : m_hDC(dc), m_rgbText(SetTextColor(dc, text)), m_rgbBackground(SetBkColor(dc, background))
    {
    }
    ColorScope(const ColorScope&) = delete;
    ColorScope& operator=(const ColorScope&) = delete;
    ~ColorScope()
    {
        SetTextColor(m_hDC, m_rgbText);
        SetBkColor(m_hDC, m_rgbBackground);
    }

private:
    HDC m_hDC;
    COLORREF m_rgbText;
    COLORREF m_rgbBackground;
};
