// Keyboard handling for subclassed buttons.
#include "controlset/button_keys.h"

#include "common/trace.h"
#include "hostapi/control_ids.h"

using namespace profile_dlg;

namespace {

struct ButtonLetter {
    WPARAM key;
    int id;
};

constexpr ButtonLetter kLetters[] = {
    {'A', kAdd},    {'D', kDelete}, {'E', kEdit}, {'I', kImport}, {'U', IDC_BUTTON_PROFILE_APPLY},
    {'X', kExport},
};

void Press(HWND button)
{
    PostMessageW(GetParent(button), WM_COMMAND, GetDlgCtrlID(button), 0);
}

void OnCommandButtonKey(HWND button, WPARAM key, LPARAM details)
{
    DebugTrace("WM_KEYDOWN %ul %ul\n", static_cast<UINT>(key), static_cast<UINT>(details));
    const int ownId = GetDlgCtrlID(button);
    if (key == VK_RETURN) {
        // These two disable themselves, and the focus would be lost with them.
        if (ownId == IDC_BUTTON_PROFILE_APPLY || ownId == kDelete)
            SetFocus(GetParent(button));
        Press(button);
    }
    for (const auto& [letter, id] : kLetters) {
        if (letter == key && id == ownId)
            Press(button);
        else if (letter == key)
            SetFocus(GetDlgItem(GetParent(button), id));
    }
}

// A button with the focus takes all keys. It hands a Tab back by typing it again, after ceasing to do so.
LRESULT TakeKeysUntilTab(bool& takingKeys, HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    constexpr BYTE kScanCode = 69;
    if (message == WM_GETDLGCODE)
        return takingKeys ? DLGC_WANTALLKEYS : DLGC_UNDEFPUSHBUTTON;
    if (message == WM_SETFOCUS)
        takingKeys = true;
    if (message == WM_KEYDOWN && wParam == VK_TAB) {
        keybd_event(VK_TAB, kScanCode, KEYEVENTF_EXTENDEDKEY, 0);
        keybd_event(VK_TAB, kScanCode, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
        takingKeys = false;
    }
    const auto former = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(button, GWLP_USERDATA));
    return CallWindowProcW(former, button, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK ButtonKeyProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    static bool s_bTakingKeys = false;
    if (message == WM_KEYDOWN)
        OnCommandButtonKey(button, wParam, lParam);
    return TakeKeysUntilTab(s_bTakingKeys, button, message, wParam, lParam);
}

LRESULT CALLBACK HotKeyButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    static bool s_bTakingKeys = false;
    if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == 'N'))
        PostMessageW(GetParent(button), WM_COMMAND, kHotKeys, 0);
    return TakeKeysUntilTab(s_bTakingKeys, button, message, wParam, lParam);
}
