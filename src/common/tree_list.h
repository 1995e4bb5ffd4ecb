// CTreeList, a small tree of labelled nodes.
#pragma once

#include "hostapi/control_set.h"

// A node with copies of the texts, each cut to 127 characters; null when memory is short.
TreeListNode* CreateNode(const wchar_t* text, const wchar_t* text2, uint32_t state, uint32_t kind);

class CTreeList {
public:
    CTreeList() = default;
    CTreeList(const CTreeList&) = delete;
    CTreeList& operator=(const CTreeList&) = delete;
    ~CTreeList() { FreeNodes(m_pRoot, false); }

    [[nodiscard]] TreeListNode* Root() const { return m_pRoot; }
    // The first node becomes the root; a later one the last child of `parent`, or of the root without one.
    TreeListNode* Insert(TreeListNode* parent, const wchar_t* text, const wchar_t* text2, uint32_t state,
                         uint32_t kind);
    void Clear();

    // What follows a node of kind 0 may be the host's, and is freed only with `all`.
    static void FreeNodes(TreeListNode* first, bool all);
    static TreeListNode* LastChild(const TreeListNode* node);

    // Depth first: the first node with that text and a value.
    static TreeListNode* Find(TreeListNode* first, const wchar_t* text, bool includeHidden);
    // The states 1 and 2, kept for each user and printer in the registry (tree_states.cpp).
    static void LoadStates(TreeListNode* first, CApiDataManager& data, const char* subPath);
    static void SaveStates(const TreeListNode* first, CApiDataManager& data, const char* subPath);

private:
    TreeListNode* m_pRoot = nullptr;
};
