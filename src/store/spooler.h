// What the module asks of the print spooler.
#pragma once

#include "common/handles.h"
#include "common/memory.h"
#include "hostapi/host_services.h"

// Without `rights` the printer is opened with no defaults.
UniquePrinter OpenSpoolerPrinter(const char* name, ACCESS_MASK rights = 0);
UniquePrinter OpenSpoolerPrinter(const wchar_t* name, ACCESS_MASK rights = 0);

// A record of the spooler's together with the texts that it points to.
template <class Info>
class SpoolerRecord {
public:
    // `query(buffer, size, needed)` is asked for the size first, then for the record.
    template <class Query>
    explicit SpoolerRecord(Query query)
    {
        DWORD needed = 0;
        query(nullptr, 0, &needed);
        if (needed < sizeof(Info) || !m_bytes.Resize(needed) || !query(m_bytes.data(), needed, &needed))
            m_bytes.Truncate(0);
    }

    explicit operator bool() const { return !m_bytes.empty(); }
    Info* operator->() const { return reinterpret_cast<Info*>(m_bytes.data()); }
    [[nodiscard]] std::span<uint8_t> Bytes() const { return m_bytes.Bytes(); }

private:
    ByteBuffer m_bytes;
};

SpoolerRecord<PRINTER_INFO_2A> GetPrinterInfoA(HANDLE printer);
SpoolerRecord<PRINTER_INFO_2W> GetPrinterInfoW(HANDLE printer);

// Whether the printer prints to a share, or over HTTP or IPP.
bool HasNetworkPort(HANDLE printer);

// Whether the name is that of a connection to another machine's printer.
bool IsConnectionName(const wchar_t* printerName);

// Where a printer's values lie in the registry: the spooler's under HKEY_LOCAL_MACHINE, and the host's
// per-user store under HKEY_CURRENT_USER.
using KeyPath = TextBuffer<wchar_t, 2 * kTextCapacity>;
KeyPath DriverDataKeyPath(const wchar_t* printerKeyName);
KeyPath UserStoreKeyPath(CApiDataManager& data, const wchar_t* printerName);
