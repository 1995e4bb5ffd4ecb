// The add/edit profile dialog, and the information view that it turns into.
#include "dialogs/add_profile_dlg.h"

#include "common/list_view.h"
#include "common/text.h"
#include "common/trace.h"
#include "hostapi/control_ids.h"
#include "hostapi/string_ids.h"

using namespace add_profile_dlg;

namespace {

constexpr ControlTextEntry kControlTexts[] = {
    {IDOK, ids::kOk},
    {IDCANCEL, ids::kCancel},
    {kNameLabel, ids::kNameLabel},
    {kIconLabel, ids::kIconLabel},
    {kColorLabel, ids::kColorLabel},
    {kCommentLabel, ids::kCommentLabel},
    {kSummaryLabel, ids::kSettingsLabel},
    {kSecondColorLabel, ids::kColorLabel},
};

// In characters. A double-byte code page gets half as many.
constexpr size_t kNameLimit = kProfileNameSize - 1;
constexpr size_t kCommentLimit = 255;

// Bulgarian colour names are long.
constexpr SIZE kBulgarianColorGrowth{70, 0};

// How the summary moves up and grows, in pixels, to become the information view.
struct SummaryShift {
    int up;
    int taller;
};

constexpr SummaryShift kInformationShift{200, 200};
constexpr SummaryShift kLayoutAShift{110, 30};
constexpr SummaryShift kLayoutBShift{50, 60};
constexpr int kButtonRowHeight = 30;

bool IsDoubleByteCodePage(UINT codePage)
{
    constexpr UINT kDoubleByteCodePages[] = {932, 936, 949, 950};
    return std::ranges::count(kDoubleByteCodePages, codePage) != 0;
}

void ShiftSummary(HWND dialog, SummaryShift shift)
{
    MoveItem(dialog, kSummaryList, {0, -shift.up}, {-1, shift.taller});
}

// A comment that came from a file may be longer than one that can be typed.
void ReadComment(TextMode mode, HWND dialog, std::span<char> comment)
{
    if (mode.bAnsi) {
        GetItemText(mode, dialog, kComment, comment);
        return;
    }
    wchar_t typed[kCommentLimit + 1] = {};
    GetDlgItemTextW(dialog, kComment, typed, std::size(typed));
    ToAnsi(comment, typed, mode.uCodePage);
}

}  // namespace

bool CAddProfileDlg::DoModal(HWND parent, MainView main, CApiCtrlSetCollection& host,
                             ProfileListRecord& profile, UINT codePage, CProfilLinkFromToReg& list,
                             const ProfileListNode* summaryRecord)
{
    m_pProfile = &profile;
    m_pList = &list;
    m_pSummaryRecord = summaryRecord;
    m_text.uCodePage = codePage;
    Init(parent, main, host);
    m_icons.SetModule(m_resources.hModule);

    const UINT templateId = GetTemplateId();
    return RunModal(m_text, templateId, ProcedureFor(*this));
}

UINT CAddProfileDlg::GetTemplateId()
{
    const UINT templateId = ChooseTemplate(templates::kAddProfile, templates::kAddProfileRtl);
    if (m_language.Is(Language::Russian))
        m_text.uCodePage = m_language.CodePage();
    return templateId;
}

INT_PTR CAddProfileDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: OnInitDialog(); return TRUE;
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_NOTIFY: m_summary.OnGetDispInfo(*reinterpret_cast<NMHDR*>(lParam), m_text.uCodePage); return TRUE;
    case WM_DRAWITEM: return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_MEASUREITEM: OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); return TRUE;
    case WM_HELP:
        if (!IsSummaryOnly())
            CallBigHelp(*reinterpret_cast<const HELPINFO*>(lParam), help_ids::kAddProfile);
        return TRUE;
    case WM_CONTEXTMENU:
        if (!IsSummaryOnly())
            CallSmallHelp(reinterpret_cast<HWND>(wParam), help_ids::kAddProfile);
        return TRUE;
    default: return FALSE;
    }
}

ColorCombo CAddProfileDlg::Colors() const
{
    return {Item(kColorCombo), m_text, Data()};
}

void CAddProfileDlg::OnInitDialog()
{
    if (IsSummaryOnly())
        SetWindowLongW(m_hDlg, GWL_EXSTYLE, GetWindowLongW(m_hDlg, GWL_EXSTYLE) & ~WS_EX_CONTEXTHELP);
    if (m_pList->GetProfileCount() == 0)
        AddFactoryDefault(*m_pList, Data(), m_text.uCodePage);

    LoadIcons();
    LimitTexts();
    DisableItems(m_hDlg, {IDOK});
    SetTexts();
    ShowProfile();
    if (HostLanguage(Data()).Is(Language::Bulgarian)) {
        DebugTrace("Resize\n");
        MoveItem(m_hDlg, kColorCombo, {}, kBulgarianColorGrowth);
    }
    SetFocus(Item(kName));

    if (IsSummaryOnly())
        ShowSummaryAlone();
    FillSummary();
}

void CAddProfileDlg::LoadIcons()
{
    const SIZE icon = m_icons.IconSize();
    if (icon.cx > 0) {
        SendItem(kIconList, LB_SETHORIZONTALEXTENT, pictures::kProfileIconCount * icon.cx);
        SendItem(kIconList, LB_SETITEMHEIGHT, 0, icon.cy);
        SendItem(kIconList, LB_SETCOLUMNWIDTH, icon.cx);
    }
    for (int row = 0; row < pictures::kProfileIconCount; ++row)
        SendItem(kIconList, LB_ADDSTRING, 0, L"");
}

void CAddProfileDlg::LimitTexts() const
{
    // The ANSI platform's edit controls count bytes already.
    const size_t bytesPerCharacter = !m_text.bAnsi && IsDoubleByteCodePage(m_text.uCodePage) ? 2 : 1;
    SendItem(kName, EM_LIMITTEXT, kNameLimit / bytesPerCharacter);
    SendItem(kComment, EM_LIMITTEXT, kCommentLimit / bytesPerCharacter);
}

void CAddProfileDlg::SetTexts()
{
    ApplyTexts(kControlTexts);
    SetItemFont(m_hDlg, {kName, kComment, kSummaryList}, m_hSmallFont.Get());

    const bool hasName = m_pProfile->strProfileName[0] != 0;
    const uint16_t title = hasName ? ids::kEditProfileTitle : ids::kAddProfileTitle;
    SetTitle(IsSummaryOnly() ? ids::kProfileInformationTitle : title, CP_ACP);
}

void CAddProfileDlg::ShowProfile() const
{
    SetItemText(m_text, m_hDlg, kName, m_pProfile->strProfileName);
    SetItemText(m_text, m_hDlg, kComment, m_pProfile->strProfileInfo);
    SendItem(kIconList, LB_SETCURSEL, ProfileIcons::ValidNumber(m_pProfile->nProfileIcon));
    Colors().Fill(m_pProfile->rgbIconColor);
}

void CAddProfileDlg::ShowSummaryAlone() const
{
    HideItems(m_hDlg, {kNameLabel, kName, kIconLabel, kIconList, kCommentLabel, kComment, IDOK, IDCANCEL});
    // The summary would cover the colours, but the keyboard could still reach them.
    HideItems(m_hDlg, {kColorLabel, kColorCombo});

    ShiftSummary(m_hDlg, kInformationShift);
    const SIZE size = WindowSize(m_hDlg);
    SetWindowPos(m_hDlg, nullptr, 0, 0, size.cx, size.cy - kButtonRowHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    if (Data().UsesLayoutA())
        ShiftSummary(m_hDlg, kLayoutAShift);
    else if (Data().UsesLayoutB())
        ShiftSummary(m_hDlg, kLayoutBShift);
}

void CAddProfileDlg::FillSummary()
{
    HWND list = Item(kSummaryList);
    ListView(list).SetBackground(GetSysColor(COLOR_BTNFACE));
    m_summary.Init(*m_pHost, list);
    if (!m_summary.InitColumns(list))
        return;

    // A profile's number, and the defaults that it is measured against, mean something only in the store that
    // its list came from. A new profile goes to that list too.
    if (ZDPROFQVP* store = m_summary.GetProfileStore())
        store->SetProfilesInPrinterData(!m_pList->UsesUserStore());
    const char* name = nullptr;
    uint32_t number = 0;
    if (m_pSummaryRecord) {
        name = m_pSummaryRecord->strProfileName;
        number = m_pSummaryRecord->nProfRegNum;
    }
    const char* comment = IsSummaryOnly() ? m_pProfile->strProfileInfo : nullptr;
    const bool reduced = IsSummaryOnly() && m_main.IsSet(main_block::kFactoryDefaultSelected);
    m_summary.UpdateListView(list, name, number, comment, reduced);
}

void CAddProfileDlg::OnCommand(int control, UINT notification)
{
    switch (control) {
    case kName: EnableItems(m_hDlg, {IDOK}, IsNameAcceptable()); break;
    case kIconList:
        if (notification == LBN_SELCHANGE) {
            DebugTrace("oncommand: profile icon change\n");
            InvalidateRect(Item(kIconList), nullptr, FALSE);
            UpdateWindow(m_hDlg);
        }
        break;
    case kColorCombo: OnColorCommand(notification); break;
    case IDOK: OnOk(); break;
    case IDCANCEL: End(false); break;
    default: break;
    }
}

// Only the factory default's name is refused here; the caller settles a clash with any other.
bool CAddProfileDlg::IsNameAcceptable() const
{
    NameSlot name;
    GetItemText(m_text, m_hDlg, kName, name);
    TrimBlanks(name);
    if (!name[0])
        return false;

    const ProfileListNode* factoryDefault = m_pList->GetFactoryDefaultNode();
    if (!m_pList->IsAddMode() && !(factoryDefault && SameText(name, factoryDefault->strProfileName)))
        return true;
    const ProfileListNode* namesake = m_pList->FindProfile(name);
    return !namesake || namesake->nProfRegNum != kFactoryDefaultNumber || m_pList->IsEditMode();
}

void CAddProfileDlg::OnColorCommand(UINT notification) const
{
    if (notification == CBN_DBLCLK)
        DebugTrace("CBN_DBLCLK\n");
    const ColorCombo colors = Colors();
    if (notification == CBN_SELCHANGE && colors.IsCustomSelected() &&
        colors.ChooseCustomColor(m_hDlg, m_pProfile->rgbIconColor))
        RedrawWindow(m_hDlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CAddProfileDlg::OnOk()
{
    // The Enter key gets here even though the information view hides the button.
    if (IsSummaryOnly()) {
        End(false);
        return;
    }
    if (!IsNameAcceptable())
        return;

    ProfileListRecord edited{};
    GetItemText(m_text, m_hDlg, kName, edited.strProfileName);
    ReadComment(m_text, m_hDlg, edited.strProfileInfo);
    edited.nProfileIcon = ProfileIcons::ValidNumber(static_cast<uint32_t>(SendItem(kIconList, LB_GETCURSEL)));
    edited.rgbIconColor = Item(kColorCombo) ? Colors().SelectedColor() : m_pProfile->rgbIconColor;
    edited.nProfRegNum = m_pProfile->nProfRegNum;
    *m_pProfile = edited;
    End(true);
}

bool CAddProfileDlg::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    if (static_cast<int>(item.itemID) < 0)
        return false;
    if (!(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
        return true;

    if (item.CtlID == kColorCombo) {
        Colors().DrawRow(item);
    } else if (item.CtlID == kIconList) {
        // The icon is transparent, so it would not cover the frame of an earlier selection.
        FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
        m_icons.Draw(item.hDC, item.itemID, {item.rcItem.left, item.rcItem.top});
        if (item.itemState & ODS_SELECTED)
            DrawFocusRect(item.hDC, &item.rcItem);
    }
    return true;
}

void CAddProfileDlg::OnMeasureItem(MEASUREITEMSTRUCT& item)
{
    if (const LONG height = m_icons.IconSize().cy)
        item.itemHeight = height;
}
