// CWMarkLinkFromToReg, the printer's and the user's watermarks in memory.
#pragma once

#include "common/linked_list.h"
#include "store/watermark_settings.h"

enum class WatermarkOrigin : uint8_t { Printer = 0, User = 1 };

struct WMarkNode {
    WatermarkRecord record;
    WMarkNode* pNext;
    WatermarkOrigin origin;
};

class CWMarkLinkFromToReg {
public:
    static constexpr size_t kPredefinedCount = 4;

    // With `writeBack`, a printer that has no watermarks yet is given the predefined ones for good.
    CWMarkLinkFromToReg(CApiDataManager& data, MainView main, bool writeBack);

    // The printer's watermarks, then the user's, repaired for this machine and device. After a failure the
    // list holds those that were read before it.
    bool Load();
    // Stores the user's watermarks where there are or were any, else the printer's.
    bool SaveList();

    [[nodiscard]] WMarkNode* GetAt(size_t index) const { return m_list.At(index); }
    // An empty name never matches.
    [[nodiscard]] WMarkNode* FindNode(const wchar_t* name) const;
    [[nodiscard]] WatermarkRecord* FindByName(const wchar_t* name) const;
    WMarkNode* Append(const WatermarkRecord& record, WatermarkOrigin origin);
    void RemoveAll() { m_list.Free(); }
    // Leaves the records zero without a device mode or a current paper.
    void BuildPredefined(std::span<WatermarkRecord, kPredefinedCount> records) const;

    // Editing the list (watermark_editing.cpp). False when there is no such watermark.
    bool Replace(const wchar_t* name, const WatermarkRecord& record, WatermarkOrigin origin);
    bool Remove(const wchar_t* name);
    bool RemoveAt(size_t index);
    [[nodiscard]] std::optional<WatermarkOrigin> OriginOf(const wchar_t* name) const;
    struct Item {
        WatermarkRecord* pRecord;
        uint32_t dwData;  // the caller's own
    };
    // Inserts an item for each record at `position`, or at the end when that lies beyond it.
    bool CollectRecords(HeapArray<Item>& items, size_t position = SIZE_MAX) const;
    bool ResetToPredefined();

private:
    bool AppendPredefined();
    bool AppendPrinterRecords(std::span<WatermarkRecord> records);
    bool AppendUserRecords();
    [[nodiscard]] std::optional<HeapArray<WatermarkRecord>> RecordsFrom(WatermarkOrigin origin) const;
    void ReplaceMissingFaces();
    void ValidateColors();
    void AdjustColorsForDevice();

    CApiDataManager& m_data;
    MainView m_main;
    bool m_bWriteBack;
    LinkedList<WMarkNode> m_list;
};
