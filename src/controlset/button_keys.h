// Window procedures that give the page's buttons their keys where the hosting window does not.
// A button that is subclassed with one keeps its former procedure in its user data.
#pragma once

#include "hostapi/win32.h"

// For the command buttons: a letter goes to its button, or presses it when the focus is there already.
LRESULT CALLBACK ButtonKeyProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam);

// For the button that registers the hot keys.
LRESULT CALLBACK HotKeyButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam);
