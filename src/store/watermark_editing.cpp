// What a watermark editor needs of a watermark and of the list. The module itself only reads them.
#include "common/host_access.h"
#include "common/language.h"
#include "common/text.h"
#include "store/watermark_list.h"

namespace {

// The bytes of the field with that id; empty for an id that names none.
std::span<uint8_t> FieldById(WatermarkRecord& record, uint32_t id)
{
    switch (id) {
    case 0: return BytesOf(record.wstrText);
    case 1: return BytesOf(record.wstrName);
    case 2: return BytesOf(record.strFace);
    case 3: return BytesOf(record.rgbColor);
    case 4: return BytesOf(record.wstrColorName);
    case 5: return BytesOf(record.dwSize);
    case 6: return BytesOf(record.dwStyle);
    case 8: return BytesOf(record.dwValue8);
    case 9: return BytesOf(record.bValue9);
    case 10: return BytesOf(record.dwValue10);
    case 11: return BytesOf(record.dwValue11);
    case 13: return BytesOf(record.bAngleFromPaper);
    case 14: return BytesOf(record.dwAngle);
    case 15: return BytesOf(record.bValue15);
    case 16: return BytesOf(record.dwValue16);
    case 17: return BytesOf(record.dwValue17);
    case 18: return BytesOf(record.wValue18);
    case 19: return BytesOf(record.bValue19);
    case 20: return BytesOf(record.dwValue20);
    case 21: return BytesOf(record.wstrPath);
    case 22: return BytesOf(record.bValue22);
    case 23: return BytesOf(record.dwInColor);
    case 24: return BytesOf(record.dwValue24);
    case 25: return BytesOf(record.bValue25);
    case 26: return BytesOf(record.dwValue26);
    default: return {};
    }
}

auto Same(const WMarkNode* wanted)
{
    return [wanted](const WMarkNode& node) { return &node == wanted; };
}

}  // namespace

void CWMSettings::SetValue(uint32_t id, const void* value)
{
    const std::span<uint8_t> field = FieldById(m_record, id);
    if (value)
        CopyBytes(field, BytesAt(value, field.size()));
}

void* CWMSettings::GetValuePtr(uint32_t id)
{
    return FieldById(m_record, id).data();
}

void CWMSettings::SetDefaults(CApiDataManager& data, MainView main)
{
    const bool printsColor = DevicePrintsColor(data, main);
    m_record = NewWatermark(data, DefaultWatermarkFace(data, "ARIAL"),
                            printsColor ? kColorDeviceDefault : kMonoDeviceDefault,
                            AngleFromPaper(data).value_or(0));
    CopyText(m_record.wstrText, HostString(data, ids::kWatermarkDefault));
    CopyText(m_record.wstrName, m_record.wstrText);
    m_record.dwSize = OverriddenLanguage(data).Is(Language::German) ? 120 : 150;
    m_record.dwInColor = printsColor;
    m_record.dwValue24 = 100;
    m_record.bValue25 = 1;
    m_record.dwValue26 = 25;
}

bool CWMarkLinkFromToReg::Replace(const wchar_t* name, const WatermarkRecord& record, WatermarkOrigin origin)
{
    WMarkNode* node = FindNode(name);
    if (node)
        *node = {record, node->pNext, origin};
    return node != nullptr;
}

bool CWMarkLinkFromToReg::Remove(const wchar_t* name)
{
    return m_list.Unlink(Same(FindNode(name))) != nullptr;
}

bool CWMarkLinkFromToReg::RemoveAt(size_t index)
{
    return m_list.Unlink(Same(GetAt(index))) != nullptr;
}

std::optional<WatermarkOrigin> CWMarkLinkFromToReg::OriginOf(const wchar_t* name) const
{
    const WMarkNode* node = FindNode(name);
    return node ? std::optional(node->origin) : std::nullopt;
}

bool CWMarkLinkFromToReg::CollectRecords(HeapArray<Item>& items, size_t position) const
{
    const size_t formerCount = items.size();
    for (WMarkNode& node : m_list) {
        if (!items.Append(Item{&node.record, 0}))
            return false;
    }
    std::rotate(items.begin() + std::min(position, formerCount), items.begin() + formerCount, items.end());
    return true;
}

bool CWMarkLinkFromToReg::ResetToPredefined()
{
    m_list.Reset();
    return AppendPredefined() && (!m_bWriteBack || SaveList());
}
