// The states of a tree's nodes, kept for each user and printer in the registry.
#include "common/handles.h"
#include "common/host_access.h"
#include "common/text.h"
#include "common/tree_list.h"

namespace {

bool HasKeptState(const TreeListNode& node)
{
    return (node.dwState == 1 || node.dwState == 2) && node.pszText;
}

// The key of one level of the tree; its values are named by the nodes' texts.
class StateKey {
public:
    StateKey(CApiDataManager& data, const char* subPath) : m_pData(&data)
    {
        AnsiText printerName;
        data.WideToAnsi(printerName.text, data.GetPrinterName(), 0);
        FormatText(m_strPath, "SOFTWARE\\Vantira Brel\\%s\\%s", UserKeyName(data, printerName).text, subPath);
    }

    [[nodiscard]] StateKey Below(const TreeListNode& node) const
    {
        StateKey below = *this;
        FormatText(below.m_strPath, "%s\\%s", m_strPath.text, ToAnsi(node.pszText).text);
        return below;
    }

    [[nodiscard]] WideText Path() const
    {
        WideText path;
        m_pData->AnsiToWide(path.text, m_strPath, 0);
        return path;
    }

private:
    CApiDataManager* m_pData;
    AnsiText m_strPath;
};

void LoadLevel(TreeListNode* first, const StateKey& level)
{
    UniqueKey key;
    if (!first || RegOpenKeyExW(HKEY_CURRENT_USER, level.Path(), 0, KEY_READ, key.Put()) != ERROR_SUCCESS)
        return;
    for (TreeListNode* node = first; node; node = node->pNext) {
        if (!HasKeptState(*node))
            continue;
        DWORD state = 0;
        DWORD size = sizeof(state);
        if (RegQueryValueExW(key.Get(), node->pszText, nullptr, nullptr, reinterpret_cast<BYTE*>(&state),
                             &size) == ERROR_SUCCESS)
            node->dwState = state;
        LoadLevel(node->pChild, level.Below(*node));
    }
}

void SaveLevel(const TreeListNode* first, const StateKey& level)
{
    UniqueKey key;
    for (const TreeListNode* node = first; node; node = node->pNext) {
        if (!HasKeptState(*node) || !*node->pszText)
            continue;
        if (!key && RegCreateKeyExW(HKEY_CURRENT_USER, level.Path(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                    KEY_ALL_ACCESS, nullptr, key.Put(), nullptr) != ERROR_SUCCESS)
            return;
        if (RegSetValueExW(key.Get(), node->pszText, 0, REG_DWORD,
                           reinterpret_cast<const BYTE*>(&node->dwState),
                           sizeof(node->dwState)) != ERROR_SUCCESS)
            return;
        SaveLevel(node->pChild, level.Below(*node));
    }
}

}  // namespace

void CTreeList::LoadStates(TreeListNode* first, CApiDataManager& data, const char* subPath)
{
    LoadLevel(first, StateKey(data, subPath));
}

void CTreeList::SaveStates(const TreeListNode* first, CApiDataManager& data, const char* subPath)
{
    SaveLevel(first, StateKey(data, subPath));
}
