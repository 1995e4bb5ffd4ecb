// ManageProfile, which drives one import or export of a profile file.
#pragma once

#include "store/profile_store.h"

// Whom an import works for.
class ProfileOwner {
public:
    // Stores one value of a profile that is in the owner's list; true when it was stored.
    virtual bool SetProfileValue(const char* profile, const char* name, ByteSpan data) = 0;

protected:
    ~ProfileOwner() = default;
};

// Lives for one request. The reading operations are listed in the order in which an import calls them.
class ManageProfile final : private ReceivingPrinter {
public:
    enum class PaperMerge { NotNeeded, Written, Failed };

    ManageProfile(CApiCtrlSetCollection& host, ProfileOwner& owner, HANDLE printer);
    ManageProfile(const ManageProfile&) = delete;
    ManageProfile& operator=(const ManageProfile&) = delete;
    ~ManageProfile();

    // For an owner whose list comes from another store than the device mode names.
    void SetProfilesInPrinterData(bool inPrinterData) { m_store.SetProfilesInPrinterData(inPrinterData); }

    // For reading with ZDPROFQVP::kReadFile; any other mode starts a new file.
    bool OpenProfile(const wchar_t* path, uint32_t mode);
    // The system's error code for what went wrong with the file.
    [[nodiscard]] DWORD FileError() const { return m_store.FileError(); }
    [[nodiscard]] bool IsSoundFile() const { return m_store.IsSoundFile(); }
    bool GetFileHeader(ProfileFileHeader& header) const { return m_store.GetFileHeader(header); }
    [[nodiscard]] int32_t GetFileProfileCount() const { return m_store.GetFileEntryList(); }
    int32_t GetFileProfileList(std::span<NameSlot> names, std::span<CommentSlot> comments = {}) const;
    // Leaves `header` alone when no entry has the name.
    void GetFileProfileHeader(const char* name, ProfileEntryHeader& header);

    // Makes the entry of the header's name the current one, or else an empty one. False when memory is short.
    bool LoadProfile(ProfileEntryHeader& header);

    // The walk through the current entry's values.
    void SeekProfileRegistry(const char* name, uint32_t start);
    [[nodiscard]] bool IsProfileRegistry() const;
    void LoadProfileRegHeader(ProfileValueEntry& value);
    void LoadProfileRegBody(std::span<uint8_t> data);

    // When the current entry uses a paper of `papers`, its own list, gives the profile this printer's list
    // with that paper in it, and renumbers the entry's paper size to match.
    PaperMerge VerifyProfileCPSData(ByteSpan papers, const ProfileEntryHeader& header);
    // The current entry's device mode in a buffer of at least `size` bytes; empty when it cannot be built.
    ByteBuffer LoadProfileDevMode(size_t size);
    bool CloseProfile();

    // Writes a new file, which replaces one of that path only when all went well.
    bool ExportProfilesToFile(std::span<const NameSlot> names, const wchar_t* path);

    uint32_t GetProfileValueList(const char* profile, int32_t number, std::span<NameSlot> names = {},
                                 std::span<uint32_t> sizes = {});

    // Offered to the driver, though the module has no use for them itself (manage_profile_extras.cpp).

    // Into the file that OpenProfile has started.
    bool ExportProfiles(std::span<const NameSlot> names);
    void WriteProfileValue(const char* profile, int32_t number, const char* name, ByteSpan data, DWORD type);
    DWORD ReadProfileValue(const char* profile, int32_t number, const char* name, void* buffer, DWORD* size,
                           DWORD* type);
    bool DeleteProfileValues(const char* profile, int32_t number);
    // Takes the start of the open file for an entry's header.
    void LoadProfileHeader(ProfileEntryHeader& header);
    static void ClearCollate(DevModeView devMode);

    // These append to a section of the caller's, and are false when memory is short.
    static bool AddProfileHeader(ByteBuffer& out, const ProfileEntryHeader& header);
    static bool AddValue(ByteBuffer& section3, const char* name, DWORD type, ByteSpan data);
    static bool AddDWORD(ByteBuffer& section1, uint32_t id, uint32_t value);
    static bool AddBuffer(ByteBuffer& section2, uint32_t id, ByteSpan data);
    // Every field that can travel, whatever its value, and the device name.
    static bool DumpDevMode(DevModeView devMode, ByteBuffer& section1, ByteBuffer& section2);

private:
    [[nodiscard]] CApiDataManager& Data() const { return *m_store.Host()->GetDataManager(); }
    uint32_t VerifyPaperSize(uint32_t value) override;
    uint32_t VerifyResolution(uint32_t value) override;
    ByteBuffer CopyProfileToDevModeW(size_t size);
    void ReadValueBytes(std::span<uint8_t> buffer);

    ProfileOwner& m_owner;
    ZDPROFQVP m_store;

    // The current entry.
    HeapArray<ProfileSection1Record> m_section1;
    ByteBuffer m_section2;
    size_t m_nSection3Size = 0;
    size_t m_nSection3Position = 0;
};
