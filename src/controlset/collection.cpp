// The collection that the host gets from the class factory.
#include "controlset/collection.h"

#include "common/trace.h"
#include "controlset/profile_control_set.h"

namespace {

// The two kinds of control set that listen to the device mode. The module has neither.
constexpr uint32_t kControlSetListeners = 0x3;
constexpr uint32_t kUnknownKindOfControlSet = UINT32_MAX;

constexpr uint16_t kOwnBlockVersion = 256;

// The generations of the driver whose device modes can be converted.
constexpr uint16_t kOldestConvertibleVersion = 284;
constexpr uint16_t kFirstVersionWithLargePrivatePart = 324;
constexpr uint16_t kNewestConvertibleVersion = 346;
constexpr uint16_t kSmallPrivatePart = 2048;
constexpr uint16_t kKnownPrivateParts[] = {0, kSmallPrivatePart, 9216, 10172};

PrivateDataBlockHeader* GetOwnBlock(CApiDataManager* data)
{
    return data ? data->GetPrivateBlock(PRIVATE_DATA_ID_PROFIL, 0) : nullptr;
}

bool IsBareHeader(const PrivateDataBlockHeader& block)
{
    return block.dwSignature == kPrivateDataSignature && block.dwSize == sizeof(block);
}

std::span<uint8_t> ContentOf(BlockView block)
{
    return block.Bytes().subspan(std::min(block.Size(), sizeof(PrivateDataBlockHeader)));
}

// The block has no content in any version so far; whatever it gains is carried over.
void CarryOverOwnBlock(CApiDataManager& data, DEVMODEW* oldDevMode, DEVMODEW* newDevMode)
{
    const BlockView source = data.FindPrivateBlock(oldDevMode, PRIVATE_DATA_ID_PROFIL);
    const BlockView target = newDevMode ? data.FindPrivateBlock(newDevMode, PRIVATE_DATA_ID_PROFIL) : nullptr;
    CopyBytes(ContentOf(target), ContentOf(source));
}

}  // namespace

CControlSetProfil::CControlSetProfil(HMODULE module)
{
    const FunctionTrace trace("CControlSetProfil::CControlSetProfil(hSetModule)");
    m_pControlSet = MakeOwned<ApiControlSetProfil>();
    if (m_pControlSet) {
        m_pControlSet->SetResourceModule(module);
        m_pControlSet->SetHost(this);
    }
}

// The page goes first: as its window closes, it still reaches the host through this collection.
CControlSetProfil::~CControlSetProfil()
{
    m_pControlSet.reset();
}

uint32_t CControlSetProfil::GetControlSetCount(uint32_t flags)
{
    if (flags & kControlSetPages)
        return 1;
    return flags & kControlSetListeners ? 0 : kUnknownKindOfControlSet;
}

CApiControlSet* CControlSetProfil::GetControlSet(int32_t index, uint32_t flags)
{
    return index == 0 && (flags & kControlSetPages) ? m_pControlSet.get() : nullptr;
}

void CControlSetProfil::SetUIManager(CApiUIManager* ui)
{
    const FunctionTrace trace("CControlSetProfil::SetUIManager()");
    m_pUIManager = ui;
}

void CControlSetProfil::SetDataManager(CApiDataManager* data)
{
    const FunctionTrace trace("CControlSetProfil::SetUIManager()");  // both setters trace under this name
    m_pDataManager = data;
    if (m_pControlSet)
        m_pControlSet->SetHost(this);
}

void CControlSetProfil::CheckPrivateData(CApiDataManager* data)
{
    const FunctionTrace trace("CControlSetProfil::CheckPrivateData()");
    m_pPrivateBlock = GetOwnBlock(data);
    if (!m_pPrivateBlock || (IsBareHeader(*m_pPrivateBlock) && m_pPrivateBlock->wVersion == kOwnBlockVersion))
        return;

    m_bResetting = true;
    data->ResetPrivateBlock(PRIVATE_DATA_ID_PROFIL, 0);
    m_bResetting = false;
    m_pPrivateBlock = nullptr;
}

void CControlSetProfil::VerifyPrivateData(void* /*block*/)
{
    const FunctionTrace trace("CControlSetProfil::VerifyPrivateData()");
}

// There is nobody to pass the news on to: the page is not among the kControlSetListeners.
void CControlSetProfil::DevModeChanged(CApiDataManager* data)
{
    const FunctionTrace trace("CControlSetProfil::DevModeChanged()");
    m_pPrivateBlock = GetOwnBlock(data);
}

void CControlSetProfil::PrivateDataChanged(uint32_t /*id*/)
{
    const FunctionTrace trace("CControlSetProfil::PrivateDataChanged()");
}

void CControlSetProfil::InvalidateDevMode()
{
    const FunctionTrace trace("CControlSetProfil::InvalidateDevMode()");
    m_pPrivateBlock = m_bResetting ? nullptr : GetOwnBlock(m_pDataManager);
}

void CControlSetProfil::ConvertPrivateData(CApiDataManager* data, DEVMODEW* oldDevMode, DEVMODEW* newDevMode)
{
    const FunctionTrace trace("CControlSetProfil::ConvertPrivateData\n");
    try {
        if (!IsPrivateDataConvertible(data, oldDevMode))
            return;
        OnPrivateDataConverted();
        CarryOverOwnBlock(*data, oldDevMode, newDevMode);
    } catch (...) {
        DebugTrace(" *** CControlSetProfil::ConvertPrivateData() Caught any exception! \n");
    }
}

// The one page's node is the whole chain.
TreeListNode* CControlSetProfil::GetFeatureChain()
{
    return m_pControlSet ? m_pControlSet->GetFeatureChain() : nullptr;
}

bool IsPrivateDataConvertible(CApiDataManager* data, DEVMODEW* devMode)
{
    if (!data || !devMode || std::ranges::count(kKnownPrivateParts, devMode->dmDriverExtra) == 0)
        return false;
    const PrivateDataBlockHeader* block = data->FindPrivateBlock(devMode, PRIVATE_DATA_ID_PROFIL);
    if (!block)
        return true;

    const uint16_t version = block->wVersion;
    if (version >= kFirstVersionWithLargePrivatePart && devMode->dmDriverExtra == kSmallPrivatePart)
        return false;
    return IsBareHeader(*block) && block->wIdReserved == 0 && version >= kOldestConvertibleVersion &&
           version <= kNewestConvertibleVersion;
}
