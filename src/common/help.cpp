// Help paths, and the calls into WinHelp and HTML Help.
#include "common/help.h"

#include "common/system.h"
#include "common/text.h"

#include <htmlhelp.h>

namespace {

// The viewer stays loaded, since its windows outlive the call and maybe the module.
HMODULE HtmlHelpViewer()
{
    AnsiText path;
    // A full path ties the load to the system folder instead of the library search order.
    if (!GetSystemDirectoryA(path.text, AnsiText::size()))
        return nullptr;
    AppendText(path, "\\hhctrl.ocx");
    // LoadLibrary would raise the reference count on each call, and nothing here frees the viewer,
    // so a copy already loaded is used as it is.
    HMODULE loaded = GetModuleHandleA(path);
    return loaded ? loaded : LoadLibraryA(path);
}

void CallHtmlHelp(HWND window, const char* path, UINT command, DWORD_PTR data)
{
    if (const auto htmlHelp = FindExport<decltype(&HtmlHelpA)>(HtmlHelpViewer(), "HtmlHelpA"))
        htmlHelp(window, path, command, data);
}

bool IsCompiledHtml(const char* fileName)
{
    constexpr size_t kEndingLength = 3;
    const size_t length = std::strlen(fileName);
    // A name shorter than three characters is compared whole, which keeps the pointer inside the
    // text.
    const char* ending = fileName + (length < kEndingLength ? 0 : length - kEndingLength);
    return SameText(ending, "CHM") || SameText(ending, "chm");
}

}  // namespace

AnsiText HelpFileName(CApiDataManager& data)
{
    return ToAnsi(data.GetHelpFileName());
}

// No separator is put between the two parts, so the folder must end in one.
AnsiText PathInHelpFolder(CApiDataManager& data, const char* fileName)
{
    AnsiText path = ToAnsi(data.GetHelpFolder());
    AppendText(path, fileName);
    return path;
}

const char* LanguageHelpFile(const char* hostFileName)
{
    // "EN" is looked for first and decides when both hints occur. Either may stand anywhere in the
    // name.
    if (ContainsIgnoringCase(hostFileName, "EN"))
        return kEnglishHelpFile;
    return ContainsIgnoringCase(hostFileName, "J") ? kJapaneseHelpFile : nullptr;
}

void ShowHtmlHelpContext(HWND window, const char* path, DWORD contextId)
{
    if (contextId != 0)
        CallHtmlHelp(window, path, HH_HELP_CONTEXT, contextId);
}

void ShowWinHelpContextMenu(HWND window, const char* path, const ControlHelpId* table)
{
    WinHelpA(window, path, HELP_CONTEXTMENU, reinterpret_cast<ULONG_PTR>(table));
}

// The popup path is a copy of the main path, which works because strPath is declared, and so
// initialised, first. For WinHelp the two stay equal.
HelpFile::HelpFile(CApiDataManager& data, const char* fileName)
    : strPath(PathInHelpFolder(data, fileName)), strPopupPath(strPath),
      bCompiledHtml(IsCompiledHtml(fileName))
{
    if (bCompiledHtml)
        AppendText(strPopupPath, "::/context.txt");
}

void HelpFile::ShowContext(HWND window, DWORD contextId) const
{
    // Context 0 is dropped on the HTML Help side only; WinHelp is called with it.
    if (bCompiledHtml)
        ShowHtmlHelpContext(window, strPath, contextId);
    else
        WinHelpA(window, strPath, HELP_CONTEXT, contextId);
}

void HelpFile::ShowContextMenu(HWND window, const ControlHelpId* table) const
{
    // Both help systems take the same array of id pairs, passed as an integer, and read on until
    // the row of zeros.
    if (bCompiledHtml)
        CallHtmlHelp(window, strPopupPath, HH_TP_HELP_CONTEXTMENU, reinterpret_cast<DWORD_PTR>(table));
    else
        ShowWinHelpContextMenu(window, strPath, table);
}
