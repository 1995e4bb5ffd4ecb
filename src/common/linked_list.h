// The singly linked list behind an empty head node that the module's lists share. Plain C++.
#pragma once

#include "common/memory.h"

// The nodes that follow `head` through pNext, for a range-based for. A null head has none.
template <class Node>
class NodesAfter {
public:
    struct Iterator {
        Node* pNode;

        Node& operator*() const { return *pNode; }
        void operator++() { pNode = pNode->pNext; }
        bool operator==(const Iterator&) const = default;
    };

    explicit NodesAfter(Node* head) : m_pHead(head) {}
    [[nodiscard]] Iterator begin() const { return {m_pHead ? m_pHead->pNext : nullptr}; }
    [[nodiscard]] Iterator end() const { return {nullptr}; }

    // The first node that `matches`, or null.
    template <class Predicate>
    [[nodiscard]] Node* Find(Predicate matches) const
    {
        Node* before = FindBefore(matches);
        return before ? before->pNext : nullptr;
    }

    // The node (or head) in front of the first one that `matches`; the last one when none does.
    template <class Predicate>
    [[nodiscard]] Node* FindBefore(Predicate matches) const
    {
        Node* before = m_pHead;
        while (before && before->pNext && !matches(*before->pNext))
            before = before->pNext;
        return before;
    }

    [[nodiscard]] Node* At(size_t index) const
    {
        return Find([&](const Node&) { return index-- == 0; });
    }

    [[nodiscard]] size_t Count() const
    {
        size_t count = 0;
        for (auto node = begin(); node != end(); ++node)
            ++count;
        return count;
    }

    // Links a copy of `value` in front of the first node that `matches`, else at the end.
    // Null when there is no head or memory is short.
    template <class Predicate>
    Node* InsertBefore(const Node& value, Predicate matches) const
    {
        Node* before = FindBefore(matches);
        Node* node = before ? new (std::nothrow) Node(value) : nullptr;
        if (node)
            node->pNext = std::exchange(before->pNext, node);
        return node;
    }

    Node* Append(const Node& value) const
    {
        return InsertBefore(value, [](const Node&) { return false; });
    }

    // Takes the first node that `matches` out of the list and hands it over; null when there is none.
    template <class Predicate>
    std::unique_ptr<Node> Unlink(Predicate matches) const
    {
        Node* before = FindBefore(matches);
        if (!before || !before->pNext)
            return nullptr;
        return std::unique_ptr<Node>(std::exchange(before->pNext, before->pNext->pNext));
    }

protected:
    Node* m_pHead;
};

// Such a list together with the ownership of its nodes. It has no head until it is first reset.
template <class Node>
class LinkedList : public NodesAfter<Node> {
public:
    LinkedList() : NodesAfter<Node>(nullptr) {}
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;
    ~LinkedList() { Free(); }

    [[nodiscard]] Node* Head() const { return this->m_pHead; }

    // Leaves a head and nothing else.
    void Reset()
    {
        Free();
        m_head = Node{};
        this->m_pHead = &m_head;
    }

    // Leaves no head.
    void Free()
    {
        while (this->Unlink([](const Node&) { return true; })) {
        }
        this->m_pHead = nullptr;
    }

private:
    Node m_head{};
};
