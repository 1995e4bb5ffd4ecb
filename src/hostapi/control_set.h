// Settings pages and their collections. The order of the operations is their slot order.
#pragma once

#include "hostapi/api_object.h"
#include "hostapi/host_services.h"

class CApiCtrlSetCollection;

// A line of the host's settings summary. The module owns it; the host may use pNext to chain lines.
struct TreeListNode {
    wchar_t* pszText;
    wchar_t* pszText2;  // the value
    uint32_t dwState;
    uint32_t dwKind;
    bool bHidden;
    TreeListNode* pNext;
    TreeListNode* pChild;
};

// A settings page.
class CApiControlSet : public CApiObject {
public:
    virtual uint32_t GetKind() = 0;
    virtual uint32_t GetOrder() = 0;
    virtual uint32_t GetId() = 0;
    virtual uint32_t GetFlags() = 0;
    virtual const wchar_t* GetName() = 0;
    virtual SIZE* CreatePageWindow(SIZE* size) = 0;
    virtual SIZE* GetDefaultSize(SIZE* size) = 0;
    virtual void SetPosition(uint32_t x, uint32_t y) = 0;
    virtual void SetHostPair(uint32_t first, uint32_t second) = 0;
    virtual uint32_t GetHostFirst() = 0;
    virtual uint32_t GetHostSecond() = 0;
    virtual HICON GetIcon(bool* loaded) = 0;
    virtual uint32_t OnFlag(bool flag) = 0;
    virtual uint32_t OnCommandId(uint16_t id) = 0;
    virtual uint32_t QueryZero() = 0;
    virtual void Activate(uint32_t reason) = 0;
    virtual uint32_t Deactivate() = 0;
    virtual uint32_t QueryFlagA() = 0;
    virtual uint32_t QueryFlagB() = 0;
    virtual void SetHost(CApiCtrlSetCollection* collection) = 0;
    virtual CApiCtrlSetCollection* GetHost() = 0;
    virtual void OnDevModeChanged(CApiDataManager* data) = 0;
    virtual void OnHostNotifyA() = 0;
    virtual uint32_t QueryFlagC() = 0;
    virtual void SetStateByte(uint8_t state) = 0;
    virtual uint8_t GetStateByte() = 0;
    virtual uint32_t QueryValueA() = 0;
    virtual uint32_t QueryValueB() = 0;
    virtual uint32_t QueryFlagD() = 0;
    virtual uint32_t QueryFlagE() = 0;
    virtual void OnHostNotifyB() = 0;
    virtual void OnHostNotifyC() = 0;
    // Valid until the next call, or until the page is deleted.
    virtual TreeListNode* GetFeatureChain() = 0;
};

// The flag of GetControlSetCount and GetControlSet that asks for the pages with a window.
inline constexpr uint32_t kControlSetPages = 0x10000;

// A collection of pages, and their only way to the host. The module implements it as "CControlSetProfil";
// of a collection handed to an export it uses GetUIManager and GetDataManager.
class CApiCtrlSetCollection : public CApiObject {
public:
    virtual void SetModeValue(uint32_t value) = 0;
    virtual uint32_t GetModeValue() = 0;
    virtual uint32_t GetControlSetCount(uint32_t flags) = 0;
    virtual void SetUIManager(CApiUIManager* ui) = 0;
    virtual CApiControlSet* GetControlSet(int32_t index, uint32_t flags) = 0;
    virtual CApiUIManager* GetUIManager() = 0;
    virtual void SetDataManager(CApiDataManager* data) = 0;
    virtual CApiDataManager* GetDataManager() = 0;
    virtual void CheckPrivateData(CApiDataManager* data) = 0;
    virtual void VerifyPrivateData(void* block) = 0;
    virtual void OnHostNotifyA() = 0;
    virtual void DevModeChanged(CApiDataManager* data) = 0;
    virtual void PrivateDataChanged(uint32_t id) = 0;
    virtual void InvalidateDevMode() = 0;
    virtual void OnHostNotifyB() = 0;
    virtual void OnHostNotifyC() = 0;
    virtual void ConvertPrivateData(CApiDataManager* data, DEVMODEW* oldDevMode, DEVMODEW* newDevMode) = 0;
    virtual void OnPrivateDataConverted() = 0;
    virtual TreeListNode* GetFeatureChain() = 0;
};
