// The check of a restored print size that names one of the printer's custom paper sizes.
#pragma once

#include "common/language.h"

// When the current device mode's print size is a custom size that the printer lacks or cannot feed, its
// paper falls back to a standard one.
void CheckCustomPrintSize(CApiDataManager& data, UiLanguage language);
