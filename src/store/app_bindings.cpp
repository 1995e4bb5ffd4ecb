// The one reader, writer and sorted insertion of the application bindings.
#include "store/app_bindings.h"

#include "common/text.h"

namespace {

// Ends a stored text within its field, and zeroes whatever follows it.
void Tidy(std::span<char> field, UINT codePage)
{
    // The order matters, because strlen on the next line needs a terminator inside the field. With
    // an 8-byte field holding "ab", a zero and five stray bytes, strlen gives 2 and everything
    // from byte 2 on becomes zero. Equal texts are then equal bytes, which Equals and
    // ChangedInStore rely on.
    Terminate(field, codePage);
    std::ranges::fill(field.subspan(std::strlen(field.data())), 0);
}

}  // namespace

ValueStore BindingStore(CApiDataManager& data, MainView main)
{
    return ValueStore::Choose(data, main.IsSet(main_block::kProfilesInUserStore));
}

std::optional<HeapArray<AppProfileRecord>> ReadBindings(const ValueStore& store, UINT codePage)
{
    auto bindings = ReadList<AppProfileRecord>(store, kAppBindingList);
    if (!bindings)
        return std::nullopt;
    for (AppProfileRecord& binding : *bindings) {
        Tidy(binding.strProfileName, codePage);
        Tidy(binding.strProfileInfo, codePage);
        Tidy(binding.strAppName, codePage);
        Tidy(binding.strAppExe, codePage);
        // Stray reserved bytes would otherwise make two equal bindings differ in a byte
        // comparison.
        std::ranges::fill(binding.reserved, 0);
    }
    return bindings;
}

std::optional<HeapArray<AppProfileRecord>> ReadBindingsToChange(const ValueStore& store, UINT codePage)
{
    auto bindings = ReadBindings(store, codePage);
    // A lost count makes this list read as empty. If at least one whole record of data is there,
    // just a stored count of 0 proves the list to be really empty; otherwise a caller would write
    // its own list over those records.
    if (bindings && bindings->empty() && store.SizeOf(kAppBindingList.dataName) >= sizeof(AppProfileRecord) &&
        store.ReadDword(kAppBindingList.countName) != 0U)
        return std::nullopt;
    return bindings;
}

AppProfileRecord MakeBinding(const char* application, const char* executable,
                             const ProfileListRecord& profile, uint8_t flag, UINT codePage)
{
    // Zeroing the whole record first leaves the reserved bytes as ReadBindings leaves them, so a
    // new binding can equal a stored one.
    AppProfileRecord binding{};
    CopyText(binding.strProfileName, profile.strProfileName, codePage);
    CopyText(binding.strProfileInfo, profile.strProfileInfo, codePage);
    CopyText(binding.strAppName, application, codePage);
    CopyText(binding.strAppExe, executable, codePage);
    binding.nProfRegNum = profile.nProfRegNum;
    binding.bFlag = flag;
    return binding;
}

bool IsBindable(const ProfileListRecord& profile, ConfigView configuration)
{
    return profile.nProfRegNum != kFactoryDefaultNumber || !configuration.IsSet(config::kHideFactoryDefault);
}

bool SameExecutable(const char* a, const char* b)
{
    return CompareIgnoringCase(a, b) == 0;
}

const AppProfileNode* AppBindingList::FindByExe(const char* executable) const
{
    return m_list.Find(
        [&](const AppProfileNode& node) { return SameExecutable(node.strAppExe, executable); });
}

const AppProfileNode* AppBindingList::AddEntry(const AppProfileRecord& binding)
{
    return m_list.InsertBefore({binding, nullptr}, [&](const AppProfileNode& node) {
        // Strictly greater, so that equal names keep the order in which they came. With alpha,
        // Beta and gamma in the list, BETA stops at gamma and lands behind Beta.
        return CompareIgnoringCase(node.strAppName, binding.strAppName) > 0;
    });
}

bool AppBindingList::AddStored(const ValueStore& store, UINT codePage)
{
    auto stored = ReadBindingsToChange(store, codePage);
    // Stops at the first binding that cannot be added. Those added before it stay in the list, but
    // m_stored is not touched.
    if (!stored || !std::ranges::all_of(*stored, [&](const AppProfileRecord& binding) {
            return AddEntry(binding) != nullptr;
        }))
        return false;
    m_stored = std::move(stored);
    // ChangedInStore must cut the texts by the same code page, or a text that fills its field
    // could end elsewhere and look like a change.
    m_uStoredCodePage = codePage;
    return true;
}

bool AppBindingList::ChangedInStore(const ValueStore& store) const
{
    if (!m_stored)
        return false;
    const auto stored = ReadBindingsToChange(store, m_uStoredCodePage);
    // A list that can no longer be read counts as changed, so Save does not write over it.
    return !stored || !std::ranges::equal(stored->Bytes(), m_stored->Bytes());
}

bool AppBindingList::Remove(const AppProfileNode* binding)
{
    // Goes by address, not by content: an equal binding elsewhere in the list stays.
    return m_list.Unlink([&](const AppProfileNode& node) { return &node == binding; }) != nullptr;
}

bool AppBindingList::Equals(std::span<const AppProfileRecord> records) const
{
    for (const AppProfileRecord& binding : m_list) {
        // Entries are taken as plain records, so pNext stays out of the comparison.
        if (records.empty() || !std::ranges::equal(BytesOf(binding), BytesOf(records.front())))
            return false;
        records = records.subspan(1);
    }
    return records.empty();
}

WriteOutcome AppBindingList::Save(const ValueStore& store, CountedList values) const
{
    // Only the list that AddStored read can have changed since.
    if (std::strcmp(values.dataName, kAppBindingList.dataName) == 0 && ChangedInStore(store))
        return WriteOutcome::ListChanged;
    // The records are gathered completely before the store is touched, so a shortage of memory
    // here changes nothing there.
    HeapArray<AppProfileRecord> records;
    for (const AppProfileRecord& binding : m_list) {
        if (!records.Append(binding))
            return WriteOutcome::Refused;
    }
    return WriteList(store, values, records.Bytes(), records.size()) ? WriteOutcome::Done
                                                                     : WriteOutcome::Refused;
}
