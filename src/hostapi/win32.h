// The one way to include the Windows headers: without the macros that would rename our members.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>

#include <commctrl.h>
#include <winspool.h>

#undef DeletePrinterData
#undef LoadString
