// Application bindings: which program prints with which profile.
#pragma once

#include "common/linked_list.h"
#include "common/write_outcome.h"
#include "hostapi/profile_records.h"
#include "store/value_store.h"

struct AppProfileNode : AppProfileRecord {
    AppProfileNode* pNext;
};

// The bindings live where the profiles do.
ValueStore BindingStore(CApiDataManager& data, MainView main);

// The stored bindings in stored order, their texts terminated. Nothing when they cannot be read.
std::optional<HeapArray<AppProfileRecord>> ReadBindings(const ValueStore& store, UINT codePage = CP_ACP);
// For a caller that will store the list again. A count that cannot be read looks like one that was never
// stored, so this also gives nothing when there are records without a count.
std::optional<HeapArray<AppProfileRecord>> ReadBindingsToChange(const ValueStore& store,
                                                                UINT codePage = CP_ACP);

// Each text is cut to its field, and every byte behind it is zero.
AppProfileRecord MakeBinding(const char* application, const char* executable,
                             const ProfileListRecord& profile, uint8_t flag, UINT codePage = CP_ACP);

// False for the factory default where the configuration hides it.
bool IsBindable(const ProfileListRecord& profile, ConfigView configuration);

// File names do not differ by case.
bool SameExecutable(const char* a, const char* b);

// Bindings in memory, in the order of their application names, whatever the case.
class AppBindingList {
public:
    AppBindingList() { Clear(); }

    [[nodiscard]] NodesAfter<AppProfileNode> Entries() const { return m_list; }
    [[nodiscard]] const AppProfileNode* FindByExe(const char* executable) const;

    // Goes behind the bindings of the same name. Null when memory is short.
    const AppProfileNode* AddEntry(const AppProfileRecord& binding);
    // False when the stored bindings could not be read, or not all be added.
    [[nodiscard]] bool AddStored(const ValueStore& store, UINT codePage = CP_ACP);
    // False when the list does not have it.
    bool Remove(const AppProfileNode* binding);
    void Clear()
    {
        m_list.Reset();
        m_stored.reset();
    }

    // Whether the list is, byte for byte, these records.
    [[nodiscard]] bool Equals(std::span<const AppProfileRecord> records) const;
    // True when the store no longer holds the bindings that AddStored read there: another writer has been.
    [[nodiscard]] bool ChangedInStore(const ValueStore& store) const;
    // A refusal leaves the stored list as it was, and so do bindings that AddStored read and that have
    // changed there since.
    [[nodiscard]] WriteOutcome Save(const ValueStore& store, CountedList values = kAppBindingList) const;

private:
    LinkedList<AppProfileNode> m_list;
    std::optional<HeapArray<AppProfileRecord>> m_stored;  // as AddStored read them
    UINT m_uStoredCodePage = CP_ACP;
};
