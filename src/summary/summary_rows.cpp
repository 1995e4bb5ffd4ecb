// The order of the rows in the full summary and in the client's.
#include "summary/rows.h"

// Without a main block there is nothing to compare, so both summaries end after the paper.

void AddFullSummary(RowWriter& rows, const Comparison& settings, const ColorDataValue& colorData,
                    bool reduced)
{
    AddPaperRow(rows, settings);
    if (!settings.main)
        return;
    AddOverviewRows(rows, settings);
    rows.AddEmptyRow();

    rows.AddHeader(ids::kChangesHeader);
    AddOutputSizeRow(rows, settings);
    AddLayoutRows(rows, settings, !reduced);
    AddImageRows(rows, settings);
    AddColorRows(rows, settings, colorData);
    AddFinishingRows(rows, settings);
    AddQualityRows(rows, settings);
    AddOptionRows(rows, settings);
    rows.AddClosingRow();
}

void AddClientSummary(RowWriter& rows, const Comparison& settings)
{
    AddPaperRow(rows, settings);
    if (!settings.main)
        return;
    AddClientResolutionRow(rows, settings);
    rows.AddEmptyRow();

    rows.AddHeader(ids::kChangesHeader);
    AddClientColorModeRow(rows, settings);
    rows.AddClosingRow();
}
