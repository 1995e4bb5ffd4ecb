// Which of a profile file's values an import takes into a profile. Plain C++ beside the registry's rules of
// store/value_names.h, so that the fuzzer takes names through it too.
#include "store/imported_names.h"

#include "common/trace.h"
#include "store/counted_lists.h"
#include "store/profile_file/imported_values.h"
#include "store/value_names.h"

#include <algorithm>
#include <cstring>

namespace {

// Unit by unit, as wcscmp compares on Windows.
int Compare(const Utf16* a, const Utf16* b)
{
    for (; *a && *a == *b; ++a, ++b) {
    }
    return *a < *b ? -1 : *a > *b ? 1 : 0;
}

bool IsSame(const Utf16* a, const Utf16* b)
{
    return Compare(a, b) == 0;
}

bool IsBefore(const Utf16* a, const Utf16* b)
{
    return Compare(a, b) < 0;
}

// The import writes the merged custom paper list itself, under these names as they stand.
bool IsOtherFormOfPaperList(const char* name, const WideText& upper)
{
    const char* const listNames[] = {kCustomPaperList.countName, kCustomPaperList.dataName};
    return std::ranges::any_of(listNames, [&](const char* listName) {
        return std::strcmp(name, listName) != 0 && IsSame(upper, UpperCaseValueName(listName));
    });
}

bool MayBeImported(const char* name, const WideText& upper)
{
    return *name && IsValidValueName(name) && IsCarriedValueName(name) && !IsProtectedValueName(name) &&
           !IsOtherFormOfPaperList(name, upper);
}

}  // namespace

bool ImportedValueNames::Admit(const char* name)
{
    const WideText upper = UpperCaseValueName(name);
    const auto nameAt = [&](uint32_t position) { return m_taken[position].text; };
    const auto rank = std::ranges::lower_bound(m_byName, upper.text, IsBefore, nameAt);
    const bool taken = rank != m_byName.end() && IsSame(nameAt(*rank), upper);
    if (taken || !MayBeImported(name, upper)) {
        DebugTrace("Skipped - %s\n", name);
        return false;
    }
    // Short of memory, the import fails at its writes.
    const ptrdiff_t at = rank - m_byName.begin();
    if (m_taken.Append(upper) && m_byName.Append(static_cast<uint32_t>(m_taken.size() - 1)))
        std::rotate(m_byName.begin() + at, m_byName.end() - 1, m_byName.end());
    return true;
}
