// Building, searching and freeing a tree of labelled nodes.
#include "common/tree_list.h"

#include "common/memory.h"
#include "common/text.h"
#include "common/trace.h"

#include <cwchar>

namespace {

constexpr size_t kNodeTextCapacity = 128;

// False when there is a text but no memory for it.
bool DuplicateText(wchar_t*& copy, const wchar_t* text)
{
    if (!text)
        return true;
    copy = new (std::nothrow) wchar_t[kNodeTextCapacity]();
    if (copy)
        CopyText({copy, kNodeTextCapacity}, text);
    return copy != nullptr;
}

}  // namespace

TreeListNode* CreateNode(const wchar_t* text, const wchar_t* text2, uint32_t state, uint32_t kind)
{
    auto* node = new (std::nothrow) TreeListNode{};
    if (!node || !DuplicateText(node->pszText, text) || !DuplicateText(node->pszText2, text2)) {
        CTreeList::FreeNodes(node, true);
        return nullptr;
    }
    node->dwState = state;
    node->dwKind = kind;
    return node;
}

TreeListNode* CTreeList::Insert(TreeListNode* parent, const wchar_t* text, const wchar_t* text2,
                                uint32_t state, uint32_t kind)
{
    TreeListNode* node = CreateNode(text, text2, state, kind);
    if (!node) {
        DebugTrace("CTreeList::Insert() unsuccessful. CreateNode() failed.\n");
        return nullptr;
    }
    if (!m_pRoot)
        return m_pRoot = node;

    if (!parent)
        parent = m_pRoot;
    TreeListNode* last = LastChild(parent);
    (last ? last->pNext : parent->pChild) = node;
    return node;
}

void CTreeList::Clear()
{
    FreeNodes(std::exchange(m_pRoot, nullptr), true);
}

void CTreeList::FreeNodes(TreeListNode* first, bool all)
{
    while (first) {
        const std::unique_ptr<TreeListNode> node(first);
        first = all || node->dwKind > 0 ? node->pNext : nullptr;
        FreeNodes(node->pChild, all);
        delete[] node->pszText;
        delete[] node->pszText2;
    }
}

TreeListNode* CTreeList::LastChild(const TreeListNode* node)
{
    TreeListNode* child = node ? node->pChild : nullptr;
    while (child && child->pNext)
        child = child->pNext;
    return child;
}

TreeListNode* CTreeList::Find(TreeListNode* first, const wchar_t* text, bool includeHidden)
{
    for (TreeListNode* node = first; node; node = node->pNext) {
        if (node->bHidden && !includeHidden)
            continue;
        if (node->pszText && std::wcscmp(node->pszText, text) == 0 && node->pszText2 && *node->pszText2)
            return node;
        if (TreeListNode* below = Find(node->pChild, text, includeHidden))
            return below;
    }
    return nullptr;
}
