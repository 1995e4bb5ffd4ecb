// A printer's profile list in memory, and its way to and from the store.
#include "store/profile_link.h"

#include "common/host_access.h"
#include "common/text.h"
#include "common/trace.h"
#include "hostapi/string_ids.h"
#include "store/profile_store.h"

namespace {

auto Named(const char* name)
{
    return [name](const ProfileListNode& node) { return name && SameText(node.strProfileName, name); };
}

auto Numbered(uint32_t number)
{
    return [number](const ProfileListNode& node) { return node.nProfRegNum == number; };
}

}  // namespace

CProfilLinkFromToReg::CProfilLinkFromToReg(PrivateDataBlockHeader* mainBlock, DEVMODEW* devMode,
                                           CApiDataManager* data, CApiCtrlSetCollection* collection,
                                           uint32_t codePage)
{
    Init(mainBlock, devMode, data, collection, codePage);
}

void CProfilLinkFromToReg::Init(PrivateDataBlockHeader* mainBlock, DEVMODEW* /*devMode*/,
                                CApiDataManager* data, CApiCtrlSetCollection* collection, uint32_t codePage)
{
    m_main = BlockView(mainBlock).As<MainBlock>();
    m_pData = collection ? collection->GetDataManager() : data;
    m_uCodePage = codePage;
    m_bFollowDevMode = collection && !m_main.IsSet(main_block::kProfilesInUserStore);
    m_listInUserStore.reset();
}

bool CProfilLinkFromToReg::UsesUserStore() const
{
    if (m_listInUserStore)
        return *m_listInUserStore;
    return m_pData && m_pData->HasUserStore() &&
           (!m_bFollowDevMode || m_main.IsSet(main_block::kProfilesInUserStore));
}

ValueStore CProfilLinkFromToReg::Store() const
{
    return UsesUserStore() ? ValueStore::PerUser(*m_pData) : ValueStore::PrinterKey(*m_pData);
}

uint32_t CProfilLinkFromToReg::GetProfileCount()
{
    if (!m_pData)
        return 0;
    const ValueStore store = Store();
    const uint32_t count = ReadListCount(store, kProfileList, sizeof(ProfileListRecord)).value_or(0);
    m_dwStoredCount =
        static_cast<int32_t>(count) <= 0
            ? 0
            : std::min<uint32_t>(count, store.SizeOf(kProfileList.dataName) / sizeof(ProfileListRecord));
    return m_dwStoredCount;
}

CProfilLinkFromToReg::StoredRecords CProfilLinkFromToReg::ReadStored() const
{
    const std::optional<ByteBuffer> bytes = ReadListBytes(Store(), kProfileList, sizeof(ProfileListRecord));
    if (!bytes)
        return std::nullopt;
    auto records = HeapArray<ProfileListRecord>::FromBytes(bytes->Bytes());
    if (records.Bytes().size() != bytes->size())  // memory is short
        return std::nullopt;
    for (ProfileListRecord& record : records)
        record = CleanRecord(record, m_uCodePage);
    return records;
}

CProfilLinkFromToReg::StoredList CProfilLinkFromToReg::CompareWithStore() const
{
    if (!m_pData || !m_lastStored)
        return StoredList::Same;
    const StoredRecords stored = ReadStored();
    const StoredRecords& known = *m_lastStored;
    if (!stored)
        return StoredList::Unreadable;
    return known && std::ranges::equal(stored->Bytes(), known->Bytes()) ? StoredList::Same
                                                                        : StoredList::Changed;
}

bool CProfilLinkFromToReg::LoadProfileList()
{
    return Load(std::nullopt);
}

bool CProfilLinkFromToReg::ReadAgain()
{
    return Load(std::exchange(m_lastStored, std::nullopt));
}

bool CProfilLinkFromToReg::Load(std::optional<StoredRecords> known)
{
    m_list.Reset();
    m_lastStored.reset();
    m_bKeptUnread = false;
    ++m_dwReadings;
    if (!m_pData)
        return false;

    const ValueStore store = Store();
    m_listInUserStore = store.IsPerUser();
    m_lastStored = ReadStored();
    if (!*m_lastStored && known && *known) {
        m_lastStored = std::move(known);
        m_bKeptUnread = true;
    }
    const StoredRecords& stored = *m_lastStored;
    if (!stored) {
        m_bLoadFailed = store.SizeOf(kProfileList.dataName) != 0;
        return false;
    }
    m_bLoadFailed = !std::ranges::all_of(
        *stored, [&](const ProfileListRecord& record) { return AddProfile(&record, store.IsPerUser()); });
    return !m_bLoadFailed && !stored->empty();
}

WriteOutcome CProfilLinkFromToReg::Save()
{
    if (!m_pData || !IsLoaded())
        return WriteOutcome::Refused;
    if (const StoredList stored = CompareWithStore(); stored != StoredList::Same)
        return stored == StoredList::Changed ? WriteOutcome::ListChanged : WriteOutcome::Refused;

    HeapArray<ProfileListRecord> records;
    for (const ProfileListNode& node : m_list) {
        if (records.size() < kMaxProfileRecords && !records.Append(CleanRecord(node, m_uCodePage)))
            return WriteOutcome::Refused;
    }
    if (!WriteList(Store(), kProfileList, records.Bytes(), records.size()))
        return WriteOutcome::Refused;
    m_dwStoredCount = static_cast<uint32_t>(records.size());
    m_lastStored = std::move(records);
    return WriteOutcome::Done;
}

ProfileListNode* CProfilLinkFromToReg::FindProfile(const char* name)
{
    return m_list.Find(Named(name));
}

ProfileListNode* CProfilLinkFromToReg::GetFactoryDefaultNode() const
{
    return m_list.Find(Numbered(kFactoryDefaultNumber));
}

int32_t CProfilLinkFromToReg::GetProfileIndex(const char* name) const
{
    int32_t position = 0;
    for (const ProfileListNode& node : m_list) {
        if (Named(name)(node))
            return position;
        ++position;
    }
    return -1;
}

uint32_t CProfilLinkFromToReg::GetAvailableRegNum() const
{
    uint32_t number = 1;
    while (HoldsNumber(number))
        ++number;
    DebugTrace("GetAvailableRegNum = %d\n", number);
    return number;
}

bool CProfilLinkFromToReg::HoldsNumber(uint32_t number) const
{
    return m_list.Find(Numbered(number)) != nullptr;
}

ProfileListNode* CProfilLinkFromToReg::AddProfile(const ProfileListRecord* record, bool /*userStore*/)
{
    ProfileListNode* node = record ? m_list.Append({CleanRecord(*record, m_uCodePage), nullptr}) : nullptr;
    if (node)
        m_bAddMode = true;
    return node;
}

bool CProfilLinkFromToReg::RemoveProfile(const char* name)
{
    if (!m_list.Unlink(Named(name)))
        return false;
    m_bAddMode = false;
    return true;
}

bool CProfilLinkFromToReg::MoveProfile(const char* name, const char* after)
{
    const ProfileListNode* moved = FindProfile(name);
    ProfileListNode* anchor = after && *after ? FindProfile(after) : m_list.Head();
    if (!moved || !anchor || anchor == moved)
        return false;

    ProfileListNode* node = m_list.Unlink(Named(name)).release();
    node->pNext = std::exchange(anchor->pNext, node);
    return true;
}

bool AddFactoryDefault(CProfilLinkFromToReg& list, CApiDataManager& data, UINT codePage)
{
    if (!list.GetFactoryDefaultNode()) {
        ProfileListRecord record{};
        ToAnsi(record.strProfileName, HostString(data, ids::kFactoryDefaultName), codePage);
        ToAnsi(record.strProfileInfo, HostString(data, ids::kFactoryDefaultComment), codePage);
        if (!list.AddProfile(&record, data.HasUserStore()))
            return false;
    }
    return list.SaveProfileList();
}
