// The two pictures of the preferences window.
#pragma once

#include "refhost/demo/print_settings.h"

namespace demo {

// A sheet as it would come out of the printer. Its texts are in the face of the device context's font.
void DrawPagePreview(HDC dc, const RECT& area, refhost::ReferenceHost& host, const PrintSettings& settings);

void DrawProfileIcon(HDC dc, const RECT& area, HMODULE resources, uint32_t icon);

}  // namespace demo
