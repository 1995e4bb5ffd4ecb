// A profile's copies of the driver's values: writing them back to the printer, storing and deleting them.
#include "common/text.h"
#include "common/trace.h"
#include "controlset/profile_control_set.h"
#include "store/watermark_record.h"

namespace {

// Drivers before kFirstVersionWithOrderedWatermarks keep their predefined watermarks in reverse order.
struct ReversedList {
    const char* name;
    size_t count;
    size_t recordSize;
};

constexpr ReversedList kReversedLists[] = {
    {"ZdWMarkData", 4, sizeof(WatermarkRecord)},
    {"ZdSecurityPkgSWMData", 6, 1532},
};

// The blocks that go with a family of values; they are only traced.
struct FamilyBlock {
    const char* family;
    uint16_t blockId;
};

constexpr FamilyBlock kFamilyBlocks[] = {
    {"ZdWMark", PRIVATE_DATA_ID_PROLOGEPILOG},
    {"ZdWMark", PRIVATE_DATA_ID_WATERMARK},
    {"ZdSecurityWmark", PRIVATE_DATA_ID_SECURITYWMARK},
    {"ZdSecurityPkg", PRIVATE_DATA_ID_SECURITYPKG},
};

bool IsColorValue(const char* name)
{
    return Contains(name, "ZdColorList") || Contains(name, kColorDataValue);
}

// A value that is too short for that stays as it is.
void ReverseFirstRecords(std::span<uint8_t> value, const ReversedList& list)
{
    if (value.size() < list.count * list.recordSize)
        return;
    const auto record = [&](size_t index) { return value.subspan(index * list.recordSize, list.recordSize); };
    for (size_t i = 0; i < list.count / 2; ++i)
        std::ranges::swap_ranges(record(i), record(list.count - 1 - i));
}

void AdaptValue(const char* name, std::span<uint8_t> value, MainView currentMain)
{
    if (Contains(name, kCustomPaperList.countName) && RecordFrom<uint32_t>(value) == UINT32_MAX)
        std::ranges::fill(value.first(sizeof(uint32_t)), 0);

    if (currentMain.Get(main_block::kVersion) >= main_block::kFirstVersionWithOrderedWatermarks)
        return;
    for (const ReversedList& list : kReversedLists) {
        if (Contains(name, list.name))
            ReverseFirstRecords(value, list);
    }
}

void TraceFamilyBlocks(const char* name, DevModeView current)
{
    if (!IsDebugTraceOn())
        return;
    for (const BlockView block : current.BlocksAfterMain()) {
        for (const FamilyBlock& row : kFamilyBlocks) {
            if (row.blockId == block.Id() && Contains(name, row.family))
                TraceBlockFound(row.blockId);
        }
    }
}

}  // namespace

const ProfileListNode* ApiControlSetProfil::FindProfile(const char* profile, bool load)
{
    if (load)
        InitFromHost(nullptr, true);
    return m_pLink ? m_pLink->FindProfile(profile) : nullptr;
}

bool ApiControlSetProfil::RestoreProfilePrinterRegData(const char* profile, bool load)
{
    const ProfileListNode* node = FindProfile(profile, load);
    ZDPROFQVP* store = node ? GetStoreCopy() : nullptr;
    if (!store)
        return false;

    const bool inPrinterData = !m_env.main.IsSet(main_block::kProfilesInUserStore);
    const bool colorValuesOnly = m_env.bUserStore && !inPrinterData;
    std::optional<bool> mayAdminister;  // tested when the first value is to go to the printer data

    for (const ProfileValueEntry& entry : store->ListProfileValues(node->nProfRegNum)) {
        const char* name = entry.strName;
        if (colorValuesOnly && !IsColorValue(name))
            continue;
        DebugTrace("dwSize =  %ld\n", entry.dwSize);
        if (!*name || SameText(name, kDevModeValue))
            continue;

        // A copy that has been lost must not wipe the printer's own value.
        const ByteBuffer value = store->LoadProfileValue(node->nProfRegNum, name, entry.dwSize);
        if (value.empty() && entry.dwSize != 0)
            continue;
        AdaptValue(name, value.Bytes(), m_env.main);
        TraceFamilyBlocks(name, m_env.devMode);

        DebugTrace("RestoreProfilePrinterRegData - %s\n", name);
        const ValueStore target = ValueStore::Choose(Data(), inPrinterData || IsColorValue(name));
        if (target.IsPerUser()) {
            if (!target.Write(name, value))
                DebugTrace("SetUserReg Error %ld\n", 0);
            continue;
        }
        if (!mayAdminister)
            mayAdminister = static_cast<bool>(OpenOwnPrinter(PRINTER_ACCESS_ADMINISTER));
        if (*mayAdminister && !target.Write(name, value))
            DebugTrace("SetPrinterData Error %ld\n", 1);
    }
    return true;
}

bool ApiControlSetProfil::SetProfileValue(const char* profile, const char* name, ByteSpan data)
{
    const ProfileListNode* node = FindProfile(profile);
    if (!node)
        return false;
    if (m_pValueWriter && m_pValueWriter->Number() == node->nProfRegNum)
        return m_pValueWriter->Write(name, data);

    ZDPROFQVP* store = GetStoreCopy();
    return store && store->WriteProfileValue(profile, static_cast<int32_t>(node->nProfRegNum), name,
                                             data.data(), static_cast<DWORD>(data.size()), REG_BINARY) == 0;
}

bool ApiControlSetProfil::DeleteProfilePrinterRegData(const char* profile)
{
    if (const ProfileListNode* node = FindProfile(profile))
        return DeleteProfileValues(profile, node->nProfRegNum);
    DebugTrace("DeleteProfilePrinterRegData - %s\n", profile);
    DebugTrace("Error - Could not find the node.\n");
    return false;
}

bool ApiControlSetProfil::DeleteProfileValues(const char* profile, uint32_t number)
{
    DebugTrace("DeleteProfilePrinterRegData - %s\n", profile);
    ZDPROFQVP* store = GetStoreCopy();
    return store && store->DeleteProfileValues(number);
}

// A number free in the list read or written here is free in the stored one too, as the command has compared
// the two since it last waited for the user, unless another control set has changed the list since: an import
// writes entry after entry. Values that an index names there may then be a profile's that it has stored.
WriteOutcome ApiControlSetProfil::EmptyNumber(uint32_t number)
{
    ZDPROFQVP* store = GetStoreCopy();
    if (!store)
        return WriteOutcome::Refused;
    StoredList list = StoredList::Same;
    if (store->ClearProfileNumber(number,
                                  [&] { return (list = m_pLink->CompareWithStore()) == StoredList::Same; }))
        return WriteOutcome::Done;
    return list == StoredList::Changed ? WriteOutcome::ListChanged : WriteOutcome::Refused;
}
