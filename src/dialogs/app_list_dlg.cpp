// The application-profile list dialog, and its lock.
#include "dialogs/app_list_dlg.h"

#include "dialogs/app_entry_dlg.h"
#include "dialogs/id_tracking.h"
#include "dialogs/label_text.h"
#include "dialogs/password_dlg.h"
#include "hostapi/control_ids.h"
#include "hostapi/resource_ids.h"
#include "hostapi/string_ids.h"
#include "store/profile_store.h"
#include "store/stored_secret.h"

using namespace app_list_dlg;

namespace {

// A longer stored list is shown and stored whole; it only takes no more.
constexpr size_t kMaxBindings = 25;

constexpr ControlTextEntry kControlTexts[] = {
    {kListLabel, ids::kAppListLabel}, {kAdd, ids::kAppListAdd}, {kEdit, ids::kAppListEdit},
    {kDelete, ids::kAppListDelete},   {IDCANCEL, ids::kCancel}, {IDOK, ids::kOk},
};

}  // namespace

CAppProfileDlg::~CAppProfileDlg()
{
    if (m_hModeless)
        DestroyWindow(m_hModeless);
}

bool CAppProfileDlg::DoModal(HWND parent, MainView main, CApiCtrlSetCollection& host, HANDLE printer)
{
    Init(parent, main, host);
    m_hPrinter = printer;
    return RunModal(TextMode(), GetTemplateId(), ProcedureFor(*this));
}

UINT CAppProfileDlg::GetTemplateId()
{
    return ChooseTemplate(templates::kAppList, templates::kAppListRtl);
}

INT_PTR CAppProfileDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: OnInitDialog(); return FALSE;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        OnUnlock(reinterpret_cast<HWND>(lParam));
        return FALSE;
    case WM_NOTIFY: OnNotify(*reinterpret_cast<const NMHDR*>(lParam)); return FALSE;
    case WM_PAINT: OnPaint(); return TRUE;
    case WM_HELP: CallBigHelp(*reinterpret_cast<const HELPINFO*>(lParam), help_ids::kAppList); return TRUE;
    case WM_DESTROY:
        if (m_bOk)
            SaveEntries();
        return FALSE;
    default: return FALSE;
    }
}

void CAppProfileDlg::OnInitDialog()
{
    UseLanguageCodePage();
    ApplyTexts(kControlTexts);
    SetTitle(ids::kAppListTitle, m_text.uCodePage);
    AttachList(kBindingList, GetListFont());
    FocusItem(m_hDlg, IDOK);
    if (!Load() || !InitColumns() || !FillList()) {
        m_bLoaded = false;
        return;
    }

    SendMessageW(m_hDlg, DM_SETDEFID, IDOK, 0);
    UpdateButtons();
    Show(templates::kAppList);
    SetUpLock();
}

// The shared list belongs to the administrator wherever users have a store of their own.
bool CAppProfileDlg::IsReadOnly() const
{
    return m_config.IsSet(config::kLockAppProfiles) || (Data().HasUserStore() && !m_bPersonalMode);
}

// False when the printer has no profiles to bind.
bool CAppProfileDlg::Load()
{
    m_bindings.Clear();
    m_bLoaded = false;
    m_bPersonalMode = m_main.IsSet(main_block::kProfilesInUserStore);

    const bool hasUserStore = Data().HasUserStore();
    if (!ReadProfiles(hasUserStore && m_config.IsSet(config::kLockAppProfiles)))
        return false;

    const bool readOnly = IsReadOnly();
    m_bLoaded = LoadEntries(readOnly ? ValueStore::PrinterData(Data()) : BindingStore(Data(), m_main));
    if (hasUserStore) {
        SetItemText(m_text, m_hDlg, kListLabel,
                    Text(readOnly ? ids::kAppListReadOnlyLabel : ids::kAppListLabel));
        if (readOnly && GetFocus() == Item(IDOK))
            FocusItem(m_hDlg, IDCANCEL);
        EnableItems(m_hDlg, {IDOK}, !readOnly);
    }
    return true;
}

bool CAppProfileDlg::ReadProfiles(bool inPrinterData)
{
    m_bProfilesInPrinterData = inPrinterData;
    m_profiles = StoredProfiles();
    return !m_profiles.empty();
}

HeapArray<ProfileListRecord> CAppProfileDlg::StoredProfiles() const
{
    ZDPROFQVP store(*m_pHost, m_hPrinter);
    return m_bProfilesInPrinterData ? store.GetProfileListDataEx(false) : store.GetProfileListData();
}

bool CAppProfileDlg::ChangedInStore() const
{
    return m_bindings.ChangedInStore(ValueStore::Choose(Data(), m_bPersonalMode)) ||
           !std::ranges::equal(StoredProfiles().Bytes(), m_profiles.Bytes());
}

// The entry dialog offered the profiles as Load found them, and the bindings are stored whole.
void CAppProfileDlg::OnOk()
{
    if (IsEditable() && ChangedInStore()) {
        Reload();
        ShowListChanged(ids::kAppListTitle);
        return;
    }
    End(true);
}

bool CAppProfileDlg::LoadEntries(const ValueStore& store)
{
    if (m_bindings.AddStored(store, m_text.uCodePage))
        return true;
    m_bindings.Clear();
    return false;
}

// Another writer may have come since OK compared the bindings.
void CAppProfileDlg::SaveEntries() const
{
    if (!IsEditable())
        return;
    if (const WriteOutcome saved = m_bindings.Save(ValueStore::Choose(Data(), m_bPersonalMode));
        saved != WriteOutcome::Done)
        ShowNotStored(ids::kAppListTitle, saved);
}

bool CAppProfileDlg::InitColumns() const
{
    WideText executable = Text(ids::kExecutable);
    RemoveAccessKey(executable.text, m_language);
    return InsertColumns(TextMode(), {{Text(ids::kApplicationName), kNameColumnWidth},
                                      {executable, kNameColumnWidth},
                                      {Text(ids::kProfile), kNameColumnWidth},
                                      {Text(ids::kComment), kCommentColumnWidth}});
}

bool CAppProfileDlg::FillList() const
{
    for (const AppProfileNode& binding : m_bindings.Entries()) {
        const int row = m_list.AppendRow(
            m_text, {binding.strAppName, binding.strAppExe, binding.strProfileName, binding.strProfileInfo},
            &binding);
        if (row == ListView::kNone)
            return false;
    }
    return true;
}

void CAppProfileDlg::RefreshList() const
{
    m_list.DeleteAll();
    (void)FillList();
    UpdateButtons();
}

const AppProfileNode* CAppProfileDlg::BindingAt(int row) const
{
    return static_cast<const AppProfileNode*>(m_list.RowSource(row));
}

// A list that OK would not store offers no change either.
void CAppProfileDlg::UpdateButtons() const
{
    const bool editable = IsEditable();
    const int selected = m_list.SelectedCount();
    HWND focus = GetFocus();
    EnableItems(m_hDlg, {kAdd}, editable && m_bindings.Entries().Count() < kMaxBindings);
    EnableItems(m_hDlg, {kEdit}, editable && selected == 1);
    EnableItems(m_hDlg, {kDelete}, editable && selected >= 1);
    if (focus && !IsWindowEnabled(focus))  // the keyboard would be dead
        FocusItem(m_hDlg, IDOK);
}

void CAppProfileDlg::OnCommand(int control)
{
    switch (control) {
    case kAdd: RunEntryDialog(nullptr); break;
    case kEdit: OnEdit(); break;
    case kDelete: OnDelete(); break;
    case IDOK: OnOk(); break;
    case IDCANCEL: End(false); break;
    default: break;
    }
}

void CAppProfileDlg::OnNotify(const NMHDR& notification)
{
    if (notification.code == LVN_ITEMCHANGED)
        UpdateButtons();
    else if (notification.code == static_cast<UINT>(NM_DBLCLK))
        OnEdit();
}

void CAppProfileDlg::RunEntryDialog(const AppProfileNode* edited)
{
    if (!IsEditable())
        return;
    CAppProfileAddEditDlg(edited).DoModal(m_hDlg, m_main, *m_pHost, m_hPrinter, m_bindings);
    RefreshList();
}

void CAppProfileDlg::OnEdit()
{
    if (const AppProfileNode* binding = BindingAt(m_list.Current()))
        RunEntryDialog(binding);
}

void CAppProfileDlg::OnDelete()
{
    if (!IsEditable() ||
        ShowWideMessage(ids::kDeleteBindingPrompt, ids::kAppListTitle, MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return;
    for (int row = m_list.Count(); row-- > 0;) {
        if (m_list.IsSelected(row)) {
            m_bindings.Remove(BindingAt(row));
            m_list.Delete(row);
        }
    }
    FocusItem(m_hDlg, IDOK);
    UpdateButtons();
}

void CAppProfileDlg::OnPaint() const
{
    PAINTSTRUCT paint;
    m_lock.OnPaint(BeginPaint(m_hDlg, &paint));
    EndPaint(m_hDlg, &paint);
}

bool CAppProfileDlg::HasStoredPassword() const
{
    return HasStoredSecret(Data(), kIdTrackingPasswordValue);
}

void CAppProfileDlg::SetUpLock()
{
    if (!m_config.IsSet(config::kLockAppProfiles) || !HasStoredPassword())
        return;
    if (m_config.IsSet(config::kShowLockControl))
        m_lock.Arm(m_hDlg, m_resources.hModule, m_language, Text(ids::kUnlockTooltip));
    else
        DestroyWindow(Item(kLock));
}

void CAppProfileDlg::OnUnlock(HWND control)
{
    if (!m_lock.Is(control) || !HasStoredPassword())
        return;
    CIDTrkPsdConfDlg dialog;
    if (!dialog.DoModal(m_hDlg, m_main, *m_pHost))
        return;
    // In removal mode the configuration's typed password is left over from some earlier run, and the
    // dialog has told of a refused write already: the password was right then.
    if (dialog.IsRemovalMode() ? !dialog.HasRemovedPassword() : !IsTypedPasswordRight()) {
        if (!dialog.HasConfirmedPassword())
            ShowMessage(ids::kWrongPassword, ids::kPasswordTitle, MB_ICONWARNING);
        return;
    }
    m_config.Clear(config::kTypedPassword);
    m_lock.Destroy();
    LiftIdTrackingLocks(m_config, m_main);
    Reload();
}

bool CAppProfileDlg::IsTypedPasswordRight() const
{
    // A password was stored a moment ago, so an empty one could only match a failed read.
    const auto typed = m_config.GetText(config::kTypedPassword);
    return !typed.empty() && IsIdTrackingPassword(Data(), typed);
}

// Without the lock, the list may be another store's.
void CAppProfileDlg::Reload()
{
    Load();
    RefreshList();
}
