// Dialogs, controls and message boxes. This is where narrow and wide window calls part ways.
#pragma once

#include "common/language.h"
#include "common/write_outcome.h"
#include "hostapi/control_set.h"

#include <initializer_list>

// How a window exchanges text: through the A or the W functions, and in which code page 8-bit texts are.
struct TextMode {
    bool bAnsi = false;
    UINT uCodePage = CP_ACP;
};

inline bool IsAnsiPlatform(CApiCtrlSetCollection& host)
{
    return host.GetUIManager()->GetPlatform() == kPlatformAnsi;
}

// An entry of a dialog's table of texts.
struct ControlTextEntry {
    uint16_t wControlId;
    uint16_t wStringId;
};

// A host string that a dialog wants to keep.
struct TitleTextEntry {
    uint16_t wStringId;
    std::span<wchar_t> buffer;
};

// Both create the dialog with version 6 of the common controls, whatever the host process uses.
INT_PTR RunModalDialog(TextMode mode, HMODULE resources, UINT templateId, HWND parent, DLGPROC procedure);
HWND CreateModelessDialog(TextMode mode, HMODULE resources, UINT templateId, HWND parent, DLGPROC procedure);

// The object behind a dialog window. A new window gets messages before WM_INITDIALOG, so the first of them
// takes the object from its class's pointer to the dialog that is being created.
template <class Dialog>
Dialog* DialogObject(HWND window, Dialog* beingCreated)
{
    if (!GetWindowLongPtrW(window, GWLP_USERDATA))
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(beingCreated));
    return reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void SetText(TextMode mode, HWND window, const wchar_t* text);
void SetText(TextMode mode, HWND window, const char* text);
void SetItemText(TextMode mode, HWND dialog, int id, const wchar_t* text);
void SetItemText(TextMode mode, HWND dialog, int id, const char* text);
// The control's text in 8-bit form, cut to the buffer.
void GetItemText(TextMode mode, HWND dialog, int id, std::span<char> text);
// A row at the end of a combo box, with its item data.
void AddComboRow(TextMode mode, HWND combo, const wchar_t* text, LPARAM data);

using ControlIds = std::initializer_list<int>;

void EnableItems(HWND dialog, ControlIds ids, bool enable = true);
void DisableItems(HWND dialog, ControlIds ids);
void ShowItems(HWND dialog, ControlIds ids, bool show = true);
void HideItems(HWND dialog, ControlIds ids);
bool IsItemEnabled(HWND dialog, int id);
void SetItemFont(HWND dialog, ControlIds ids, HFONT font, bool redraw = false);
// Moves the focus as the Tab key would, so the default button follows it.
void FocusItem(HWND dialog, int id);

SIZE WindowSize(HWND window);
// Rectangles and distances are in the dialog's client coordinates.
void ScreenRectToClient(HWND dialog, RECT& rectangle);
RECT GetItemClientRect(HWND dialog, int id);
void MoveItem(HWND dialog, int id, POINT by, SIZE grow = {});
// `id` when the screen point, packed as in a mouse message, lies on the control (edges included); else 0.
int ItemHitTest(int id, LPARAM screenPoint, HWND dialog);

// The message-box flags for right-to-left reading, or 0.
constexpr UINT ReadingOrder(bool rightToLeft)
{
    return rightToLeft ? MB_RIGHT | MB_RTLREADING : 0;
}

int ShowMessageBox(TextMode mode, HWND owner, const wchar_t* text, const wchar_t* caption, UINT style);

// Tells the user of a failure for which the host has no string, in the system's words for `error`.
void ShowSystemError(TextMode mode, UiLanguage language, HWND owner, DWORD error, const wchar_t* caption);
