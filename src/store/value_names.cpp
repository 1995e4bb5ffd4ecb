// How the registry sees the names of values.
#include "store/value_names.h"

#include "common/text.h"
#include "hostapi/profile_records.h"

#include <cstring>
#include <cwchar>

// The registry ignores case, so "qvp_" would reach the profiles' own values just as well.
bool IsValidValueName(const char* name)
{
    return name && std::strlen(name) < sizeof(ProfileValueEntry::strName) &&
           !ContainsIgnoringCase(name, "QVP_");
}

WideText UpperCaseValueName(const char* name)
{
    WideText upper = ToWide(name);
    CharUpperBuffW(upper.data(), static_cast<DWORD>(std::wcslen(upper)));
    return upper;
}
