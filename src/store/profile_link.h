// CProfilLinkFromToReg, a printer's profile list in memory.
#pragma once

#include "common/linked_list.h"
#include "common/write_outcome.h"
#include "hostapi/profile_api.h"
#include "store/value_store.h"

class CProfilLinkFromToReg final : public CApiImplementation<CProfilLinkFromToReg, CApiProfilLinkFromToReg> {
public:
    CProfilLinkFromToReg() = default;  // Init follows
    CProfilLinkFromToReg(PrivateDataBlockHeader* mainBlock, DEVMODEW* devMode, CApiDataManager* data,
                         CApiCtrlSetCollection* collection, uint32_t codePage);

    // The stored count, but no more than the stored data holds.
    uint32_t GetProfileCount() override;
    // The same as last read or saved, without asking the store again.
    [[nodiscard]] uint32_t StoredCount() const { return m_dwStoredCount; }
    // Always leaves a head; false when there are no records.
    bool LoadProfileList() override;
    // Stores the records that the list holds, at most 26. False leaves the stored list as it was.
    bool SaveProfileList() override { return Save() == WriteOutcome::Done; }
    // The same, with the cause of a refusal: the store's, or a stored list that another writer has changed
    // since this one last read or wrote it, which is then left as it is.
    WriteOutcome Save();
    void Init(PrivateDataBlockHeader* mainBlock, DEVMODEW* devMode, CApiDataManager* data,
              CApiCtrlSetCollection* collection, uint32_t codePage) override;
    ProfileListNode* GetProfileListHead() override { return m_list.Head(); }
    ProfileListNode* FindProfile(const char* name) override;
    ProfileListNode* AddProfile(const ProfileListRecord* record, bool userStore) override;
    void SetRemoveMode(bool on) override { m_bRemoveMode = on; }
    void SetAddMode(bool on) override { m_bAddMode = on; }
    bool MoveProfile(const char* name, const char* after) override;

    // Reads the stored list again, as LoadProfileList does. Where the store cannot be read, the list goes
    // back to the records that it last read or wrote instead: a read that fails is no news of the list.
    bool ReadAgain();
    // False while records are stored that the list lacks. Their numbers then only seem to be free.
    [[nodiscard]] bool IsLoaded() const { return m_list.Head() && !m_bLoadFailed; }
    // Whether the last reading found the records in the store, rather than keeping those known before.
    [[nodiscard]] bool WasRead() const { return !m_bKeptUnread; }
    // Other control sets and programs keep the same list. Changed when the stored one is no longer what this
    // list last read or wrote, so that it must be read again before it is stored or its numbers are used.
    // Records are weighed as this list would store them, so the same profiles stored again are no change. A
    // list that is not there any more has changed; one that is there and cannot be read may not have.
    enum class StoredList : uint8_t { Same, Changed, Unreadable };
    [[nodiscard]] StoredList CompareWithStore() const;
    // How often the list has been read. Nodes and the items that show them do not outlast a reading.
    [[nodiscard]] uint32_t Readings() const { return m_dwReadings; }
    [[nodiscard]] NodesAfter<ProfileListNode> Records() const { return m_list; }
    bool RemoveProfile(const char* name);
    [[nodiscard]] int32_t GetProfileIndex(const char* name) const;  // the position, or -1
    [[nodiscard]] ProfileListNode* GetFactoryDefaultNode() const;
    [[nodiscard]] uint32_t GetAvailableRegNum() const;
    [[nodiscard]] bool HoldsNumber(uint32_t number) const;
    void FreeProfileList() { m_list.Free(); }

    // With `follow` the main block decides whether the per-user store is used; without, it always is. Once a
    // list is loaded it keeps to the store that it came from, until this, Init or KeepToStore choose anew.
    bool SetStoreByDevMode(bool follow)
    {
        m_listInUserStore.reset();
        return m_bFollowDevMode = follow;
    }
    // One store, whatever the main block says: the one that the user has chosen to see.
    void KeepToStore(bool userStore) { m_listInUserStore = userStore; }
    [[nodiscard]] bool UsesUserStore() const;

    // The modes tell the dialogs what is going on. They have no part in what is saved.
    [[nodiscard]] bool IsAddMode() const { return m_bAddMode; }
    void SetEditMode(bool on) { m_bEditMode = on; }
    [[nodiscard]] bool IsEditMode() const { return m_bEditMode; }
    void SetPendingAddCount(int32_t count) { m_nPendingAdditions = std::max(count, 1) - 1; }
    void DecPendingAddCount() { --m_nPendingAdditions; }

    // Backups and copies in the printer data (profile_link_copies.cpp).
    template <class DevMode>  // DEVMODEA or DEVMODEW
    bool BackUpDevMode(const char* name, const DevMode& devMode) const
    {
        return WriteBackup(name, BytesAt(&devMode, devMode.dmSize + devMode.dmDriverExtra));
    }
    bool CopyToDefaultSetting(const char* name) const;
    // A value under HKEY_LOCAL_MACHINE, valid until the next one is read; empty when it cannot be.
    ByteSpan ReadMachineValue(const char* keyPath, const char* name);
    // Gives the user the printer's list, with each profile's index and device mode.
    bool CopyProfilesToUserStore() const;

private:
    using StoredRecords = std::optional<HeapArray<ProfileListRecord>>;  // nothing when they cannot be read
    // The stored records, each as a save would write it.
    [[nodiscard]] StoredRecords ReadStored() const;
    // Reads the list, or else takes the records of `known`, as read or written before, when there are some.
    bool Load(std::optional<StoredRecords> known);

    bool WriteBackup(const char* name, ByteSpan devMode) const;
    [[nodiscard]] ValueStore Store() const;

    CApiDataManager* m_pData = nullptr;
    MainView m_main;
    UINT m_uCodePage = CP_ACP;
    LinkedList<ProfileListNode> m_list;
    uint32_t m_dwStoredCount = 0;
    bool m_bLoadFailed = false;  // records are stored that the list lacks, so saving would lose them
    bool m_bKeptUnread = false;  // the last reading could not read the store, and kept what was known
    // The stored records as last read or written, unknown until then.
    std::optional<StoredRecords> m_lastStored;
    uint32_t m_dwReadings = 0;
    bool m_bFollowDevMode = false;
    // The store of the list loaded or chosen. An apply may change the main block under it, but not where the
    // list is.
    std::optional<bool> m_listInUserStore;
    bool m_bAddMode = true;
    bool m_bRemoveMode = false;
    bool m_bEditMode = false;
    int32_t m_nPendingAdditions = 0;
    ByteBuffer m_machineValue;
};

// Starts a list: gives it the factory default's record, named by the host, unless it has one; and saves it.
bool AddFactoryDefault(CProfilLinkFromToReg& list, CApiDataManager& data, UINT codePage);
