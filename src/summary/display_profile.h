// CDisplayProfile, the two-column list that shows the settings of one profile.
#pragma once

#include "store/profile_store.h"
#include "summary/row_store.h"
#include "summary/summary_text.h"

// Owns the texts of the rows, for which the list view asks whenever it paints: its owner passes those
// requests on to OnGetDispInfo.
class CDisplayProfile {
public:
    void Init(CApiCtrlSetCollection& host, HWND list);
    [[nodiscard]] bool InitColumns(HWND list) const;

    // Replaces the rows with the summary of a stored profile or, without a name, of the current settings.
    // The comment may be null. A reduced summary has no duplex row.
    void UpdateListView(HWND list, const char* profile, uint32_t number, const char* comment, bool reduced);
    // The short form: comment, paper, resolution and colour mode.
    void UpdateListViewClient(HWND list, const char* profile, uint32_t number, const char* comment);
    void Clear(HWND list);

    // Both take the access keys out of the texts, in place. False when the list is full or refuses the row.
    bool AddRow(HWND list, char* label, char* value, bool keepAmpersands);
    bool AddRowW(HWND list, wchar_t* label, wchar_t* value, bool keepAmpersands);

    // Answers the list's LVN_GETDISPINFOA or LVN_GETDISPINFOW; false for any other notification. The code
    // page is the owner's, in which comments are stored; under a language override it is not the host's.
    bool OnGetDispInfo(NMHDR& notification, UINT codePage) const;

    // The store that profiles are read from, made when first needed. Null when memory is short.
    ZDPROFQVP* GetProfileStore();

private:
    template <class Item>
    void SupplyText(Item& item, UINT codePage) const;
    // The profile store, with its default device mode as it is now.
    ZDPROFQVP* FreshProfileStore();

    CApiCtrlSetCollection* m_pHost = nullptr;
    HWND m_hList = nullptr;
    SummaryText m_text;
    RowStore<char> m_narrowRows;
    RowStore<wchar_t> m_wideRows;
    std::unique_ptr<ZDPROFQVP> m_pStore;
};
