// Bounded copying, conversion, formatting and searching of text.
#include "common/text.h"

#include "common/memory.h"

#include <cstdio>
#include <cwchar>
#include <mbstring.h>

namespace {

constexpr size_t kBracketedAcceleratorLength = 4;

size_t CharacterSize(const char* character, UINT codePage = CP_ACP)
{
    const auto first = static_cast<BYTE>(*character);
    return first >= 0x80 && IsDBCSLeadByteEx(codePage, first) && character[1] ? 2 : 1;
}

// The length of the whole characters of `text` that fit into `room` bytes. Reads at most room + 1 bytes.
size_t FittingLength(const char* text, size_t room, UINT codePage)
{
    const size_t length = strnlen(text, room + 1);
    if (length <= room)
        return length;
    size_t fitting = 0;
    while (fitting < room && fitting + CharacterSize(text + fitting, codePage) <= room)
        fitting += CharacterSize(text + fitting, codePage);
    return fitting;
}

template <class Compare>
const char* Search(const char* text, const char* part, Compare compare)
{
    const size_t length = std::strlen(part);
    for (; compare(text, part, length) != 0; text += CharacterSize(text)) {
        if (!*text)
            return nullptr;
    }
    return text;
}

}  // namespace

size_t CopyText(std::span<char> to, const char* from, UINT codePage)
{
    if (to.empty())
        return 0;
    const size_t length = from ? FittingLength(from, to.size() - 1, codePage) : 0;
    std::copy_n(from, length, to.begin());
    to[length] = 0;
    return length;
}

size_t CopyText(std::span<wchar_t> to, const wchar_t* from)
{
    if (to.empty())
        return 0;
    size_t length = from ? wcsnlen(from, to.size() - 1) : 0;
    if (length && IS_HIGH_SURROGATE(from[length - 1]))
        --length;
    std::copy_n(from, length, to.begin());
    to[length] = 0;
    return length;
}

size_t AppendText(std::span<char> to, const char* more, UINT codePage)
{
    const size_t length = strnlen(to.data(), to.size());
    return length + CopyText(to.subspan(length), more, codePage);
}

size_t AppendText(std::span<wchar_t> to, const wchar_t* more)
{
    const size_t length = wcsnlen(to.data(), to.size());
    return length + CopyText(to.subspan(length), more);
}

void Terminate(std::span<char> field, UINT codePage)
{
    field[FittingLength(field.data(), field.size() - 1, codePage)] = 0;
}

// Windows does not say what a conversion leaves in a buffer that is too small, so both convert the whole
// text and then cut it.
bool ToWide(std::span<wchar_t> to, const char* from, UINT codePage)
{
    const HeapArray<wchar_t> whole(from ? std::strlen(from) + 1 : 0);
    const bool converted = !whole.empty() && MultiByteToWideChar(codePage, 0, from, -1, whole.data(),
                                                                 static_cast<int>(whole.size())) > 0;
    CopyText(to, converted ? whole.data() : nullptr);
    return converted;
}

bool ToAnsi(std::span<char> to, const wchar_t* from, UINT codePage)
{
    constexpr size_t kMostBytesPerUnit = 4;
    const HeapArray<char> whole(from ? (std::wcslen(from) + 1) * kMostBytesPerUnit : 0);
    const bool converted =
        !whole.empty() && WideCharToMultiByte(codePage, 0, from, -1, whole.data(),
                                              static_cast<int>(whole.size()), nullptr, nullptr) > 0;
    CopyText(to, converted ? whole.data() : nullptr, codePage);
    return converted;
}

WideText ToWide(const char* text, UINT codePage)
{
    WideText result;
    ToWide(result, text, codePage);
    return result;
}

AnsiText ToAnsi(const wchar_t* text, UINT codePage)
{
    AnsiText result;
    ToAnsi(result, text, codePage);
    return result;
}

AnsiText NarrowCopyW(const wchar_t* text)
{
    AnsiText result;
    for (size_t i = 0; text && text[i] && i < AnsiText::size() - 1; ++i)
        result.text[i] = static_cast<char>(text[i]);
    return result;
}

bool FormatTextV(std::span<char> to, const char* format, va_list arguments)
{
    to.front() = 0;
    const int length = _vsnprintf(to.data(), to.size(), format, arguments);
    Terminate(to);
    return length >= 0 && static_cast<size_t>(length) < to.size();
}

bool FormatText(std::span<char> to, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const bool whole = FormatTextV(to, format, arguments);
    va_end(arguments);
    return whole;
}

bool FormatText(std::span<wchar_t> to, const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = _vsnwprintf(to.data(), to.size(), format, arguments);
    va_end(arguments);
    to.back() = 0;
    return length >= 0 && static_cast<size_t>(length) < to.size();
}

void FormatHostText(std::span<wchar_t> to, const wchar_t* format, const wchar_t* argument)
{
    size_t length = 0;
    while (*format && length + 1 < to.size()) {
        const wchar_t* letter = format + 1 + std::wcsspn(format + 1, L"-#0123456789.hl");
        if (*format == L'%' && argument && *letter && std::wcschr(L"sSdiu", *letter)) {
            length += CopyText(to.subspan(length), std::exchange(argument, nullptr));
            format = letter + 1;
        } else {
            to[length++] = *format;
            format += format[0] == L'%' && format[1] == L'%' ? 2 : 1;
        }
    }
    to[length] = 0;
}

void FormatHostText(std::span<wchar_t> to, const wchar_t* format, int argument)
{
    WideText number;
    FormatText(number, L"%d", argument);
    FormatHostText(to, format, number);
}

bool StartsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

const char* FindText(const char* text, const char* part)
{
    return Search(text, part, std::strncmp);
}

bool Contains(const char* text, const char* part)
{
    return FindText(text, part) != nullptr;
}

int CompareIgnoringCase(const char* a, const char* b)
{
    return _mbsicmp(reinterpret_cast<const unsigned char*>(a), reinterpret_cast<const unsigned char*>(b));
}

bool ContainsIgnoringCase(const char* text, const char* part)
{
    return Search(text, part, _strnicmp) != nullptr;
}

void ReplaceCharacter(char* text, char from, char to)
{
    for (; *text; text += CharacterSize(text)) {
        if (*text == from)
            *text = to;
    }
}

void ReplaceCharacter(wchar_t* text, wchar_t from, wchar_t to)
{
    std::replace(text, text + std::wcslen(text), from, to);
}

void TrimLeadingBlanks(char* text)
{
    EraseText(text, std::strspn(text, " "));
}

void TrimBlanks(char* text)
{
    TrimLeadingBlanks(text);
    for (size_t length = std::strlen(text); length && text[length - 1] == ' '; --length)
        text[length - 1] = 0;
}

void RemoveBracketedAccelerator(char* text, UINT codePage)
{
    char* group = std::strstr(text, "(&");
    for (size_t i = 0; group && i < kBracketedAcceleratorLength; ++i)
        EraseText(group, CharacterSize(group, codePage));
}

void RemoveBracketedAccelerator(wchar_t* text)
{
    EraseText(std::wcsstr(text, L"(&"), kBracketedAcceleratorLength);
}
