// Which of a profile file's values an import takes into a profile.
#include "store/imported_names.h"

#include "common/text.h"
#include "common/trace.h"
#include "store/profile_file/imported_values.h"
#include "store/profile_store.h"
#include "store/value_store.h"

namespace {

// As the registry compares names.
WideText UpperCase(const char* name)
{
    WideText upper = ToWide(name);
    CharUpperBuffW(upper.data(), static_cast<DWORD>(std::wcslen(upper)));
    return upper;
}

// The import writes the merged custom paper list itself, under these names as they stand.
bool IsOtherFormOfPaperList(const char* name, const WideText& upper)
{
    const char* const listNames[] = {kCustomPaperList.countName, kCustomPaperList.dataName};
    return std::ranges::any_of(listNames, [&](const char* listName) {
        return std::strcmp(name, listName) != 0 && std::wcscmp(upper, UpperCase(listName)) == 0;
    });
}

bool MayBeImported(const char* name, const WideText& upper)
{
    return *name && ProfileValueWriter::IsValidName(name) && IsCarriedValueName(name) &&
           !IsProtectedValueName(name) && !IsOtherFormOfPaperList(name, upper);
}

bool IsBefore(const wchar_t* a, const wchar_t* b)
{
    return std::wcscmp(a, b) < 0;
}

}  // namespace

bool ImportedValueNames::Admit(const char* name)
{
    const WideText upper = UpperCase(name);
    const auto nameAt = [&](uint32_t position) { return m_taken[position].text; };
    const auto rank = std::ranges::lower_bound(m_byName, upper.text, IsBefore, nameAt);
    const bool taken = rank != m_byName.end() && std::wcscmp(nameAt(*rank), upper) == 0;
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
