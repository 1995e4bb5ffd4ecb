// The profile dialog: running it, routing its messages, and taking it down.
#include "common/resource_module.h"
#include "common/system.h"
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"
#include "hostapi/string_ids.h"
#include "summary/display_profile.h"

using namespace profile_dlg;

namespace {

ApiControlSetProfil* g_pBeingOpened = nullptr;

// No key has this code; the host sends it as WM_KEYDOWN to have the list saved.
constexpr WPARAM kSaveListKey = 7;

// What the host's store switch sends.
struct StoreSwitchNotify {
    NMHDR hdr;
    uint32_t dwPosition;  // 0 or 1
};

// The steps on the way from one selection to the next leave the buttons alone.
bool AffectsButtons(const NMLISTVIEW& change)
{
    return change.uOldState == 0 || change.iItem == 0 ||
           (change.uOldState == LVIS_FOCUSED && change.uNewState == (LVIS_FOCUSED | LVIS_SELECTED));
}

}  // namespace

bool ApiControlSetProfil::BeginRun(CApiCtrlSetCollection* collection)
{
    m_pHost = collection;
    if (!collection || Ui().IsBlocked() || !FetchHostRecords() || !Data().GetPrinterHandle())
        return false;
    FetchResourceModule();
    return true;
}

INT_PTR ApiControlSetProfil::RunProfileDialog(HWND parent, CApiCtrlSetCollection* collection)
{
    if (!BeginRun(collection))
        return 0;
    const uint16_t templateId = GetDeviceInfo();
    return RunModalDialog(m_env.text, m_hResources, templateId, parent, PrepareDlgProc());
}

DLGPROC ApiControlSetProfil::PrepareDlgProc()
{
    g_pBeingOpened = this;
    return DlgProc;
}

INT_PTR CALLBACK ApiControlSetProfil::DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ApiControlSetProfil& self = *DialogObject(window, g_pBeingOpened);
    if (self.m_dialog.list && self.m_pLink)
        self.OnProfileMessage(message, wParam, lParam);
    return self.OnWindowMessage(window, message, wParam, lParam);
}

// The messages that are answered however far the set-up got.
bool ApiControlSetProfil::OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: OnInit(window); return false;  // it has set the focus
    case WM_COMMAND: OnCommand(wParam); return false;
    case WM_MEASUREITEM: OnMeasureItem(window, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); return true;
    case WM_PAINT: OnPaint(window); return true;
    case WM_HELP:
        // The newer file dialogs pass their F1 on to their owner.
        if (!m_dialog.bFileDialogOpen || !IsVistaOrLater())
            OnHelp(*reinterpret_cast<const HELPINFO*>(lParam), help_ids::kProfile);
        return true;
    case WM_CONTEXTMENU: {
        // The host's help may be a window of its own, and the list view that asks for it has not returned.
        {
            const CommandUnderWay help(m_dialog.bCommandRunning);
            OnContextHelp(reinterpret_cast<HWND>(wParam));
        }
        QueueSelectionCompare();
        return true;
    }
    case WM_DESTROY: OnDestroy(); return false;
    default: return false;
    }
}

// The messages that work on the profiles.
void ApiControlSetProfil::OnProfileMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NOTIFY: OnNotify(wParam, *reinterpret_cast<NMHDR*>(lParam)); break;
    case WM_DRAWITEM: OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); break;
    case WM_HOTKEY: OnHotKey(wParam); break;
    case WM_MOUSEMOVE: OnDragMove(lParam); break;
    case WM_LBUTTONUP: OnEndDrag(lParam); break;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != m_page.hWindow)
            OnCaptureLost();
        break;
    case kCompareSelectionMessage:
        m_dialog.bCompareQueued = false;
        CompareSelection();
        break;
    case WM_TIMER:
        if (wParam == kCompareSelectionTimer)
            CompareSelection();
        break;
    case WM_KEYDOWN:
        if (wParam == kSaveListKey && ShowsStoredList({m_page.hWindow, ids::kProfileDialogTitle})) {
            m_pLink->SaveProfileList();
            m_dwProfilCount = m_pLink->GetProfileCount();
            UpdateButtons();
        }
        break;
    default: break;
    }
}

void ApiControlSetProfil::OnNotify(WPARAM controlId, NMHDR& notification)
{
    if (controlId == profile_dlg::kProfileList) {
        OnListNotify(notification);
    } else if (controlId == kSummaryList && m_pSummary) {
        m_pSummary->OnGetDispInfo(notification, m_env.text.uCodePage);
    } else if (controlId == kStoreSwitch &&
               reinterpret_cast<StoreSwitchNotify&>(notification).dwPosition <= 1) {
        m_env.bProfilesInPrinterData = !m_env.bProfilesInPrinterData;
        Data().SetProfileStorageMode(m_env.bProfilesInPrinterData);
    }
}

void ApiControlSetProfil::OnListNotify(const NMHDR& notification)
{
    switch (notification.code) {
    case LVN_ITEMCHANGED: OnSelectionChanged(reinterpret_cast<const NMLISTVIEW&>(notification)); break;
    case LVN_KEYDOWN: OnListKey(reinterpret_cast<const NMLVKEYDOWN*>(&notification)->wVKey); break;
    case LVN_BEGINDRAG: OnBeginDrag(reinterpret_cast<const NMLISTVIEW&>(notification)); break;
    case NM_DBLCLK:
        // The edit fills the list and selects in it, which must wait until the list view has done.
        if (m_dialog.list.Current() != ListView::kNone)
            PostCommand(kEdit);
        break;
    case NM_CLICK:
        if (m_dialog.list.Current() == ListView::kNone)
            UpdateButtons();
        QueueSelectionCompare();  // the list view has done with the mouse, once this returns
        break;
    default: break;
    }
}

// Enabling buttons leaves the list view alone; anything that fills or selects it waits.
void ApiControlSetProfil::OnSelectionChanged(const NMLISTVIEW& change)
{
    if (!m_dialog.bSummaryHeld) {
        m_dialog.bSelectionToCompare = true;
        QueueSelectionCompare();
    }
    if (AffectsButtons(change))
        UpdateButtons();
}

void ApiControlSetProfil::OnListKey(WORD key) const
{
    if (key == VK_SPACE)
        PostCommand(IDC_BUTTON_PROFILE_APPLY);
    else if (key == VK_INSERT)
        PostCommand(kAdd);
    else if (key == VK_DELETE)
        PostCommand(kDelete);
}

// A key does only what a click on its button could do. That is nothing while a dialog or a message is open
// on top of the page, where hot keys still arrive.
void ApiControlSetProfil::PostCommand(int id) const
{
    HWND page = m_page.hWindow;
    if (IsItemEnabled(page, id) && IsWindowEnabled(page) && IsWindowEnabled(GetAncestor(page, GA_ROOT)))
        PostMessageW(page, WM_COMMAND, id, 0);
}

void ApiControlSetProfil::OnContextHelp(HWND window) const
{
    ResourceModule{m_hResources, m_pHost}.CallSmallHelp(window, help_ids::kProfile);
}

bool ApiControlSetProfil::OnHelp(const HELPINFO& request, uint32_t helpId) const
{
    if (m_env.text.bAnsi)
        return false;
    ResourceModule{m_hResources, m_pHost}.CallBigHelp(m_page.hWindow, helpId, request.iCtrlId);
    return true;
}

// Leaves the object as it was before it had a window: the host may go on using it, or ask for another.
void ApiControlSetProfil::OnDestroy()
{
    KillTimer(m_page.hWindow, kCompareSelectionTimer);
    m_dialog.drag.End();
    UnregisterHotKeys();
    const ListView list = std::exchange(m_dialog.list, {});
    list.DeleteAll();
    list.Send(LVM_SETIMAGELIST, LVSIL_SMALL, nullptr);
    ClearSummary();
    RememberPrinterName();

    m_pSummary.reset();
    ReleaseStore();
    ReleaseProfileList();
    m_env.bLoaded = false;
    m_dialog = {};
    m_page.hWindow = nullptr;
}
