// The registry's rules for value names in the build without Windows, where store/value_names.cpp cannot
// call the system.
#include "store/value_names.h"

#include "hostapi/profile_records.h"

#include <cstring>
#include <strings.h>

namespace {

// The registry's upper case of the ASCII and Latin-1 letters: U+0061..U+007A and U+00E0..U+00FE but U+00F7
// map down by 0x20, and U+00FF maps to U+0178. Other characters stay as they are.
Utf16 UpperCase(Utf16 character)
{
    const bool lower = (character >= u'a' && character <= u'z') ||
                       (character >= 0xE0 && character <= 0xFE && character != 0xF7);
    return lower ? character - 0x20 : character == 0xFF ? 0x178 : character;
}

}  // namespace

// As on Windows, with ASCII letters for the search, which there also steps over double-byte characters.
bool IsValidValueName(const char* name)
{
    if (!name || std::strlen(name) >= sizeof(ProfileValueEntry::strName))
        return false;
    for (const char* at = name; *at; ++at) {
        if (strncasecmp(at, "QVP_", 4) == 0)
            return false;
    }
    return true;
}

// Windows converts the name from the ANSI code page; here each byte stands for the Latin-1 character of its
// number, which is what code page 1252 gives outside 0x80..0x9F.
WideText UpperCaseValueName(const char* name)
{
    WideText upper;
    for (size_t i = 0; name[i] && i < upper.size() - 1; ++i)
        upper.text[i] = UpperCase(static_cast<uint8_t>(name[i]));
    return upper;
}
