// Help out of the host's help files, for a host whose resource module brings none.
#include "dialogs/add_profile_dlg.h"
#include "hostapi/control_ids.h"

using namespace add_profile_dlg;

namespace {

constexpr DWORD kAddProfileTopic = 514;
constexpr DWORD kNameTopic = 523;
constexpr DWORD kIconTopic = 524;
constexpr DWORD kColorTopic = 525;
constexpr DWORD kCommentTopic = 526;
constexpr DWORD kOkTopic = 332;
constexpr DWORD kCancelTopic = 333;

constexpr int kControlsWithTopic[] = {kColorCombo, kComment,      kName,     kNameLabel,
                                      kIconLabel,  kCommentLabel, kIconList, kColorLabel};

constexpr ControlHelpId kPopupTopics[] = {
    {kNameLabel, kNameTopic},
    {kName, kNameTopic},
    {kIconLabel, kIconTopic},
    {kIconList, kIconTopic},
    {kColorLabel, kColorTopic},
    {kColorCombo, kColorTopic},
    {kCommentLabel, kCommentTopic},
    {kComment, kCommentTopic},
    {IDOK, kOkTopic},
    {IDCANCEL, kCancelTopic},
    {0, 0},
};

}  // namespace

void BaseDlg::ShowHtmlHelpContext(HWND window, DWORD contextId) const
{
    ::ShowHtmlHelpContext(window, PathInHelpFolder(Data(), HelpFileName(Data())), contextId);
}

HelpFile CAddProfileDlg::GetHelpFile() const
{
    const AnsiText hostFile = HelpFileName(Data());
    const char* languageFile = LanguageHelpFile(hostFile);
    return {Data(), languageFile ? languageFile : hostFile.text};
}

void CAddProfileDlg::ShowControlHelp(const HELPINFO& request) const
{
    if (!std::ranges::count(kControlsWithTopic, request.iCtrlId))
        return;
    HWND control = static_cast<HWND>(request.hItemHandle);
    if (OptionView(Data().GetOptions()).IsSet(options::kControlHelp))
        ShowHtmlHelpContext(control, kAddProfileTopic);
    else
        WinHelpA(control, GetHelpFile().strPath, HELP_CONTEXT, kAddProfileTopic);
}

void CAddProfileDlg::ShowContextMenuHelp(HWND control) const
{
    ShowWinHelpContextMenu(control, GetHelpFile().strPopupPath, kPopupTopics);
}
