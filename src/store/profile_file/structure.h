// The walks through a profile file's entries and records, and the check of its structure. Plain C++.
#pragma once

#include "common/memory.h"
#include "store/profile_file/format.h"

#include <optional>

// A header and the bytes that it announces. The header is a copy, and its texts are as the file has them.
template <class Header>
struct FileRecord {
    Header header;
    ByteSpan body;
};

using FileEntry = FileRecord<ProfileEntryHeader>;

uint64_t BodySize(const ProfileEntryHeader& header);

template <class Header>
uint64_t BodySize(const Header& header)
{
    return header.dwSize;
}

// Takes the record at the front of `rest`; nothing, and `rest` stays, unless all of it is there.
template <class Header>
std::optional<FileRecord<Header>> TakeRecord(ByteSpan& rest)
{
    if (rest.size() < sizeof(Header))
        return std::nullopt;
    const auto header = RecordFrom<Header>(rest);
    if (BodySize(header) > rest.size() - sizeof(Header))
        return std::nullopt;
    const ByteSpan body = rest.subspan(sizeof(Header), BodySize(header));
    rest = rest.subspan(sizeof(Header) + body.size());
    return FileRecord<Header>{header, body};
}

// False when memory is short.
template <class Header>
bool AppendRecord(ByteBuffer& out, Header header, ByteSpan body)
{
    header.dwSize = static_cast<uint32_t>(body.size());
    return out.Append(BytesOf(header)) && out.Append(body);
}

// Appends the header, with the sections' sizes in it, and the sections.
bool AppendEntryRecord(ByteBuffer& out, ProfileEntryHeader header,
                       const ByteBuffer (&sections)[kSectionCount]);

ByteSpan SectionOf(const FileEntry& entry, ProfileSection section);

// The three letters, whatever follows them.
bool StartsWithMagic(ByteSpan file);

// The bytes of the entries that the header counts. Nothing when the magic is wrong, the count is negative,
// or an entry, a section or a record runs past its end. Takes time in proportion to the file's size.
std::optional<ByteSpan> CheckProfileFile(ByteSpan file);
