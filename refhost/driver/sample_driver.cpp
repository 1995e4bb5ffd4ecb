// The least that the spooler asks of a printer driver: its device mode and its lists. It prints nothing.
#include "refhost/device_mode.h"

using namespace refhost;

namespace {

// What the spooler hands to DrvDocumentPropertySheets.
struct DocumentRequest {
    WORD size;
    WORD reserved;
    HANDLE printer;
    wchar_t* printerName;
    DEVMODEW* in;
    DEVMODEW* out;
    DWORD outSize;
    DWORD mode;
};

// The spooler's record of a printer.
class PrinterRecord {
public:
    explicit PrinterRecord(wchar_t* name)
    {
        HANDLE printer = nullptr;
        if (!OpenPrinterW(name, &printer, nullptr))
            return;
        DWORD size = 0;
        GetPrinterW(printer, 2, nullptr, 0, &size);
        m_bytes.resize(size);
        if (!GetPrinterW(printer, 2, m_bytes.data(), size, &size))
            m_bytes.clear();
        ClosePrinter(printer);
    }

    [[nodiscard]] const PRINTER_INFO_2W* Info() const
    {
        return m_bytes.empty() ? nullptr : reinterpret_cast<const PRINTER_INFO_2W*>(m_bytes.data());
    }

private:
    std::vector<BYTE> m_bytes;
};

template <class Item>
DWORD ListCodes(const std::vector<Item>& items, void* output)
{
    if (output)
        std::ranges::transform(items, static_cast<WORD*>(output), &Item::code);
    return static_cast<DWORD>(items.size());
}

}  // namespace

extern "C" LONG WINAPI DrvDocumentPropertySheets(void* /*sheet*/, DocumentRequest* request)
{
    if (!request->mode || !request->out)
        return sizeof(DeviceMode);

    const PrinterRecord record(request->printerName);
    const DEVMODEW* source = record.Info() ? record.Info()->pDevMode : nullptr;
    if ((request->mode & DM_IN_BUFFER) && request->in)
        source = request->in;
    if (!source)
        return -1;
    std::memmove(request->out, source,
                 std::min<size_t>(source->dmSize + source->dmDriverExtra, sizeof(DeviceMode)));
    return IDOK;
}

extern "C" DWORD WINAPI DrvDeviceCapabilities(HANDLE /*printer*/, wchar_t* printerName, WORD capability,
                                              void* output, DEVMODEW* /*devMode*/)
{
    constexpr WORD kOutputBins = 1001;  // the driver's own query

    const PrinterRecord record(printerName);
    if (!record.Info())
        return GDI_ERROR;
    const PrinterModel& model =
        record.Info()->pDriverName == PlainMono().name ? PlainMono() : ColorFinisher();
    switch (capability) {
    case DC_PAPERS: return ListCodes(model.papers, output);
    case DC_BINS: return ListCodes(model.sources, output);
    case kOutputBins: return ListCodes(model.bins, output);
    default: return GDI_ERROR;
    }
}
