// The system's dialogs for opening and saving a file.
#pragma once

#include "common/window.h"

#include <optional>

enum class FileDialogKind { Open, Save };

// The dialog offers two filters: `pattern`, which is also its default extension, and all files.
struct FileDialogRequest {
    FileDialogKind kind;
    HWND owner;
    const wchar_t* title;
    const wchar_t* filterName;    // shown as it stands
    const wchar_t* pattern;       // such as "*.qvp"
    const wchar_t* allFilesName;  // shown with " (*.*)" behind it
    const wchar_t* initialFolder = nullptr;
};

// The chosen path, or nothing after Cancel.
std::optional<WideText> RunFileDialog(TextMode mode, const FileDialogRequest& request);
