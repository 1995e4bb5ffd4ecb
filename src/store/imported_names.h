// Which of a profile file's values an import takes into a profile.
#pragma once

#include "common/memory.h"
#include "hostapi/text_buffer.h"

// The names of one entry's values, in the order in which they come. A profile takes from a file only what a
// capture would have stored, since applying it writes its values into the printer's data; and each name once,
// since the registry ignores case: a name that differs from an earlier one only in case would overwrite that
// value, while the profile's index listed both.
class ImportedValueNames {
public:
    // False, with a trace line, for a value that is to be skipped.
    bool Admit(const char* name);

private:
    HeapArray<WideText> m_taken;   // in upper case, in the order admitted
    HeapArray<uint32_t> m_byName;  // positions in m_taken, in the order of their names
};
