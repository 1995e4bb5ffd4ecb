// Checks sections 1 and 2 of an entry and applies them by the field tables. Plain C++.
#include "store/profile_file/section_reader.h"

#include "common/trace.h"
#include "store/profile_file/field_table.h"
#include "store/profile_file/structure.h"

namespace {

// The checks call these ids unexpected, although they are applied.
constexpr uint32_t kUncheckedScalars[] = {212, 213, 214};
constexpr uint32_t kUncheckedGroups[] = {129, 131, 204, 205, 207, 209, 210, 211, 213, 214};

void TraceRecord(uint32_t id, uint32_t number)
{
    DebugTrace("*** %i, %ld\n", id, number);
}

void TraceUnexpected()
{
    DebugTrace("ERROR - This will not be happened.\n");
}

bool IsAmong(std::span<const uint32_t> ids, uint32_t id)
{
    return std::ranges::find(ids, id) != ids.end();
}

template <class Record>
bool IsApplied(const ScalarRow<Record>* row)
{
    return row && row->reading != Reading::Ignored;
}

bool IsExpectedScalar(uint32_t id)
{
    return IsApplied(FindRow(PublicScalars(), id)) ||
           (IsApplied(FindRow(MainScalars(), id)) && !IsAmong(kUncheckedScalars, id));
}

bool IsExpectedBuffer(uint32_t id)
{
    return id == file_field::kFormName || id == file_field::kDeviceName || id == file_field::kPrivateBlock ||
           (FindRow(MainGroups(), id) && !IsAmong(kUncheckedGroups, id));
}

// False when the table has nothing to apply under the record's id.
template <class Record>
bool ApplyScalar(std::span<const ScalarRow<Record>> table, ProfileSection1Record scalar,
                 RecordView<Record> target)
{
    const ScalarRow<Record>* row = FindRow(table, scalar.dwId);
    if (!IsApplied(row))
        return false;
    uint32_t value = scalar.dwValue;
    if (row->reading == Reading::Switch)
        value = value != 0;
    else if (row->reading == Reading::ShortSwitch)
        value = static_cast<uint16_t>(value) != 0;
    target.Set(row->field, value);
    return true;
}

// The name ends with the data or with the field, whether or not the data has a terminator. Data of less than
// one character names nothing, so it ends nothing either: only the bytes that it brings change.
void ApplyFormName(ByteSpan data, PublicView target)
{
    const std::span<uint8_t> field = target.Bytes(public_part::kFormName);
    const size_t copied = CopyBytes(field, data) / sizeof(Utf16);
    if (copied == 0)
        return;
    const auto name = target.GetText(public_part::kFormName);
    if (std::find(name.text, name.text + copied, 0) != name.text + copied)
        return;
    const size_t end = std::min(copied * sizeof(Utf16), field.size() - sizeof(Utf16));
    std::ranges::fill(field.subspan(end, sizeof(Utf16)), 0);
}

void ApplyBlock(ByteSpan data, DevModeView target, PlugInConverter& plugIns)
{
    // The view is only read.
    const BlockView stored = BlockView::At({const_cast<uint8_t*>(data.data()), data.size()});
    if (!stored) {
        TraceUnexpected();
        return;
    }
    for (const BlockView block : target.BlocksAfterMain()) {
        if (block.Id() != stored.Id())
            continue;
        if (block.Id() != PRIVATE_DATA_ID_POSTER)
            TraceBlockFound(block.Id());
        if (block.Size() == stored.Size())
            CopyBytes(block.Bytes(), stored.Bytes());
        else if (block.Id() == PRIVATE_DATA_ID_PLUGIN)
            plugIns.ConvertPlugInBlock(stored.Header(), target);
        else
            DebugTrace("FATAL ERROR - Plug-In data size incorrect\n");
    }
}

}  // namespace

uint32_t GetSection1Value(ScalarRecords section, uint32_t id)
{
    const auto last = std::ranges::find(section.rbegin(), section.rend(), id, &ProfileSection1Record::dwId);
    return last == section.rend() ? 0 : last->dwValue;
}

void SetSection1Value(ScalarRecords section, uint32_t id, uint32_t value)
{
    for (ProfileSection1Record& scalar : section) {
        if (scalar.dwId == id)
            scalar.dwValue = value;
    }
}

void VerifySection1(ScalarRecords section, ReceivingPrinter& printer)
{
    for (auto& [id, value] : section) {
        TraceRecord(id, value);
        if (id == file_field::kPaperSize)
            value = printer.VerifyPaperSize(value);
        else if (id == file_field::kPrintQuality || id == file_field::kYResolution)
            value = printer.VerifyResolution(value);
        else if (!IsExpectedScalar(id))
            TraceUnexpected();
    }
}

void VerifySection2(ByteSpan section)
{
    while (const auto record = TakeRecord<ProfileSection2Record>(section)) {
        TraceRecord(record->header.dwId, record->header.dwSize);
        if (!IsExpectedBuffer(record->header.dwId))
            TraceUnexpected();
    }
}

void ApplySection1(ScalarRecords section, DevModeView target)
{
    const PublicView fields = target.Public();
    const MainView main = target.Main();
    for (const ProfileSection1Record scalar : section) {
        if (!ApplyScalar(PublicScalars(), scalar, fields) && !ApplyScalar(MainScalars(), scalar, main))
            TraceUnexpected();
    }
}

void ApplySection2(ByteSpan section, DevModeView target, PlugInConverter& plugIns)
{
    while (const auto record = TakeRecord<ProfileSection2Record>(section)) {
        const uint32_t id = record->header.dwId;
        TraceRecord(id, record->header.dwSize);
        if (id == file_field::kFormName)
            ApplyFormName(record->body, target.Public());
        else if (id == file_field::kPrivateBlock)
            ApplyBlock(record->body, target, plugIns);
        else if (const GroupRow* row = FindRow(MainGroups(), id))
            CopyBytes(target.Main().Bytes(row->field), record->body);
        else
            TraceUnexpected();
    }
}
