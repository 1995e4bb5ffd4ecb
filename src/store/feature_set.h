// CProfil, the module's feature set.
#pragma once

#include "store/profile_link.h"

// The feature value is merely kept and handed back, and the status is a constant 0. AttachHost
// does the real work: it builds the link to the host's data.
class CProfil final : public CApiImplementation<CProfil, CApiProfil> {
public:
    void AttachHost(CApiFeatureSetHost* host) override;
    void NoOperation() override {}
    void SetFeatureValue(uint32_t value) override { m_dwFeatureValue = value; }
    uint32_t GetFeatureValue() override { return m_dwFeatureValue; }
    uint32_t GetFeatureStatus() override { return 0; }

private:
    std::unique_ptr<CProfilLinkFromToReg> m_pLink;
    CApiFeatureSetHost* m_pHost = nullptr;
    uint32_t m_dwFeatureValue = 0;
};
