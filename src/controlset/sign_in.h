// The user's sign-in and job-accounting values.
#pragma once

#include "hostapi/host_services.h"

// Stores the sign-in, or else the job account, that the configuration record holds, where the device uses it.
void WriteSignInValues(CApiDataManager& data, ConfigView configuration, OptionView device);
