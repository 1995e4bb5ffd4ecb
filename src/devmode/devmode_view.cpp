// The walk along a device mode's private blocks. Plain C++.
#include "devmode/devmode_view.h"

#include "common/trace.h"

namespace {

// Reads a device mode as a public part of dmSize bytes followed by private blocks laid end to end,
// all within one span. DevModeView cuts the claimed sizes to that span, the private part starts
// where the public one stops, and the chain steps from block to block by dwSize until
// BlockView::At finds none. This constant is the end of the two size fields, 70 + 2 = 72 bytes,
// which is what it takes to learn the claimed size.
constexpr size_t kSizeFieldsEnd = public_part::kDriverExtra.offset + public_part::kDriverExtra.size;

struct BlockName {
    uint16_t id;
    const char* name;
};

constexpr BlockName kBlockNames[] = {
    {PRIVATE_DATA_ID_PROLOGEPILOG, "PROLOGEPILOG"},
    {PRIVATE_DATA_ID_WATERMARK, "WATERMARK"},
    {PRIVATE_DATA_ID_OVERLAY, "OVERLAY"},
    {PRIVATE_DATA_ID_PROFIL, "PROFIL"},
    {PRIVATE_DATA_ID_POSTER, "POSTER"},
    {PRIVATE_DATA_ID_SECURITYWMARK, "SECURITYWMARK"},
    {PRIVATE_DATA_ID_SECURITYPKG, "SECURITYPKG"},
};

}  // namespace

BlockView::BlockView(PrivateDataBlockHeader* block)
    : m_bytes(reinterpret_cast<uint8_t*>(block), block ? block->dwSize : 0)
{
}

BlockView BlockView::At(std::span<uint8_t> bytes)
{
    const auto header = RecordFrom<PrivateDataBlockHeader>(bytes);
    BlockView block;
    // The lower bound keeps the walk moving: a block of size 0 would leave BlockChain's iterator
    // on the same bytes for ever.
    if (header.dwSignature == kPrivateDataSignature && header.dwSize >= sizeof(header) &&
        header.dwSize <= bytes.size())
        block.m_bytes = bytes.first(header.dwSize);
    return block;
}

PrivateDataBlockHeader* BlockView::Header() const
{
    return reinterpret_cast<PrivateDataBlockHeader*>(m_bytes.data());
}

DevModeView::DevModeView(_devicemodeW* devMode)
{
    if (!devMode)
        return;
    auto* start = reinterpret_cast<uint8_t*>(devMode);
    // ClaimedSize reads through m_buffer, so the first 72 bytes are made reachable before the real
    // length is known.
    m_buffer = {start, kSizeFieldsEnd};
    m_buffer = {start, ClaimedSize()};
}

size_t DevModeView::ClaimedSize() const
{
    const PublicView fields(m_buffer);
    return size_t{fields.Get(public_part::kSize)} + fields.Get(public_part::kDriverExtra);
}

bool DevModeView::IsComplete() const
{
    return Public().Bytes().size() >= public_part::kSmallestSize && ClaimedSize() <= m_buffer.size();
}

void DevModeView::SetSizes(size_t publicSize, size_t totalSize) const
{
    const PublicView fields(m_buffer);
    fields.Set(public_part::kSize, static_cast<uint32_t>(publicSize));
    // totalSize must not be below publicSize, and both results must fit 16 bits. 220 and 5220 give
    // dmSize 220 and dmDriverExtra 5000.
    fields.Set(public_part::kDriverExtra, static_cast<uint32_t>(totalSize - publicSize));
}

std::span<uint8_t> DevModeView::Bytes() const
{
    return m_buffer.first(std::min(ClaimedSize(), m_buffer.size()));
}

PublicView DevModeView::Public() const
{
    const size_t size = PublicView(m_buffer).Get(public_part::kSize);
    return PublicView(m_buffer.first(std::min(size, m_buffer.size())));
}

std::span<uint8_t> DevModeView::PrivatePart() const
{
    return Bytes().subspan(Public().Bytes().size());
}

BlockChain DevModeView::BlocksAfterMain() const
{
    const std::span<uint8_t> main = Main().Bytes();
    if (main.empty())
        return BlockChain({});
    const std::span<uint8_t> all = Bytes();
    // The main view lies in the same buffer, so the pointer difference is its offset. A main block
    // of 3000 bytes at 220 makes the rest start at 3220.
    return BlockChain(all.subspan(static_cast<size_t>(main.data() - all.data()) + main.size()));
}

BlockView DevModeView::FindPrivateDataBlock(uint16_t id) const
{
    // A block that fails the checks in BlockView::At ends the search, even if the wanted id would
    // follow later.
    for (const BlockView block : Blocks()) {
        if (block.Id() == id)
            return block;
    }
    return {};
}

void TraceBlockFound(uint16_t id)
{
    for (const BlockName& block : kBlockNames) {
        if (block.id == id)
            DebugTrace("Found - PRIVATE_DATA_ID_%s\n", block.name);
    }
}
