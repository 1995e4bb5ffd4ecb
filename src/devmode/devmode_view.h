// A device mode and the chain of private blocks behind its public part. Plain C++.
#pragma once

#include "common/memory.h"
#include "devmode/fields.h"

struct _devicemodeW;  // NOLINT(bugprone-reserved-identifier): DEVMODEW, without its header

// One private block, header included; or none.
class BlockView {
public:
    BlockView() = default;
    // A block of the host's, which is as long as it says; or null.
    BlockView(PrivateDataBlockHeader* block);
    // The block at the front of `bytes`; none without the signature, or when its size is below a header's or
    // reaches past them.
    static BlockView At(std::span<uint8_t> bytes);

    explicit operator bool() const { return !m_bytes.empty(); }
    [[nodiscard]] std::span<uint8_t> Bytes() const { return m_bytes; }
    [[nodiscard]] size_t Size() const { return m_bytes.size(); }
    [[nodiscard]] PrivateDataBlockHeader* Header() const;
    [[nodiscard]] uint16_t Id() const { return *this ? Header()->wId : 0; }

    // For reaching its fields.
    template <class Block>
    [[nodiscard]] RecordView<Block> As() const
    {
        return RecordView<Block>(m_bytes);
    }

private:
    std::span<uint8_t> m_bytes;
};

// Blocks back to back, for a range-based for. The walk ends where BlockView::At finds none.
class BlockChain {
public:
    struct Iterator {
        std::span<uint8_t> rest;

        BlockView operator*() const { return BlockView::At(rest); }
        void operator++() { rest = rest.subspan((**this).Size()); }
        bool operator!=(std::nullptr_t) const { return static_cast<bool>(**this); }
    };

    explicit BlockChain(std::span<uint8_t> bytes) : m_bytes(bytes) {}
    [[nodiscard]] Iterator begin() const { return {m_bytes}; }
    [[nodiscard]] static std::nullptr_t end() { return nullptr; }

private:
    std::span<uint8_t> m_bytes;
};

// A device mode within a buffer of known size; nothing is reached beyond the buffer, whatever dmSize and
// dmDriverExtra claim. Owns nothing.
class DevModeView {
public:
    DevModeView() = default;
    explicit DevModeView(std::span<uint8_t> buffer) : m_buffer(buffer) {}
    // A device mode of the host's, which is as long as it says; or null.
    DevModeView(_devicemodeW* devMode);

    explicit operator bool() const { return !m_buffer.empty(); }
    [[nodiscard]] _devicemodeW* Raw() const { return reinterpret_cast<_devicemodeW*>(m_buffer.data()); }

    // dmSize + dmDriverExtra.
    [[nodiscard]] size_t ClaimedSize() const;
    // The size check: it has a public part, and the buffer holds all that it claims.
    [[nodiscard]] bool IsComplete() const;
    // Makes it claim `totalSize` bytes, the first `publicSize` of them public.
    void SetSizes(size_t publicSize, size_t totalSize) const;
    // What it claims, as far as the buffer holds that.
    [[nodiscard]] std::span<uint8_t> Bytes() const;

    [[nodiscard]] PublicView Public() const;
    [[nodiscard]] BlockChain Blocks() const { return BlockChain(PrivatePart()); }
    // None without a main block.
    [[nodiscard]] BlockChain BlocksAfterMain() const;
    // The first block with that id.
    [[nodiscard]] BlockView FindPrivateDataBlock(uint16_t id) const;

    template <class Block>
    [[nodiscard]] RecordView<Block> Find() const
    {
        return FindPrivateDataBlock(Block::kId).template As<Block>();
    }

    [[nodiscard]] MainView Main() const { return Find<MainBlock>(); }

private:
    [[nodiscard]] std::span<uint8_t> PrivatePart() const;

    std::span<uint8_t> m_buffer;
};

// Writes the "Found - PRIVATE_DATA_ID_..." line of a block id to the trace, where it has one.
void TraceBlockFound(uint16_t id);
