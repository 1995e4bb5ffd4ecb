// The fields of a device mode that travel in a profile file, in the order in which they are written.
// The writer and the reader share these tables. Plain C++.
#pragma once

#include "devmode/fields.h"

// The ids that the code has to know by name.
namespace file_field {
inline constexpr uint32_t kPaperSize = 7;
inline constexpr uint32_t kPrintQuality = 13;
inline constexpr uint32_t kYResolution = 16;
inline constexpr uint32_t kFormName = 19;
inline constexpr uint32_t kDeviceName = 24;  // only in a full dump
inline constexpr uint32_t kPrivateBlock = 201;
}  // namespace file_field

// What the reader makes of a scalar's value.
enum class Reading : uint8_t {
    LowBits,      // as much as the field holds
    Switch,       // 1 unless it is 0
    ShortSwitch,  // the same, going by its low 16 bits
    Ignored,      // it describes the writer's device mode
};

// A field of section 1.
template <class Record>
struct ScalarRow {
    template <class T>
    constexpr ScalarRow(uint16_t id, RecordField<Record, T> where, Reading how = Reading::LowBits)
        : wId(id), field(where), reading(how), bSigned(std::is_same_v<T, int16_t>)
    {
    }

    // The field as a record carries it.
    [[nodiscard]] uint32_t ValueIn(RecordView<Record> record) const
    {
        const uint32_t value = record.Get(field);
        return bSigned ? static_cast<uint32_t>(int32_t{static_cast<int16_t>(value)}) : value;
    }

    uint16_t wId;
    AnyField<Record> field;
    Reading reading;
    bool bSigned;
};

// A run of the main block's bytes in section 2.
struct GroupRow {
    uint16_t wId;
    MainView::Field field;
};

std::span<const ScalarRow<PublicPart>> PublicScalars();
std::span<const ScalarRow<MainBlock>> MainScalars();
std::span<const GroupRow> MainGroups();

// The row with that id, or null.
template <class Row>
const Row* FindRow(std::span<const Row> table, uint32_t id)
{
    const auto row = std::ranges::find(table, id, &Row::wId);
    return row == table.end() ? nullptr : &*row;
}
