// Which of a profile file's values an import takes into a profile.
#include "store/imported_names.h"

#include "common/text.h"
#include "common/trace.h"
#include "store/profile_file/imported_values.h"
#include "store/profile_store.h"

namespace {

bool MayBeImported(const char* name)
{
    return *name && ProfileValueWriter::IsValidName(name) && IsCarriedValueName(name) &&
           !IsProtectedValueName(name);
}

// As the registry compares names.
WideText UpperCase(const char* name)
{
    WideText upper = ToWide(name);
    CharUpperBuffW(upper.data(), static_cast<DWORD>(std::wcslen(upper)));
    return upper;
}

}  // namespace

bool ImportedValueNames::Admit(const char* name)
{
    const WideText upper = UpperCase(name);
    const auto isTaken = [&](const WideText& taken) { return std::wcscmp(taken, upper) == 0; };
    if (!MayBeImported(name) || std::ranges::any_of(m_taken, isTaken)) {
        DebugTrace("Skipped - %s\n", name);
        return false;
    }
    (void)m_taken.Append(upper);  // short of memory, the import fails at its writes
    return true;
}
