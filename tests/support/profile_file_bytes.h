// Profile files laid out by hand, without any of the module's code.
#pragma once

#include "support/stored_values.h"

namespace qvp {

// A text in a zero-filled field.
inline Bytes Text(const std::string& text, size_t width)
{
    Bytes field = TextBytes(text);
    field.resize(width);
    return field;
}

// With its terminator.
inline Bytes Wide(const std::wstring& text)
{
    return PeekBytes(text.c_str(), 0, (text.size() + 1) * 2);
}

inline Bytes Scalar(uint32_t id, uint32_t value)
{
    return Dword(id) + Dword(value);
}

inline Bytes Buffer(uint32_t id, const Bytes& data)
{
    return Dword(id) + Dword(data.size()) + data;
}

inline Bytes Value(const std::string& name, const Bytes& data, uint32_t type = 3)
{
    return Text(name, 260) + Dword(type) + Dword(data.size()) + data;
}

inline Bytes Block(uint16_t id, uint32_t size, uint8_t fill)
{
    return Bytes{0x64, 0x50, 0x64, 0x5A} + Dword(id) + Dword(256) + Dword(size) + Bytes(size - 16, fill);
}

inline Bytes Paper(const std::string& name, uint32_t length, uint32_t width)
{
    return Text(name, 32) + Dword(length) + Dword(width) + Bytes(8);
}

inline Bytes Paper(const std::wstring& name, uint32_t length, uint32_t width)
{
    Bytes field = Wide(name);
    field.resize(64);
    return field + Dword(length) + Dword(width) + Bytes(8);
}

struct Entry {
    std::string name;
    Bytes scalars = {};
    Bytes buffers = {};
    Bytes values = {};
    Bytes setup = Value("_Setup", {});
    std::string comment = {};
    uint32_t icon = 0;
    uint32_t color = 0;
};

inline Bytes File(const std::vector<Entry>& entries, const std::string& model = "Sample Color Finisher")
{
    Bytes file = Bytes{'Q', 'V', 'P', 0, 0, 0, 0, 0} + Bytes{0x00, 0x01} + Bytes{9, 0} +
                 ToBytes(static_cast<uint16_t>(entries.size())) + Bytes(2) + Text(model, 128);
    for (const Entry& entry : entries) {
        file = std::move(file) +
               (Text(entry.name, 32) + Dword(entry.icon) + Dword(entry.color) + Text(entry.comment, 512) +
                Dword(0) + Dword(entry.scalars.size()) + Dword(entry.buffers.size()) +
                Dword(entry.values.size()) + Dword(entry.setup.size()) + Text(model, 128) + entry.scalars +
                entry.buffers + entry.values + entry.setup);
    }
    return file;
}

}  // namespace qvp
