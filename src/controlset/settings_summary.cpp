// The current profile: its name in the device mode, and its line in the host's settings summary.
#include "common/host_access.h"
#include "common/text.h"
#include "controlset/profile_control_set.h"
#include "hostapi/string_ids.h"

TreeListNode* ApiControlSetProfil::GetFeatureChain()
{
    // The host has chained the last node to those of other pages.
    if (TreeListNode* last = m_summaryTree.Root())
        last->pNext = nullptr;
    if (!FetchHostRecords() || !m_env.options)
        return nullptr;
    m_summaryTree.Clear();
    m_env.language = GetUILanguage();
    m_env.text.uCodePage = m_env.language.CodePage();

    WideText value;
    if (!IsAnsiPlatform(*m_pHost)) {
        const auto current = m_env.main.GetText(main_block::kProfileName);
        const bool usable = !current.empty() && IsProfileUsable(current);
        ToWide(value, usable ? current.text : NoProfileName().text, m_env.text.uCodePage);
        if (!usable)
            SetNoCurrentProfile();
    }
    return m_summaryTree.Insert(nullptr, HostString(Data(), ids::kProfile), value, 0, 0);
}

UiLanguage ApiControlSetProfil::GetUILanguage() const
{
    constexpr uint16_t kEnglishAustralia = 3081;
    return m_pHost && m_pHost->GetDataManager() ? EffectiveLanguage(Data()) : UiLanguage{kEnglishAustralia};
}

// Goes by the list as it is stored now, which another control set may have changed.
bool ApiControlSetProfil::IsProfileUsable(const char* name)
{
    CProfilLinkFromToReg stored(m_env.main.Raw(), m_env.devMode.Raw(), &Data(), m_pHost,
                                m_env.text.uCodePage);
    stored.LoadProfileList();
    if (const ProfileListNode* node = stored.FindProfile(name))
        return node->nProfRegNum != kFactoryDefaultNumber || !m_env.config.IsSet(config::kHideFactoryDefault);
    return Data().HasUserStore() && Data().QueryUserStoreOption();
}

void ApiControlSetProfil::StripAccelerator(char* text) const
{
    if (m_env.language.BracketsAccelerators() || m_env.language.Is(Language::Thai))
        RemoveBracketedAccelerator(text, m_env.text.uCodePage);
    else
        EraseText(std::strchr(text, '&'), 1);
}

AnsiText ApiControlSetProfil::NoProfileName() const
{
    AnsiText name = ToAnsi(HostString(Data(), ids::kNone), m_env.text.uCodePage);
    StripAccelerator(name.text);
    return name;
}

void ApiControlSetProfil::SetCurrentProfileName(const char* name)
{
    NameSlot fitted;
    CopyText(fitted, name, m_env.text.uCodePage);
    m_env.main.SetText(main_block::kProfileName, fitted);
}

void ApiControlSetProfil::SetNoCurrentProfile()
{
    SetCurrentProfileName(NoProfileName());
}
