// Turns the host's labels into texts for places that have no access key and open no dialog.
#pragma once

#include "common/language.h"

// Takes out the mark of the access key: "(&X)" or "&", as the language has it.
void RemoveAccessKey(wchar_t* text, UiLanguage language);

// Cuts at the first "...", or else at the first "?". A right-to-left text only loses the dots, which may
// stand at its front.
void RemoveEllipsis(wchar_t* text, UiLanguage language);
