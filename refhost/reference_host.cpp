// The host's services. Stored values live in the real spooler and registry, where the module also looks.
#include "refhost/reference_host.h"

namespace refhost {
namespace {

// A string table is stored in bundles of 16 counted texts, a set of bundles for each language.
std::wstring FindString(HMODULE resources, uint32_t id, WORD primaryLanguage)
{
    constexpr uint32_t kBundleSize = 16;
    // Without this limit an id of 0x100000 would give bundle 65537, which MAKEINTRESOURCEA cuts to
    // bundle 1, so a wrong text could be found.
    if (!resources || id > UINT16_MAX)
        return {};
    // Bundle numbers start at 1. Id 24001 is in bundle 24001 / 16 + 1 = 1501, at position 24001 %
    // 16 = 1.
    HRSRC bundle = FindResourceExA(resources, RT_STRING, MAKEINTRESOURCEA(id / kBundleSize + 1),
                                   MAKELANGID(primaryLanguage, SUBLANG_DEFAULT));
    if (!bundle)
        return {};
    const auto* counted = static_cast<const wchar_t*>(LockResource(LoadResource(resources, bundle)));
    // Each text is a length followed by that many characters, with no terminator. An unused id has
    // length 0 and still takes up its length word, so the walk stays in step and such an id gives
    // an empty string.
    for (uint32_t skip = id % kBundleSize; skip > 0; --skip)
        counted += 1 + *counted;
    return {counted + 1, *counted};
}

LRESULT CALLBACK LogNotifications(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_NOTIFY)
        return DefWindowProcW(window, message, wParam, lParam);
    // GetMainWindow stores this pointer before it installs this procedure, so it is set for every
    // message that arrives here.
    auto* log = reinterpret_cast<HostLog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The record is copied into the log, because the sender's pointer need only hold for the
    // duration of the message.
    log->notifications.push_back(*reinterpret_cast<const ProfileChangeNotify*>(lParam));
    return 0;
}

}  // namespace

// Members are initialized in the order of their declaration: devMode can copy factoryDefault, and
// m_resources can take over the handle in resourceModule, which itself owns nothing. If the DLL
// does not load, both are null and String finds only the host's own strings. The printer and the
// module are kept by reference and must outlive the host.
ReferenceHost::ReferenceHost(const SamplePrinter& printer, const ProfileModule& module)
    : factoryDefault(DefaultDeviceMode(printer.Model(), printer.Name())), devMode(factoryDefault),
      config(DefaultConfig()), options(OptionsOf(printer.Model())),
      capabilities(CapabilitiesOf(printer.Model())), printerName(printer.Name()),
      modelName(printer.Model().name), helpFolder(ProgramFolder().wstring() + L'\\'),
      resourceModule(LoadLibraryW((ProgramFolder() / L"RefHostResources.dll").c_str())), m_printer(printer),
      m_module(module), m_resources(resourceModule)
{
}

ReferenceHost::~ReferenceHost()
{
    // The window holds a pointer to `log`, so it has to go before the members do. Windows lets
    // only the thread that created a window destroy it.
    if (m_hLogWindow)
        DestroyWindow(m_hLogWindow);
}

// Records and lists

PrivateDataBlockHeader* ReferenceHost::GetPrivateMainOf(DEVMODEW* mode)
{
    return FindPrivateBlock(mode, PRIVATE_DATA_ID_MAIN);
}

PrivateDataBlockHeader* ReferenceHost::GetPrivateBlock(uint32_t id, uint32_t /*reserved*/)
{
    return FindPrivateBlock(GetDevMode(), id);
}

PrivateDataBlockHeader* ReferenceHost::FindPrivateBlock(DEVMODEW* mode, uint32_t id)
{
    // Only the host's own devMode can have blocks hidden by missingBlocks; the same id in any
    // other record is still looked up. Code here that must reach a hidden block calls FindBlock
    // directly.
    return mode == &devMode && answers.missingBlocks.contains(id) ? nullptr : FindBlock(mode, id);
}

CapabilityItem* ReferenceHost::GetCurrentPaper()
{
    // A list may have empty entries, which are skipped. The first paper whose code equals
    // dmPaperSize wins, and null means that the current size is not in the list.
    for (auto& paper : capabilities[CapabilityKind::PaperSize]) {
        if (paper && CapabilityView(&*paper).Get(paper_item::kCode) == devMode.dmPaperSize)
            return &*paper;
    }
    return nullptr;
}

uint32_t ReferenceHost::GetCapabilityCount(CapabilityKind kind)
{
    // Empty entries count too, so GetCapabilityItem can return null for an index below this count.
    return static_cast<uint32_t>(capabilities[kind].size());
}

CapabilityItem* ReferenceHost::GetCapabilityItem(CapabilityKind kind, uint16_t index)
{
    CapabilityList& list = capabilities[kind];
    return index < list.size() && list[index] ? &*list[index] : nullptr;
}

// Texts

std::wstring ReferenceHost::String(uint32_t id) const
{
    // An own string wins even when it is empty. Otherwise the low byte of the language selects the
    // table, for instance 0x07 of 0x0407, and an empty or absent text there falls back to English.
    if (const auto own = strings.find(id); own != strings.end())
        return own->second;
    const std::wstring translated = FindString(m_resources.get(), id, LOBYTE(answers.language));
    return translated.empty() ? FindString(m_resources.get(), id, LANG_ENGLISH) : translated;
}

void ReferenceHost::LoadString(uint32_t id, wchar_t* buffer, uint32_t capacity, uintptr_t, uintptr_t,
                               uintptr_t)
{
    CopyCut(buffer, capacity, String(id));
}

char* ReferenceHost::GetNameBuffer(char* buffer)
{
    WideToAnsi(buffer, printerName.c_str(), 0);
    return buffer;
}

void ReferenceHost::CopyTextW(wchar_t* to, const wchar_t* from)
{
    CopyCut(to, kTextCapacity, std::wstring(from));
}

void ReferenceHost::AnsiToWide(wchar_t* to, const char* from, uint32_t /*reserved*/)
{
    CopyCut(to, kTextCapacity, Widen(from));
}

void ReferenceHost::WideToAnsi(char* to, const wchar_t* from, uint32_t /*reserved*/)
{
    CopyCut(to, kTextCapacity, Narrow(from));
}

// Stored values

UniqueKey ReferenceHost::UserKey() const
{
    return CreateKey(HKEY_CURRENT_USER, UserKeyPath(printerName));
}

bool ReferenceHost::AnswerRead(DWORD status, const void* buffer, DWORD valueSize, DWORD* size)
{
    // Both stores report through here. ERROR_MORE_DATA means that the value exists but did not
    // fit: a 100-byte value read into 40 bytes sets *size to 100 and returns false. A missing
    // value sets *size to 0. Without a buffer, an existing value gives its size, and
    // sizeQuerySucceeds alone decides the result.
    ++log.reads;
    const bool exists = status == ERROR_SUCCESS || status == ERROR_MORE_DATA;
    *size = exists ? valueSize : 0;
    return buffer ? status == ERROR_SUCCESS : exists && answers.sizeQuerySucceeds;
}

bool ReferenceHost::ReadPrinterData(const char* name, void* buffer, DWORD* size)
{
    DWORD valueSize = 0;
    // The spooler takes the capacity and returns the needed size separately, so *size is read only
    // when there is a buffer.
    const DWORD status = GetPrinterDataA(m_printer.Handle(), const_cast<char*>(name), nullptr,
                                         static_cast<BYTE*>(buffer), buffer ? *size : 0, &valueSize);
    return AnswerRead(status, buffer, valueSize, size);
}

bool ReferenceHost::ReadUserValue(const char* name, void* buffer, DWORD* size)
{
    // The registry uses one variable for both: the capacity going in and the value's size coming
    // out.
    DWORD valueSize = buffer ? *size : 0;
    const DWORD status =
        RegQueryValueExA(UserKey().get(), name, nullptr, nullptr, static_cast<BYTE*>(buffer), &valueSize);
    return AnswerRead(status, buffer, valueSize, size);
}

bool ReferenceHost::UserValueExists(const char* name)
{
    ++log.reads;
    // This does not pass through AnswerRead, so sizeQuerySucceeds has no influence on it.
    return RegQueryValueExA(UserKey().get(), name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

void ReferenceHost::RefuseWrite(size_t n, size_t count)
{
    // RefuseWrite(3, 2) accepts two writes, refuses the third and fourth, and accepts those that
    // follow. A new call replaces what was left of the former plan. `n` must be at least 1, since
    // 0 would wrap to a huge number of accepted writes.
    m_writesToAccept = n - 1;
    m_writesToRefuse = count;
}

bool ReferenceHost::AdmitWrite(const char* name)
{
    // Logged before the decision, so that refused names are listed as well.
    log.writes.emplace_back(name);
    if (m_writesToAccept > 0) {
        --m_writesToAccept;
        return true;
    }
    if (m_writesToRefuse == 0)
        return true;
    --m_writesToRefuse;
    ++log.refusedWrites;
    // Set as the system would for a denied write, for callers that ask GetLastError.
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
}

bool ReferenceHost::WritePrinterData(const char* name, DWORD type, const void* data, DWORD size)
{
    // Goes through WriteKeyValue, which admits the write, so it must not call AdmitWrite itself:
    // the write would be counted twice.
    return WriteKeyValue(name, type, data, size, m_printer.Handle());
}

bool ReferenceHost::WriteKeyValue(const char* name, DWORD type, const void* data, DWORD size, HANDLE key)
{
    // A refused write never reaches the spooler. The key has to be a printer handle, which is what
    // OpenWriteKey hands out.
    return AdmitWrite(name) &&
           SetPrinterDataA(key, const_cast<char*>(name), type, static_cast<BYTE*>(const_cast<void*>(data)),
                           size) == ERROR_SUCCESS;
}

bool ReferenceHost::WriteUserValue(const char* name, const void* data, DWORD type, DWORD size)
{
    return AdmitWrite(name) && RegSetValueExA(UserKey().get(), name, 0, type, static_cast<const BYTE*>(data),
                                              size) == ERROR_SUCCESS;
}

bool ReferenceHost::DeleteUserValue(const char* name)
{
    // Counts attempts, even for a value that does not exist. Deletions do not use up the writes
    // planned by RefuseWrite.
    ++log.deletes;
    return RegDeleteValueA(UserKey().get(), name) == ERROR_SUCCESS;
}

bool ReferenceHost::GetPrinterInfo(DWORD level, void* buffer, DWORD size, DWORD* needed)
{
    return GetPrinterW(m_printer.Handle(), level, static_cast<BYTE*>(buffer), size, needed);
}

// Changes

// Reads as much as the device mode claims to be, as a driver would: the module answers for that size.
void ReferenceHost::SetDevMode(const DEVMODEW* mode)
{
    ++log.devModesSet;
    // The source may be devMode itself, as GetDevMode hands out its address, hence memmove. A
    // shorter record leaves the rest of devMode as it was.
    std::memmove(&devMode, mode, std::min<size_t>(mode->dmSize + mode->dmDriverExtra, sizeof(devMode)));
}

void ReferenceHost::SetUserStoreFlag(uint32_t /*flag*/)
{
    ++log.userStoreFlags;
    if (answers.storesFactoryDefault)
        StoreFactoryDefault();
}

void ReferenceHost::StoreFactoryDefault()
{
    const auto store = m_module.Create<CApiZDPROFQVP>("ZDPROFQVP");
    if (!store)
        return;

    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof(version);
    GetVersionExA(&version);
    // Declared out here because `name` may point into it until the store has been used. The name
    // is passed untyped: wide characters on the NT platform, narrow ones otherwise.
    const std::string narrowName = Narrow(printerName);
    const void* name = printerName.c_str();
    if (version.dwPlatformId != VER_PLATFORM_WIN32_NT)
        name = narrowName.c_str();

    store->Init(nullptr, name, m_printer.Handle(), this);
    store->WriteProfileValue("Factory Default", kFactoryDefaultNumber, "Default DevMode", &factoryDefault,
                             sizeof(factoryDefault), REG_BINARY);
}

void ReferenceHost::ResetPrivateBlock(uint32_t id, uint32_t /*reserved*/)
{
    log.resetBlocks.push_back(id);
    PrivateDataBlockHeader* block = FindBlock(&devMode, id);
    const PrivateDataBlockHeader* fresh = FindBlock(&factoryDefault, id);
    // The block is reset only if the default fits into it: with a default of 200 bytes, a block of
    // 180 stays untouched. The request is logged either way.
    if (block && fresh && block->dwSize >= fresh->dwSize)
        std::memcpy(block, fresh, fresh->dwSize);
}

void ReferenceHost::ConvertPlugInBlock(const PrivateDataBlockHeader* stored, DEVMODEW* target)
{
    log.convertedPlugInBlocks.push_back(stored->wId);
    // The stored block's own id selects the block to fill in the target.
    CopyBlockContent(FindBlock(target, stored->wId), stored);
}

void ReferenceHost::ConvertProfileBlock(const DEVMODEW* stored, DEVMODEW* target, uint32_t id)
{
    log.convertedProfileBlocks.push_back(id);
    CopyBlockContent(FindBlock(target, id), FindBlock(stored, id));
}

// Window services

HWND ReferenceHost::GetMainWindow()
{
    if (mainWindow)
        return mainWindow;
    // Made on first use and then kept. A message-only window is never shown, but can receive the
    // module's WM_NOTIFY.
    if (!m_hLogWindow) {
        m_hLogWindow =
            CreateWindowW(L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        // This must come before the procedure is replaced, since LogNotifications uses the pointer
        // without checking it.
        SetWindowLongPtrW(m_hLogWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&log));
        SetWindowLongPtrW(m_hLogWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LogNotifications));
    }
    return m_hLogWindow;
}

int32_t ReferenceHost::QueryCapability(uint32_t kind, void* buffer, uint32_t query)
{
    if (kind == kQueryKindOutputBin && query == kQueryBinIdIsIndex)
        return answers.binIdIsIndex;

    // For this query `kind` is the id of a private block. A call without a buffer returns the
    // size, and a second call with at least that much room gets the factory default's content. An
    // unknown block or query gives 0.
    const PrivateDataBlockHeader* block = FindBlock(&factoryDefault, kind);
    if (query != kQueryDefaultBlock || !block)
        return 0;
    if (buffer)
        std::memcpy(buffer, block, block->dwSize);
    return static_cast<int32_t>(block->dwSize);
}

}  // namespace refhost
