// How the registry sees the names of values. Plain declarations; value_names.cpp answers them with the
// system's own conversion and case mapping.
#pragma once

#include "hostapi/text_buffer.h"

// Whether a profile can have a value of that name at all.
bool IsValidValueName(const char* name);

// The name as the registry compares it: in wide characters and upper case. Names that give the same text
// are one value.
WideText UpperCaseValueName(const char* name);
