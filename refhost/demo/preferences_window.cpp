// The preferences window shows the host's device mode and writes every change straight into it.
#include "refhost/demo/preferences_window.h"

#include "hostapi/string_ids.h"
#include "hostapi/summary_string_ids.h"
#include "refhost/demo/page_preview.h"
#include "refhost/demo/preferences_ids.h"

namespace demo {
namespace {

// The texts are in English, Japanese and Hebrew, and Pick chooses among them. The right-to-left
// mark at the end of some Hebrew ones keeps the dots on the left, where the text ends.
constexpr std::pair<int, Text> kLabels[] = {
    {IDC_PAPER_LABEL, {L"Paper si&ze:", L"用紙サイズ(&Z):", L"גודל &נייר"}},
    {IDC_ORIENTATION_LABEL, {L"&Orientation:", L"印刷の向き(&O):", L"&כיוון"}},
    {IDC_COLOR_LABEL, {L"Color &mode:", L"カラー(&M):", L"מצב &צבע"}},
    {IDC_WATERMARK_LABEL, {L"&Watermark:", L"スタンプ(&W):", L"סימן &מים"}},
    {IDC_COPIES_LABEL, {L"&Copies:", L"部数(&C):", L"עו&תקים"}},
    {IDC_DUPLEX, {L"&Two-sided", L"両面印刷(&T)", L"&דו-צדדי"}},
    {IDC_PROFILE_GROUP, {L"Current profile", L"現在のプロファイル", L"הפרופיל הנוכחי"}},
    {IDC_PROFILES, {L"&Profiles...", L"一覧(&P)...", L"&פרופילים...\u200F"}},
    {IDC_SAVE_AS, {L"&Save As...", L"保存(&S)...", L"&שמירה בשם...\u200F"}},
    {IDC_EDIT, {L"&Edit...", L"編集(&E)...", L"&עריכה...\u200F"}},
    {IDCANCEL, {L"Close", L"閉じる", L"סגירה"}},
};
constexpr Text kTitle{L"Printing Preferences", L"印刷設定", L"העדפות הדפסה"};
constexpr Text kNoProfileHint{L"Choose Save As to keep these settings.",
                              L"[保存] でこの設定をプロファイルにできます。",
                              L"ניתן לשמור את ההגדרות האלה כפרופיל"};
constexpr uint32_t kNoProfileIcon = 34;  // the pencil

// The host's device mode is the one place where settings are kept. ShowSettings fills the controls
// from it, and TakeSettings reads all controls back, hands them to the driver and refreshes only
// the profile and the preview.
class PreferencesWindow {
public:
    explicit PreferencesWindow(Driver& driver) : m_driver(driver), m_host(driver.Host()) {}

    void Run()
    {
        InitCommonControls();
        const int layout = m_driver.GetLanguage().rightToLeft ? IDD_PREFERENCES_RTL : IDD_PREFERENCES;
        // Stays here until the window is closed; -1 means that it could not be created.
        refhost::Require(DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(layout), nullptr,
                                         DialogProc, reinterpret_cast<LPARAM>(this)) != -1,
                         "opening the window");
        // Once the dialog is gone, the host must not keep its handle, and the font is no longer
        // used by any control.
        m_host.mainWindow = nullptr;
        DeleteObject(m_hBoldFont);
    }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The object arrives with this message and is kept in the window for all later ones.
        // Messages that come earlier, such as WM_SETFONT, find no object and are left to the
        // default handling.
        if (message == WM_INITDIALOG)
            SetWindowLongPtrW(window, DWLP_USER, lParam);
        auto* self = reinterpret_cast<PreferencesWindow*>(GetWindowLongPtrW(window, DWLP_USER));
        if (!self)
            return FALSE;

        switch (message) {
        // FALSE, because OnInit sets the focus itself; TRUE would let the system move it to the
        // first control.
        case WM_INITDIALOG: self->OnInit(window); return FALSE;
        case WM_COMMAND: self->OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
        case WM_NOTIFY: self->OnNotify(*reinterpret_cast<NMHDR*>(lParam)); return FALSE;
        case WM_DRAWITEM: self->OnDrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); return TRUE;
        default: return FALSE;
        }
    }

    [[nodiscard]] HWND Item(int id) const { return GetDlgItem(m_hWindow, id); }

    LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return SendMessageW(Item(id), message, wParam, lParam);
    }

    void OnInit(HWND window)
    {
        m_host.mainWindow = m_hWindow = window;
        const Language& language = m_driver.GetLanguage();
        SetWindowTextW(window, (m_host.modelName + L" - " + language.Pick(kTitle)).c_str());
        HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_DEMO));
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        for (const auto& [id, text] : kLabels)
            SetDlgItemTextW(window, id, language.Pick(text).c_str());

        LOGFONTW bold{};
        // The bold font is derived from the one the dialog gave the control, so it keeps its face
        // and size.
        GetObjectW(reinterpret_cast<HFONT>(Send(IDC_PROFILE_NAME, WM_GETFONT)), sizeof(bold), &bold);
        bold.lfWeight = FW_BOLD;
        m_hBoldFont = CreateFontIndirectW(&bold);
        Send(IDC_PROFILE_NAME, WM_SETFONT, reinterpret_cast<WPARAM>(m_hBoldFont));
        // As many digits as the highest number has: a limit of 999 would allow three.
        Send(IDC_COPIES, EM_SETLIMITTEXT, std::to_string(kMostCopies).size());
        // The range must be set before ShowSettings enters the number of copies, because the
        // arrows keep their position within it.
        Send(IDC_COPIES_ARROWS, UDM_SETRANGE32, 1, kMostCopies);

        MoveBesideProfileDialog();
        ShowSettings();
        ShowWindow(window, SW_SHOW);
        SetForegroundWindow(window);
        SetFocus(Item(IDC_PROFILES));
    }

    // The profile dialog opens in the middle of the screen. Apply is to be seen at work next to it.
    void MoveBesideProfileDialog() const
    {
        // The distance is in dialog units, so its size in pixels follows the dialog's font.
        RECT halfOfProfileDialog{0, 0, 210, 0};
        MapDialogRect(m_hWindow, &halfOfProfileDialog);
        const int gap = std::abs(halfOfProfileDialog.right - halfOfProfileDialog.left);
        RECT screen{}, own{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
        GetWindowRect(m_hWindow, &own);
        // With a work area from 0 to 1920, a gap of 315 and a window 600 wide, left is 960 - 315 -
        // 600 = 45. On a width of 1280 it would be -275, and the limit below puts the window at
        // the screen's edge.
        const LONG left = (screen.left + screen.right) / 2 - gap - (own.right - own.left);
        const LONG top = (screen.top + screen.bottom - (own.bottom - own.top)) / 2;
        SetWindowPos(m_hWindow, nullptr, std::max(left, screen.left), std::max(top, screen.top), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void AddChoice(int combo, const std::wstring& text, uint16_t value, uint16_t current) const
    {
        // The value travels as the row's item data, so Chosen does not depend on the order of the
        // rows. A current value that matches no row leaves the list without a selection.
        const LRESULT row = Send(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        Send(combo, CB_SETITEMDATA, row, value);
        if (value == current)
            Send(combo, CB_SETCURSEL, row);
    }

    [[nodiscard]] uint16_t Chosen(int combo) const
    {
        return static_cast<uint16_t>(Send(combo, CB_GETITEMDATA, Send(combo, CB_GETCURSEL)));
    }

    void ShowSettings()
    {
        // Entering the copies below sends EN_CHANGE, which leads to TakeSettings. Without the
        // flag, that would write back controls that are still being filled. The flag is set from
        // the start, which covers the messages during OnInit as well.
        m_bFilling = true;
        const PrintSettings settings = ReadSettings(m_host);
        for (const int combo : {IDC_PAPER, IDC_ORIENTATION, IDC_COLOR, IDC_WATERMARK})
            Send(combo, CB_RESETCONTENT);
        for (const NamedPaper& paper : Papers(m_host))
            AddChoice(IDC_PAPER, paper.name, paper.code, settings.paper);
        AddChoice(IDC_ORIENTATION, m_host.String(ids::kPortrait), false, settings.landscape);
        AddChoice(IDC_ORIENTATION, m_host.String(ids::kLandscape), true, settings.landscape);
        for (const uint16_t mode : ColorModes(m_host))
            AddChoice(IDC_COLOR, ColorModeName(m_host, mode), mode, settings.colorMode);
        // The value 0 means no watermark. It is listed with the text for off, but the row keeps 0
        // as its value, which DrawPagePreview tests.
        for (const uint16_t textId : Watermarks())
            AddChoice(IDC_WATERMARK, m_host.String(textId ? textId : ids::kOff), textId, settings.watermark);
        Send(IDC_COPIES_ARROWS, UDM_SETPOS32, 0, settings.copies);
        CheckDlgButton(m_hWindow, IDC_DUPLEX, settings.duplex);
        m_bFilling = false;
        ShowProfileAndPreview();
    }

    void ShowProfileAndPreview()
    {
        const Language& language = m_driver.GetLanguage();
        const std::optional<ProfileListRecord> profile = m_driver.CurrentProfile();
        const std::wstring comment = profile ? refhost::Widen(profile->strProfileInfo, language.codePage)
                                             : language.Pick(kNoProfileHint);
        // Kept in the object, because the icon is painted later, when WM_DRAWITEM arrives.
        m_icon = profile ? profile->nProfileIcon : kNoProfileIcon;
        SetDlgItemTextW(m_hWindow, IDC_PROFILE_NAME, m_driver.CurrentProfileName().c_str());
        SetDlgItemTextW(m_hWindow, IDC_PROFILE_COMMENT, comment.c_str());
        EnableWindow(Item(IDC_EDIT), profile.has_value());
        // With a full list there is no room for another profile, so saving is not offered.
        EnableWindow(Item(IDC_SAVE_AS), m_driver.Profiles().size() < kMaxProfileRecords);
        // Makes both pictures repaint through OnDrawItem. That covers the whole area, so erasing
        // first would only cause flicker.
        for (const int picture : {IDC_PROFILE_ICON, IDC_PREVIEW})
            InvalidateRect(Item(picture), nullptr, FALSE);
    }

    void TakeSettings()
    {
        if (m_bFilling)
            return;
        // All settings are read together, whichever control has changed, and ChangeSettings
        // decides whether anything is different. An empty copies field reads as 0 and is stored as
        // 1.
        m_driver.ChangeSettings({
            .paper = Chosen(IDC_PAPER),
            .landscape = Chosen(IDC_ORIENTATION) != 0,
            .copies = std::max<uint16_t>(1, GetDlgItemInt(m_hWindow, IDC_COPIES, nullptr, FALSE)),
            .duplex = IsDlgButtonChecked(m_hWindow, IDC_DUPLEX) == BST_CHECKED,
            .colorMode = Chosen(IDC_COLOR),
            .watermark = Chosen(IDC_WATERMARK),
        });
        // The controls are not filled again here. Someone who clears the copies field to type 12
        // would otherwise find a 1 put into it at once.
        ShowProfileAndPreview();
    }

    void OnCommand(int id, int code)
    {
        switch (id) {
        case IDC_PAPER:
        case IDC_ORIENTATION:
        case IDC_COLOR:
        case IDC_WATERMARK:
            if (code == CBN_SELCHANGE)
                TakeSettings();
            break;
        case IDC_COPIES:
            // When the focus leaves, the stored number is written back into the field, which sends
            // another EN_CHANGE. ChangeSettings then finds nothing changed, so the profile stays
            // in force.
            if (code == EN_CHANGE)
                TakeSettings();
            else if (code == EN_KILLFOCUS)  // an empty field meant one copy
                SetDlgItemInt(m_hWindow, IDC_COPIES, ReadSettings(m_host).copies, FALSE);
            break;
        case IDC_DUPLEX: TakeSettings(); break;
        case IDC_PROFILES: RunModuleDialog(&Driver::RunProfileDialog); break;
        case IDC_SAVE_AS: RunModuleDialog(&Driver::SaveAsProfile); break;
        case IDC_EDIT: RunModuleDialog(&Driver::EditCurrentProfile); break;
        // Every change is already in the device mode, so closing has nothing to save or undo.
        case IDCANCEL: EndDialog(m_hWindow, IDCANCEL); break;
        default: break;
        }
    }

    // The controls are filled again whatever the dialog's outcome, because it may have changed
    // settings, the list or the current name.
    void RunModuleDialog(void (Driver::*run)(HWND))
    {
        (m_driver.*run)(m_hWindow);
        ShowSettings();
    }

    // The module tells of an applied profile while its dialog is still open.
    void OnNotify(const NMHDR& header)
    {
        // Notifications from the window's own controls also arrive here and are passed over.
        if (header.code != ProfileChangeNotify::kCode)
            return;
        // This must precede ShowSettings, which looks the current profile up in a list that is
        // loaded with the device mode.
        m_driver.ReassertStore();
        ShowSettings();
    }

    void OnDrawItem(const DRAWITEMSTRUCT& item)
    {
        if (item.CtlID == IDC_PREVIEW) {
            DrawPagePreview(item.hDC, item.rcItem, m_host, ReadSettings(m_host));
            return;
        }
        // The icon has transparent pixels and may not fill its area, so the dialog's background
        // goes down first.
        FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
        DrawProfileIcon(item.hDC, item.rcItem, m_host.resourceModule, m_icon);
    }

    Driver& m_driver;
    refhost::ReferenceHost& m_host;
    HWND m_hWindow = nullptr;
    HFONT m_hBoldFont = nullptr;
    uint32_t m_icon = 0;
    bool m_bFilling = true;  // while it is set, a change in a control is not the user's
};

}  // namespace

void RunPreferencesWindow(Driver& driver)
{
    PreferencesWindow(driver).Run();
}

}  // namespace demo
