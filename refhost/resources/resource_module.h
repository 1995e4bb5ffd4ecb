// Lets a test see the calls that reach the resource module's three functions.
#pragma once

#include "hostapi/resource_ids.h"

struct ResourceCall {
    const char* function;  // the export's name
    HWND window;
    uint32_t id;    // the help id or the template id
    int controlId;  // of CallBigHelp, else 0
    CApiCtrlSetCollection* collection;
};

using ResourceCallObserver = void (*)(const ResourceCall& call);

// An export of the resource module. While an observer is set, it gets every call, on the caller's thread,
// and no help is shown. Null ends that.
extern "C" void SetResourceCallObserver(ResourceCallObserver observer);
