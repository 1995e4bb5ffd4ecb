// Everyday questions to the host.
#include "common/host_access.h"

#include "common/system.h"
#include "common/text.h"

// Puts the host's answers into forms that callers can use directly. A CapabilityList takes its
// count once but asks the host for an item at each access, so the data manager must outlive it.
// Its searches treat an item that the host does not give as no match.
void LoadHostString(CApiDataManager& data, uint32_t id, std::span<wchar_t> text)
{
    text.front() = 0;
    data.LoadString(id, text.data(), static_cast<uint32_t>(text.size()), 0, 0, 0);
    text.back() = 0;
}

// The count is capped at 65535, so each valid index fits the 16 bits that the host call and the
// search results use.
CapabilityList::CapabilityList(CApiDataManager& data, CapabilityKind kind)
    : m_data(data), m_kind(kind), m_dwCount(std::min<uint32_t>(data.GetCapabilityCount(kind), UINT16_MAX))
{
}

CapabilityView CapabilityList::operator[](uint32_t index) const
{
    return index < m_dwCount ? m_data.GetCapabilityItem(m_kind, static_cast<uint16_t>(index)) : nullptr;
}

bool CapabilityList::Holds(uint32_t index, CapabilityView::Field field, uint32_t value) const
{
    const CapabilityView item = (*this)[index];
    return item && item.Get(field) == value;
}

std::optional<uint16_t> CapabilityList::IndexOf(CapabilityView::Field field, uint32_t value) const
{
    for (uint32_t index = 0; index < m_dwCount; ++index) {
        if (Holds(index, field, value))
            return index;
    }
    return std::nullopt;
}

std::optional<uint16_t> CapabilityList::LastIndexOf(CapabilityView::Field field, uint32_t value) const
{
    // The test comes before the decrement takes effect: a count of 3 visits 2, 1, 0, and a count
    // of 0 ends at once without wrapping.
    for (uint32_t index = m_dwCount; index-- > 0;) {
        if (Holds(index, field, value))
            return index;
    }
    return std::nullopt;
}

CapabilityView CapabilityList::Find(CapabilityView::Field field, uint32_t value) const
{
    const std::optional<uint16_t> index = IndexOf(field, value);
    return index ? (*this)[*index] : CapabilityView();
}

HANDLE UsablePrinterHandle(CApiDataManager& data)
{
    return IsShellHost() ? data.GetPrinterHandle() : INVALID_HANDLE_VALUE;
}

AnsiText UserKeyName(CApiDataManager& data, const char* printerName)
{
    AnsiText name;
    CopyText(name, printerName);
    data.GetNameBuffer(name.text);
    // A backslash would split the name into nested registry keys; "\\server\printer" becomes
    // ",,server,printer".
    ReplaceCharacter(name.text, '\\', ',');
    return name;
}
