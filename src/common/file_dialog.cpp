// The system's dialogs for opening and saving a file.
#include "common/file_dialog.h"

#include "common/text.h"

#include <commdlg.h>

namespace {

// Shows the system's open or save dialog through either its A or its W functions. RunFileDialog
// chooses the form by the mode and hands Run a converter and the matching system function; Run
// converts the request's texts and fills in the description. The caller gets a wide path in both
// cases, and nothing when the dialog returns false.
constexpr DWORD kOpenFlags = OFN_LONGNAMES | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
constexpr DWORD kSaveFlags = OFN_LONGNAMES | OFN_NOREADONLYRETURN | OFN_PATHMUSTEXIST;

// `convert` turns a wide text into the form that `Description` and `show` take.
template <class Description, class Text, class Convert, class Show>
bool Run(const FileDialogRequest& request, Text& path, Convert convert, Show show)
{
    WideText allFiles;
    FormatText(allFiles, L"%s (*.*)", request.allFilesName);

    // Texts back to back; the last character stays zero and ends the list.
    Text filter;
    std::span room(filter.text, Text::size() - 1);
    // Each part moves the room on by its length and its terminator, giving for example "Profiles",
    // "*.qvp", "All files (*.*)", "*.*", each ended by a zero. The limit keeps subspan within
    // range once a part has been cut.
    for (const wchar_t* part : {request.filterName, request.pattern, +allFiles, L"*.*"})
        room = room.subspan(std::min(CopyText(room, convert(part)) + 1, room.size()));

    const Text title = convert(request.title);
    const Text extension = convert(request.pattern);
    const Text folder = convert(request.initialFolder);
    Text fileTitle;

    Description description{};
    description.lStructSize = sizeof(description);
    description.hwndOwner = request.owner;
    description.lpstrFilter = filter;
    // Filters count from 1, so the request's own pattern is selected at first.
    description.nFilterIndex = 1;
    description.lpstrFile = path.text;
    // The size is in characters, not bytes, so the same expression serves both forms.
    description.nMaxFile = Text::size();
    description.lpstrFileTitle = fileTitle.text;
    description.nMaxFileTitle = Text::size();
    // Null leaves the choice of folder to the system.
    description.lpstrInitialDir = request.initialFolder ? folder.text : nullptr;
    description.lpstrTitle = title;
    description.Flags = request.kind == FileDialogKind::Open ? kOpenFlags : kSaveFlags;
    description.lpstrDefExt = extension;
    return show(&description);
}

}  // namespace

std::optional<WideText> RunFileDialog(TextMode mode, const FileDialogRequest& request)
{
    const bool open = request.kind == FileDialogKind::Open;
    if (mode.bAnsi) {
        AnsiText path;
        const auto narrow = [&](const wchar_t* text) { return ToAnsi(text, mode.uCodePage); };
        if (!Run<OPENFILENAMEA>(request, path, narrow, open ? GetOpenFileNameA : GetSaveFileNameA))
            return std::nullopt;
        return ToWide(path);
    }
    WideText path;
    const auto keep = [](const wchar_t* text) {
        WideText copy;
        CopyText(copy, text);
        return copy;
    };
    if (!Run<OPENFILENAMEW>(request, path, keep, open ? GetOpenFileNameW : GetSaveFileNameW))
        return std::nullopt;
    return path;
}
