// CAppProfileDlg: the list of a printer's application bindings.
#pragma once

#include "dialogs/binding_dlg.h"
#include "dialogs/lock_control.h"
#include "store/app_bindings.h"

// Add, Edit and Delete change the list in memory; only OK stores it.
class CAppProfileDlg final : public BindingDlg {
public:
    ~CAppProfileDlg() override;

    // True after OK. `printer` may be INVALID_HANDLE_VALUE.
    bool DoModal(HWND parent, MainView main, CApiCtrlSetCollection& host, HANDLE printer);
    // The same as a window on the desktop, which ends with this object. Returns its size, empty on failure
    // (app_list_modeless.cpp).
    SIZE CreateModeless(MainView main, CApiCtrlSetCollection& host, HANDLE printer);

private:
    friend class BaseDlg;

    UINT GetTemplateId();
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);

    void OnInitDialog();
    bool Load();
    // Reads the profiles that the bindings may name, and remembers them.
    bool ReadProfiles(bool inPrinterData);
    [[nodiscard]] HeapArray<ProfileListRecord> StoredProfiles() const;
    // Another control set or program may have changed the bindings, or their profiles, since Load.
    [[nodiscard]] bool ChangedInStore() const;
    void OnOk();
    bool LoadEntries(const ValueStore& store);
    void SaveEntries() const;
    [[nodiscard]] bool InitColumns() const;
    [[nodiscard]] bool FillList() const;
    void RefreshList() const;
    void UpdateButtons() const;

    void OnCommand(int control);
    void OnNotify(const NMHDR& notification);
    void RunEntryDialog(const AppProfileNode* edited);
    void OnEdit();
    void OnDelete();
    void OnPaint() const;

    void SetUpLock();
    [[nodiscard]] bool HasStoredPassword() const;
    void OnUnlock(HWND control);
    [[nodiscard]] bool IsTypedPasswordRight() const;
    void Reload();

    [[nodiscard]] bool IsReadOnly() const;
    [[nodiscard]] bool IsEditable() const { return m_bLoaded && !IsReadOnly(); }
    [[nodiscard]] const AppProfileNode* BindingAt(int row) const;

    AppBindingList m_bindings;
    HeapArray<ProfileListRecord> m_profiles;  // as Load read them
    bool m_bProfilesInPrinterData = false;
    bool m_bLoaded = false;        // m_bindings began as what is stored, so storing it loses nothing
    bool m_bPersonalMode = false;  // the profiles live in the per-user store
    LockControl m_lock;
    HWND m_hModeless = nullptr;
};
