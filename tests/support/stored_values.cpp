// A store as it lies in the registry.
#include "support/stored_values.h"

inline namespace test_support {

namespace {

constexpr size_t kRecordSize = 556;
constexpr size_t kEntrySize = 268;

std::vector<Bytes> Split(const Bytes& data, size_t size)
{
    std::vector<Bytes> records;
    for (size_t offset = 0; offset < data.size(); offset += size)
        records.push_back(PeekBytes(data, offset, size));
    return records;
}

std::vector<Bytes> ListRecords(const StoredValues& store)
{
    if (!store.Has("QvProfileData") || store.Get("QvProfileData").empty())
        return {};
    std::vector<Bytes> records = Split(store.Get("QvProfileData"), kRecordSize);
    if (records.size() != store.GetDword("QvProfileCount"))
        throw std::runtime_error("QvProfileCount disagrees with QvProfileData");
    return records;
}

}  // namespace

void StoredValues::Set(const std::string& name, const Bytes& data, DWORD type) const
{
    if (RegSetValueExA(m_key.get(), name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size())))
        throw std::runtime_error("cannot store " + name);
}

void StoredValues::Delete(const std::string& name) const
{
    RegDeleteValueA(m_key.get(), name.c_str());
}

bool StoredValues::Has(const std::string& name) const
{
    return RegQueryValueExA(m_key.get(), name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

Bytes StoredValues::Get(const std::string& name) const
{
    DWORD size = 0;
    if (RegQueryValueExA(m_key.get(), name.c_str(), nullptr, nullptr, nullptr, &size))
        throw std::runtime_error("no stored value " + name);
    Bytes data(size);
    RegQueryValueExA(m_key.get(), name.c_str(), nullptr, nullptr, data.data(), &size);
    return data;
}

DWORD StoredValues::TypeOf(const std::string& name) const
{
    DWORD type = REG_NONE;
    if (RegQueryValueExA(m_key.get(), name.c_str(), nullptr, &type, nullptr, nullptr))
        throw std::runtime_error("no stored value " + name);
    return type;
}

std::vector<std::string> StoredValues::Names(const std::string& prefix) const
{
    std::vector<std::string> names;
    for (DWORD index = 0;; ++index) {
        char name[1024];
        DWORD length = sizeof(name);
        if (RegEnumValueA(m_key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr))
            break;
        if (std::string_view(name).starts_with(prefix))
            names.emplace_back(name);
    }
    std::ranges::sort(names);
    return names;
}

std::map<std::string, Bytes> StoredValues::Snapshot() const
{
    std::map<std::string, Bytes> values;
    for (const std::string& name : Names())
        values[name] = Get(name);
    return values;
}

void StoredValues::Restore(const std::map<std::string, Bytes>& snapshot) const
{
    for (const std::string& name : Names())
        Delete(name);
    for (const auto& [name, data] : snapshot)
        Set(name, data);
}

void StoredValues::SeedProfiles(const std::vector<StoredProfile>& profiles) const
{
    Bytes list;
    for (const StoredProfile& profile : profiles) {
        list = list + ProfileRecordBytes(profile);
        Bytes index;
        for (const auto& [name, data] : profile.values) {
            index = index + IndexEntryBytes(name, static_cast<uint32_t>(data.size()));
            Set(ProfileValueName(profile.number, name), data);
        }
        if (!index.empty())
            Set(ProfileIndexName(profile.number), index);
    }
    Set("QvProfileData", list);
    SetDword("QvProfileCount", static_cast<uint32_t>(profiles.size()));
}

std::vector<StoredProfile> StoredValues::Profiles() const
{
    std::vector<StoredProfile> profiles;
    for (const Bytes& record : ListRecords(*this)) {
        profiles.push_back({.name = PeekText(record, 0),
                            .number = Peek32(record, 552),
                            .values = ProfileValues(Peek32(record, 552)),
                            .comment = PeekText(record, 32),
                            .icon = Peek32(record, 544),
                            .color = Peek32(record, 548)});
    }
    return profiles;
}

std::vector<std::pair<std::string, Bytes>> StoredValues::ProfileValues(uint32_t number) const
{
    std::vector<std::pair<std::string, Bytes>> values;
    if (!Has(ProfileIndexName(number)))
        return values;
    for (const Bytes& entry : Split(Get(ProfileIndexName(number)), kEntrySize)) {
        const std::string name = PeekText(entry, 0);
        values.emplace_back(name, Get(ProfileValueName(number, name)));
    }
    return values;
}

std::vector<std::string> StoredValues::ProfileNames() const
{
    std::vector<std::string> names;
    for (const Bytes& record : ListRecords(*this))
        names.push_back(PeekText(record, 0));
    return names;
}

std::string ProfileIndexName(uint32_t number)
{
    return "QVP_" + std::to_string(10000 + number).substr(1);
}

std::string ProfileValueName(uint32_t number, const std::string& name)
{
    return ProfileIndexName(number) + "_" + name;
}

Bytes ProfileRecordBytes(const StoredProfile& profile)
{
    Bytes record(kRecordSize);
    PokeText(record, 0, profile.name);
    PokeText(record, 32, profile.comment);
    Poke32(record, 544, profile.icon);
    Poke32(record, 548, profile.color);
    Poke32(record, 552, profile.number);
    return record;
}

Bytes IndexEntryBytes(const std::string& name, uint32_t size, uint32_t type)
{
    Bytes entry(kEntrySize);
    PokeText(entry, 0, name);
    Poke32(entry, 260, type);
    Poke32(entry, 264, size);
    return entry;
}

}  // namespace test_support
