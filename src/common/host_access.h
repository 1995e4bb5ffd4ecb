// Everyday questions to the host: its strings, its capability lists and its printer.
#pragma once

#include "hostapi/control_set.h"

#include <optional>

// A host string, cut to the buffer; empty when the host does not know it.
void LoadHostString(CApiDataManager& data, uint32_t id, std::span<wchar_t> text);

template <size_t Capacity = kTextCapacity>
TextBuffer<wchar_t, Capacity> HostString(CApiDataManager& data, uint32_t id)
{
    TextBuffer<wchar_t, Capacity> text;
    LoadHostString(data, id, text);
    return text;
}

inline constexpr size_t kLongTextCapacity = 400;  // control texts and titles

// One of the host's capability lists. An item that the host does not give is an empty view.
class CapabilityList {
public:
    CapabilityList(CApiDataManager& data, CapabilityKind kind);

    [[nodiscard]] uint32_t Count() const { return m_dwCount; }
    CapabilityView operator[](uint32_t index) const;

    // The first, or last, item whose `field` holds `value`.
    [[nodiscard]] std::optional<uint16_t> IndexOf(CapabilityView::Field field, uint32_t value) const;
    [[nodiscard]] std::optional<uint16_t> LastIndexOf(CapabilityView::Field field, uint32_t value) const;
    [[nodiscard]] CapabilityView Find(CapabilityView::Field field, uint32_t value) const;

private:
    [[nodiscard]] bool Holds(uint32_t index, CapabilityView::Field field, uint32_t value) const;

    CApiDataManager& m_data;
    CapabilityKind m_kind;
    uint32_t m_dwCount;
};

inline CapabilityView DeviceItem(CApiDataManager& data)
{
    return data.GetCapabilityItem(CapabilityKind::Device, 0);
}

// The host's printer handle serves only inside the Windows shell; elsewhere this is INVALID_HANDLE_VALUE.
HANDLE UsablePrinterHandle(CApiDataManager& data);

// The printer's name in the current user's registry: the host's key name for `printerName`, with commas
// for its backslashes.
AnsiText UserKeyName(CApiDataManager& data, const char* printerName);
