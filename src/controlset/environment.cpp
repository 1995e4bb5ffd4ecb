// What the control set gathers from its host: records, printer, language, profile list and store.
#include "common/host_access.h"
#include "common/system.h"
#include "common/text.h"
#include "controlset/profile_control_set.h"
#include "devmode/current.h"
#include "hostapi/resource_ids.h"
#include "store/spooler.h"

namespace {

// The profile dialog has one template for each script and generation of system fonts.
uint16_t ProfileTemplate(UiLanguage language, bool western, bool ansi)
{
    if (language.IsRtlLanguage())
        return templates::kProfileRtl;
    switch (language.Primary()) {
    case Language::Japanese: return templates::kProfileJapanese;
    case Language::SimplifiedChinese: return templates::kProfileSimplifiedChinese;
    case Language::Korean:
        return IsWindows10OrLater() ? templates::kProfileEastAsianWin10 : templates::kProfileKorean;
    case Language::TraditionalChinese:
        return IsWindows10OrLater() ? templates::kProfileEastAsianWin10
                                    : templates::kProfileTraditionalChinese;
    default: break;
    }
    if (western)
        return templates::kProfileWestern;
    return ansi || IsWindowsNT4() ? templates::kProfileBase : templates::kProfile;
}

}  // namespace

bool ApiControlSetProfil::InitFromHost(CProfilLinkFromToReg* link, bool reload)
{
    if (m_env.bLoaded)
        return true;
    if (!FetchHostRecords())
        return false;

    IdentifyPrinter();
    GetDeviceInfo();
    if (!GetStore() || !AttachProfileList(link))
        return false;
    if (link)  // a profile's number means something only in the store that its list is in
        m_pStore->SetProfilesInPrinterData(!link->UsesUserStore());
    if (link && reload)
        link->LoadProfileList();
    m_pLink->SetRemoveMode(false);
    m_env.bEditingAllowed = IsEditingAllowed();
    m_env.bLoaded = true;

    if (m_dwProfilCount == 0) {
        AddFactoryDefault(*m_pLink, Data(), m_env.text.uCodePage);
        m_dwProfilCount = m_pLink->GetProfileCount();
    }
    return true;
}

bool ApiControlSetProfil::FetchHostRecords()
{
    if (!m_pHost || !m_pHost->GetDataManager() || !m_pHost->GetUIManager())
        return false;
    m_env.devMode = Data().GetDevMode();
    m_env.main = CurrentMain(Data());
    m_env.config = Data().GetConfig();
    m_env.options = Data().GetOptions();
    return IsEnvironmentReady();
}

void ApiControlSetProfil::IdentifyPrinter()
{
    m_env.hPrinter = UsablePrinterHandle(Data());
    m_env.dwPlatform = Ui().GetPlatform();
    m_env.text.bAnsi = m_env.dwPlatform == kPlatformAnsi;
    CopyText(m_env.wstrPrinterName, Data().GetPrinterName());
    m_env.strPrinterName = NarrowCopyW(m_env.wstrPrinterName);
    m_env.wstrKeyName = m_env.wstrPrinterName;
    m_env.bUserStore = Data().HasUserStore();

    if (IsConnectionName(m_env.wstrPrinterName) && HasNetworkPort(OpenOwnPrinter().Get())) {
        m_env.bUserStore = false;
        ReplaceCharacter(m_env.wstrKeyName.text, L'\\', L',');
    }
}

UniquePrinter ApiControlSetProfil::OpenOwnPrinter(ACCESS_MASK rights) const
{
    return m_env.text.bAnsi ? OpenSpoolerPrinter(m_env.strPrinterName.text, rights)
                            : OpenSpoolerPrinter(m_env.wstrPrinterName.text, rights);
}

uint16_t ApiControlSetProfil::GetDeviceInfo()
{
    constexpr auto kCatalan = static_cast<Language>(LANG_CATALAN);

    m_env.config = Data().GetConfig();
    m_env.dwPlatform = Ui().GetPlatform();
    const UiLanguage language = EffectiveLanguage(Data());
    m_env.language = language;
    m_env.text = {m_env.dwPlatform == kPlatformAnsi, language.CodePage()};
    m_env.bRightToLeft = language.IsRtlLanguage();

    // Among the other languages of the Western code page the host's own decides, and ends an override.
    bool western = language.Is(Language::English) && IsVistaOrLater();
    if (language.CodePage() == kWesternCodePage && !language.IsAnyOf({Language::English, kCatalan}) &&
        IsVistaOrLater())
        western = IsWesternLanguage();
    return ProfileTemplate(language, western, m_env.text.bAnsi);
}

// Goes by the host's own language, which takes the place of an override from here on.
bool ApiControlSetProfil::IsWesternLanguage()
{
    m_env.language = HostLanguage(Data());
    return m_env.language.IsWesternLanguage();
}

bool ApiControlSetProfil::AttachProfileList(CProfilLinkFromToReg* link)
{
    ReleaseProfileList();
    if (!link)
        m_pOwnLink = MakeOwned<CProfilLinkFromToReg>(m_env.main.Raw(), m_env.devMode.Raw(), &Data(), m_pHost,
                                                     m_env.text.uCodePage);
    m_pLink = link ? link : m_pOwnLink.get();
    if (!m_pLink)
        return false;

    m_env.bProfilesInPrinterData = !m_env.main.IsSet(main_block::kProfilesInUserStore);
    SeedUserStore();
    m_dwProfilCount = m_pLink->GetProfileCount();
    if (m_pOwnLink)
        m_pOwnLink->LoadProfileList();
    return true;
}

void ApiControlSetProfil::ReleaseProfileList()
{
    m_pLink = nullptr;
    m_pOwnLink.reset();
}

// The first use for this user: empty list values mark it, and the host stores its factory default. Records
// without a count are a list damaged from outside, not a first use.
void ApiControlSetProfil::SeedUserStore()
{
    const ValueStore userStore = ValueStore::PerUser(Data());
    if (Data().UserValueExists(kProfileList.countName) ||
        userStore.SizeOf(kProfileList.dataName) >= sizeof(ProfileListRecord))
        return;
    userStore.Write(kProfileList.countName, {});
    userStore.Write(kProfileList.dataName, {});
    Data().SetUserStoreFlag(1);
    FetchHostRecords();
    Data().UpdateDevMode(m_env.devMode.Raw());
}

ZDPROFQVP* ApiControlSetProfil::GetStore()
{
    if (!m_pStore)
        m_pStore = MakeOwned<ZDPROFQVP>(*m_pHost);
    return m_pStore.get();
}

ZDPROFQVP* ApiControlSetProfil::GetStoreCopy()
{
    m_pStoreCopy = GetStore() ? m_pStore->Clone() : nullptr;
    return m_pStoreCopy.get();
}

void ApiControlSetProfil::ReleaseStore()
{
    m_pStoreCopy.reset();
    m_pStore.reset();
}

bool ApiControlSetProfil::IsEditingAllowed() const
{
    return Ui().AllowsEditing() || Data().HasWriteAccess() || IsWindows2000();
}

bool ApiControlSetProfil::IsExtendedModel() const
{
    const OptionView device = m_env.options;
    const uint32_t model = device.IsSet(options::kHasLongModelCode) ? device.Get(options::kModelCode)
                                                                    : device.Get(options::kShortModelCode);
    return device.Get(options::kDeviceClass) >= 3 && model >= 62 && model != 70;
}

bool ApiControlSetProfil::LoadResString(uint32_t id, wchar_t* wide, char* narrow)
{
    if (!wide || !narrow)
        return false;
    LoadHostString(Data(), id, {wide, kTextCapacity});
    ToAnsi({narrow, kTextCapacity}, wide, m_env.text.uCodePage);
    return true;
}
