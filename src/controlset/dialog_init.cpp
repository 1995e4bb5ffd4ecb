// Setting the profile dialog up: its environment, its first list and its first selection.
#include "common/host_access.h"
#include "common/text.h"
#include "common/trace.h"
#include "controlset/kept_fields.h"
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"
#include "hostapi/string_ids.h"
#include "summary/display_profile.h"

using namespace profile_dlg;

namespace {

bool HasEditableProfiles(ConfigView configuration)
{
    using namespace printer_language;
    const uint8_t language = configuration.Get(config::kPrinterLanguage);
    return language <= kPostScript || language == kStandardAlias;
}

// Tells the driver that this user's own store has been set up.
void MarkUserStoreAsStarted(CApiDataManager& data)
{
    constexpr char kClientDataValue[] = "QvClientData";
    const ValueStore store = ValueStore::PerUser(data);
    if (store.ReadDword(kClientDataValue) != 1U)
        store.WriteDword(kClientDataValue, 1);
}

}  // namespace

bool ApiControlSetProfil::OnInit(HWND window)
{
    if (std::exchange(m_page.hWindow, window) == window)
        return true;

    DressDialog();
    if (!LoadDialogEnvironment())
        return false;

    if (m_dwProfilCount == 0)
        ShowFirstProfile();
    else
        UpdateSelection();
    if (m_env.bUserStore && !m_env.config.IsSet(config::kAppProfilesWithUserStore))
        DisableItems(window, {kApplications});
    SyncAppProfiles();
    m_env.bLoaded = true;
    RefreshHostKeepingSimplex();

    const ListView summaryList(GetDlgItem(window, kSummaryList));
    if (!GetSummary() || !m_pSummary->InitColumns(summaryList.Window()))
        return false;
    summaryList.SetBackground(GetSysColor(COLOR_BTNFACE));
    DisableItems(window, {kHint, kDetailsLabel});
    HideItems(window, {kHotKeys});
    MakeOkTheDefaultButton();
    SetFocus(GetDlgItem(window, IDOK));
    return true;
}

// Starts afresh: a page's object may have answered the host's questions long before it got its window.
bool ApiControlSetProfil::LoadDialogEnvironment()
{
    ReleaseStore();
    ReleaseProfileList();
    m_env.bLoaded = false;
    if (!FetchHostRecords())
        return false;

    IdentifyPrinter();
    DebugTrace("OnInit m_hPrinter = %x\n", HandleToULong(m_env.hPrinter));
    m_env.bEditingAllowed = IsEditingAllowed();
    m_dialog.bReadOnly =
        !Data().HasWriteAccess() || m_env.config.Get(config::kPrinterLanguage) == printer_language::kReadOnly;
    m_dialog.help = HelpFile(Data(), HelpFileName(Data()));
    if (!AttachProfileList(nullptr))
        return false;
    if (Data().HasUserStore())
        ShowStoreLabel();

    if (ZDPROFQVP* store = GetStoreCopy()) {
        if (m_env.text.bAnsi)
            ReconcilePrinterName(*store);
        CheckFactoryDefaultDevMode(*store);
    }
    return true;
}

// Has the host store the factory default's device mode when it is missing, or stems from a driver with
// another size of device mode. The host may reset the current device mode in doing so.
void ApiControlSetProfil::CheckFactoryDefaultDevMode(ZDPROFQVP& store)
{
    const StoredName value = ProfileValueName(kFactoryDefaultNumber, kDevModeValue);
    if (store.GetPrinterDataSize(kDriverDataKey, value) == m_env.devMode.ClaimedSize())
        return;

    store.DeletePrinterData(kDriverDataKey, ProfileIndexName(kFactoryDefaultNumber));
    KeptMain main(BlockView(Data().GetPrivateMainOf(m_env.devMode.Raw())).As<MainBlock>());
    Data().SetUserStoreFlag(1);
    m_env.devMode = Data().GetDevMode();
    PutBackSiteFields(main, m_env.config);
    PutBackUserSwitch(main);
    Data().UpdateDevMode(m_env.devMode.Raw());
    ReleaseStore();  // it remembers the former default
}

// An empty list starts with the factory default.
void ApiControlSetProfil::ShowFirstProfile()
{
    AddFactoryDefault(*m_pLink, Data(), m_env.text.uCodePage);
    m_dwProfilCount = m_pLink->GetProfileCount();
    SelectFirstOfNewList();
    SetFocus(m_dialog.list.Window());
    UpdateButtons();

    if (!Data().HasUserStore())
        return;
    MarkUserStoreAsStarted(Data());
    if (!GetStore() || m_pStore->GetProfileListData().empty())
        DisableItems(m_page.hWindow, {kApplications});
}

void ApiControlSetProfil::UpdateSelection()
{
    const ListView& list = m_dialog.list;
    DisableItems(m_page.hWindow, {kSelectionOption});

    m_dialog.bSummaryHeld = true;
    FillProfileList();
    list.Select(0);
    UpdateButtons();
    if (!HasEditableProfiles(m_env.config) || !(m_env.text.bAnsi || m_env.bEditingAllowed))
        DisableItems(m_page.hWindow, {kEdit, kDelete, kExport});

    const int inForce = m_env.text.bAnsi ? 0 : FindProfileInForce();
    if (inForce > 0) {
        list.Select(inForce);
        list.Deselect(0);
    }
    m_dialog.bSummaryHeld = false;
    UpdateSummary();

    if (inForce == ListView::kNone) {
        list.Deselect(0);
        if (ShowsSharedProfiles())
            DisableItems(m_page.hWindow, {kAdd, kEdit, kDelete, kImport});
    }
}

// The device mode names the factory default in English, whatever the list calls it.
int ApiControlSetProfil::FindProfileInForce() const
{
    const auto name = m_env.main.GetText(main_block::kProfileName);
    if (!SameText(name, kFactoryDefaultName))
        return m_dialog.list.IndexOf(name);
    return m_dialog.list.IndexOf(ToAnsi(HostString(Data(), ids::kFactoryDefaultName), m_env.text.uCodePage));
}

// Where a policy keeps the duplex setting, the host's refresh must not switch duplex on.
void ApiControlSetProfil::RefreshHostKeepingSimplex() const
{
    using namespace main_block;
    const bool keptSimplex = m_env.main.IsSet(kPolicyKeepsDuplex) && !m_env.main.IsSet(kDuplex);
    Ui().RefreshAll();
    if (keptSimplex && m_env.main.IsSet(kPolicyKeepsDuplex))
        m_env.main.Clear(kDuplex);
}
