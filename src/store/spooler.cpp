// What the module asks of the print spooler.
#include "store/spooler.h"

#include "common/host_access.h"
#include "common/text.h"

namespace {

template <class Defaults, class Char, class Open>
UniquePrinter OpenWith(Open open, const Char* name, ACCESS_MASK rights)
{
    Defaults defaults{nullptr, nullptr, rights};
    HANDLE printer = nullptr;
    return UniquePrinter(open(const_cast<Char*>(name), &printer, rights ? &defaults : nullptr) ? printer
                                                                                               : nullptr);
}

}  // namespace

UniquePrinter OpenSpoolerPrinter(const char* name, ACCESS_MASK rights)
{
    return OpenWith<PRINTER_DEFAULTSA>(OpenPrinterA, name, rights);
}

UniquePrinter OpenSpoolerPrinter(const wchar_t* name, ACCESS_MASK rights)
{
    return OpenWith<PRINTER_DEFAULTSW>(OpenPrinterW, name, rights);
}

SpoolerRecord<PRINTER_INFO_2A> GetPrinterInfoA(HANDLE printer)
{
    return SpoolerRecord<PRINTER_INFO_2A>([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return IsHandle(printer) && GetPrinterA(printer, 2, buffer, size, needed);
    });
}

SpoolerRecord<PRINTER_INFO_2W> GetPrinterInfoW(HANDLE printer)
{
    return SpoolerRecord<PRINTER_INFO_2W>([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return IsHandle(printer) && GetPrinterW(printer, 2, buffer, size, needed);
    });
}

bool HasNetworkPort(HANDLE printer)
{
    const auto info = GetPrinterInfoA(printer);
    const char* port = info ? info->pPortName : nullptr;
    return port && (StartsWith(port, "\\\\") || StartsWith(port, "http") || StartsWith(port, "ipp"));
}

bool IsConnectionName(const wchar_t* printerName)
{
    return printerName[0] == L'\\' && printerName[1] == L'\\';
}

KeyPath DriverDataKeyPath(const wchar_t* printerKeyName)
{
    KeyPath path;
    FormatText(path, L"SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\%s\\PrinterDriverData",
               printerKeyName);
    return path;
}

KeyPath UserStoreKeyPath(CApiDataManager& data, const wchar_t* printerName)
{
    KeyPath path;
    FormatText(path, L"SOFTWARE\\Vantira Brel\\%s", ToWide(UserKeyName(data, ToAnsi(printerName))).text);
    return path;
}
