// The ID-tracking password dialog.
#include "dialogs/password_dlg.h"

#include "common/file.h"
#include "common/help.h"
#include "common/system.h"
#include "common/text.h"
#include "dialogs/id_tracking.h"
#include "hostapi/control_ids.h"
#include "hostapi/resource_ids.h"
#include "hostapi/string_ids.h"

using namespace password_dlg;
using enum Language;

namespace {

constexpr size_t kPasswordLimit = 16;

constexpr ControlTextEntry kControlTexts[] = {
    {IDOK, ids::kOk},
    {IDCANCEL, ids::kCancel},
    {kPasswordLabel, ids::kPasswordLabel},
};

constexpr DWORD kPasswordTopic = 893;
constexpr DWORD kOkTopic = 124;
constexpr DWORD kCancelTopic = 125;

constexpr ControlHelpId kPopupTopics[] = {
    {kPasswordLabel, kPasswordTopic},
    {kPassword, kPasswordTopic},
    {IDOK, kOkTopic},
    {IDCANCEL, kCancelTopic},
    {0, 0},
};

struct HelpFileRow {
    Language language;
    const char* fileName;
};

constexpr HelpFileRow kHelpFiles[] = {
    {Czech, "RWWTCZ82.HLP"},
    {German, "RWWTDE82.HLP"},
    {English, kEnglishHelpFile},
    {Spanish, "RWWTSP82.HLP"},
    {French, "RWWTFR82.HLP"},
    {Italian, "RWWTIT82.HLP"},
    {Japanese, kJapaneseHelpFile},
    {Polish, "RWWTPL82.HLP"},
    {Portuguese, "RWWTPT82.HLP"},
    {Russian, "RWWTRU82.HLP"},
    {SimplifiedChinese, "RWWTCS82.HLP"},
    {TraditionalChinese, "RWWTCT82.HLP"},
};

}  // namespace

CIDTrkPsdConfDlg::~CIDTrkPsdConfDlg()
{
    SecureZeroMemory(m_szTyped, sizeof(m_szTyped));
}

bool CIDTrkPsdConfDlg::DoModal(HWND parent, MainView main, CApiCtrlSetCollection& host)
{
    Init(parent, main, host);
    return RunModal(TextMode(), GetTemplateId(), ProcedureFor(*this));
}

UINT CIDTrkPsdConfDlg::GetTemplateId() const
{
    return OverriddenLanguage(Data()).IsArabicOrHebrew() ? templates::kPasswordRtl : templates::kPassword;
}

INT_PTR CIDTrkPsdConfDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: OnInitDialog(); return TRUE;
    case WM_COMMAND: OnCommand(LOWORD(wParam)); return TRUE;
    case WM_CONTEXTMENU: ShowContextHelp(reinterpret_cast<HWND>(wParam)); return TRUE;
    case WM_HELP: CallBigHelp(*reinterpret_cast<const HELPINFO*>(lParam), help_ids::kPassword); return TRUE;
    case WM_DESTROY: return OnDestroy();
    default: return FALSE;
    }
}

void CIDTrkPsdConfDlg::OnInitDialog()
{
    ApplyTexts(kControlTexts);
    SetTitle(ids::kPasswordTitle, CP_ACP);

    SendItem(kPassword, EM_LIMITTEXT, kPasswordLimit);
    if (!SendItem(kPassword, EM_GETPASSWORDCHAR))  // a template without ES_PASSWORD
        SendItem(kPassword, EM_SETPASSWORDCHAR, '*');
    if (HFONT font = GetEditFont())
        SetItemFont(m_hDlg, {kPassword}, font);

    ReLayOutControls(templates::kPassword);
    ShowWindow(m_hDlg, SW_SHOW);
}

// A password is Latin text, in the Japanese and Chinese dialogs too.
HFONT CIDTrkPsdConfDlg::GetEditFont()
{
    if (!m_language.IsAnyOf({Japanese, SimplifiedChinese, TraditionalChinese}))
        return m_hSmallFont.Get();
    if (!m_hEditFont) {
        DialogFontSpec western;
        SetFace(western, IsVistaOrLater() ? kModernFace : kClassicFace);
        m_hEditFont = CreateDialogFont(western, false);
    }
    return m_hEditFont.Get();
}

void CIDTrkPsdConfDlg::OnCommand(int control)
{
    if (control == IDOK)
        GetItemText({.bAnsi = true}, m_hDlg, kPassword, m_szTyped);
    if (control == IDOK || control == IDCANCEL)
        End(control == IDOK);
}

bool CIDTrkPsdConfDlg::IsRemovalMode() const
{
    return m_pHost->GetUIManager()->GetDialogMode() == kDialogModeRemovePassword;
}

bool CIDTrkPsdConfDlg::OnDestroy()
{
    if (IsRemovalMode())
        return m_bOk && RemovePassword();

    m_config.Clear(config::kTypedPassword);
    if (m_bOk)
        m_config.SetText(config::kTypedPassword, m_szTyped);
    return m_bOk;
}

bool CIDTrkPsdConfDlg::RemovePassword()
{
    if (!IsIdTrackingPassword(Data(), m_szTyped)) {
        MessageBoxW(m_hParent, Text(ids::kWrongPassword), Text(ids::kPasswordTitle), MB_ICONWARNING);
        return false;
    }
    m_bConfirmed = true;
    m_bRemoved = RemoveIdTrackingPassword(Data());
    if (!m_bRemoved)
        ShowNotStored(ids::kPasswordTitle);
    return m_bRemoved;
}

bool CIDTrkPsdConfDlg::ShowContextHelp(HWND control) const
{
    const HelpFileRow* own = FindLanguageRow(kHelpFiles, OverriddenLanguage(Data()));
    for (const char* fileName : {own ? own->fileName : "", +kEnglishHelpFile}) {
        const AnsiText path = PathInHelpFolder(Data(), fileName);
        if (OpenFileForReading(true, ToWide(path), FILE_SHARE_READ | FILE_SHARE_WRITE)) {
            ShowWinHelpContextMenu(control, path, kPopupTopics);
            return true;
        }
    }
    return false;
}
