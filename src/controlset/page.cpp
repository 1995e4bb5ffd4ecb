// The control set's life, and the settings page as the host drives it.
#include "common/host_access.h"
#include "common/system.h"
#include "common/trace.h"
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"
#include "summary/display_profile.h"

ApiControlSetProfil::ApiControlSetProfil() = default;

ApiControlSetProfil::~ApiControlSetProfil()
{
    if (m_page.hWindow)
        DestroyWindow(m_page.hWindow);
    ReleaseStore();
}

// A page of CControlSetProfil starts out with our own module, which holds neither templates nor pictures.
bool ApiControlSetProfil::ReachResourceModule()
{
    if (!m_pHost || !m_pHost->GetDataManager())
        return false;
    if (!m_hResources || m_hResources == g_hModule)
        FetchResourceModule();
    return m_hResources != nullptr;
}

SIZE* ApiControlSetProfil::CreatePageWindow(SIZE* size)
{
    if (!m_page.hWindow && ReachResourceModule() && m_pHost->GetUIManager()) {
        const uint16_t templateId = GetDeviceInfo();
        m_page.hWindow =
            CreateModelessDialog(m_env.text, m_hResources, templateId, GetDesktopWindow(), PrepareDlgProc());
    }
    if (size)
        *size = WindowSize(m_page.hWindow);
    return size;
}

SIZE* ApiControlSetProfil::GetDefaultSize(SIZE* size)
{
    if (size)
        *size = m_page.defaultSize;
    return size;
}

HICON ApiControlSetProfil::GetIcon(bool* loaded)
{
    // A shared icon: it lasts as long as the resource module, and nobody destroys it.
    HICON icon =
        ReachResourceModule() ? LoadIconW(m_hResources, MAKEINTRESOURCEW(pictures::kPageIcon)) : nullptr;
    if (icon && loaded)
        *loaded = true;
    return icon;
}

void ApiControlSetProfil::Activate(uint32_t /*reason*/)
{
    if (!FetchHostRecords())
        return;
    m_env.hPrinter = UsablePrinterHandle(Data());
    DebugTrace("m_hPrinter = %x\n", HandleToULong(m_env.hPrinter));
    UpdateButtons();
    // The user was on another page, where anything may have changed the list.
    if (m_dialog.list && m_pLink && m_pLink->CompareWithStore() == StoredList::Changed)
        ShowStoredListAgain();
    if (m_env.text.bAnsi) {
        ZDPROFQVP store(*m_pHost, m_env.hPrinter);
        FollowPrinterRename(store);
    }
}

uint32_t ApiControlSetProfil::Deactivate()
{
    UnregisterHotKeys();
    EnableItems(m_page.hWindow, {profile_dlg::IDC_BUTTON_PROFILE_APPLY});
    RememberPrinterName();
    return 1;
}
