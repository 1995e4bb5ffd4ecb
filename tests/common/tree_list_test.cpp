// The tree of labelled nodes.
#include "common/tree_list.h"

#include "support/environment.h"

TEST_CASE("nodes are inserted under the root or a parent, and found depth first")
{
    CTreeList tree;
    TreeListNode* root = tree.Insert(nullptr, std::wstring(200, L'r').c_str(), nullptr, 0, 1);
    TreeListNode* empty = tree.Insert(nullptr, L"Paper", L"", 0, 1);
    TreeListNode* sibling = tree.Insert(nullptr, L"Paper", L"A3", 0, 1);
    TreeListNode* child = tree.Insert(empty, L"Paper", L"A4", 0, 1);

    CHECK(root->pszText == std::wstring(127, L'r'));
    CHECK((root->pChild == empty && CTreeList::LastChild(root) == sibling));
    CHECK(CTreeList::Find(root, L"Paper", false) == child);
    empty->bHidden = true;
    CHECK(CTreeList::Find(root, L"Paper", false) == sibling);
    CHECK(CTreeList::Find(root, L"Paper", true) == child);
}

TEST_CASE("a tree that ends takes the nodes behind its root along only when the root's kind is above 0")
{
    for (const auto& [kind, taken] : {std::pair(0u, false), std::pair(1u, true)}) {
        CAPTURE(kind);
        // A node of the host's, which a root of kind 0 may be linked to.
        auto* hostsOwn = new TreeListNode{};
        bool freed = false;
        {
            const auto watch = SUBSTITUTE(free, [&](auto real, void* memory) {
                freed = freed || memory == hostsOwn;
                real(memory);
            });
            CTreeList tree;
            tree.Insert(nullptr, L"Profile", L"Draft", 0, kind)->pNext = hostsOwn;
        }
        CHECK(freed == taken);
        if (!freed)
            delete hostsOwn;
    }
}

TEST_CASE_FIXTURE(HostFixture, "the states 1 and 2 are kept for the user, level by level")
{
    CTreeList tree;
    TreeListNode* root = tree.Insert(nullptr, L"Basic", nullptr, 2, 1);
    TreeListNode* kept = tree.Insert(root, L"Paper", nullptr, 1, 1);
    tree.Insert(root, L"Other", nullptr, 3, 1);

    CTreeList::SaveStates(root, host, "Tree");
    const StoredValues level(HKEY_CURRENT_USER, refhost::UserKeyPath(host.printerName) + L"\\Tree\\Basic");
    CHECK(level.Snapshot() == std::map<std::string, Bytes>{{"Paper", Dword(1)}});

    std::swap(root->dwState, kept->dwState);
    CTreeList::LoadStates(root, host, "Tree");
    CHECK((root->dwState == 2 && kept->dwState == 1));
}
