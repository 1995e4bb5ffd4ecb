// The padlock of the application-profile list: a picture with a hand cursor and a tooltip.
#pragma once

#include "common/handles.h"
#include "common/language.h"

class LockControl {
public:
    LockControl() = default;
    LockControl(const LockControl&) = delete;
    LockControl& operator=(const LockControl&) = delete;

    // Brings the template's control to life. This object must outlast the dialog's window.
    void Arm(HWND dialog, HMODULE resources, UiLanguage language, const wchar_t* tooltip);
    void Destroy();

    [[nodiscard]] bool Is(HWND window) const { return window && window == m_hControl; }
    // The dialog paints the picture, beneath the control. Nothing unless the control is armed.
    void OnPaint(HDC dc) const;

private:
    static LRESULT CALLBACK LockWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR self);
    void ShowTooltip();

    HWND m_hControl = nullptr;
    HWND m_hTooltip = nullptr;
    RECT m_rectangle{};
    UniqueBitmap m_picture;
    UiLanguage m_language;
    WideText m_wstrTooltip;
};
