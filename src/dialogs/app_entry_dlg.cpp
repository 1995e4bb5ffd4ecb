// The application-profile entry dialog.
#include "dialogs/app_entry_dlg.h"

#include "common/file.h"
#include "common/file_dialog.h"
#include "common/text.h"
#include "dialogs/id_tracking.h"
#include "hostapi/control_ids.h"
#include "hostapi/resource_ids.h"
#include "hostapi/string_ids.h"
#include "store/profile_store.h"

#include <cwchar>

using namespace app_entry_dlg;

namespace {

constexpr ControlTextEntry kControlTexts[] = {
    {kNameLabel, ids::kApplicationName},
    {kExecutableLabel, ids::kExecutable},
    {IDOK, ids::kOk},
    {IDCANCEL, ids::kCancel},
    {kFlagCheck, ids::kBindingFlag},
    {kBrowse, ids::kBrowse},
    {kApplicationLabel, ids::kChooseApplicationLabel},
    {kKnownRadio, ids::kKnownApplication},
    {kCustomRadio, ids::kExecutable},
    {kProfileLabel, ids::kChooseProfileLabel},
};

constexpr size_t kTextLimit = sizeof(AppProfileRecord::strAppName) - 1;
constexpr uint32_t kThaiComboFontSize = 9;

bool IsExecutableName(const char* name)
{
    constexpr char kExtension[] = ".exe";
    constexpr size_t kExtensionLength = std::size(kExtension) - 1;
    const size_t length = std::strlen(name);
    return length > kExtensionLength && _stricmp(name + length - kExtensionLength, kExtension) == 0;
}

}  // namespace

bool CAppProfileAddEditDlg::DoModal(HWND parent, MainView main, CApiCtrlSetCollection& host, HANDLE printer,
                                    AppBindingList& bindings)
{
    Init(parent, main, host);
    m_hPrinter = printer;
    m_pBindings = &bindings;
    return RunModal(TextMode(), GetTemplateId(), ProcedureFor(*this));
}

UINT CAppProfileAddEditDlg::GetTemplateId()
{
    return ChooseTemplate(templates::kAppEntry, templates::kAppEntryRtl);
}

INT_PTR CAppProfileAddEditDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: OnInitDialog(); return FALSE;
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return FALSE;
    case WM_NOTIFY: OnNotify(*reinterpret_cast<const NMHDR*>(lParam)); return FALSE;
    case WM_HELP: CallBigHelp(*reinterpret_cast<const HELPINFO*>(lParam), help_ids::kAppEntry); return TRUE;
    default: return FALSE;
    }
}

void CAppProfileAddEditDlg::OnInitDialog()
{
    UseLanguageCodePage();
    const DialogFontSpec listFont = GetListFont();
    ApplyTexts(kControlTexts);
    SetTitle(m_pEdited ? ids::kEditBindingTitle : ids::kAddBindingTitle, m_text.uCodePage);
    AttachList(app_entry_dlg::kProfileList, listFont);
    HideItems(m_hDlg, {kFlagCheck});
    DisableItems(m_hDlg, {kFlagCheck, IDOK});
    LoadAppList(listFont);
    if (!LoadProfiles() || !FillProfileList())
        return;

    for (const int edit : {kName, kExecutable})
        SendItem(edit, EM_LIMITTEXT, m_language.IsEastAsian() ? kTextLimit / 2 : kTextLimit);
    if (m_pEdited)
        StartEditing();
    else
        StartAdding();
    if (IsLockedByIdTracking(m_config))
        DisableItems(m_hDlg, {kNameLabel, kName, kExecutableLabel, kBrowse, kExecutable, kFlagCheck, IDOK});
    Show(templates::kAppEntry);
}

void CAppProfileAddEditDlg::LoadAppList(DialogFontSpec listFont)
{
    m_applications = LoadKnownApplications(Data(), m_text.uCodePage);
    for (const KnownApplication& application : m_applications)
        AddComboRow(TextMode(), Item(kKnownCombo), application.wstrName,
                    reinterpret_cast<LPARAM>(&application));
    SendItem(kKnownCombo, CB_SETCURSEL, 0);

    if (m_language.Is(Language::Thai)) {
        listFont.nSize = kThaiComboFontSize;
        listFont.nCharset = DEFAULT_CHARSET;
        m_hComboFont = CreateDialogFont(listFont, true);
    }
    SetItemFont(m_hDlg, {kKnownCombo}, m_hComboFont ? m_hComboFont.Get() : m_hListFont.Get());
}

bool CAppProfileAddEditDlg::LoadProfiles()
{
    m_profiles = ZDPROFQVP(*m_pHost, m_hPrinter).GetProfileListData();
    return !m_profiles.empty();
}

bool CAppProfileAddEditDlg::FillProfileList() const
{
    if (!InsertColumns(m_text,
                       {{Text(ids::kProfile), kNameColumnWidth}, {Text(ids::kComment), kCommentColumnWidth}}))
        return false;
    for (const ProfileListRecord& profile : m_profiles) {
        if (IsBindable(profile, m_config))
            m_list.AppendRow(m_text, {profile.strProfileName, profile.strProfileInfo}, &profile);
    }
    return true;
}

// Selects the first profile that `matches`, or else the first of all.
template <class Predicate>
void CAppProfileAddEditDlg::SelectProfile(Predicate matches) const
{
    const int count = m_list.Count();
    int row = 0;
    while (row < count && !matches(*ProfileAt(row)))
        ++row;
    row = row < count ? row : 0;
    m_list.Select(row);
}

void CAppProfileAddEditDlg::StartAdding()
{
    SelectProfile(
        [](const ProfileListRecord& profile) { return profile.nProfRegNum == kFactoryDefaultNumber; });
    SetCustomMode(false);
    SetFocus(Item(kName));
    SendMessageW(m_hDlg, DM_SETDEFID, IDCANCEL, 0);
}

void CAppProfileAddEditDlg::StartEditing()
{
    m_bFlag = m_pEdited->bFlag;
    SetItemText(m_text, m_hDlg, kName, m_pEdited->strAppName);

    const WideText executable = ToWide(m_pEdited->strAppExe, m_text.uCodePage);
    LRESULT row = 0;
    while (ApplicationAt(row) && std::wcscmp(ApplicationAt(row)->wstrExecutable, executable) != 0)
        ++row;
    const bool known = ApplicationAt(row) != nullptr;
    if (known) {
        SendItem(kKnownCombo, CB_SETCURSEL, row);
    } else {
        SetItemText(m_text, m_hDlg, kExecutable, m_pEdited->strAppExe);
        CheckDlgButton(m_hDlg, kFlagCheck, m_bFlag ? BST_CHECKED : BST_UNCHECKED);
        SendMessageW(m_hDlg, DM_SETDEFID, IDOK, 0);
    }
    SetCustomMode(!known);

    SelectProfile([&](const ProfileListRecord& profile) {
        return SameText(profile.strProfileName, m_pEdited->strProfileName);
    });
    SetFocus(Item(kName));
    // What is stored may stay, even where it could not be typed.
    EnableItems(m_hDlg, {IDOK}, ProfileAt(m_list.Current()) != nullptr);
}

void CAppProfileAddEditDlg::OnCommand(int control, UINT notification)
{
    switch (control) {
    case kName:
    case kExecutable:
    case kKnownCombo: UpdateOk(); break;
    case kKnownRadio:
    case kCustomRadio: SetCustomMode(control == kCustomRadio); break;
    case kFlagCheck:
        if (notification == BN_CLICKED)
            m_bFlag = !m_bFlag;
        break;
    case kBrowse: BrowseExe(); break;
    case IDOK: OnOk(); break;
    case IDCANCEL: End(false); break;
    default: break;
    }
}

void CAppProfileAddEditDlg::OnNotify(const NMHDR& notification) const
{
    if (notification.idFrom == app_entry_dlg::kProfileList && notification.code == LVN_ITEMCHANGED)
        UpdateOk();
}

void CAppProfileAddEditDlg::SetCustomMode(bool custom)
{
    m_bCustomMode = custom;
    CheckDlgButton(m_hDlg, kKnownRadio, custom ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(m_hDlg, kCustomRadio, custom ? BST_CHECKED : BST_UNCHECKED);
    EnableItems(m_hDlg, {kKnownCombo, kKnownCompanion}, !custom);
    EnableItems(m_hDlg, {kExecutable, kBrowse}, custom);
    UpdateOk();
}

void CAppProfileAddEditDlg::BrowseExe() const
{
    const std::optional<WideText> path = RunFileDialog(TextMode(), {.kind = FileDialogKind::Open,
                                                                    .owner = m_hDlg,
                                                                    .title = Text(ids::kAppListTitle),
                                                                    .filterName = Text(ids::kExecutable),
                                                                    .pattern = L"*.exe",
                                                                    .allFilesName = Text(ids::kAllFiles),
                                                                    .initialFolder = L"C:\\"});
    if (path)
        SetDlgItemTextW(m_hDlg, kExecutable, FileNameOf(*path));
}

void CAppProfileAddEditDlg::UpdateOk() const
{
    const AnsiText executable = Executable();
    const bool hasExecutable = m_bCustomMode ? IsExecutableName(executable) : !executable.empty();
    EnableItems(m_hDlg, {IDOK},
                hasExecutable && !TrimmedText(kName).empty() && ProfileAt(m_list.Current()) &&
                    !IsLockedByIdTracking(m_config));
}

void CAppProfileAddEditDlg::OnOk()
{
    const ProfileListRecord* profile = ProfileAt(m_list.Current());
    if (!profile || !IsItemEnabled(m_hDlg, IDOK))
        return;
    const AppProfileRecord binding =
        MakeBinding(TrimmedText(kName), Executable(), *profile, m_bFlag, m_text.uCodePage);

    // A program has one binding.
    const AppProfileNode* replaced = m_pEdited;
    const AppProfileNode* taken = m_pBindings->FindByExe(binding.strAppExe);
    if (taken && !m_pEdited) {
        if (ShowWideMessage(ids::kReplaceBindingPrompt, ids::kAddBindingTitle,
                            MB_OKCANCEL | MB_ICONWARNING) != IDOK) {
            End(false);
            return;
        }
        replaced = taken;
    } else if (taken && !SameExecutable(binding.strAppExe, m_pEdited->strAppExe)) {
        ShowWideMessage(ids::kExecutableInUse, ids::kEditBindingTitle, MB_ICONWARNING);
        return;
    }

    if (!m_pBindings->AddEntry(binding)) {
        ShowSystemError(m_text, m_language, m_hDlg, ERROR_NOT_ENOUGH_MEMORY, Text(ids::kAppListTitle));
        return;
    }
    m_pBindings->Remove(replaced);
    m_pEdited = nullptr;
    End(true);
}

AnsiText CAppProfileAddEditDlg::TrimmedText(int control) const
{
    AnsiText text;
    GetItemText({.uCodePage = m_text.uCodePage}, m_hDlg, control, text);
    TrimBlanks(text.text);
    return text;
}

// Empty when none is typed or chosen.
AnsiText CAppProfileAddEditDlg::Executable() const
{
    if (m_bCustomMode)
        return TrimmedText(kExecutable);
    const KnownApplication* chosen = ApplicationAt(SendItem(kKnownCombo, CB_GETCURSEL));
    return chosen ? ToAnsi(chosen->wstrExecutable, m_text.uCodePage) : AnsiText();
}

const KnownApplication* CAppProfileAddEditDlg::ApplicationAt(LRESULT row) const
{
    const LRESULT data = row == CB_ERR ? CB_ERR : SendItem(kKnownCombo, CB_GETITEMDATA, row);
    return data == CB_ERR ? nullptr : reinterpret_cast<const KnownApplication*>(data);
}

const ProfileListRecord* CAppProfileAddEditDlg::ProfileAt(int row) const
{
    return static_cast<const ProfileListRecord*>(m_list.RowSource(row));
}
