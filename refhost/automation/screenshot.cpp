// Saves what a window shows as a PNG file.
#include "refhost/automation/controls.h"
#include "refhost/system.h"

#include <objidl.h>

#include <gdiplus.h>

namespace ui {
namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

HBITMAP CopyFromScreen(const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
    SelectObject(memory, picture);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

}  // namespace

void Window::SavePng(const std::filesystem::path& file) const
{
    // Without a window manager, the first window of a desktop is left with an inactive frame.
    if (GetActiveWindow() == m_hWnd)
        Ask(WM_NCACTIVATE, TRUE);
    Settle();
    HBITMAP picture = CopyFromScreen(Bounds());

    ULONG_PTR library = 0;
    const Gdiplus::GdiplusStartupInput startup;
    Gdiplus::GdiplusStartup(&library, &startup, nullptr);
    const Gdiplus::Status status =
        Gdiplus::Bitmap(picture, nullptr).Save(file.c_str(), &kPngEncoder, nullptr);
    Gdiplus::GdiplusShutdown(library);
    DeleteObject(picture);
    if (status != Gdiplus::Ok)
        throw Failure("cannot write " + refhost::Narrow(file.wstring(), CP_UTF8));
}

}  // namespace ui
