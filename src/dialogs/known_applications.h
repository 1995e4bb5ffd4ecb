// The programs that the entry dialog offers, kept in the current user's registry for each printer.
#pragma once

#include "common/memory.h"
#include "hostapi/host_services.h"

struct KnownApplication {
    WideText wstrName;
    WideText wstrExecutable;
};

// The stored list. The first call for a user and printer stores the defaults; where it cannot, it still
// returns them.
HeapArray<KnownApplication> LoadKnownApplications(CApiDataManager& data, UINT codePage);
