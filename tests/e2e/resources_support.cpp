// Wine keeps no counts of a process's resources, so they are found by trying every handle value.
#include "e2e/resources_support.h"

#include "support/bytes.h"
#include "support/doctest.h"

#include <malloc.h>

namespace resources_support {
namespace {

constexpr uintptr_t kHandleValues = 0x10000;
constexpr uintptr_t kKernelHandleValues = 0x1000;  // the lowest free one is handed out

// Allocates nothing itself.
std::span<HANDLE> Heaps()
{
    static HANDLE heaps[64];
    return {heaps, std::min<size_t>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps))};
}

// Wine's static control keeps its font's handle in a small block, which it never frees.
bool IsLeftByStaticControl(const PROCESS_HEAP_ENTRY& block)
{
    constexpr size_t kSize = 24;
    constexpr uint8_t kFontType = 0x0A;  // the third byte of the handle
    return block.cbData == kSize && Peek8(block.lpData, 2) == kFontType &&
           Peek<uint64_t>(block.lpData, 8) == 0;
}

}  // namespace

Resources ResourcesInUse()
{
    Resources used;
    for (HANDLE heap : Heaps()) {
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);) {
            if ((block.wFlags & PROCESS_HEAP_ENTRY_BUSY) && !IsLeftByStaticControl(block))
                used.heapBytes += block.cbData;
        }
    }
    for (uintptr_t value = 1; value < kHandleValues; ++value)
        used.gdiObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0;
    for (uintptr_t value = 4; value < kKernelHandleValues; value += 4) {
        DWORD flags = 0;
        used.handles += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE;
    }
    return used;
}

HeapGuard::HeapGuard()
{
    m_free = SUBSTITUTE(free, [this](auto real, void* block) {
        Inspect(block);
        real(block);
    });
    m_realloc = SUBSTITUTE(realloc, [this](auto real, void* block, size_t size) {
        Inspect(block);
        return real(block, size);
    });
    REQUIRE(IsHeapSound());

    const char* channels = std::getenv("WINEDEBUG");
    REQUIRE_MESSAGE((channels && std::string(channels).ends_with("warn+heap")), "needs WINEDEBUG=warn+heap");
    constexpr size_t kSize = 32;
    auto* volatile block = static_cast<uint8_t*>(malloc(kSize));
    block[kSize] = 0;
    REQUIRE_FALSE(IsHeapSound());
    free(block);
    REQUIRE(m_damagedBlocks == 1);
    m_damagedBlocks = 0;
}

bool HeapGuard::IsHeapSound() const
{
    return m_damagedBlocks == 0 &&
           std::ranges::all_of(Heaps(), [](HANDLE heap) { return HeapValidate(heap, 0, nullptr); });
}

void HeapGuard::Inspect(void* block)
{
    if (block && !HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, block))
        ++m_damagedBlocks;
}

}  // namespace resources_support
