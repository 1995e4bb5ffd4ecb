// Bounded text. Whatever writes a text terminates it, and cuts it on a character boundary when it is too
// long.
#pragma once

#include "hostapi/text_buffer.h"
#include "hostapi/win32.h"

#include <cstdarg>
#include <cstring>
#include <span>

// These four return the length of the result. A null source counts as empty.
size_t CopyText(std::span<char> to, const char* from, UINT codePage = CP_ACP);
size_t CopyText(std::span<wchar_t> to, const wchar_t* from);
size_t AppendText(std::span<char> to, const char* more, UINT codePage = CP_ACP);
size_t AppendText(std::span<wchar_t> to, const wchar_t* more);

// Ends a stored text within its field, should the terminator be missing.
void Terminate(std::span<char> field, UINT codePage = CP_ACP);

// A text that cannot be converted becomes empty, and the result false.
bool ToWide(std::span<wchar_t> to, const char* from, UINT codePage = CP_ACP);
bool ToAnsi(std::span<char> to, const wchar_t* from, UINT codePage = CP_ACP);
WideText ToWide(const char* text, UINT codePage = CP_ACP);
AnsiText ToAnsi(const wchar_t* text, UINT codePage = CP_ACP);

// The low byte of each unit: how the ANSI platform gets its printer name.
AnsiText NarrowCopyW(const wchar_t* text);

// printf with one of our own formats; false when the text was cut. In a wide format %s is a wide text.
bool FormatText(std::span<char> to, const char* format, ...);
bool FormatText(std::span<wchar_t> to, const wchar_t* format, ...);
bool FormatTextV(std::span<char> to, const char* format, va_list arguments);

// Puts one argument into a format that came from the host. Its first conversion, whatever its letter,
// takes the argument; no conversion can read anything else.
void FormatHostText(std::span<wchar_t> to, const wchar_t* format, const wchar_t* argument);
void FormatHostText(std::span<wchar_t> to, const wchar_t* format, int argument);

inline bool SameText(const char* a, const char* b)
{
    return std::strcmp(a, b) == 0;
}

// Below, equal to or above 0, as strcmp. Letters compare without case, double-byte characters of the
// run-time's code page as whole characters.
int CompareIgnoringCase(const char* a, const char* b);

// The searches never match in the middle of a double-byte character of the system's code page.
bool StartsWith(const char* text, const char* prefix);
const char* FindText(const char* text, const char* part);
bool Contains(const char* text, const char* part);
bool ContainsIgnoringCase(const char* text, const char* part);
void ReplaceCharacter(char* text, char from, char to);
void ReplaceCharacter(wchar_t* text, wchar_t from, wchar_t to);

// Removes `count` characters at `position`, or fewer when the text ends sooner. Null removes nothing.
template <class Char>
void EraseText(Char* position, size_t count)
{
    if (!position)
        return;
    const Char* rest = position;
    for (; count && *rest; --count)
        ++rest;
    while ((*position++ = *rest++)) {
    }
}

// These remove the blanks (0x20 only) at the front, and at both ends.
void TrimLeadingBlanks(char* text);
void TrimBlanks(char* text);

// Removes the first "(&X)", the way in which East Asian and right-to-left texts name an access key.
void RemoveBracketedAccelerator(char* text, UINT codePage = CP_ACP);
void RemoveBracketedAccelerator(wchar_t* text);
