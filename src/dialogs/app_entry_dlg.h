// CAppProfileAddEditDlg: one application binding, made or changed.
#pragma once

#include "dialogs/binding_dlg.h"
#include "dialogs/known_applications.h"
#include "store/app_bindings.h"

class CAppProfileAddEditDlg final : public BindingDlg {
public:
    // `edited` is one of the bindings that DoModal gets; null adds a new one.
    explicit CAppProfileAddEditDlg(const AppProfileNode* edited) : m_pEdited(edited) {}

    // True when `bindings` has taken the result, in memory only. The edited node is gone then.
    bool DoModal(HWND parent, MainView main, CApiCtrlSetCollection& host, HANDLE printer,
                 AppBindingList& bindings);

private:
    friend class BaseDlg;

    UINT GetTemplateId();
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);

    void OnInitDialog();
    void LoadAppList(DialogFontSpec listFont);
    bool LoadProfiles();
    [[nodiscard]] bool FillProfileList() const;
    void StartAdding();
    void StartEditing();
    template <class Predicate>
    void SelectProfile(Predicate matches) const;

    void OnCommand(int control, UINT notification);
    void OnNotify(const NMHDR& notification) const;
    void SetCustomMode(bool custom);
    void BrowseExe() const;
    void UpdateOk() const;
    void OnOk();

    [[nodiscard]] AnsiText TrimmedText(int control) const;
    [[nodiscard]] AnsiText Executable() const;
    [[nodiscard]] const KnownApplication* ApplicationAt(LRESULT row) const;
    [[nodiscard]] const ProfileListRecord* ProfileAt(int row) const;

    const AppProfileNode* m_pEdited;
    AppBindingList* m_pBindings = nullptr;
    HeapArray<ProfileListRecord> m_profiles;     // the list's rows point into it
    HeapArray<KnownApplication> m_applications;  // and the combo box's rows into this
    UniqueFont m_hComboFont;
    bool m_bCustomMode = false;  // the executable is typed, not chosen
    uint8_t m_bFlag = 0;
};
