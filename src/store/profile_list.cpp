// A profile store's reading of the profile list.
#include "common/text.h"
#include "store/profile_store.h"

namespace {

using Records = HeapArray<ProfileListRecord>;

Records Cleaned(Records records, UINT codePage)
{
    for (ProfileListRecord& record : records)
        record = CleanRecord(record, codePage);
    return records;
}

}  // namespace

ProfileListRecord CleanRecord(const ProfileListRecord& record, UINT codePage)
{
    ProfileListRecord clean{{}, {}, record.nProfileIcon, record.rgbIconColor, record.nProfRegNum};
    CopyText(clean.strProfileName, record.strProfileName, codePage);
    CopyText(clean.strProfileInfo, record.strProfileInfo, codePage);
    return clean;
}

uint32_t ZDPROFQVP::GetProfileList(std::span<NameSlot> names, std::span<CommentSlot> comments)
{
    if (m_cachedList.empty()) {
        const auto read = [](const ValueStore& store) {
            return ReadList<ProfileListRecord>(store, kProfileList).value_or(Records());
        };
        m_cachedList = Cleaned(WithRoute(UsesUserStore(), read), m_env.uCodePage);
    }
    for (size_t i = 0; i < m_cachedList.size(); ++i) {
        if (i < names.size())
            CopyText(names[i], m_cachedList[i].strProfileName);
        if (i < comments.size())
            CopyText(comments[i], m_cachedList[i].strProfileInfo);
    }
    return static_cast<uint32_t>(m_cachedList.size());
}

const ProfileListRecord* ZDPROFQVP::FindProfileRecord(const char* name) const
{
    const ProfileListRecord* found = nullptr;
    for (const ProfileListRecord& record : m_cachedList) {
        if (SameText(record.strProfileName, name))
            found = &record;
    }
    return found;
}

Records ZDPROFQVP::GetProfileListData()
{
    return GetProfileListDataEx(UsesUserStore());
}

Records ZDPROFQVP::GetProfileListDataEx(bool userStore)
{
    const ByteBuffer data = WithRoute(userStore, [](const ValueStore& store) {
        return store.Read(kProfileList.dataName, kMaxProfileRecords * sizeof(ProfileListRecord));
    });
    return Cleaned(Records::FromBytes(data), m_env.uCodePage);
}

uint32_t ZDPROFQVP::GetProfileIndex(const char* name)
{
    for (const ProfileListRecord& record : GetProfileListData()) {
        if (SameText(record.strProfileName, name))
            return record.nProfRegNum;
    }
    return kFactoryDefaultNumber;
}

void ZDPROFQVP::GetFactoryDefaultName(NameSlot& name)
{
    const Records records = GetProfileListData();
    const auto* record = std::ranges::find(records, kFactoryDefaultNumber, &ProfileListRecord::nProfRegNum);
    if (record != records.end())
        CopyText(name, record->strProfileName);
}
