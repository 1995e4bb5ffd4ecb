// Filling the summary: fetching the two device modes, and leading the rows into the list view.
#include "common/list_view.h"
#include "common/trace.h"
#include "store/stored_devmode.h"
#include "summary/display_profile.h"
#include "summary/rows.h"

namespace {

// The rows know the layout of this driver's device mode, and of no other.
constexpr size_t kDriverDevModeSize = 10392;

constexpr char kCustomMediaNamesValue[] = "CustomMediaName";

template <class Char>
using WorkingText = TextBuffer<Char, 1024>;

class ListSink final : public RowSink {
public:
    ListSink(CDisplayProfile& summary, HWND list, RowForm form, UINT codePage)
        : m_summary(summary), m_hList(list), m_form(form), m_uCodePage(codePage)
    {
    }

    // A row that the list cannot take is left out.
    void Put(const wchar_t* label, const wchar_t* value, Ampersands ampersands) override
    {
        const bool keep = ampersands == Ampersands::KeepInValue;
        if (m_form == RowForm::Wide)
            m_summary.AddRowW(m_hList, Wide(label).text, Wide(value).text, keep);
        else
            m_summary.AddRow(m_hList, Narrow(label).text, Narrow(value).text, keep);
    }

private:
    static WorkingText<wchar_t> Wide(const wchar_t* text)
    {
        WorkingText<wchar_t> copy;
        CopyText(copy, text);
        return copy;
    }

    WorkingText<char> Narrow(const wchar_t* text) const
    {
        WorkingText<char> copy;
        ToAnsi(copy, text, m_uCodePage);
        return copy;
    }

    CDisplayProfile& m_summary;
    HWND m_hList;
    RowForm m_form;
    UINT m_uCodePage;
};

// The host asks for wide rows for the sake of its custom media names; without any, the request is withdrawn.
RowForm ChooseRowForm(CApiDataManager& data, UiLanguage language)
{
    const ConfigView configuration = data.GetConfig();
    if (configuration.IsSet(config::kWideSummaryRows)) {
        uint8_t names[1024];
        if (ValueStore::PrinterData(data).ReadInto(kCustomMediaNamesValue, names))
            return RowForm::Wide;
        configuration.Clear(config::kWideSummaryRows);
    }
    return language.Is(Language::Vietnamese) ? RowForm::Wide : RowForm::Narrow;
}

enum class LineBreaks { Remove, Keep };

void AddCommentRows(const RowWriter& rows, const char* comment, LineBreaks lineBreaks)
{
    if (!comment || !*comment)
        return;
    WorkingText<char> narrow;
    CopyText(narrow, comment, rows.Editor().CodePage());
    if (lineBreaks == LineBreaks::Remove)
        SummaryText::JoinLines(narrow.text);
    WorkingText<wchar_t> text;
    ToWide(text, narrow, rows.Editor().CodePage());

    rows.AddHeader(ids::kCommentLabel);
    if (!text.empty())
        rows.Add(text);
    rows.AddEmptyRow();
}

// The device mode that is summarised; `stored` owns it, unless it is the host's.
struct ShownDevMode {
    ByteBuffer stored;
    DevModeView view;
};

// A stored profile as it would be on this printer or, without a name, the current settings.
ShownDevMode LoadDevMode(CDisplayProfile& summary, CApiDataManager& data, const char* profile,
                         uint32_t number, const char* caller)
{
    if (!profile || !*profile)
        return {{}, data.GetDevMode()};
    ZDPROFQVP* store = summary.GetProfileStore();
    if (!store)
        return {};
    ByteBuffer stored = GetProfileDevModeFromRegW(*store, profile, number, kDevModeValue);
    if (stored.empty())
        return {};
    const DevModeView view(stored.Bytes());
    if (view.ClaimedSize() != kDriverDevModeSize || !view.IsComplete()) {
        DebugTrace("%s - incorrect DEVMODE retrieved from profile reg!\n", caller);
        return {};
    }
    RestoreStoredDevMode(*store, view, number, RestoreFor::Summary);
    return {std::move(stored), view};
}

}  // namespace

void CDisplayProfile::UpdateListView(HWND list, const char* profile, uint32_t number, const char* comment,
                                     bool reduced)
{
    CApiDataManager& data = *m_pHost->GetDataManager();
    const UiLanguage language = HostLanguage(data);
    m_hList = list;
    const RedrawPause pause(list, RedrawPause::Repaint::AtOnce);
    Clear(list);

    // The defaults are the factory default of the store that the profiles are read from, which follows the
    // list shown whatever store the device mode names. They may have changed since the last fill.
    DebugTrace("*** tszPrinterName = %s\n", ToAnsi(data.GetPrinterName(), m_text.CodePage()).text);
    const ZDPROFQVP* store = FreshProfileStore();

    const RowForm form = ChooseRowForm(data, m_text.GetLanguage());
    ListSink sink(*this, list, form, m_text.CodePage());
    RowWriter rows(data, m_text, language, form, sink);
    AddCommentRows(rows, comment, LineBreaks::Remove);
    rows.AddHeader(ids::kOverviewHeader);

    const ShownDevMode shown = LoadDevMode(*this, data, profile, number, "CDisplayProfile::UpdateListView()");
    if (!shown.view)
        return;
    const Comparison settings(*m_pHost, shown.view, store ? store->DefaultDevMode() : DevModeView());
    // Only a stored profile comes with a comment, if an empty one. Its own colour data are among its values,
    // in the store that it was read from, whatever its device mode names; the current ones are read from the
    // store that the device mode shown names.
    StoredName colorDataName = ProfileValueName(number, kColorDataValue);
    if (!comment)
        CopyText(colorDataName, kColorDataValue);
    const bool colorDataPerUser =
        (comment && store) ? store->UsesUserStore() : settings.main.IsSet(main_block::kProfilesInUserStore);
    AddFullSummary(rows, settings, {colorDataName, ValueStore::Choose(data, colorDataPerUser)}, reduced);

    ListView(list).SetState(0, LVIS_FOCUSED, LVIS_FOCUSED);
}

void CDisplayProfile::UpdateListViewClient(HWND list, const char* profile, uint32_t number,
                                           const char* comment)
{
    CApiDataManager& data = *m_pHost->GetDataManager();
    m_hList = list;
    const RedrawPause pause(list, RedrawPause::Repaint::AtOnce);
    Clear(list);

    ListSink sink(*this, list, RowForm::Narrow, m_text.CodePage());
    RowWriter rows(data, m_text, HostLanguage(data), RowForm::Narrow, sink);
    AddCommentRows(rows, comment, LineBreaks::Keep);
    rows.AddHeader(ids::kOverviewHeader);

    const ShownDevMode shown =
        LoadDevMode(*this, data, profile, number, "CDisplayProfile::UpdateListViewClient");
    if (!shown.view)
        return;
    const ZDPROFQVP* store = GetProfileStore();
    AddClientSummary(rows, Comparison(*m_pHost, shown.view, store ? store->DefaultDevMode() : DevModeView()));
}
