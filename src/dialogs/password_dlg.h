// CIDTrkPsdConfDlg asks for the ID-tracking password.
#pragma once

#include "dialogs/base_dlg.h"

// Leaves what was typed in config::kTypedPassword, for the caller to check. In the host's password-removal
// mode it checks the password itself, and wipes the stored one.
class CIDTrkPsdConfDlg final : public BaseDlg {
public:
    ~CIDTrkPsdConfDlg() override;

    // True after OK, whether or not the password was right.
    bool DoModal(HWND parent, MainView main, CApiCtrlSetCollection& host);

    // After a run: whether the dialog checked the password itself, whether it found it right, and whether it
    // then wiped the stored one. A right password that was not wiped met a refused write, already reported.
    [[nodiscard]] bool IsRemovalMode() const;
    [[nodiscard]] bool HasConfirmedPassword() const { return m_bConfirmed; }
    [[nodiscard]] bool HasRemovedPassword() const { return m_bRemoved; }

private:
    friend class BaseDlg;

    [[nodiscard]] UINT GetTemplateId() const;
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog();
    HFONT GetEditFont();
    void OnCommand(int control);
    bool OnDestroy();
    bool RemovePassword();
    bool ShowContextHelp(HWND control) const;

    UniqueFont m_hEditFont;
    char m_szTyped[32] = {};
    bool m_bConfirmed = false;
    bool m_bRemoved = false;
};
