// Small services for a dialog that sizes its controls to their texts or sorts its list.
#pragma once

#include "common/list_view.h"
#include "common/memory.h"

// Makes the control as wide as its text needs; its left edge stays.
void FitItemToText(HWND dialog, int id);

// Orders two rows by `column`, and by column 0 where that is equal, whatever the case. As strcmp.
int CompareRows(ListView list, int first, int second, int column);

// A terminated copy; empty for null or when memory is short.
HeapArray<char> DuplicateString(const char* text);
