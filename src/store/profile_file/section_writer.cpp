// Builds sections 1 and 2 of an entry from the field tables. Plain C++.
#include "store/profile_file/section_writer.h"

#include "store/profile_file/field_table.h"
#include "store/profile_file/structure.h"

namespace {

template <class Record>
bool Travels(AnyField<Record> field, RecordView<Record> record, RecordView<Record> defaults)
{
    return defaults && !record.Bytes(field).empty() && record.Differs(defaults, field);
}

template <class Record>
bool AppendScalars(std::span<const ScalarRow<Record>> table, RecordView<Record> record,
                   RecordView<Record> defaults, ByteBuffer& out)
{
    for (const ScalarRow<Record>& row : table) {
        const ProfileSection1Record scalar{row.wId, row.ValueIn(record)};
        if (Travels(row.field, record, defaults) && !out.Append(BytesOf(scalar)))
            return false;
    }
    return true;
}

bool AppendBuffer(ByteBuffer& out, uint32_t id, ByteSpan data)
{
    return AppendRecord(out, ProfileSection2Record{id, 0}, data);
}

bool AppendFormName(PublicView fields, PublicView defaults, ByteBuffer& out)
{
    const CarriedName name(fields, public_part::kFormName);
    if (!fields || std::ranges::equal(name.Bytes(), CarriedName(defaults, public_part::kFormName).Bytes()))
        return true;
    return AppendBuffer(out, file_field::kFormName, name.Bytes());
}

bool AppendGroups(MainView main, MainView defaults, ByteBuffer& out)
{
    for (const GroupRow& row : MainGroups()) {
        if (Travels(row.field, main, defaults) && !AppendBuffer(out, row.wId, main.Bytes(row.field)))
            return false;
    }
    return true;
}

bool AppendBlocks(BlockChain blocks, ByteBuffer& out)
{
    for (const BlockView block : blocks) {
        if (!AppendBuffer(out, file_field::kPrivateBlock, block.Bytes()))
            return false;
    }
    return true;
}

}  // namespace

CarriedName::CarriedName(PublicView fields, Field field) : m_text(fields.GetText(field))
{
    const size_t longest = field.size / sizeof(Utf16) - 1;
    while (m_nLength < longest && m_text.text[m_nLength])
        ++m_nLength;
    m_text.text[m_nLength] = 0;
}

bool BuildSection1(DevModeView devMode, DevModeView defaults, ByteBuffer& out)
{
    return AppendScalars(PublicScalars(), devMode.Public(), defaults.Public(), out) &&
           AppendScalars(MainScalars(), devMode.Main(), defaults.Main(), out);
}

bool BuildSection2(DevModeView devMode, DevModeView defaults, ByteBuffer& out)
{
    return AppendFormName(devMode.Public(), defaults.Public(), out) &&
           AppendGroups(devMode.Main(), defaults.Main(), out) && AppendBlocks(devMode.BlocksAfterMain(), out);
}
