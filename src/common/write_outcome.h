// What became of a write to the stored values, and the system's words that tell the user of each refusal.
#pragma once

#include "hostapi/win32.h"

#include <cstdint>

// The host's stores refuse a write without saying why.
inline constexpr DWORD kErrorNotStored = ERROR_CANTWRITE;
// Another control set or program has changed a stored list since it was read. The user is shown it anew,
// and may try again.
inline constexpr DWORD kErrorListChanged = ERROR_RETRY;

// A write that is refused says why, so that the user is told of the cause of this refusal, not of another.
enum class WriteOutcome : uint8_t {
    Done,
    Refused,      // by the store
    ListChanged,  // not tried: the stored list is no longer the one that was read
};

constexpr DWORD ErrorOf(WriteOutcome refusal)
{
    return refusal == WriteOutcome::ListChanged ? kErrorListChanged : kErrorNotStored;
}
