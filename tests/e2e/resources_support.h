// The state of this process's heaps, and the resources that it holds.
#pragma once

#include "support/substitute.h"

namespace resources_support {

struct Resources {
    size_t heapBytes = 0;
    size_t gdiObjects = 0;
    size_t handles = 0;
};

Resources ResourcesInUse();

// Notices a write beyond a heap block. Wine must run with WINEDEBUG=warn+heap, which puts guard bytes behind
// each block; the constructor ends the test unless it catches an overrun of its own making.
class HeapGuard {
public:
    HeapGuard();

    [[nodiscard]] bool IsHeapSound() const;

private:
    void Inspect(void* block);

    int m_damagedBlocks = 0;  // among those given back, which the heap itself takes without complaint
    Substitution m_free;
    Substitution m_realloc;
};

}  // namespace resources_support
