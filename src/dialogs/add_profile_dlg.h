// CAddProfileDlg: a profile's name, comment, icon and colour, above the summary of its settings.
#pragma once

#include "dialogs/base_dlg.h"
#include "store/profile_link.h"

class CDisplayProfile;

// While main_block::kSummaryOnly is set it is the information view: the summary alone, and no way to OK.
class CAddProfileDlg final : public BaseDlg {
public:
    CAddProfileDlg();
    ~CAddProfileDlg() override;

    // True after OK, which is when `profile` takes the name, comment, icon and colour. The summary shows the
    // stored profile `summaryRecord`, or the current settings when that is null.
    bool DoModal(HWND parent, MainView main, CApiCtrlSetCollection& host, ProfileListRecord& profile,
                 UINT codePage, CProfilLinkFromToReg& list, const ProfileListNode* summaryRecord);

private:
    std::unique_ptr<CDisplayProfile> m_pSummary;
};
