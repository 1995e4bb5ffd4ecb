// A terminated text of fixed capacity that can be returned by value. Plain C++.
#pragma once

#include <cstddef>
#include <type_traits>

// The unit of a stored wide text: wchar_t on Windows, and still 16 bits in native builds.
using Utf16 = std::conditional_t<sizeof(wchar_t) == 2, wchar_t, char16_t>;

// Reads as a `const Char*`, and can be handed to anything that fills a std::span<Char>.
template <class Char, size_t N>
struct TextBuffer {
    Char text[N] = {};

    operator const Char*() const { return text; }
    [[nodiscard]] bool empty() const { return text[0] == 0; }

    Char* data() { return text; }
    [[nodiscard]] const Char* data() const { return text; }
    static constexpr size_t size() { return N; }
    Char* begin() { return text; }
    Char* end() { return text + N; }
};

// Capacity of the texts exchanged with the host: names, paths and host strings.
inline constexpr size_t kTextCapacity = 260;

using AnsiText = TextBuffer<char, kTextCapacity>;
using WideText = TextBuffer<Utf16, kTextCapacity>;
