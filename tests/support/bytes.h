// Reads and writes records at literal offsets, so that no test depends on the module's own field map.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

// The namespace keeps these names apart from the module's, with which they share a program.
inline namespace test_support {

using Bytes = std::vector<uint8_t>;

// Where a record starts: any pointer, or a Bytes, whose bounds are then checked.
class Place {
public:
    Place(const void* record) : m_pStart(static_cast<uint8_t*>(const_cast<void*>(record))) {}
    Place(const Bytes& record) : m_pStart(const_cast<uint8_t*>(record.data())), m_size(record.size()) {}

    [[nodiscard]] uint8_t* At(size_t offset, size_t size) const
    {
        if (!m_pStart || offset + size > m_size)
            throw std::out_of_range("offset " + std::to_string(offset) + " is outside the record");
        return m_pStart + offset;
    }

private:
    uint8_t* m_pStart;
    size_t m_size = SIZE_MAX;
};

template <class T>
T Peek(Place record, size_t offset)
{
    T value;
    std::memcpy(&value, record.At(offset, sizeof(T)), sizeof(T));
    return value;
}

template <class T>
void Poke(Place record, size_t offset, std::type_identity_t<T> value)
{
    std::memcpy(record.At(offset, sizeof(T)), &value, sizeof(T));
}

// All three widths read as uint32_t, which compares with any literal and prints as a number.
inline constexpr auto Peek8 = [](Place at, size_t offset) -> uint32_t { return Peek<uint8_t>(at, offset); };
inline constexpr auto Peek16 = [](Place at, size_t offset) -> uint32_t { return Peek<uint16_t>(at, offset); };
inline constexpr auto Peek32 = Peek<uint32_t>;
inline constexpr auto Poke8 = Poke<uint8_t>;
inline constexpr auto Poke16 = Poke<uint16_t>;
inline constexpr auto Poke32 = Poke<uint32_t>;

// Bits count from the least significant one of the byte at `offset`.
inline bool PeekBit(Place record, size_t offset, unsigned bit)
{
    return (*record.At(offset + bit / 8, 1) >> bit % 8) & 1;
}

inline void PokeBit(Place record, size_t offset, unsigned bit, bool on = true)
{
    uint8_t& byte = *record.At(offset + bit / 8, 1);
    const unsigned mask = 1U << bit % 8;
    byte = static_cast<uint8_t>(on ? byte | mask : byte & ~mask);
}

inline Bytes PeekBytes(Place record, size_t offset, size_t size)
{
    const uint8_t* first = record.At(offset, size);
    return {first, first + size};
}

inline void PokeBytes(Place record, size_t offset, const Bytes& bytes)
{
    std::ranges::copy(bytes, record.At(offset, bytes.size()));
}

// Texts are read up to their terminator, and written with it.
template <class Char = char>
std::basic_string<Char> PeekText(Place record, size_t offset)
{
    std::basic_string<Char> text;
    while (const Char next = Peek<Char>(record, offset + text.size() * sizeof(Char)))
        text += next;
    return text;
}

inline constexpr auto PeekWideText = PeekText<wchar_t>;

inline void PokeText(Place record, size_t offset, const std::string& text)
{
    PokeBytes(record, offset, PeekBytes(text.c_str(), 0, text.size() + 1));
}

inline void PokeText(Place record, size_t offset, const std::wstring& text)
{
    PokeBytes(record, offset, PeekBytes(text.c_str(), 0, (text.size() + 1) * sizeof(wchar_t)));
}

// The bytes of a record or number, and of a text without its terminator.
template <class T>
Bytes ToBytes(const T& value)
{
    static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
    return PeekBytes(&value, 0, sizeof(T));
}

inline Bytes TextBytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

inline Bytes Dword(uint32_t value)
{
    return ToBytes(value);
}

// Sixteen double-byte characters of code page 932, the Japanese one, with this trail byte: they fill a name's
// 32 bytes, and a name ended at its last whole character keeps fifteen of them.
inline std::string FieldFillingKana(char trail = '\x41')
{
    std::string name;
    for (int character = 0; character < 16; ++character)
        name += {'\x83', trail};
    return name;
}

inline Bytes operator+(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace test_support
