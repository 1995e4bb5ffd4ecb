// Adding to the profile list through the store alone, without the dialogs' list.
#include "common/text.h"
#include "store/profile_store.h"

uint32_t ZDPROFQVP::GetFreeProfileIndex()
{
    const HeapArray<ProfileListRecord> records = GetProfileListData();
    uint32_t number = 1;
    while (std::ranges::find(records, number, &ProfileListRecord::nProfRegNum) != records.end())
        ++number;
    return number;
}

bool ZDPROFQVP::AddProfileRecord(const ProfileListRecord& record)
{
    const auto add = [&](const ValueStore& store) {
        auto records = ReadList<ProfileListRecord>(store, kProfileList);
        if (!records)
            return false;
        if (records->empty()) {
            ProfileListRecord factoryDefault{};
            CopyText(factoryDefault.strProfileName, kFactoryDefaultName);
            if (!records->Append(factoryDefault))
                return false;
        }

        const ProfileListRecord added = CleanRecord(record, m_env.uCodePage);
        const bool taken = std::ranges::any_of(*records, [&](const ProfileListRecord& stored) {
            return SameText(CleanRecord(stored, m_env.uCodePage).strProfileName, added.strProfileName);
        });
        return !taken && records->Append(added) &&
               WriteList(store, kProfileList, records->Bytes(), records->size());
    };
    return WithRoute(UsesUserStore(), add, PRINTER_ACCESS_ADMINISTER);
}
