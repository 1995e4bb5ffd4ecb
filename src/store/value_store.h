// Named values of a printer, in whichever place a route leads to, and the counted lists kept in them.
#pragma once

#include "common/memory.h"
#include "devmode/fields.h"
#include "hostapi/host_services.h"
#include "store/counted_lists.h"

#include <optional>

// One route to stored values. Every operation is at least one round trip, maybe over a network.
class ValueStore {
public:
    static ValueStore PerUser(CApiDataManager& data) { return {Route::PerUser, &data}; }
    static ValueStore PrinterData(CApiDataManager& data) { return {Route::PrinterData, &data}; }
    // The printer data, written through the host's key. A host with a per-user store allows no such write.
    static ValueStore PrinterKey(CApiDataManager& data) { return {Route::PrinterKey, &data}; }
    static ValueStore Spooler(HANDLE printer) { return {Route::Spooler, nullptr, printer}; }

    // The storage rule: the per-user store when it is wanted and the host has one, else the printer data.
    static ValueStore Choose(CApiDataManager& data, bool wantsUserStore)
    {
        return wantsUserStore && data.HasUserStore() ? PerUser(data) : PrinterData(data);
    }

    [[nodiscard]] bool IsPerUser() const { return m_route == Route::PerUser; }

    // 0 when the value is absent.
    [[nodiscard]] DWORD SizeOf(const char* name) const;
    // The bytes read; 0 when the value is absent, unreadable or larger than the buffer.
    // Only the spooler tells the registry type; the host's routes report 0.
    DWORD ReadInto(const char* name, std::span<uint8_t> buffer, DWORD* type = nullptr) const;
    // The whole value; empty when it is absent or unreadable. A good guess saves asking for the size.
    [[nodiscard]] ByteBuffer Read(const char* name, size_t expectedSize = 0, DWORD* type = nullptr) const;
    // As Read, but a value that is there and cannot be read gives nothing.
    [[nodiscard]] std::optional<ByteBuffer> TryRead(const char* name, size_t expectedSize = 0,
                                                    DWORD* type = nullptr) const;
    // Nothing unless the value has exactly four bytes.
    [[nodiscard]] std::optional<uint32_t> ReadDword(const char* name) const;

    bool Write(const char* name, ByteSpan data, DWORD type = REG_BINARY) const;
    bool WriteDword(const char* name, uint32_t value) const { return Write(name, BytesOf(value), REG_DWORD); }

private:
    enum class Route { PerUser, PrinterData, PrinterKey, Spooler };

    ValueStore(Route route, CApiDataManager* data, HANDLE printer = nullptr)
        : m_route(route), m_pData(data), m_hPrinter(printer)
    {
    }

    bool Query(const char* name, void* buffer, DWORD& size, DWORD* type) const;

    Route m_route;
    CApiDataManager* m_pData;
    HANDLE m_hPrinter;
};

// The count that readers of the list go by (see CountedList for a lost one); nothing when the count is there
// and cannot be read.
std::optional<uint32_t> ReadListCount(const ValueStore& store, CountedList list, size_t recordSize);

// The counted records, as far as the data holds whole ones. A list that was never stored is empty; one that
// is there but cannot be read gives nothing. The caller terminates the records' texts.
std::optional<ByteBuffer> ReadListBytes(const ValueStore& store, CountedList list, size_t recordSize);

template <class Record>
std::optional<HeapArray<Record>> ReadList(const ValueStore& store, CountedList list)
{
    const std::optional<ByteBuffer> bytes = ReadListBytes(store, list, sizeof(Record));
    if (!bytes)
        return std::nullopt;
    auto records = HeapArray<Record>::FromBytes(*bytes);
    if (records.Bytes().size() != bytes->size())
        return std::nullopt;
    return records;
}

// Replaces the list. When a write is refused the result is false and the former list is put back.
bool WriteList(const ValueStore& store, CountedList list, ByteSpan records, size_t count);
