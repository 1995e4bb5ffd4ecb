// CAddProfileDlg: a profile's name, comment, icon and colour, above the summary of its settings.
#pragma once

#include "common/help.h"
#include "common/picture.h"
#include "dialogs/base_dlg.h"
#include "dialogs/color_combo.h"
#include "store/profile_link.h"
#include "summary/display_profile.h"

// While main_block::kSummaryOnly is set it is the information view: the summary alone, and no way to OK.
class CAddProfileDlg final : public BaseDlg {
public:
    // True after OK, which is when `profile` takes the name, comment, icon and colour. The summary shows the
    // stored profile `summaryRecord`, or the current settings when that is null.
    bool DoModal(HWND parent, MainView main, CApiCtrlSetCollection& host, ProfileListRecord& profile,
                 UINT codePage, CProfilLinkFromToReg& list, const ProfileListNode* summaryRecord);

    // Help from the host's help files, in place of the resource module's (dialog_help.cpp).
    void ShowControlHelp(const HELPINFO& request) const;
    void ShowContextMenuHelp(HWND control) const;

private:
    friend class BaseDlg;

    UINT GetTemplateId();
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);

    void OnInitDialog();
    void LoadIcons();
    void LimitTexts() const;
    void SetTexts();
    void ShowProfile() const;
    void ShowSummaryAlone() const;
    void FillSummary();

    void OnCommand(int control, UINT notification);
    [[nodiscard]] bool IsNameAcceptable() const;
    void OnColorCommand(UINT notification) const;
    void OnOk();
    bool OnDrawItem(const DRAWITEMSTRUCT& item);
    void OnMeasureItem(MEASUREITEMSTRUCT& item);

    [[nodiscard]] bool IsSummaryOnly() const { return m_main.IsSet(main_block::kSummaryOnly); }
    [[nodiscard]] ColorCombo Colors() const;
    [[nodiscard]] HelpFile GetHelpFile() const;

    ProfileListRecord* m_pProfile = nullptr;
    CProfilLinkFromToReg* m_pList = nullptr;
    const ProfileListNode* m_pSummaryRecord = nullptr;
    ProfileIcons m_icons;
    CDisplayProfile m_summary;
};
