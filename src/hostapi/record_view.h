// Named fields of binary records, and the bounded view through which they are reached. Plain C++.
#pragma once

#include "hostapi/text_buffer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

static_assert(std::endian::native == std::endian::little, "every stored record is little-endian");

// A run of bits in an integer; bit 0 is the least significant.
struct Bits {
    uint8_t first = 0;
    uint8_t count = 1;

    [[nodiscard]] constexpr uint32_t Mask() const { return (UINT32_MAX >> (32 - count)) << first; }
};

// Any field of a `Record`, whatever its type: the form in which tables hold fields.
template <class Record>
struct AnyField {
    uint16_t offset = 0;
    uint16_t size = 0;
    Bits bits{0, 32};

    [[nodiscard]] constexpr bool IsWhole() const { return bits.count == 32; }
};

// A field of type T: an integer (or some bits of one), a float, or an array of characters or bytes.
template <class Record, class T>
struct RecordField : AnyField<Record> {
    constexpr explicit RecordField(uint16_t at) : AnyField<Record>{at, sizeof(T)} {}
    constexpr RecordField(uint16_t at, Bits part) : AnyField<Record>{at, sizeof(T), part}
    {
        static_assert(std::is_unsigned_v<T>);
    }
};

// A record that knows how long it really is. A field that lies outside it, or in a record that is missing
// altogether, reads as zero and ignores writes. Like a span, a view owns nothing and is passed by value.
template <class Record>
class RecordView {
public:
    using Field = AnyField<Record>;

    RecordView() = default;
    explicit RecordView(std::span<uint8_t> bytes) : m_bytes(bytes) {}

    // A record of the host, or null. `Record::Size` says how far it reaches.
    RecordView(Record* record)
        : m_bytes(reinterpret_cast<uint8_t*>(record), record ? Record::Size(*record) : 0)
    {
    }

    explicit operator bool() const { return !m_bytes.empty(); }
    [[nodiscard]] std::span<uint8_t> Bytes() const { return m_bytes; }
    [[nodiscard]] Record* Raw() const { return *this ? reinterpret_cast<Record*>(m_bytes.data()) : nullptr; }

    // The field's bytes; empty unless all of them lie inside the record.
    [[nodiscard]] std::span<uint8_t> Bytes(Field field) const
    {
        if (size_t{field.offset} + field.size > m_bytes.size())
            return {};
        return m_bytes.subspan(field.offset, field.size);
    }

    // An integer field, zero-extended.
    [[nodiscard]] uint32_t Get(Field field) const
    {
        return (Load<uint32_t>(field) & field.bits.Mask()) >> field.bits.first;
    }

    template <class T>
    [[nodiscard]] T Get(RecordField<Record, T> field) const
    {
        if constexpr (std::is_floating_point_v<T>)
            return Load<T>(field);
        else
            return static_cast<T>(Get(Field{field}));
    }

    [[nodiscard]] bool IsSet(Field field) const { return Get(field) != 0; }

    // Stores as much of the value as an integer field holds; the bits around the field stay.
    void Set(Field field, uint32_t value) const
    {
        const uint32_t mask = field.bits.Mask();
        const uint32_t word = (Load<uint32_t>(field) & ~mask) | ((value << field.bits.first) & mask);
        std::ranges::copy_n(reinterpret_cast<const uint8_t*>(&word), Room<uint32_t>(field),
                            Bytes(field).begin());
    }

    // Zeroes a field of any type.
    void Clear(Field field) const
    {
        if (field.IsWhole())
            std::ranges::fill(Bytes(field), 0);
        else
            Set(field, 0);
    }

    // A text field, terminated even when the stored text is not.
    template <class Char, size_t N>
    [[nodiscard]] TextBuffer<Char, N + 1> GetText(RecordField<Record, Char[N]> field) const
    {
        TextBuffer<Char, N + 1> result;
        std::ranges::copy(Bytes(field), reinterpret_cast<uint8_t*>(result.text));
        return result;
    }

    // Stores a text and its terminator. The caller cuts double-byte texts to the field first.
    template <class Char, size_t N>
    void SetText(RecordField<Record, Char[N]> field, const std::type_identity_t<Char>* text) const
    {
        const std::span<uint8_t> bytes = Bytes(field);
        if (bytes.empty())
            return;
        size_t length = 0;
        while (length < N - 1 && text[length])
            ++length;
        std::memmove(bytes.data(), text, length * sizeof(Char));
        std::memset(bytes.data() + length * sizeof(Char), 0, sizeof(Char));
    }

    // Compares a field of any type with the same field of another record.
    [[nodiscard]] bool Differs(RecordView other, Field field) const
    {
        if (field.size <= sizeof(uint32_t))
            return Get(field) != other.Get(field);
        return !std::ranges::equal(Bytes(field), other.Bytes(field));
    }

    // Takes over a field of any type from another record, when both hold it.
    void CopyFrom(RecordView source, Field field) const
    {
        if (Bytes(field).empty() || source.Bytes(field).empty())
            return;
        if (field.IsWhole())
            std::memmove(Bytes(field).data(), source.Bytes(field).data(), field.size);
        else
            Set(field, source.Get(field));
    }

private:
    template <class T>
    [[nodiscard]] ptrdiff_t Room(Field field) const
    {
        return static_cast<ptrdiff_t>(std::min(Bytes(field).size(), sizeof(T)));
    }

    template <class T>
    [[nodiscard]] T Load(Field field) const
    {
        T value{};
        std::ranges::copy_n(Bytes(field).begin(), Room<T>(field), reinterpret_cast<uint8_t*>(&value));
        return value;
    }

    std::span<uint8_t> m_bytes;
};
