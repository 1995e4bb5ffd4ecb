// CControlSetProfil: the host's way to the profile page, and the guard of the module's private block.
#pragma once

#include "hostapi/control_set.h"

#include <memory>

class ApiControlSetProfil;

class CControlSetProfil final : public CApiImplementation<CControlSetProfil, CApiCtrlSetCollection> {
public:
    explicit CControlSetProfil(HMODULE module);
    CControlSetProfil(const CControlSetProfil&) = delete;
    CControlSetProfil& operator=(const CControlSetProfil&) = delete;
    ~CControlSetProfil();

    void SetModeValue(uint32_t value) override { m_dwModeValue = value; }
    uint32_t GetModeValue() override { return m_dwModeValue; }
    uint32_t GetControlSetCount(uint32_t flags) override;
    void SetUIManager(CApiUIManager* ui) override;
    CApiControlSet* GetControlSet(int32_t index, uint32_t flags) override;
    CApiUIManager* GetUIManager() override { return m_pUIManager; }
    void SetDataManager(CApiDataManager* data) override;
    CApiDataManager* GetDataManager() override { return m_pDataManager; }
    void CheckPrivateData(CApiDataManager* data) override;
    void VerifyPrivateData(void* block) override;
    void OnHostNotifyA() override {}
    void DevModeChanged(CApiDataManager* data) override;
    void PrivateDataChanged(uint32_t id) override;
    void InvalidateDevMode() override;
    void OnHostNotifyB() override {}
    void OnHostNotifyC() override {}
    void ConvertPrivateData(CApiDataManager* data, DEVMODEW* oldDevMode, DEVMODEW* newDevMode) override;
    void OnPrivateDataConverted() override {}
    TreeListNode* GetFeatureChain() override;

private:
    PrivateDataBlockHeader* m_pPrivateBlock = nullptr;  // in the current device mode
    uint32_t m_dwModeValue = 0;
    std::unique_ptr<ApiControlSetProfil> m_pControlSet;  // null when memory was short
    CApiUIManager* m_pUIManager = nullptr;
    CApiDataManager* m_pDataManager = nullptr;
    bool m_bResetting = false;  // the host is replacing the block, and may call back meanwhile
};

// Whether the module's block in this device mode, or its absence, is something that a conversion can take.
bool IsPrivateDataConvertible(CApiDataManager* data, DEVMODEW* devMode);
