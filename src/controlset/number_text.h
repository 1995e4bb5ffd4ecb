// Checks of typed numbers and ranges of numbers.
#pragma once

// Leaves only the first word: drops the spaces in front of it, and everything from the next space on.
void KeepFirstWord(char* text);

// True for an empty text too.
bool IsAllDigits(const char* text);

// "3", "3-" or "3-7". Spaces may surround the first number of a range.
bool IsNumberRange(const char* text);
