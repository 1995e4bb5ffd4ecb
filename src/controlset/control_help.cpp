// Help on the page's controls straight from the help files, for a host whose resource module shows none.
#include "common/text.h"
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"

using namespace profile_dlg;

namespace {

constexpr DWORD kPageTopic = 513;

// In the order in which a point is looked for.
constexpr ControlHelpId kHelpIds[] = {
    {kListGroup, 515},
    {profile_dlg::kProfileList, 515},
    {kDetailsLabel, 516},
    {kHint, 516},
    {kAdd, 517},
    {kDelete, 520},
    {kEdit, 518},
    {IDC_BUTTON_PROFILE_APPLY, 519},
    {kImport, 521},
    {kExport, 522},
    {kPictureFrame, 205},
    {kHotKeys, 308},
    {0, 0},
};
constexpr auto kControls = std::span(kHelpIds).first<std::size(kHelpIds) - 1>();

// Static and disabled controls leave their clicks to the dialog, and so have to be named to the help viewer.
HWND WindowToExplain(HWND dialog, LPARAM screenPoint)
{
    for (const ControlHelpId& control : kControls) {
        const int id = static_cast<int>(control.dwControlId);
        if (!ItemHitTest(id, screenPoint, dialog))
            continue;
        const bool isStatic = id == kListGroup || id == kHint || id == kDetailsLabel || id == kPictureFrame;
        return isStatic || !IsItemEnabled(dialog, id) ? GetDlgItem(dialog, id) : dialog;
    }
    return dialog;
}

}  // namespace

void ApiControlSetProfil::OnHelpContext(const HELPINFO& request) const
{
    const auto id = static_cast<DWORD>(request.iCtrlId);
    if (m_env.options.IsSet(options::kControlHelp) &&
        std::ranges::count(kControls, id, &ControlHelpId::dwControlId))
        m_dialog.help.ShowContext(m_page.hWindow, kPageTopic);
}

void ApiControlSetProfil::OnHelpContextMenu(LPARAM screenPoint) const
{
    TextBuffer<char, 32> hostFile;
    CopyText(hostFile, HelpFileName(Data()));
    if (const char* file = LanguageHelpFile(hostFile))
        ShowWinHelpContextMenu(m_page.hWindow, PathInHelpFolder(Data(), file), kHelpIds);
    else if (m_env.options.IsSet(options::kControlHelp))
        m_dialog.help.ShowContextMenu(WindowToExplain(m_page.hWindow, screenPoint), kHelpIds);
}
