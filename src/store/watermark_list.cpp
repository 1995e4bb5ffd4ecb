// Loading, repairing and saving the watermark list.
#include "store/watermark_list.h"

#include "common/handles.h"
#include "common/host_access.h"
#include "common/language.h"
#include "common/text.h"
#include "common/trace.h"
#include "store/value_store.h"

#include <cwchar>

namespace {

using Records = HeapArray<WatermarkRecord>;

constexpr WatermarkColor kColors[] = {
    {ids::kWatermarkBlack, 0x000000},       kColorDeviceDefault,
    {ids::kWatermarkRed, 0x0000FF},         {ids::kWatermarkYellow, 0x00FFFF},
    {ids::kWatermarkGreen, 0x00FF00},       {ids::kWatermarkCyan, 0xFFFF00},
    {ids::kWatermarkBlue, 0xFF0000},        {ids::kWatermarkMagenta, 0xFF00FF},
    {ids::kWatermarkCustomColor, 0x000000}, {ids::kWatermarkGrey10, 0xE6E6E6},
    {ids::kWatermarkGrey20, 0xCCCCCC},      {ids::kWatermarkGrey30, 0xB3B3B3},
    {ids::kWatermarkGrey40, 0x999999},      {ids::kWatermarkGrey50, 0x808080},
    {ids::kWatermarkGrey60, 0x666666},      kMonoDeviceDefault,
    {ids::kWatermarkGrey80, 0x333333},      {ids::kWatermarkGrey90, 0x1A1A1A},
    {ids::kWatermarkGrey100, 0x000000},
};

struct Predefined {
    uint16_t textId;
    uint16_t japaneseTextId;
    const wchar_t* nameSuffix;  // Japanese needs none: its texts all differ
    uint8_t size;
    uint8_t style;
    WatermarkColor monoColor;
};

constexpr Predefined kPredefined[CWMarkLinkFromToReg::kPredefinedCount] = {
    {ids::kWatermarkConfidential, ids::kWatermarkConfidential, L" 1", 120, 0, kMonoDeviceDefault},
    {ids::kWatermarkConfidential, ids::kWatermarkInternal, L" 2", 100, WatermarkRecord::kItalic,
     kMonoDeviceDefault},
    {ids::kWatermarkDraft, ids::kWatermarkDraft, L"", 150, WatermarkRecord::kBold, kMonoDeviceDefault},
    {ids::kWatermarkCopy,
     ids::kWatermarkCopy,
     L"",
     180,
     WatermarkRecord::kBold,
     {ids::kWatermarkGrey30, 0xB3B3B3}},
};

bool IsBetween(uint32_t id, uint32_t first, uint32_t last)
{
    return id >= first && id <= last;
}

bool IsListedGray(COLORREF rgb)
{
    const auto* listed = std::ranges::find(kColors, rgb, &WatermarkColor::rgb);
    return listed != std::end(kColors) &&
           !IsBetween(listed->wNameId, ids::kWatermarkRed, ids::kWatermarkMagenta);
}

struct StoredWatermarks {
    Records records;  // none when the list is missing or cannot be used
    bool bMissing;    // no count, a count of 0, or no data: nothing is lost by storing a list in its place
};

// Other versions of the driver store records of other sizes, so the count divides the data. A count left
// too large by a refused write must not shred the list: where it would give records too short to be any
// version's and the data holds whole records of ours, those are the list.
StoredWatermarks ReadWatermarks(const ValueStore& store)
{
    constexpr size_t kSmallestRecord = offsetof(WatermarkRecord, dwValue8);

    const uint32_t storedCount = store.ReadDword(kWatermarkList.countName).value_or(0);
    if (storedCount == 0)
        return {{}, true};
    if (static_cast<int32_t>(storedCount) < 0)
        return {{}, store.SizeOf(kWatermarkList.dataName) == 0};
    auto count = static_cast<size_t>(storedCount);
    const std::optional<ByteBuffer> read =
        store.TryRead(kWatermarkList.dataName, count * sizeof(WatermarkRecord));
    if (!read || read->empty())
        return {{}, read.has_value()};
    const ByteBuffer& data = *read;
    if (data.size() / count < kSmallestRecord && data.size() % sizeof(WatermarkRecord) == 0)
        count = data.size() / sizeof(WatermarkRecord);
    const size_t recordSize = data.size() / count;
    if (recordSize < kSmallestRecord)
        return {{}, false};

    Records records(count);
    for (size_t i = 0; i < records.size(); ++i) {
        WatermarkRecord& record = records[i];
        CopyBytes(BytesOf(record), data.Bytes().subspan(i * recordSize, recordSize));
        std::span(record.wstrName).back() = 0;
        std::span(record.wstrText).back() = 0;
        std::span(record.wstrColorName).back() = 0;
        Terminate(record.strFace);
    }
    return {std::move(records), false};
}

// The TrueType faces that are installed on this machine.
class InstalledFaces {
public:
    InstalledFaces()
    {
        LOGFONTA everyFace{};
        everyFace.lfCharSet = DEFAULT_CHARSET;
        EnumFontFamiliesExA(WindowDC().Get(), &everyFace, AddFontName, reinterpret_cast<LPARAM>(this), 0);
    }

    [[nodiscard]] bool Has(const char* face) const
    {
        return std::ranges::any_of(m_faces, [&](const Face& known) { return SameText(known, face); });
    }

private:
    using Face = TextBuffer<char, LF_FACESIZE>;
    static constexpr size_t kMostFaces = 1024;

    static int CALLBACK AddFontName(const LOGFONTA* font, const TEXTMETRICA* /*metrics*/, DWORD type,
                                    LPARAM self)
    {
        auto& faces = *reinterpret_cast<InstalledFaces*>(self);
        Face face;
        CopyText(face, font->lfFaceName);
        if ((type & TRUETYPE_FONTTYPE) && faces.m_faces.size() < kMostFaces && !faces.Has(face))
            (void)faces.m_faces.Append(face);
        return TRUE;
    }

    HeapArray<Face> m_faces;
};

}  // namespace

CWMarkLinkFromToReg::CWMarkLinkFromToReg(CApiDataManager& data, MainView main, bool writeBack)
    : m_data(data), m_main(main), m_bWriteBack(writeBack)
{
}

WMarkNode* CWMarkLinkFromToReg::FindNode(const wchar_t* name) const
{
    return m_list.Find(
        [&](const WMarkNode& node) { return *name && std::wcscmp(node.record.wstrName, name) == 0; });
}

WatermarkRecord* CWMarkLinkFromToReg::FindByName(const wchar_t* name) const
{
    WMarkNode* node = FindNode(name);
    return node ? &node->record : nullptr;
}

WMarkNode* CWMarkLinkFromToReg::Append(const WatermarkRecord& record, WatermarkOrigin origin)
{
    return m_list.Append({record, nullptr, origin});
}

bool CWMarkLinkFromToReg::Load()
{
    m_list.Reset();
    StoredWatermarks stored = ReadWatermarks(ValueStore::PrinterData(m_data));
    const bool predefined = stored.records.empty();
    if (!(predefined ? AppendPredefined() : AppendPrinterRecords(stored.records)) || !AppendUserRecords())
        return false;
    // In place of a list that is there and cannot be used they serve only for now.
    if (stored.bMissing && m_bWriteBack && SaveList())
        ValueStore::PrinterKey(m_data).WriteDword("ZdPredefWMarkReverse", 1);

    ReplaceMissingFaces();
    ValidateColors();
    AdjustColorsForDevice();
    return true;
}

bool CWMarkLinkFromToReg::AppendPredefined()
{
    WatermarkRecord records[kPredefinedCount];
    BuildPredefined(records);
    return AppendPrinterRecords(records);
}

bool CWMarkLinkFromToReg::AppendPrinterRecords(std::span<WatermarkRecord> records)
{
    for (WatermarkRecord& record : records) {
        if (record.bAngleFromPaper == 1) {
            const std::optional<uint32_t> angle = AngleFromPaper(m_data);
            if (!angle)
                return false;
            record.dwAngle = *angle;
            record.bAngleFromPaper = 0;
        }
        record.bValue9 = 0;
        if (!Append(record, WatermarkOrigin::Printer))
            return false;
    }
    return true;
}

bool CWMarkLinkFromToReg::AppendUserRecords()
{
    return std::ranges::all_of(ReadWatermarks(ValueStore::PerUser(m_data)).records,
                               [&](const WatermarkRecord& record) {
                                   return FindNode(record.wstrName) || Append(record, WatermarkOrigin::User);
                               });
}

void CWMarkLinkFromToReg::BuildPredefined(std::span<WatermarkRecord, kPredefinedCount> records) const
{
    std::ranges::fill(records, WatermarkRecord{});
    const std::optional<uint32_t> angle = AngleFromPaper(m_data);
    if (!angle)
        return;

    const AnsiText face = DefaultWatermarkFace(m_data);
    const bool japanese = OverriddenLanguage(m_data).Is(Language::Japanese);
    const bool colorDevice = DeviceItem(m_data).IsSet(device_item::kPrintsColor);
    for (size_t i = 0; i < kPredefinedCount; ++i) {
        const Predefined& row = kPredefined[i];
        WatermarkRecord& record = records[i];
        record = NewWatermark(m_data, face, colorDevice ? kColorDeviceDefault : row.monoColor, *angle);
        record.dwTextId = japanese ? row.japaneseTextId : row.textId;
        CopyText(record.wstrText, HostString(m_data, record.dwTextId));
        CopyText(record.wstrName, record.wstrText);
        AppendText(record.wstrName, japanese ? L"" : row.nameSuffix);
        record.dwSize = row.size;
        record.dwStyle = row.style;
        record.bPredefined = 1;
    }
}

std::optional<Records> CWMarkLinkFromToReg::RecordsFrom(WatermarkOrigin origin) const
{
    Records records;
    for (const WMarkNode& node : m_list) {
        if (node.origin == origin && !records.Append(node.record))
            return std::nullopt;
    }
    return records;
}

bool CWMarkLinkFromToReg::SaveList()
{
    const std::optional<Records> users = RecordsFrom(WatermarkOrigin::User);
    const std::optional<Records> printers = RecordsFrom(WatermarkOrigin::Printer);
    if (!users || !printers)
        return false;

    const ValueStore userStore = ValueStore::PerUser(m_data);
    if (!users->empty() || userStore.ReadDword(kWatermarkList.countName).value_or(0) > 0)
        return WriteList(userStore, kWatermarkList, users->Bytes(), users->size());
    const ValueStore printerStore = ValueStore::PrinterKey(m_data);
    if (printers->empty())
        return printerStore.WriteDword(kWatermarkList.countName, 0);
    return WriteList(printerStore, kWatermarkList, printers->Bytes(), printers->size());
}

// A user's own watermarks keep their face, installed or not.
void CWMarkLinkFromToReg::ReplaceMissingFaces()
{
    const InstalledFaces installed;
    for (WMarkNode& node : m_list) {
        if (node.origin != WatermarkOrigin::Printer)
            continue;
        DebugTrace("Fontname is [%s]\n", node.record.strFace);
        if (!installed.Has(node.record.strFace))
            CopyText(node.record.strFace, DefaultWatermarkFace(m_data));
    }
}

// Leaves each record a colour that the device can print, named in the UI language.
void CWMarkLinkFromToReg::ValidateColors()
{
    const bool printsColor = DevicePrintsColor(m_data, m_main);
    const WatermarkColor defaultColor = printsColor ? kColorDeviceDefault : kMonoDeviceDefault;
    const auto nameOf = [&](uint32_t id) {
        return HostString<std::extent_v<decltype(WatermarkRecord::wstrColorName)>>(m_data, id);
    };

    for (WMarkNode& node : m_list) {
        WatermarkRecord& record = node.record;
        if (!printsColor && !IsListedGray(record.rgbColor)) {
            record.rgbColor = defaultColor.rgb;
            record.dwColorNameId = defaultColor.wNameId;
        }
        if (const auto name = nameOf(record.dwColorNameId); !name.empty()) {
            CopyText(record.wstrColorName, name);
            continue;
        }
        const auto* namesake = std::ranges::find_if(kColors, [&](WatermarkColor color) {
            return std::wcscmp(nameOf(color.wNameId), record.wstrColorName) == 0;
        });
        if (namesake != std::end(kColors))
            record.dwColorNameId = namesake->wNameId;
        else
            SetWatermarkColor(m_data, record, defaultColor);
    }
}

// A colour device has one set of colours for colour printing and another for monochrome.
void CWMarkLinkFromToReg::AdjustColorsForDevice()
{
    if (!DeviceItem(m_data).IsSet(device_item::kPrintsColor))
        return;

    const bool printsColor = DevicePrintsColor(m_data, m_main);
    for (WMarkNode& node : m_list) {
        const uint32_t id = node.record.dwColorNameId;
        if (printsColor && IsBetween(id, ids::kWatermarkGrey10, ids::kWatermarkGrey100))
            SetWatermarkColor(m_data, node.record, kColorDeviceDefault);
        else if (!printsColor && IsBetween(id, ids::kWatermarkBlack, ids::kWatermarkCustomColor))
            SetWatermarkColor(m_data, node.record, kMonoDeviceDefault);
    }
}
