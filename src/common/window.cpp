// Dialogs, controls and message boxes.
#include "common/window.h"

#include "common/memory.h"
#include "common/system.h"
#include "common/text.h"

#include <windowsx.h>

namespace {

// Long enough for any control text, comment or prompt, in double-byte characters too.
using LongAnsiText = TextBuffer<char, 1200>;
using LongWideText = TextBuffer<wchar_t, 600>;

LongAnsiText Narrow(TextMode mode, const wchar_t* text)
{
    LongAnsiText result;
    ToAnsi(result, text, mode.uCodePage);
    return result;
}

// Puts the module's own manifest in force for a scope.
class ManifestScope {
public:
    ManifestScope()
    {
        ACTCTXW source{};
        source.cbSize = sizeof(source);
        source.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
        source.hModule = g_hModule;
        source.lpResourceName = MAKEINTRESOURCEW(2);
        m_hContext = g_hModule ? CreateActCtxW(&source) : INVALID_HANDLE_VALUE;
        m_bActive = m_hContext != INVALID_HANDLE_VALUE && ActivateActCtx(m_hContext, &m_cookie);

        const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&classes);
    }
    ManifestScope(const ManifestScope&) = delete;
    ManifestScope& operator=(const ManifestScope&) = delete;
    ~ManifestScope()
    {
        if (m_bActive)
            DeactivateActCtx(0, m_cookie);
        if (m_hContext != INVALID_HANDLE_VALUE)
            ReleaseActCtx(m_hContext);
    }

private:
    HANDLE m_hContext;
    ULONG_PTR m_cookie = 0;
    bool m_bActive;
};

}  // namespace

INT_PTR RunModalDialog(TextMode mode, HMODULE resources, UINT templateId, HWND parent, DLGPROC procedure)
{
    const ManifestScope manifest;
    return mode.bAnsi ? DialogBoxParamA(resources, MAKEINTRESOURCEA(templateId), parent, procedure, 0)
                      : DialogBoxParamW(resources, MAKEINTRESOURCEW(templateId), parent, procedure, 0);
}

HWND CreateModelessDialog(TextMode mode, HMODULE resources, UINT templateId, HWND parent, DLGPROC procedure)
{
    const ManifestScope manifest;
    return mode.bAnsi ? CreateDialogParamA(resources, MAKEINTRESOURCEA(templateId), parent, procedure, 0)
                      : CreateDialogParamW(resources, MAKEINTRESOURCEW(templateId), parent, procedure, 0);
}

void SetText(TextMode mode, HWND window, const wchar_t* text)
{
    if (mode.bAnsi)
        SetWindowTextA(window, Narrow(mode, text));
    else
        SetWindowTextW(window, text);
}

void SetText(TextMode mode, HWND window, const char* text)
{
    if (mode.bAnsi) {
        SetWindowTextA(window, text);
        return;
    }
    LongWideText wide;
    ToWide(wide, text, mode.uCodePage);
    SetWindowTextW(window, wide);
}

void SetItemText(TextMode mode, HWND dialog, int id, const wchar_t* text)
{
    SetText(mode, GetDlgItem(dialog, id), text);
}

void SetItemText(TextMode mode, HWND dialog, int id, const char* text)
{
    SetText(mode, GetDlgItem(dialog, id), text);
}

void GetItemText(TextMode mode, HWND dialog, int id, std::span<char> text)
{
    if (mode.bAnsi) {
        LongAnsiText narrow;
        GetDlgItemTextA(dialog, id, narrow.text, LongAnsiText::size());
        CopyText(text, narrow, mode.uCodePage);
    } else {
        LongWideText wide;
        GetDlgItemTextW(dialog, id, wide.text, LongWideText::size());
        ToAnsi(text, wide, mode.uCodePage);
    }
}

void AddComboRow(TextMode mode, HWND combo, const wchar_t* text, LPARAM data)
{
    const LRESULT row =
        mode.bAnsi ? SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Narrow(mode, text).text))
                   : SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (row >= 0)
        SendMessageW(combo, CB_SETITEMDATA, row, data);
}

void EnableItems(HWND dialog, ControlIds ids, bool enable)
{
    for (const int id : ids)
        EnableWindow(GetDlgItem(dialog, id), enable);
}

void DisableItems(HWND dialog, ControlIds ids)
{
    EnableItems(dialog, ids, false);
}

void ShowItems(HWND dialog, ControlIds ids, bool show)
{
    for (const int id : ids)
        ShowWindow(GetDlgItem(dialog, id), show ? SW_SHOW : SW_HIDE);
}

void HideItems(HWND dialog, ControlIds ids)
{
    ShowItems(dialog, ids, false);
}

bool IsItemEnabled(HWND dialog, int id)
{
    HWND item = GetDlgItem(dialog, id);
    return item && IsWindowEnabled(item);
}

void SetItemFont(HWND dialog, ControlIds ids, HFONT font, bool redraw)
{
    for (const int id : ids)
        SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

void FocusItem(HWND dialog, int id)
{
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, id)), TRUE);
}

SIZE WindowSize(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void ScreenRectToClient(HWND dialog, RECT& rectangle)
{
    // Unlike ScreenToClient, this keeps left below right in a mirrored dialog.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rectangle), 2);
}

RECT GetItemClientRect(HWND dialog, int id)
{
    RECT rectangle{};
    if (GetWindowRect(GetDlgItem(dialog, id), &rectangle))
        ScreenRectToClient(dialog, rectangle);
    return rectangle;
}

void MoveItem(HWND dialog, int id, POINT by, SIZE grow)
{
    const RECT now = GetItemClientRect(dialog, id);
    MoveWindow(GetDlgItem(dialog, id), now.left + by.x, now.top + by.y, now.right - now.left + grow.cx,
               now.bottom - now.top + grow.cy, TRUE);
}

int ItemHitTest(int id, LPARAM screenPoint, HWND dialog)
{
    RECT item;
    if (!GetWindowRect(GetDlgItem(dialog, id), &item))
        return 0;
    const int x = GET_X_LPARAM(screenPoint);
    const int y = GET_Y_LPARAM(screenPoint);
    return x >= item.left && x <= item.right && y >= item.top && y <= item.bottom ? id : 0;
}

int ShowMessageBox(TextMode mode, HWND owner, const wchar_t* text, const wchar_t* caption, UINT style)
{
    return mode.bAnsi ? MessageBoxA(owner, Narrow(mode, text), Narrow(mode, caption), style)
                      : MessageBoxW(owner, text, caption, style);
}

void ShowSystemError(TextMode mode, UiLanguage language, HWND owner, DWORD error, const wchar_t* caption)
{
    LongWideText text;
    if (!FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                        text.text, LongWideText::size(), nullptr))
        FormatText(text, L"0x%08lX", error);
    ShowMessageBox(mode, owner, text, caption, MB_ICONWARNING | ReadingOrder(language.IsRtlLanguage()));
}
