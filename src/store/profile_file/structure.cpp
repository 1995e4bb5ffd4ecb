// The check of a profile file's structure. Plain C++.
#include "store/profile_file/structure.h"

#include <numeric>

namespace {

template <class Header>
bool HoldsWholeRecords(ByteSpan section)
{
    while (TakeRecord<Header>(section)) {
    }
    return section.empty();
}

// The set-up section is never read, but a size that it does not bear out would put every later entry in the
// wrong place.
bool HasSoundSections(const FileEntry& entry)
{
    return SectionOf(entry, kScalarSection).size() % sizeof(ProfileSection1Record) == 0 &&
           HoldsWholeRecords<ProfileSection2Record>(SectionOf(entry, kBufferSection)) &&
           HoldsWholeRecords<ProfileValueEntry>(SectionOf(entry, kValueSection)) &&
           HoldsWholeRecords<ProfileValueEntry>(SectionOf(entry, kSetupSection));
}

uint64_t SizeOfSectionsBefore(const ProfileEntryHeader& header, ProfileSection section)
{
    return std::accumulate(header.dwSectionSize, header.dwSectionSize + section, uint64_t{0});
}

}  // namespace

uint64_t BodySize(const ProfileEntryHeader& header)
{
    return SizeOfSectionsBefore(header, kSectionCount);
}

bool AppendEntryRecord(ByteBuffer& out, ProfileEntryHeader header,
                       const ByteBuffer (&sections)[kSectionCount])
{
    std::ranges::transform(sections, header.dwSectionSize, &ByteBuffer::size);
    return out.Append(BytesOf(header)) &&
           std::ranges::all_of(sections, [&](const ByteBuffer& section) { return out.Append(section); });
}

ByteSpan SectionOf(const FileEntry& entry, ProfileSection section)
{
    return entry.body.subspan(SizeOfSectionsBefore(entry.header, section),
                              entry.header.dwSectionSize[section]);
}

bool StartsWithMagic(ByteSpan file)
{
    const ByteSpan letters = BytesAt(kProfileFileMagic, sizeof(kProfileFileMagic) - 1);
    return file.size() >= letters.size() && std::ranges::equal(file.first(letters.size()), letters);
}

std::optional<ByteSpan> CheckProfileFile(ByteSpan file)
{
    const int count = RecordFrom<ProfileFileHeader>(file).nEntryCount;
    if (file.size() < sizeof(ProfileFileHeader) || !StartsWithMagic(file) || count < 0)
        return std::nullopt;

    const ByteSpan entries = file.subspan(sizeof(ProfileFileHeader));
    ByteSpan rest = entries;
    for (int i = 0; i < count; ++i) {
        const std::optional<FileEntry> entry = TakeRecord<ProfileEntryHeader>(rest);
        if (!entry || !HasSoundSections(*entry))
            return std::nullopt;
    }
    return entries.first(entries.size() - rest.size());
}
