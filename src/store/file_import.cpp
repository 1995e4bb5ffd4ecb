// ZDPROFQVP: an import that asks no questions, and the search for profile files.
#include "store/profile_store.h"

#include "common/text.h"
#include "store/imported_names.h"

namespace {

bool WriteEntryValues(ProfileValueWriter& writer, ByteSpan section)
{
    ImportedValueNames names;
    // A name that Admit turns down is skipped without failing the import, whereas a failed write
    // ends it.
    while (auto value = TakeRecord<ProfileValueEntry>(section)) {
        Terminate(value->header.strName);
        if (names.Admit(value->header.strName) && !writer.Write(value->header.strName, value->body))
            return false;
    }
    return true;
}

}  // namespace

uint32_t ZDPROFQVP::ListProfileFiles(const char* folder, std::span<AnsiText> names)
{
    AnsiText pattern;
    // A folder too long for the pattern gives 0, as if it held no files.
    if (!FormatText(pattern, "%s\\*.qvp", folder))
        return 0;
    WIN32_FIND_DATAA found;
    const UniqueSearch search(FindFirstFileA(pattern, &found));
    uint32_t count = 0;
    for (bool more = static_cast<bool>(search); more; more = FindNextFileA(search.Get(), &found)) {
        // The pattern also matches a file by its short name.
        if (!ContainsIgnoringCase(found.cFileName, ".qvp"))
            continue;
        // Files beyond the last slot are still counted, so a result above the number of slots
        // tells the caller how many are needed.
        if (count < names.size())
            CopyText(names[count], found.cFileName);
        ++count;
    }
    return count;
}

bool ZDPROFQVP::ImportProfiles(const wchar_t* path, std::span<const NameSlot> names, ImportMode mode)
{
    if (!OpenProfileFile(path, kReadFile))
        return false;
    bool done = IsSoundFile();
    // The call stands before done, so that one failure does not keep the remaining names from
    // being tried.
    for (const char* name : names)
        done = ImportProfile(name, mode) && done;
    CloseProfileFile();
    return done;
}

bool ZDPROFQVP::ImportProfile(const char* name, ImportMode mode)
{
    const FileEntry* entry = *name ? LookUpEntry(name) : nullptr;
    const uint32_t number = GetFreeProfileIndex();
    if (!entry || number > kMaxProfiles)
        return false;
    // The factory default has a fixed number and gets no list record here, so a name already in
    // the list does not matter.
    if (mode == ImportMode::AsFactoryDefault)
        return WriteEntry(*entry, kFactoryDefaultNumber);

    const auto hasName = [&](const ProfileListRecord& record) {
        return SameText(record.strProfileName, name);
    };
    // A name already in the list is refused, not overwritten. Otherwise, values left under the
    // free number are cleared first, so they cannot mix with the imported ones.
    if (std::ranges::any_of(GetProfileListData(), hasName) ||
        !DeleteProfileValues(name, static_cast<int32_t>(number)))
        return false;
    // The values come before the list record, so the list does not name a profile whose values are
    // incomplete. If either step fails, the values are deleted again.
    if (WriteEntry(*entry, number) && AddProfileRecord(ListRecordOf(entry->header, number)))
        return true;
    DeleteProfileValues(name, static_cast<int32_t>(number));
    return false;
}

bool ZDPROFQVP::WriteEntry(const FileEntry& entry, uint32_t number)
{
    const ByteSpan scalars = SectionOf(entry, kScalarSection);
    const auto section1 = HeapArray<ProfileSection1Record>::FromBytes(scalars);
    const ByteBuffer devMode = BuildDevMode(section1, SectionOf(entry, kBufferSection), GetDevModeSize());
    // A copy of the scalar section shorter than its source would silently lose settings, so it
    // counts as a failure.
    if (devMode.empty() || section1.Bytes().size() != scalars.size())
        return false;
    ProfileValueWriter writer(*this, number);
    // Commit is reached only when the device mode and the admitted values have been written.
    return writer.Write(kDevModeValue, devMode) &&
           WriteEntryValues(writer, SectionOf(entry, kValueSection)) && writer.Commit();
}
