// Blocks of global memory, for a dialog that has to hand one to the system.
#include "dialogs/base_dlg.h"

void* BaseDlg::AllocGlobalBlock(size_t size)
{
    HGLOBAL memory = GlobalAlloc(GHND, size);
    void* block = memory ? GlobalLock(memory) : nullptr;
    if (memory && !block)
        GlobalFree(memory);
    return block;
}

void BaseDlg::FreeGlobalBlock(void* block)
{
    if (HGLOBAL memory = block ? GlobalHandle(block) : nullptr) {
        GlobalUnlock(memory);
        GlobalFree(memory);
    }
}
