// The ID-tracking password, and the administrator's locks that it lifts.
#pragma once

#include "devmode/fields.h"
#include "hostapi/host_services.h"

inline constexpr char kIdTrackingPasswordValue[] = "IDTPassword";
inline constexpr DWORD kIdTrackingPasswordSize = 32;

// Whether the application profiles wait for the password.
bool IsLockedByIdTracking(ConfigView configuration);

// Whether `typed` is the stored password and the configured one as well. An absent password is the empty
// text; one that cannot be read matches nothing.
bool IsIdTrackingPassword(CApiDataManager& data, const char* typed);

// False, with nothing changed, when the write is refused.
bool RemoveIdTrackingPassword(CApiDataManager& data);

// Lifts them in the host's records, where they stay lifted.
void LiftIdTrackingLocks(ConfigView configuration, MainView main);
