// The PNG pictures of the host's resource module.
#pragma once

#include "common/trans_bitmap.h"
#include "hostapi/resource_ids.h"

#include <span>

// A "PNGS" resource as a 24-bit bitmap; none when it is missing or damaged. Leaves the thread's COM state as
// it found it.
UniqueBitmap LoadPng(HMODULE module, uint16_t id);

// One dialog's profile icons. Each is decoded when it is first needed, and only once.
// A number beyond the last icon stands for icon 0.
class ProfileIcons {
public:
    static uint32_t ValidNumber(uint32_t icon) { return icon < pictures::kProfileIconCount ? icon : 0; }

    // Naming the same module again keeps what was decoded.
    void SetModule(HMODULE module);
    void Free() { SetModule(nullptr); }

    // Starting COM takes longer than decoding an icon, so it pays to name those that will be needed next.
    void Decode(std::span<const uint32_t> icons);
    void DecodeAll();
    [[nodiscard]] bool IsDecoded(uint32_t icon) const { return m_icons[ValidNumber(icon)].bDecoded; }

    // Null for a missing picture. The bitmap stays ours.
    HBITMAP Bitmap(uint32_t icon);
    // That of icon 0; empty when it is missing.
    SIZE IconSize() { return BitmapSize(Bitmap(0)); }
    // Draws it transparently; a missing picture draws nothing.
    void Draw(HDC dc, uint32_t icon, POINT position);

private:
    struct Icon {
        bool bDecoded = false;
        bool bMasked = false;
        UniqueBitmap bitmap;
        CTransBitmap transparent;
    };

    HMODULE m_hModule = nullptr;
    Icon m_icons[pictures::kProfileIconCount];
};
