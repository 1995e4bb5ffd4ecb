// Places and paints the padlock, and gives it its cursor and tooltip.
#include "dialogs/lock_control.h"

#include "common/picture.h"
#include "common/text.h"
#include "common/window.h"
#include "dialogs/label_text.h"
#include "hostapi/control_ids.h"

#include <uxtheme.h>

using app_list_dlg::kLock;
using enum Language;

namespace {

constexpr COLORREF kTransparentColor = RGB(0, 128, 128);

struct LockOffset {
    Language language;
    POINT by;  // pixels
};

constexpr LockOffset kLockOffsets[] = {
    {Arabic, {-100, 1}}, {Hebrew, {-100, 1}},    {Greek, {-20, 0}},   {Korean, {-20, 0}},
    {Dutch, {-15, 0}},   {Portuguese, {-10, 0}}, {Russian, {-30, 0}},
};

constexpr RECT kTooltipMargins{5, 5, 5, 5};
constexpr COLORREF kTooltipBackground = RGB(0xBE, 0xE6, 0xFD);
constexpr COLORREF kTooltipText = RGB(0x37, 0x32, 0x11);
constexpr int kTooltipWidth = 200;
constexpr int kThaiTooltipWidth = 300;
constexpr int kTooltipMilliseconds = 7000;

HWND CreateTooltipWindow(HWND dialog, UiLanguage language)
{
    const DWORD direction = language.IsArabicOrHebrew() ? WS_EX_LAYOUTRTL | WS_EX_RIGHT : 0;
    HWND tooltip =
        CreateWindowExW(direction, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr, nullptr, nullptr);
    if (!tooltip)
        return nullptr;

    SendMessageW(tooltip, TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&kTooltipMargins));
    if (IsAppThemed())  // a theme would overrule the colours
        SetWindowTheme(tooltip, L" ", L" ");
    SendMessageW(tooltip, TTM_SETTIPBKCOLOR, kTooltipBackground, 0);
    SendMessageW(tooltip, TTM_SETTIPTEXTCOLOR, kTooltipText, 0);
    SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, language.Is(Thai) ? kThaiTooltipWidth : kTooltipWidth);
    SendMessageW(tooltip, TTM_SETDELAYTIME, TTDT_AUTOPOP, kTooltipMilliseconds);
    return tooltip;
}

}  // namespace

void LockControl::Arm(HWND dialog, HMODULE resources, UiLanguage language, const wchar_t* tooltip)
{
    m_hControl = GetDlgItem(dialog, kLock);
    if (!m_hControl)
        return;
    m_language = language;
    m_picture = LoadPng(resources, pictures::kLock);
    CopyText(m_wstrTooltip, tooltip);
    RemoveAccessKey(m_wstrTooltip.text, language);
    RemoveEllipsis(m_wstrTooltip.text, language);

    SetWindowSubclass(m_hControl, LockWndProc, 0, reinterpret_cast<DWORD_PTR>(this));
    if (const LockOffset* offset = FindLanguageRow(kLockOffsets, language))
        MoveItem(dialog, kLock, offset->by);
    m_rectangle = GetItemClientRect(dialog, kLock);
    InvalidateRect(dialog, &m_rectangle, TRUE);
}

void LockControl::Destroy()
{
    for (HWND* window : {&m_hTooltip, &m_hControl}) {
        if (*window)
            DestroyWindow(std::exchange(*window, nullptr));
    }
}

void LockControl::OnPaint(HDC dc) const
{
    if (m_hControl && RectVisible(dc, &m_rectangle))
        BlitTransparent(dc, {m_rectangle.left, m_rectangle.top}, m_picture.Get(), {.key = kTransparentColor});
}

LRESULT CALLBACK LockControl::LockWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR self)
{
    switch (message) {
    case WM_SETCURSOR: SetCursor(LoadCursor(nullptr, IDC_HAND)); return TRUE;
    case WM_MOUSEMOVE: reinterpret_cast<LockControl*>(self)->ShowTooltip(); return 0;
    case WM_NCDESTROY: RemoveWindowSubclass(window, LockWndProc, id); break;
    default: break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// Once it has the tool, the tooltip follows the mouse by itself.
void LockControl::ShowTooltip()
{
    if (m_hTooltip)
        return;
    m_hTooltip = CreateTooltipWindow(GetParent(m_hControl), m_language);

    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = m_hControl;
    tool.uId = reinterpret_cast<UINT_PTR>(m_hControl);
    tool.lpszText = m_wstrTooltip.text;
    GetClientRect(m_hControl, &tool.rect);
    SendMessageW(m_hTooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}
