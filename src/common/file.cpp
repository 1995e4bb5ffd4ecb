// Reading and replacing files.
#include "common/file.h"

#include "common/text.h"

#include <cwchar>

namespace {

// Reads the rest of a file in one call, and replaces a file by way of a temporary one in the same
// folder. Begin claims the temporary file, Commit writes and closes it and moves it over the
// destination, and Abandon closes and deletes whatever is left. The temporary path doubles as the
// state: while it is set, Abandon has a file to delete.
constexpr unsigned kTemporaryNames = 100;

UniqueFile OpenFile(bool ansi, const wchar_t* path, DWORD access, DWORD sharing, DWORD disposition)
{
    return UniqueFile(
        ansi
            ? CreateFileA(ToAnsi(path), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr)
            : CreateFileW(path, access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

const wchar_t* FileNameOf(const wchar_t* path)
{
    // Steps past one separator at a time: "C:\a/b.txt" ends at "b.txt", and a path ending in a
    // separator gives an empty name.
    while (const wchar_t* separator = std::wcspbrk(path, L"\\/:"))
        path = separator + 1;
    return path;
}

UniqueFile OpenFileForReading(bool ansi, const wchar_t* path, DWORD sharing)
{
    return OpenFile(ansi, path, GENERIC_READ, sharing, OPEN_EXISTING);
}

DWORD ReadFileInto(HANDLE file, ByteBuffer& bytes, uint64_t limit)
{
    LARGE_INTEGER size{};
    LARGE_INTEGER position{};
    if (!GetFileSizeEx(file, &size) || !SetFilePointerEx(file, {}, &position, FILE_CURRENT))
        return GetLastError();
    // A position behind the end counts as nothing left. With size 100, position 40 and limit 50,
    // 60 bytes remain and 50 are read.
    const uint64_t wanted = std::min<uint64_t>(std::max(size.QuadPart - position.QuadPart, 0LL), limit);
    if (wanted > MAXDWORD)
        return ERROR_FILE_TOO_LARGE;

    const size_t start = bytes.size();
    if (!bytes.Resize(start + wanted))
        return ERROR_NOT_ENOUGH_MEMORY;
    DWORD read = 0;
    const bool done = !wanted || ReadFile(file, &bytes[start], static_cast<DWORD>(wanted), &read, nullptr);
    // Drops the room that the read did not fill, so after a failure the buffer holds just what it
    // held before, plus any bytes reported as read.
    bytes.Truncate(start + read);
    return done ? ERROR_SUCCESS : GetLastError();
}

DWORD FileReplacement::Begin(bool ansi, const wchar_t* destination)
{
    Abandon();
    m_bAnsi = ansi;
    if (destination[CopyText(m_wstrDestination, destination)])
        return ERROR_FILENAME_EXCED_RANGE;

    // The length includes the last separator: "C:\d\x.qvp" gives 5 and the first candidate
    // "C:\d\~0.tmp". Staying in that folder matters because the move does not allow copying to
    // another volume.
    const auto folderLength = static_cast<int>(FileNameOf(destination) - destination);
    for (unsigned attempt = 0; attempt < kTemporaryNames; ++attempt) {
        WideText path;
        if (!FormatText(path, L"%.*s~%u.tmp", folderLength, destination, attempt))
            return ERROR_FILENAME_EXCED_RANGE;
        // CREATE_NEW fails on a name that is taken, so a file already there is not overwritten;
        // only that error leads to the next number.
        m_file = OpenFile(ansi, path, GENERIC_WRITE, 0, CREATE_NEW);
        if (m_file) {
            m_wstrTemporary = path;
            return ERROR_SUCCESS;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    return GetLastError();
}

DWORD FileReplacement::Commit(ByteSpan content)
{
    const DWORD error = WriteAndMove(content);
    // The file now bears the destination's name. Forgetting the old path keeps Abandon from
    // deleting a file that someone else has since created under it.
    if (error == ERROR_SUCCESS)
        m_wstrTemporary = {};
    Abandon();
    return error;
}

DWORD FileReplacement::WriteAndMove(ByteSpan content)
{
    if (content.size() > MAXDWORD)
        return ERROR_FILE_TOO_LARGE;
    DWORD written = 0;
    if (!WriteFile(m_file.Get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr) ||
        !FlushFileBuffers(m_file.Get()))
        return GetLastError();
    if (written != content.size())
        return ERROR_DISK_FULL;
    // The file was opened without sharing, so it cannot be moved while this handle is open.
    m_file.Reset();

    const bool moved =
        m_bAnsi ? MoveFileExA(ToAnsi(m_wstrTemporary), ToAnsi(m_wstrDestination), MOVEFILE_REPLACE_EXISTING)
                : MoveFileExW(m_wstrTemporary, m_wstrDestination, MOVEFILE_REPLACE_EXISTING);
    return moved ? ERROR_SUCCESS : GetLastError();
}

void FileReplacement::Abandon()
{
    m_file.Reset();
    if (m_wstrTemporary.empty())
        return;
    if (m_bAnsi)
        DeleteFileA(ToAnsi(m_wstrTemporary));
    else
        DeleteFileW(m_wstrTemporary);
    m_wstrTemporary = {};
}
