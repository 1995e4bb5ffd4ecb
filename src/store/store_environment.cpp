// What a profile store learns about the platform and its printer.
#include "common/language.h"
#include "common/system.h"
#include "common/text.h"
#include "devmode/current.h"
#include "store/profile_store.h"
#include "store/spooler.h"

#include <cwchar>

namespace {

constexpr int kSizeProbes = 5;
constexpr DWORD kProbePauseMs = 1000;
constexpr DWORD kFallbackDevModeSize = 2268;
constexpr size_t kLargestUsualDevMode = 16384;

uint16_t UserLanguageCode()
{
    char digits[16] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IDEFAULTLANGUAGE, digits, sizeof(digits));
    switch (const unsigned long langId = std::strtoul(digits, nullptr, 16)) {
    case 0x0404:
    case 0x0C04:
    case 0x1404: return static_cast<uint16_t>(Language::TraditionalChinese);
    case 0x0804:
    case 0x1004: return static_cast<uint16_t>(Language::SimplifiedChinese);
    default: return LOBYTE(langId);
    }
}

// The folder of the printer's driver file; empty when the spooler names none.
AnsiText QueryDriverDirectory(HANDLE printer, const char* environment)
{
    constexpr size_t kRootLength = 3;  // "C:\"

    const SpoolerRecord<DRIVER_INFO_2A> driver([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return IsHandle(printer) &&
               GetPrinterDriverA(printer, const_cast<char*>(environment), 2, buffer, size, needed);
    });
    if (!driver || !driver->pDriverPath || std::strlen(driver->pDriverPath) <= kRootLength)
        return {};
    WideText path = ToWide(driver->pDriverPath);
    wchar_t* lastBackslash = std::wcsrchr(path.text, L'\\');
    if (!lastBackslash)
        return {};
    *lastBackslash = 0;
    return ToAnsi(path);
}

}  // namespace

ZDPROFQVP::ZDPROFQVP(HWND parent, const void* printerName, HANDLE printer, CApiCtrlSetCollection* host)
{
    Init(parent, printerName, printer, host);
}

ZDPROFQVP::ZDPROFQVP(CApiCtrlSetCollection& host, HANDLE printer)
{
    const wchar_t* name = host.GetDataManager()->GetPrinterName();
    if (GetWindowsVersion().bNtFamily)
        Init(nullptr, name, printer, &host);
    else
        Init(nullptr, NarrowCopyW(name).text, printer, &host);
}

void ZDPROFQVP::Init(HWND parent, const void* printerName, HANDLE printer, CApiCtrlSetCollection* host)
{
    m_env = {};
    m_env.hParent = parent;
    m_env.hPrinter = printer;
    m_env.pHost = host;
    m_ownPrinter.Reset();
    m_cachedList = {};
    SetupEnvironment(printerName);
    SetupDefaultDevMode();
}

std::unique_ptr<ZDPROFQVP> ZDPROFQVP::Clone() const
{
    auto copy = MakeOwned<ZDPROFQVP>();
    if (!copy || !copy->m_defaultDevMode.Append(m_defaultDevMode) || !copy->m_cachedList.Append(m_cachedList))
        return nullptr;
    copy->m_env = m_env;
    return copy;
}

void ZDPROFQVP::SetupEnvironment(const void* printerName)
{
    m_env.pData = m_env.pHost ? m_env.pHost->GetDataManager() : nullptr;
    if (m_env.pData) {
        m_env.bProfilesInPrinterData = !CurrentMain(*m_env.pData).IsSet(main_block::kProfilesInUserStore);
        m_env.uCodePage = StoredTextLanguage(*m_env.pData).CodePage();
    }
    m_env.bAnsiMode = !GetWindowsVersion().bNtFamily;
    m_env.wLanguageCode = UserLanguageCode();
    if (!printerName)
        return;

    if (m_env.bAnsiMode) {
        CopyText(m_env.strPrinterName, static_cast<const char*>(printerName));
        ToWide(m_env.wstrPrinterName, m_env.strPrinterName);
    } else {
        CopyText(m_env.wstrPrinterName, static_cast<const wchar_t*>(printerName));
    }
    if (!IsHandle(m_env.hPrinter)) {
        PrinterAccess printer = AccessPrinter(PRINTER_ALL_ACCESS);
        m_env.hPrinter = printer.handle;
        m_ownPrinter = std::move(printer.opened);
    }
}

ZDPROFQVP::PrinterAccess ZDPROFQVP::AccessPrinter(ACCESS_MASK rights) const
{
    if (IsHandle(m_env.hPrinter))
        return {m_env.hPrinter, {}};

    UniquePrinter opened;
    if (!m_env.wstrPrinterName.empty())
        opened = m_env.bAnsiMode ? OpenSpoolerPrinter(m_env.strPrinterName.text, rights)
                                 : OpenSpoolerPrinter(m_env.wstrPrinterName.text, rights);
    HANDLE handle = opened || !m_env.pData ? opened.Get() : m_env.pData->GetPrinterHandle();
    return {handle, std::move(opened)};
}

void ZDPROFQVP::SetProfilesInPrinterData(bool inPrinterData)
{
    m_env.bProfilesInPrinterData = inPrinterData;
    SetupDefaultDevMode();
}

// The factory default's stored device mode gives both the size and the contents; without a sound one, the
// spooler is asked for each.
void ZDPROFQVP::SetupDefaultDevMode()
{
    DWORD size = 0;
    for (int probe = 0; probe < kSizeProbes && !size; ++probe) {
        m_defaultDevMode = LoadProfileValue(kFactoryDefaultNumber, kDevModeValue, kLargestUsualDevMode);
        if (DefaultDevMode().IsComplete())
            return;
        size = ProbeDevModeSize();
        if (!size)
            Sleep(kProbePauseMs);
    }

    m_defaultDevMode = ByteBuffer(size ? size : kFallbackDevModeSize);
    if (const auto printer = GetPrinterInfoW(AccessPrinter().handle))
        CopyBytes(m_defaultDevMode.Bytes(), DevModeView(printer->pDevMode).Bytes());
}

DWORD ZDPROFQVP::ProbeDevModeSize()
{
    const PrinterAccess printer = AccessPrinter();
    if (!IsHandle(printer.handle))
        return 0;
    return std::max(
        DocumentPropertiesW(m_env.hParent, printer.handle, m_env.wstrPrinterName.text, nullptr, nullptr, 0),
        0L);
}

DWORD ZDPROFQVP::GetDevModeSize()
{
    return m_defaultDevMode.empty() ? kFallbackDevModeSize : static_cast<DWORD>(m_defaultDevMode.size());
}

void ZDPROFQVP::LoadDriverName()
{
    if (const auto printer = GetPrinterInfoA(AccessPrinter().handle))
        CopyText(m_env.strDriverName, printer->pDriverName);
}

const char* ZDPROFQVP::GetDriverName()
{
    if (m_env.strDriverName.empty())
        LoadDriverName();
    return m_env.strDriverName;
}

const char* ZDPROFQVP::DriverDirectory()
{
    AnsiText& directory = m_env.strDriverDirectory;
    if (directory.empty())
        directory =
            QueryDriverDirectory(AccessPrinter().handle, m_env.bAnsiMode ? "Windows 4.0" : "Windows NT x86");
    if (directory.empty())
        GetSystemDirectoryA(directory.text, AnsiText::size());
    return directory;
}

// "\\server\queue" is ",,server,queue" on a network port, and "queue" on any other.
const wchar_t* ZDPROFQVP::PrinterKeyName()
{
    WideText& key = m_env.wstrKeyName;
    if (!key.empty())
        return key;

    key = m_env.wstrPrinterName;
    const wchar_t* lastBackslash = std::wcsrchr(m_env.wstrPrinterName, L'\\');
    if (lastBackslash && HasNetworkPort(AccessPrinter().handle))
        ReplaceCharacter(key.text, L'\\', L',');
    else if (IsConnectionName(key))
        CopyText(key, lastBackslash + 1);
    return key;
}
