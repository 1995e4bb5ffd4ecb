// The application-profile list as a modeless window.
#include "dialogs/app_list_dlg.h"

SIZE CAppProfileDlg::CreateModeless(MainView main, CApiCtrlSetCollection& host, HANDLE printer)
{
    if (!m_hModeless) {
        Init(GetDesktopWindow(), main, host);
        m_hPrinter = printer;
        m_hModeless = CreateModelessDialog(m_text, m_resources.hModule, GetTemplateId(), m_hParent,
                                           ProcedureFor(*this));
    }
    return WindowSize(m_hModeless);
}
