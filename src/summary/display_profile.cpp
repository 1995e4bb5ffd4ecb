// The summary's list view: its columns, its items and their texts.
#include "summary/display_profile.h"

#include "common/host_access.h"
#include "common/list_view.h"
#include "hostapi/summary_string_ids.h"

namespace {

// Keeps the texts of the summary's rows itself and gives the list view only items that ask for
// them. Adding a row strips its access keys, stores both texts, and inserts an item that carries
// the row's address. When the list needs a text, OnGetDispInfo finds the row by that address and
// converts the text to the form asked for. Init has to come first, since the columns and the
// profile store are reached through the host that it sets.
constexpr int kSettingColumnWidth = 110;
constexpr int kValueColumnWidth = 180;

// An item that has no texts of its own, and asks for those of `row`.
template <class Item>
bool InsertCallbackItem(ListView list, UINT message, decltype(Item::pszText) callback, int index,
                        const void* row)
{
    Item item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_DI_SETITEM;
    item.iItem = index;
    item.pszText = callback;
    // The item holds a bare address, so the row has to stay where it is for as long as the item
    // exists.
    item.lParam = reinterpret_cast<LPARAM>(row);
    return list && list.Send(message, 0, &item) != ListView::kNone;
}

// The four overloads cover each pairing of narrow and wide, so the templates below can store and
// supply texts without asking which form they have.
void Deliver(std::span<char> to, const char* text, UINT codePage)
{
    CopyText(to, text, codePage);
}

void Deliver(std::span<char> to, const wchar_t* text, UINT codePage)
{
    ToAnsi(to, text, codePage);
}

void Deliver(std::span<wchar_t> to, const char* text, UINT codePage)
{
    ToWide(to, text, codePage);
}

void Deliver(std::span<wchar_t> to, const wchar_t* text, UINT /*codePage*/)
{
    CopyText(to, text);
}

// Column 0 takes the label and column 1 the value. Null when the store has no room at this index,
// and then no item is inserted.
template <class Char>
const SummaryRow<Char>* StoreRow(RowStore<Char>& store, int index, const Char* label, const Char* value,
                                 UINT codePage)
{
    const SummaryRow<Char>* row = store.Open(index);
    if (row) {
        Deliver(*(*row)[0], label, codePage);
        Deliver(*(*row)[1], value, codePage);
    }
    return row;
}

}  // namespace

void CDisplayProfile::Init(CApiCtrlSetCollection& host, HWND list)
{
    m_pHost = &host;
    m_hList = list;
    m_text = SummaryText(host);
}

bool CDisplayProfile::InitColumns(HWND list) const
{
    CApiDataManager& data = *m_pHost->GetDataManager();
    const TextMode mode{IsAnsiPlatform(*m_pHost), m_text.CodePage()};
    const ListView view(list);
    return view.InsertColumn(mode, 0, HostString(data, ids::kSettingColumn), kSettingColumnWidth) &&
           view.InsertColumn(mode, 1, HostString(data, ids::kValueColumn), kValueColumnWidth);
}

// The items go first because they carry the addresses of rows; in the other order the list would
// briefly hold items whose rows are gone.
void CDisplayProfile::Clear(HWND list)
{
    ListView(list).DeleteAll();
    m_narrowRows.Release();
    m_wideRows.Release();
}

bool CDisplayProfile::AddRow(HWND list, char* label, char* value, bool keepAmpersands)
{
    m_text.StripAccelerator(label);
    if (!keepAmpersands)
        m_text.StripAccelerator(value);
    const ListView view(list);
    // The count is the index after the last item, so the row goes to the end: with five items, it
    // becomes number 5.
    const int index = view.Count();
    // The texts are stored before the item is inserted, as the list may ask for them as soon as it
    // has the item.
    const auto* row = StoreRow(m_narrowRows, index, label, value, m_text.CodePage());
    return row && InsertCallbackItem<LVITEMA>(view, LVM_INSERTITEMA, LPSTR_TEXTCALLBACKA, index, row);
}

bool CDisplayProfile::AddRowW(HWND list, wchar_t* label, wchar_t* value, bool keepAmpersands)
{
    m_text.StripAcceleratorW(label);
    if (!keepAmpersands)
        m_text.StripAcceleratorW(value);
    const ListView view(list);
    const int index = view.Count();
    const auto* row = StoreRow(m_wideRows, index, label, value, m_text.CodePage());
    return row && InsertCallbackItem<LVITEMW>(view, LVM_INSERTITEMW, LPSTR_TEXTCALLBACKW, index, row);
}

// The item's data says which store holds its row, so it does not matter what form new rows would have now.
template <class Item>
void CDisplayProfile::SupplyText(Item& item, UINT codePage) const
{
    // The list may want something other than text, or give no buffer to write to; the item is then
    // left alone.
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0)
        return;
    const std::span buffer(item.pszText, item.cchTextMax);
    // Rows of both forms can be looked up, each in its own store. If neither knows the row, the
    // buffer gets an empty text and not whatever it held before.
    if (const auto* narrow = m_narrowRows.Find(item.lParam, item.iSubItem))
        Deliver(buffer, narrow->text, codePage);
    else if (const auto* wide = m_wideRows.Find(item.lParam, item.iSubItem))
        Deliver(buffer, wide->text, codePage);
    else
        buffer.front() = 0;
}

// The code tells the ANSI structure from the wide one, so each cast must stay with its own code.
// Notifications from other windows are left to the caller.
bool CDisplayProfile::OnGetDispInfo(NMHDR& notification, UINT codePage) const
{
    if (notification.hwndFrom != m_hList)
        return false;
    if (notification.code == LVN_GETDISPINFOA)
        SupplyText(reinterpret_cast<NMLVDISPINFOA&>(notification).item, codePage);
    else if (notification.code == LVN_GETDISPINFOW)
        SupplyText(reinterpret_cast<NMLVDISPINFOW&>(notification).item, codePage);
    else
        return false;
    return true;
}

ZDPROFQVP* CDisplayProfile::GetProfileStore()
{
    // A failed attempt leaves the pointer null, so the next call tries again.
    if (!m_pStore)
        m_pStore = MakeOwned<ZDPROFQVP>(*m_pHost);
    return m_pStore.get();
}

ZDPROFQVP* CDisplayProfile::FreshProfileStore()
{
    if (!m_pStore)
        return GetProfileStore();  // a new one has just read it
    // Only a store that already existed needs this, since its default device mode may date from an
    // earlier fill.
    m_pStore->ReloadDefaultDevMode();
    return m_pStore.get();
}
