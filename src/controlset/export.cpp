// The Export command: writes the selected profiles into a new profile file.
#include "common/file.h"
#include "common/text.h"
#include "controlset/profile_control_set.h"
#include "hostapi/string_ids.h"

#include <cwchar>

namespace {

constexpr Prompt kFileExists{ids::kFileExistsPrompt, ids::kExportTitle, MB_YESNO | MB_ICONWARNING,
                             PromptForm::Mirrored};
constexpr Prompt kFactoryDefaultSelected{ids::kFactoryDefaultSelectedPrompt, ids::kExportTitle,
                                         MB_YESNO | MB_ICONWARNING, PromptForm::Mirrored};

// The save dialog adds the extension only while its first filter is chosen. False when it does not fit.
bool EnsureExtension(WideText& path)
{
    constexpr wchar_t kExtension[] = L".qvp";
    if (std::wcschr(FileNameOf(path), L'.'))
        return true;
    const size_t length = std::wcslen(path);
    return AppendText(path, kExtension) == length + std::wcslen(kExtension);
}

}  // namespace

void ApiControlSetProfil::OnExport()
{
    m_dialog.bFileDialogOpen = !m_env.text.bAnsi;
    const ScopeExit endOfCommand([&] { m_dialog.bFileDialogOpen = false; });
    std::optional<WideText> path = ChooseProfileFile(FileDialogKind::Save, ids::kExportTitle);
    if (!path)
        return;
    if (!EnsureExtension(*path)) {
        TellFailure({m_page.hWindow, ids::kExportTitle}, ERROR_FILENAME_EXCED_RANGE);
        return;
    }
    const bool exists = static_cast<bool>(OpenFileForReading(m_env.text.bAnsi, *path, FILE_SHARE_READ));
    if (!exists || Ask(m_page.hWindow, kFileExists) == IDYES)
        ExportSelectedProfiles(*path);
}

void ApiControlSetProfil::ExportSelectedProfiles(const wchar_t* path)
{
    const ListView& list = m_dialog.list;
    const ProfileListNode* factoryDefault = m_pLink->GetFactoryDefaultNode();
    HeapArray<NameSlot> names;
    if (!names.Resize(list.SelectedCount())) {
        TellFailure({m_page.hWindow, ids::kExportTitle}, ERROR_NOT_ENOUGH_MEMORY);
        return;
    }

    size_t count = 0;
    bool hasFactoryDefault = false;
    for (int item = list.NextSelected(); item != ListView::kNone; item = list.NextSelected(item)) {
        const AnsiText name = list.Text(item);
        if (factoryDefault && SameText(name, factoryDefault->strProfileName))
            hasFactoryDefault = true;
        else if (count < names.size())
            CopyText(names[count++], name);
    }
    if (hasFactoryDefault && Ask(m_page.hWindow, kFactoryDefaultSelected) != IDYES)
        return;
    // The names chosen must still be the profiles that the user saw, after the file dialog and the prompts.
    if (!ShowsStoredList({m_page.hWindow, ids::kExportTitle}))
        return;

    ManageProfile file(*m_pHost, *this, m_env.hPrinter);
    file.SetProfilesInPrinterData(!m_pLink->UsesUserStore());
    if (file.ExportProfilesToFile({names.data(), count}, path))
        return;
    // A selected profile has left the stored list since the compare: the user sees the list as it is now.
    if (file.FileError() == kErrorListChanged)
        ShowStoredListAgain();
    TellFailure({m_page.hWindow, ids::kExportTitle}, file.FileError());
}
