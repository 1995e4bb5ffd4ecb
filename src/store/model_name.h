// The name of the printer's model, for a host that goes by model names.
#pragma once

#include "hostapi/host_services.h"

// The host's model name; for a universal driver, which has none, the one that it stored for its printer.
WideText HostModelName(CApiDataManager& data);
