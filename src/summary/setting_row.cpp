// The loop behind the summary's tables.
#include "summary/setting_row.h"

namespace {

// Decides for each table entry whether it gets a row, and with which text. AddSettingRow asks
// IsDue first, and then either just notes the change or adds the row through AddChoice, which
// takes the text from FindValueText. A false counts condition ends the matter before the value is
// looked at, so such a setting does not affect the closing row either.
bool IsDue(const RowWriter& rows, const Comparison& settings, const SettingRow& row)
{
    if (row.counts && !row.counts(settings))
        return false;
    if (row.shown == Shown::WhenNamed)
        return FindValueText(rows, row.values, settings.main.Get(row.field)).has_value();
    return settings.Differs(row.field) &&
           (row.shown == Shown::WhenDifferent || settings.main.IsSet(row.field));
}

}  // namespace

std::optional<WideText> FindValueText(const RowWriter& rows, const ValueTexts& texts, uint32_t value)
{
    // The listed texts come first, then the common one, then the number: with kOnOff, 0 gives kOff
    // and 7 gives kOn.
    for (const ValueText& entry : texts.listed) {
        if (entry.value == value)
            return rows.Text(entry.text);
    }
    if (texts.otherId)
        return rows.Text(texts.otherId);
    if (texts.otherFormat)
        return Formatted(texts.otherFormat, value);
    return std::nullopt;
}

void AddChoice(RowWriter& rows, Label label, const ValueTexts& texts, uint32_t value)
{
    rows.AddChange(rows.LabelText(label),
                   FindValueText(rows, texts, value).value_or(rows.FallbackText(label)));
}

void AddSettingRow(RowWriter& rows, const Comparison& settings, const SettingRow& row)
{
    if (!IsDue(rows, settings, row))
        return;
    if (row.visible && !row.visible(settings))
        rows.NoteChange();
    else
        AddChoice(rows, row.label, row.values, settings.main.Get(row.field));
}

void AddSettingRows(RowWriter& rows, const Comparison& settings, std::span<const SettingRow> table)
{
    for (const SettingRow& row : table)
        AddSettingRow(rows, settings, row);
}
