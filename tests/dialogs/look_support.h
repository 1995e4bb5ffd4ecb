// A dialog's fonts and direction, and what it asks of the resource module.
#pragma once

#include "refhost/resources/resource_module.h"
#include "support/fixture.h"

#include "common/system.h"

namespace look_support {

inline LOGFONTW FontOf(const ui::Window& control)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(control.Ask(WM_GETFONT)), sizeof(font), &font);
    return font;
}

inline bool IsMirrored(const ui::Window& dialog)
{
    return (GetWindowLongW(dialog.Handle(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

// F1 and a right click, on the Cancel button.
inline void AskForHelp(const ui::Window& dialog)
{
    HELPINFO request{sizeof(request), HELPINFO_WINDOW, IDCANCEL, dialog.Item(IDCANCEL).Handle()};
    dialog.Send(WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
    dialog.Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(request.hItemHandle));
}

// Collects the calls of the resource module's functions, as "function id".
class ResourceCalls {
public:
    explicit ResourceCalls(HMODULE resources)
        : m_observe(FindExport<decltype(m_observe)>(resources, "SetResourceCallObserver"))
    {
        calls.clear();
        m_observe([](const ResourceCall& call) {
            calls.push_back(call.function + " "s + std::to_string(call.id));
        });
    }
    ~ResourceCalls() { m_observe(nullptr); }

    static inline std::vector<std::string> calls;

private:
    decltype(&SetResourceCallObserver) m_observe;
};

}  // namespace look_support
