// The walk along a device mode's blocks, on sound and on broken chains.
#include "support/fixture.h"

#include "devmode/devmode_view.h"

namespace {

Bytes MakeBlock(uint16_t id, uint8_t size)
{
    Bytes block{0x64, 0x50, 0x64, 0x5A, LOBYTE(id), HIBYTE(id), 0, 0, 0, 1, 0, 0, size, 0, 0, 0};
    block.resize(size);
    return block;
}

// Blocks 1, 20000 and 60004 start at 220, 260 and 284; the device mode ends at 304.
Bytes MakeDevMode()
{
    Bytes mode = Bytes(220) + MakeBlock(1, 40) + MakeBlock(20000, 24) + MakeBlock(60004, 20);
    Poke16(mode, 68, 220);
    Poke16(mode, 70, 84);
    return mode;
}

std::vector<int> IdsOf(BlockChain chain)
{
    std::vector<int> ids;
    for (const BlockView block : chain)
        ids.push_back(block.Id());
    return ids;
}

// A copy that ends where the process's memory does, so that reading past it faults.
class FencedCopy {
public:
    explicit FencedCopy(const Bytes& source) : bytes(m_pPage + 4096 - source.size(), source.size())
    {
        VirtualAlloc(m_pPage, 4096, MEM_COMMIT, PAGE_READWRITE);
        std::ranges::copy(source, bytes.begin());
    }
    ~FencedCopy() { VirtualFree(m_pPage, 0, MEM_RELEASE); }

private:
    uint8_t* m_pPage = static_cast<uint8_t*>(VirtualAlloc(nullptr, 0x20000, MEM_RESERVE, PAGE_NOACCESS));

public:
    std::span<uint8_t> bytes;
};

}  // namespace

TEST_CASE("blocks are found by id, whole")
{
    Bytes bytes = MakeDevMode();
    const DevModeView mode{std::span(bytes)};
    CHECK(mode.FindPrivateDataBlock(1).Bytes().data() - bytes.data() == 220);
    CHECK(mode.FindPrivateDataBlock(60004).Bytes().data() - bytes.data() == 284);
    CHECK(mode.FindPrivateDataBlock(60004).Size() == 20);
    CHECK_FALSE(mode.FindPrivateDataBlock(30000));
    CHECK(IdsOf(mode.BlocksAfterMain()) == std::vector{20000, 60004});
}

TEST_CASE("a walk ends where the chain is broken")
{
    const struct {
        std::string damage;
        size_t offset;
        Bytes bytes;
        std::vector<int> reached;
        bool complete = true;
    } cases[] = {
        {"size 0", 272, Dword(0), {1}},
        {"size below a header's", 272, Dword(15), {1}},
        {"size one past the end", 296, Dword(21), {1, 20000}},
        {"size that wraps around", 272, Dword(0xFFFFFFD8), {1}},
        {"no signature", 260, Dword(0), {1}},
        {"signature in the other byte order", 220, TextBytes("ZdPd"), {}},
        {"dmDriverExtra 0", 70, {0, 0}, {}},
        {"dmDriverExtra ends inside a header", 70, {72, 0}, {1, 20000}},
        {"dmDriverExtra beyond the buffer", 70, {0xFF, 0xFF}, {1, 20000, 60004}, false},
        {"dmSize beyond the buffer", 68, {0xFF, 0xFF}, {}, false},
        {"dmSize 0", 68, {0, 0}, {}, false},
    };
    for (const auto& row : cases) {
        CAPTURE(row.damage);
        Bytes bytes = MakeDevMode();
        PokeBytes(bytes, row.offset, row.bytes);
        const FencedCopy copy(bytes);
        const DevModeView mode(copy.bytes);
        CHECK(IdsOf(mode.Blocks()) == row.reached);
        CHECK(static_cast<bool>(mode.FindPrivateDataBlock(60004)) == (row.reached.size() == 3));
        CHECK(mode.IsComplete() == row.complete);
    }
}

TEST_CASE("a device mode cut at any length is incomplete, and gives only its whole blocks")
{
    for (size_t length = 0; length < 304; ++length) {
        CAPTURE(length);
        const FencedCopy copy(PeekBytes(MakeDevMode(), 0, length));
        const DevModeView mode(copy.bytes);
        CHECK_FALSE(mode.IsComplete());
        CHECK(IdsOf(mode.Blocks()).size() == (length >= 260) + (length >= 284));
        CHECK(IdsOf(mode.BlocksAfterMain()).size() == (length >= 284));
    }
}

TEST_CASE("a field beyond a short block reads as zero and takes no write; one inside keeps its neighbours")
{
    Bytes bytes = MakeDevMode();
    Poke32(bytes, 236, 0xFFFFFFFF);
    Bytes expected = bytes;
    Poke32(expected, 236, 0xFF2FFFFF);

    const MainView main = DevModeView(std::span(bytes)).Main();
    const main_block::Field<uint32_t> straddling{38};
    CHECK(main.Get(straddling) == 0);
    main.Set(straddling, 0xFFFFFFFF);
    main.Set(main_block::Field<uint32_t>{16, Bits{20, 4}}, 0x12);
    CHECK(bytes == expected);
}
