// Installs and removes the sample driver and its printers.
#include "refhost/sample_printer.h"

#include "refhost/device_mode.h"

namespace refhost {
namespace {

constexpr wchar_t kDriverFile[] = L"RefHostDriver.dll";

// Several programs may install the driver at the same moment.
class InstallationLock {
public:
    // The mutex already exists here, as member initializers run before the constructor's body. Its
    // name makes all programs in the session share it.
    InstallationLock() { WaitForSingleObject(m_hMutex, INFINITE); }
    ~InstallationLock()
    {
        // Closing the handle alone would not give up ownership, so the release comes first.
        ReleaseMutex(m_hMutex);
        CloseHandle(m_hMutex);
    }
    InstallationLock(const InstallationLock&) = delete;
    InstallationLock& operator=(const InstallationLock&) = delete;

private:
    HANDLE m_hMutex = CreateMutexW(nullptr, FALSE, L"RefHostDriverInstallation");
};

std::filesystem::path DriverFolder()
{
    wchar_t folder[MAX_PATH] = {};
    DWORD size = 0;
    // The size is passed in bytes, not characters: 260 characters are 520 bytes.
    Require(GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof(folder),
                                       &size),
            "finding the driver folder");
    return folder;
}

// The spooler loads a driver from the folder of its version.
bool IsCurrent(const std::filesystem::path& built, const std::filesystem::path& folder)
{
    std::error_code missing;
    // If the installed file is missing, the error overload returns the smallest possible time,
    // which does not match, so the driver gets installed. A missing built file throws instead. The
    // comparison relies on copies keeping their modification time.
    return last_write_time(folder / L"3" / kDriverFile, missing) == last_write_time(built);
}

void InstallDriver()
{
    const InstallationLock lock;
    const std::filesystem::path built = ProgramFolder() / kDriverFile;
    const std::filesystem::path folder = DriverFolder();
    // Checked under the lock, so a program that had to wait finds the driver installed and does
    // not copy it again.
    if (IsCurrent(built, folder))
        return;

    std::wstring staged = folder / kDriverFile;
    create_directories(folder);
    Require(CopyFileW(built.c_str(), staged.c_str(), FALSE), "copying the sample driver");
    // The names are copied because the structure wants writable strings. Both models share the one
    // staged file, which serves as driver, data and configuration file.
    for (std::wstring name : {ColorFinisher().name, PlainMono().name}) {
        DRIVER_INFO_3W driver{};
        driver.cVersion = 3;
        driver.pName = name.data();
        driver.pDriverPath = driver.pDataFile = driver.pConfigFile = staged.data();
        Require(AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_ALL_FILES),
                "installing the sample driver");
    }
}

HANDLE OpenWithAllAccess(std::wstring name)
{
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    // Any failure gives null, whether the printer is missing or access is denied.
    return OpenPrinterW(name.data(), &printer, &access) ? printer : nullptr;
}

HANDLE AddSamplePrinter(std::wstring name, const PrinterModel& model)
{
    // These locals exist because PRINTER_INFO_2W takes writable pointers, and they must live until
    // AddPrinterW returns.
    std::wstring driver = model.name;
    std::wstring port = L"FILE:";
    std::wstring processor = L"WinPrint";
    std::wstring dataType = L"RAW";
    DeviceMode devMode = DefaultDeviceMode(model, name);

    PRINTER_INFO_2W info{};
    info.pPrinterName = name.data();
    info.pDriverName = driver.data();
    info.pPortName = port.data();
    info.pPrintProcessor = processor.data();
    info.pDatatype = dataType.data();
    info.pDevMode = &devMode;
    HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    Require(printer != nullptr, "adding the sample printer");
    return printer;
}

}  // namespace

SamplePrinter::SamplePrinter(std::wstring name, const PrinterModel& model, Lifetime lifetime)
    : m_name(std::move(name)), m_model(model), m_lifetime(lifetime)
{
    InstallDriver();
    // Clears what a run that ended early may have left under this name. A persistent printer is
    // instead opened if it exists, and added only when that fails.
    if (lifetime == Lifetime::Temporary)
        Remove(m_name);
    m_hPrinter = OpenWithAllAccess(m_name);
    m_bNew = !m_hPrinter;
    if (m_bNew)
        m_hPrinter = AddSamplePrinter(m_name, model);
}

SamplePrinter::~SamplePrinter()
{
    // Our handle is closed first; Remove then opens the printer again by name to delete it.
    ClosePrinter(m_hPrinter);
    if (m_lifetime == Lifetime::Temporary)
        Remove(m_name);
}

void SamplePrinter::Remove(const std::wstring& name)
{
    if (HANDLE printer = OpenWithAllAccess(name)) {
        DeletePrinter(printer);
        ClosePrinter(printer);
    }
    // Done even when the printer could not be opened, so that no user values outlive it.
    RegDeleteTreeW(HKEY_CURRENT_USER, UserKeyPath(name).c_str());
}

std::wstring UserKeyPath(std::wstring printerName)
{
    // A backslash would split the name into nested keys. \\server\printer becomes ,,server,printer
    // and stays a single key.
    std::ranges::replace(printerName, L'\\', L',');
    return L"SOFTWARE\\Vantira Brel\\" + printerName;
}

}  // namespace refhost
