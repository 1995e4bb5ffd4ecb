// A store as it lies in the registry, written and read without any of the module's code.
#pragma once

#include "refhost/system.h"
#include "support/bytes.h"

#include <map>

inline namespace test_support {

struct StoredProfile {
    std::string name;
    uint32_t number = 0;
    std::vector<std::pair<std::string, Bytes>> values = {};  // in the order of the profile's index
    std::string comment = {};
    uint32_t icon = 0;
    uint32_t color = 0;

    bool operator==(const StoredProfile&) const = default;
};

class StoredValues {
public:
    StoredValues(HKEY root, const std::wstring& path) : m_key(refhost::CreateKey(root, path)) {}

    void Set(const std::string& name, const Bytes& data, DWORD type = REG_BINARY) const;
    void SetDword(const std::string& name, uint32_t value) const { Set(name, Dword(value), REG_DWORD); }
    void Delete(const std::string& name) const;

    [[nodiscard]] bool Has(const std::string& name) const;
    // These three throw when the value is missing.
    [[nodiscard]] Bytes Get(const std::string& name) const;
    [[nodiscard]] uint32_t GetDword(const std::string& name) const { return Peek32(Get(name), 0); }
    [[nodiscard]] DWORD TypeOf(const std::string& name) const;

    [[nodiscard]] std::vector<std::string> Names(const std::string& prefix = "") const;  // sorted
    [[nodiscard]] std::map<std::string, Bytes> Snapshot() const;
    void Restore(const std::map<std::string, Bytes>& snapshot) const;  // and deletes all other values

    // Replaces the profile list, and stores each profile's values with their index.
    void SeedProfiles(const std::vector<StoredProfile>& profiles) const;
    // The profile list with the values of each index. Throws when count, index and data disagree.
    [[nodiscard]] std::vector<StoredProfile> Profiles() const;
    [[nodiscard]] std::vector<std::string> ProfileNames() const;
    [[nodiscard]] std::vector<std::pair<std::string, Bytes>> ProfileValues(uint32_t number) const;

private:
    refhost::UniqueKey m_key;
};

// "QVP_0003" and "QVP_0003_name".
std::string ProfileIndexName(uint32_t number);
std::string ProfileValueName(uint32_t number, const std::string& name);

// One record of the list, and one entry of an index.
Bytes ProfileRecordBytes(const StoredProfile& profile);
Bytes IndexEntryBytes(const std::string& name, uint32_t size, uint32_t type = REG_BINARY);

}  // namespace test_support
