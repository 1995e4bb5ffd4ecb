// The rows of a summary, run by run. None of them knows of a window.
#pragma once

#include "store/value_store.h"
#include "summary/setting_row.h"

// The stored value that may hold a colour adjustment, and the route to it.
struct ColorDataValue {
    const char* name;
    ValueStore store;
};

// The two summaries, from below their first header to their last row (summary_rows.cpp).
void AddFullSummary(RowWriter& rows, const Comparison& settings, const ColorDataValue& colorData,
                    bool reduced);
void AddClientSummary(RowWriter& rows, const Comparison& settings);

// What the profile is, whatever the defaults (overview_rows.cpp).
void AddPaperRow(const RowWriter& rows, const Comparison& settings);
void AddOverviewRows(const RowWriter& rows, const Comparison& settings);

// The changes, in the order in which they are listed; each run has the file of its name.
void AddOutputSizeRow(RowWriter& rows, const Comparison& settings);
void AddLayoutRows(RowWriter& rows, const Comparison& settings, bool withDuplex);
void AddImageRows(RowWriter& rows, const Comparison& settings);
void AddColorRows(RowWriter& rows, const Comparison& settings, const ColorDataValue& colorData);
void AddFinishingRows(RowWriter& rows, const Comparison& settings);
void AddQualityRows(RowWriter& rows, const Comparison& settings);
void AddOptionRows(RowWriter& rows, const Comparison& settings);

// The client summary's own rows (overview_rows.cpp, color_rows.cpp).
void AddClientResolutionRow(const RowWriter& rows, const Comparison& settings);
void AddClientColorModeRow(RowWriter& rows, const Comparison& settings);
