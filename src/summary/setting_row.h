// The regular rows of the summary, as table entries: one field of the main block, and a text for its value.
#pragma once

#include "summary/comparison.h"
#include "summary/row_writer.h"

struct ValueText {
    uint16_t value;
    TextId text;
};

// How a value becomes text: by a list, and failing that by one text for all others, or as a number.
struct ValueTexts {
    std::span<const ValueText> listed = {};
    uint16_t otherId = 0;
    const wchar_t* otherFormat = nullptr;
};

inline constexpr ValueText kOffText[] = {{0, ids::kOff}};
inline constexpr ValueTexts kOnOff{kOffText, ids::kOn};
inline constexpr ValueText kNoneText[] = {{0, ids::kNone}};
inline constexpr ValueTexts kYesNone{kNoneText, ids::kYes};

// Nothing when there is no text for the value.
std::optional<WideText> FindValueText(const RowWriter& rows, const ValueTexts& texts, uint32_t value);

enum class Shown : uint8_t {
    WhenDifferent,   // from the default; a value without a text shows the label in its place
    WhenSwitchedOn,  // different, and not 0
    WhenNamed,       // whenever its value has a text, whatever the default
};

using RowCondition = bool (*)(const Comparison&);

struct SettingRow {
    Label label;
    MainView::Field field;
    Shown shown = Shown::WhenDifferent;
    ValueTexts values = kOnOff;
    RowCondition counts = nullptr;   // false: the setting plays no part
    RowCondition visible = nullptr;  // false: it counts as a change, but gets no row
};

void AddSettingRow(RowWriter& rows, const Comparison& settings, const SettingRow& row);
void AddSettingRows(RowWriter& rows, const Comparison& settings, std::span<const SettingRow> table);

// The row of a changed value, with the label in place of a text that the value lacks.
void AddChoice(RowWriter& rows, Label label, const ValueTexts& texts, uint32_t value);
