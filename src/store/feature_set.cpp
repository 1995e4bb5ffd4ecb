// The module's feature set.
#include "store/feature_set.h"

void CProfil::AttachHost(CApiFeatureSetHost* host)
{
    m_pHost = host;
    if (!m_pHost)
        return;
    CApiDataManager* data = m_pHost->GetDataManager();
    // Without a data manager the link is still made, with null for the private block, device mode
    // and manager.
    m_pLink = MakeOwned<CProfilLinkFromToReg>(data ? data->GetPrivateMain() : nullptr,
                                              data ? data->GetDevMode() : nullptr, data, nullptr, CP_ACP);
}
