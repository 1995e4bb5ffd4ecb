// Fields of the current device mode that outlive its replacement: set aside before, put back afterwards.
#pragma once

#include "devmode/devmode_view.h"
#include "hostapi/host_records.h"

// One of the host's blocks, and a copy of its first `Reach` bytes as they were. A missing block keeps
// nothing.
template <class Block, size_t Reach>
class KeptBlock {
public:
    using View = RecordView<Block>;

    explicit KeptBlock(View block) : m_block(block), m_nSize(CopyBytes(m_copy, block.Bytes())) {}

    [[nodiscard]] View Now() const { return m_block; }
    [[nodiscard]] View Before() { return View(std::span(m_copy).first(m_nSize)); }

    void PutBack(AnyField<Block> field) { m_block.CopyFrom(Before(), field); }

    void PutBack(std::span<const AnyField<Block>> fields)
    {
        for (const AnyField<Block> field : fields)
            PutBack(field);
    }

    // Leaves alone what lies behind the text's terminator.
    template <class Char, size_t N>
    void PutBackText(RecordField<Block, Char[N]> field)
    {
        m_block.SetText(field, Before().GetText(field));
    }

private:
    View m_block;
    uint8_t m_copy[Reach];
    size_t m_nSize;
};

using KeptMain = KeptBlock<MainBlock, main_block::kBackCoverSource.offset + sizeof(uint16_t)>;

// The two groups that no replacement of the device mode may change: the administrator's policy, where the
// configuration asks for that, and the fields that describe this installation.
void PutBackSiteFields(KeptMain& main, ConfigView configuration);

// main_block::kUserSwitch, as 0 or 1.
void PutBackUserSwitch(KeptMain& main);
