// Owned memory whose allocation can fail without an exception. Plain C++.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <utility>

using ByteSpan = std::span<const uint8_t>;

// A new object, or null when memory is short.
template <class T, class... Arguments>
std::unique_ptr<T> MakeOwned(Arguments&&... arguments)
{
    return std::unique_ptr<T>(new (std::nothrow) T(std::forward<Arguments>(arguments)...));
}

// The bytes of a plain record.
template <class T>
auto BytesOf(T& record)
{
    static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
    using Byte = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
    return std::span<Byte>(reinterpret_cast<Byte*>(&record), sizeof(T));
}

// The bytes of a run of plain records.
template <class T>
ByteSpan BytesOfAll(std::span<T> records)
{
    return {reinterpret_cast<const uint8_t*>(records.data()), records.size_bytes()};
}

inline ByteSpan BytesAt(const void* data, size_t size)
{
    return {static_cast<const uint8_t*>(data), size};
}

// Copies as much as fits, and says how much that was.
inline size_t CopyBytes(std::span<uint8_t> to, ByteSpan from)
{
    const size_t size = std::min(to.size(), from.size());
    std::copy_n(from.begin(), size, to.begin());
    return size;
}

// A plain record from the front of `bytes`; what they lack is zero.
template <class T>
T RecordFrom(ByteSpan bytes)
{
    T record{};
    CopyBytes(BytesOf(record), bytes);
    return record;
}

// A zero-filled run of plain records on the heap. It is empty when memory was short.
template <class T>
class HeapArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    HeapArray() = default;
    explicit HeapArray(size_t count) { (void)Resize(count); }
    HeapArray(HeapArray&& other) noexcept { Swap(other); }
    HeapArray& operator=(HeapArray&& other) noexcept
    {
        Swap(other);
        return *this;
    }
    ~HeapArray() { std::free(m_pItems); }

    // A copy of the whole records that `bytes` holds.
    static HeapArray FromBytes(ByteSpan bytes)
    {
        HeapArray records(bytes.size() / sizeof(T));
        CopyBytes(records.Bytes(), bytes);
        return records;
    }

    [[nodiscard]] T* data() const { return m_pItems; }
    [[nodiscard]] size_t size() const { return m_nCount; }
    [[nodiscard]] bool empty() const { return m_nCount == 0; }
    [[nodiscard]] T* begin() const { return m_pItems; }
    [[nodiscard]] T* end() const { return m_pItems + m_nCount; }
    T& operator[](size_t index) const { return m_pItems[index]; }
    [[nodiscard]] std::span<uint8_t> Bytes() const
    {
        return {reinterpret_cast<uint8_t*>(m_pItems), m_nCount * sizeof(T)};
    }

    void Truncate(size_t count) { m_nCount = std::min(m_nCount, count); }

    // New records are zero. False, with nothing changed, when memory is short.
    [[nodiscard]] bool Resize(size_t count)
    {
        if (count > m_nCapacity) {
            const size_t capacity = std::max(count, m_nCapacity * 2);
            T* items = static_cast<T*>(std::calloc(capacity, sizeof(T)));
            if (!items)
                return false;
            CopyBytes({reinterpret_cast<uint8_t*>(items), capacity * sizeof(T)}, Bytes());
            std::free(std::exchange(m_pItems, items));
            m_nCapacity = capacity;
        } else if (count > m_nCount) {
            std::fill_n(reinterpret_cast<uint8_t*>(end()), (count - m_nCount) * sizeof(T), 0);
        }
        m_nCount = count;
        return true;
    }

    // `records` must lie outside this array.
    [[nodiscard]] bool Append(std::span<const T> records)
    {
        if (!Resize(m_nCount + records.size()))
            return false;
        std::copy(records.begin(), records.end(), end() - records.size());
        return true;
    }

    [[nodiscard]] bool Append(const T& record) { return Append(std::span(&record, 1)); }

private:
    void Swap(HeapArray& other) noexcept
    {
        std::swap(m_pItems, other.m_pItems);
        std::swap(m_nCount, other.m_nCount);
        std::swap(m_nCapacity, other.m_nCapacity);
    }

    T* m_pItems = nullptr;
    size_t m_nCount = 0;
    size_t m_nCapacity = 0;
};

using ByteBuffer = HeapArray<uint8_t>;
