// The functions of the host's resource module. Each does nothing when the module does not export it.
#pragma once

#include "hostapi/control_set.h"

struct ResourceModule {
    HMODULE hModule;
    CApiCtrlSetCollection* pHost;

    void CallSmallHelp(HWND window, uint32_t helpId) const;
    void CallBigHelp(HWND item, uint32_t helpId, int controlId) const;
    void ReLayOutControls(HWND dialog, uint32_t templateId) const;
};
