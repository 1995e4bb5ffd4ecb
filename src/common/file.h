// Files, read in one go and replaced in one step. `ansi` chooses the A functions.
#pragma once

#include "common/handles.h"
#include "common/memory.h"
#include "hostapi/text_buffer.h"

// The part of the path behind its folder.
const wchar_t* FileNameOf(const wchar_t* path);

// None on failure; GetLastError says why.
UniqueFile OpenFileForReading(bool ansi, const wchar_t* path, DWORD sharing);

// Appends what is left of the file, but no more than `limit` bytes. Returns a system error code.
DWORD ReadFileInto(HANDLE file, ByteBuffer& bytes, uint64_t limit = UINT64_MAX);

// A new file that is written beside its destination and takes that place only once it is complete.
// Unless Commit succeeds, the destination is untouched and nothing else stays behind.
class FileReplacement {
public:
    FileReplacement() = default;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement() { Abandon(); }

    // Both return a system error code.
    DWORD Begin(bool ansi, const wchar_t* destination);
    DWORD Commit(ByteSpan content);
    void Abandon();

private:
    DWORD WriteAndMove(ByteSpan content);

    bool m_bAnsi = false;
    WideText m_wstrDestination;
    WideText m_wstrTemporary;  // empty while there is no such file
    UniqueFile m_file;
};
