// The host's help files, shown through WinHelp or HTML Help.
#pragma once

#include "hostapi/host_services.h"

inline constexpr char kEnglishHelpFile[] = "RWWTEN82.HLP";
inline constexpr char kJapaneseHelpFile[] = "RWWTJP82.HLP";

// A row of a dialog's table of help ids. The table ends with a row of zeros.
struct ControlHelpId {
    DWORD dwControlId;
    DWORD dwHelpId;
};

AnsiText HelpFileName(CApiDataManager& data);
// The host's help folder followed by `fileName`, cut to a path's length.
AnsiText PathInHelpFolder(CApiDataManager& data, const char* fileName);
// The English or Japanese WinHelp file when the host's file name hints at that language; else null.
const char* LanguageHelpFile(const char* hostFileName);

// Does nothing for context 0, or on a system without HTML Help.
void ShowHtmlHelpContext(HWND window, const char* path, DWORD contextId);
void ShowWinHelpContextMenu(HWND window, const char* path, const ControlHelpId* table);

// A file of the help folder. A name that ends in "CHM" or "chm" is compiled HTML help, any other WinHelp.
struct HelpFile {
    HelpFile() = default;
    HelpFile(CApiDataManager& data, const char* fileName);

    void ShowContext(HWND window, DWORD contextId) const;
    void ShowContextMenu(HWND window, const ControlHelpId* table) const;

    AnsiText strPath;
    AnsiText strPopupPath;  // where the pop-up texts are
    bool bCompiledHtml = false;
};
