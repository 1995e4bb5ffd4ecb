// The routes to a printer's values, and the reading and writing of counted lists.
#include "store/value_store.h"

#include "common/handles.h"

namespace {

// A guess at a size may itself come from the store, so it is not followed further than this.
constexpr size_t kLargestGuess = size_t{1} << 20;

// Under the former count, a list that grows anywhere but at its end would lose its last records.
bool WouldCutOffRecords(ByteSpan former, size_t formerCount, ByteSpan records, size_t count)
{
    if (count <= formerCount)
        return false;
    const size_t counted = std::min(former.size(), records.size() / count * formerCount);
    return !std::ranges::equal(former.first(counted), records.first(counted));
}

}  // namespace

bool ValueStore::Query(const char* name, void* buffer, DWORD& size, DWORD* type) const
{
    DWORD storedType = REG_NONE;
    bool found = false;
    if (m_route == Route::PerUser) {
        found = m_pData->ReadUserValue(name, buffer, &size);
    } else if (m_route == Route::Spooler) {
        const DWORD room = std::exchange(size, 0);
        found = GetPrinterDataA(m_hPrinter, const_cast<char*>(name), &storedType, static_cast<BYTE*>(buffer),
                                room, &size) == ERROR_SUCCESS;
    } else {
        found = m_pData->ReadPrinterData(name, buffer, &size);
    }
    if (found && type)
        *type = storedType;
    return found;
}

DWORD ValueStore::SizeOf(const char* name) const
{
    // Hosts differ in what they answer to a request without a buffer, but not in the size.
    DWORD size = 0;
    Query(name, nullptr, size, nullptr);
    return size;
}

DWORD ValueStore::ReadInto(const char* name, std::span<uint8_t> buffer, DWORD* type) const
{
    auto size = static_cast<DWORD>(buffer.size());
    return !buffer.empty() && Query(name, buffer.data(), size, type) && size <= buffer.size() ? size : 0;
}

std::optional<ByteBuffer> ValueStore::TryRead(const char* name, size_t expectedSize, DWORD* type) const
{
    if (expectedSize) {
        // The spare byte tells a value that fits from one that a host has cut to the buffer.
        ByteBuffer value(std::min(expectedSize, kLargestGuess) + 1);
        const DWORD size = ReadInto(name, value.Bytes(), type);
        if (size && size < value.size()) {
            value.Truncate(size);
            return value;
        }
    }

    const DWORD size = SizeOf(name);
    ByteBuffer value(size);
    value.Truncate(ReadInto(name, value.Bytes(), type));
    if (size && value.empty())
        return std::nullopt;
    return value;
}

ByteBuffer ValueStore::Read(const char* name, size_t expectedSize, DWORD* type) const
{
    return TryRead(name, expectedSize, type).value_or(ByteBuffer());
}

std::optional<uint32_t> ValueStore::ReadDword(const char* name) const
{
    uint32_t value = 0;
    if (ReadInto(name, BytesOf(value)) != sizeof(value))
        return std::nullopt;
    return value;
}

bool ValueStore::Write(const char* name, ByteSpan data, DWORD type) const
{
    const auto size = static_cast<DWORD>(data.size());
    switch (m_route) {
    case Route::PerUser: return m_pData->WriteUserValue(name, data.data(), type, size);
    case Route::PrinterData: return m_pData->WritePrinterData(name, type, data.data(), size);
    case Route::PrinterKey: {
        HANDLE key = m_pData->HasUserStore() ? nullptr : m_pData->OpenWriteKey();
        return IsHandle(key) && m_pData->WriteKeyValue(name, type, data.data(), size, key);
    }
    case Route::Spooler:
        return SetPrinterDataA(m_hPrinter, const_cast<char*>(name), type, const_cast<BYTE*>(data.data()),
                               size) == ERROR_SUCCESS;
    }
    return false;
}

std::optional<uint32_t> ReadListCount(const ValueStore& store, CountedList list, size_t recordSize)
{
    if (const std::optional<uint32_t> count = store.ReadDword(list.countName))
        return count;
    if (store.SizeOf(list.countName) == sizeof(uint32_t))
        return std::nullopt;
    return std::min<size_t>(store.SizeOf(list.dataName) / recordSize, list.recordsWithoutCount);
}

std::optional<ByteBuffer> ReadListBytes(const ValueStore& store, CountedList list, size_t recordSize)
{
    const std::optional<uint32_t> count = ReadListCount(store, list, recordSize);
    if (!count)
        return std::nullopt;
    if (static_cast<int32_t>(*count) <= 0)
        return ByteBuffer();

    ByteBuffer records = store.Read(list.dataName, *count * recordSize);
    if (records.empty())
        return std::nullopt;
    records.Truncate(std::min<size_t>(*count, records.size() / recordSize) * recordSize);
    return records;
}

// Readers of records of one size go by the smaller of count and data. The two are written in the order that,
// even when the second write and the undoing of the first are both refused, invents no such record and loses
// none that should stay. The watermark list's records take their size from the count, so a count left too
// large that way divides that list otherwise.
bool WriteList(const ValueStore& store, CountedList list, ByteSpan records, size_t count)
{
    const std::optional<uint32_t> formerCount = store.ReadDword(list.countName);
    if (formerCount == count)
        return store.Write(list.dataName, records);

    const auto writeCount = [&] { return store.WriteDword(list.countName, static_cast<uint32_t>(count)); };
    const std::optional<ByteBuffer> former = store.TryRead(list.dataName, records.size() * 2);
    if (former && formerCount && WouldCutOffRecords(*former, *formerCount, records, count)) {
        if (!writeCount())
            return false;
        if (store.Write(list.dataName, records))
            return true;
        store.WriteDword(list.countName, *formerCount);
        return false;
    }

    if (!store.Write(list.dataName, records))
        return false;
    if (writeCount())
        return true;
    if (former)
        store.Write(list.dataName, *former);
    return false;
}
