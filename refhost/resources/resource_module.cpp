// The resource module's functions: a short help text for each dialog, and the re-layout.
#include "resource_module.h"

#include "hostapi/control_ids.h"
#include "hostapi/control_set.h"
#include "hostapi/host_services.h"

#include <atomic>
#include <iterator>

namespace {

constexpr uint16_t kHelpCaption = 24000;

struct HelpTopic {
    uint32_t helpId;
    uint16_t textId;
};

constexpr HelpTopic kHelpTopics[] = {
    {help_ids::kProfile, 24001},  {help_ids::kAddProfile, 24002}, {help_ids::kAppList, 24003},
    {help_ids::kAppEntry, 24004}, {help_ids::kPassword, 24005},
};

std::atomic<ResourceCallObserver> g_observer;

// False when nobody observes.
bool TellObserver(const ResourceCall& call)
{
    const ResourceCallObserver observer = g_observer;
    if (observer)
        observer(call);
    return observer != nullptr;
}

void ShowText(HWND dialog, CApiDataManager& data, uint16_t textId)
{
    wchar_t caption[64], text[400];
    data.LoadString(kHelpCaption, caption, std::size(caption), 0, 0, 0);
    data.LoadString(textId, text, std::size(text), 0, 0, 0);
    const bool mirrored = GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL;
    MessageBoxW(dialog, text, caption, MB_ICONINFORMATION | (mirrored ? MB_RTLREADING | MB_RIGHT : 0));
}

void ShowHelp(const ResourceCall& call)
{
    if (TellObserver(call))
        return;
    for (const HelpTopic& topic : kHelpTopics) {
        if (topic.helpId == call.id)
            ShowText(GetAncestor(call.window, GA_ROOT), *call.collection->GetDataManager(), topic.textId);
    }
}

// Wine leaves the room for the scroll bar on the wrong side of an unmirrored list in a mirrored dialog,
// and so never shows the bar.
bool LosesScrollBar(HWND list)
{
    WINDOWINFO info{};
    info.cbSize = sizeof info;
    ShowScrollBar(list, SB_VERT, TRUE);
    GetWindowInfo(list, &info);
    ShowScrollBar(list, SB_VERT, FALSE);
    return info.rcClient.left - info.rcWindow.left > info.rcWindow.right - info.rcClient.right;
}

LRESULT CALLBACK SwapMarginsProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message != WM_NCCALCSIZE)
        return DefSubclassProc(list, message, wParam, lParam);
    RECT& area = *reinterpret_cast<RECT*>(lParam);
    const RECT window = area;
    const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
    OffsetRect(&area, (window.right - area.right) - (area.left - window.left), 0);
    return result;
}

}  // namespace

extern "C" void CallSmallHelp(HWND window, uint32_t helpId, CApiCtrlSetCollection* collection)
{
    ShowHelp({resource_exports::kCallSmallHelp, window, helpId, 0, collection});
}

extern "C" void CallBigHelp(HWND item, uint32_t helpId, int controlId, CApiCtrlSetCollection* collection)
{
    ShowHelp({resource_exports::kCallBigHelp, item, helpId, controlId, collection});
}

// The templates fit the texts of all our languages as they are, so no control has to move.
extern "C" void ReLayOutDlg_Controls(HWND dialog, uint32_t templateId, CApiCtrlSetCollection* collection)
{
    TellObserver({resource_exports::kReLayOutControls, dialog, templateId, 0, collection});
    const HWND list = GetDlgItem(dialog, profile_dlg::kProfileList);
    if (list && LosesScrollBar(list))
        SetWindowSubclass(list, SwapMarginsProc, 0, 0);
}

extern "C" void SetResourceCallObserver(ResourceCallObserver observer)
{
    g_observer = observer;
}
