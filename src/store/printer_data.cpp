// A profile store's access to the printer's driver data, by the storage rule.
#include "common/system.h"
#include "common/text.h"
#include "store/profile_store.h"
#include "store/spooler.h"

namespace {

// Reads, writes and deletes the printer's driver data in either the user's store or the printer's
// own. UsesUserStore picks the route, and the variants ending in From let the caller pick it.
// Reading, sizing and writing run inside WithRoute, which supplies the ValueStore; deletion goes
// to the data manager or the registry key directly, with the spooler as a second way.
constexpr int kUserStoreTries = 3;

bool WriteUserStoreValue(const ValueStore& store, const char* name, ByteSpan data, DWORD type)
{
    // Stops at the first success and tries again at once, without a pause, up to three times.
    for (int attempt = 0; attempt < kUserStoreTries; ++attempt) {
        if (store.Write(name, data, type))
            return true;
    }
    return false;
}

// Asks only for the right to set values, which is enough for deleting one. The generic lambda
// serves both the wide and the ANSI call; the returned key is empty on failure.
UniqueKey CreateDriverDataKey(const wchar_t* printerKeyName, bool ansi)
{
    const KeyPath path = DriverDataKeyPath(printerKeyName);
    const auto create = [](auto createKey, const auto* keyPath) {
        HKEY key = nullptr;
        const LSTATUS status = createKey(HKEY_LOCAL_MACHINE, keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                         KEY_SET_VALUE, nullptr, &key, nullptr);
        return UniqueKey(status == ERROR_SUCCESS ? key : nullptr);
    };
    if (!ansi)
        return create(RegCreateKeyExW, path.text);
    // Three bytes for each wide unit leave room for double-byte code pages, where 100 characters
    // can take 200 bytes.
    TextBuffer<char, 3 * kTextCapacity> narrowPath;
    ToAnsi(narrowPath, path);
    return create(RegCreateKeyExA, narrowPath.text);
}

}  // namespace

bool ZDPROFQVP::UsesUserStore() const
{
    // Without a data manager, or when the profiles were put in the printer's data, the answer is
    // the printer's store.
    return m_env.pData && !m_env.bProfilesInPrinterData && m_env.pData->HasUserStore();
}

DWORD ZDPROFQVP::ReadPrinterData(const char* name, std::span<uint8_t> buffer)
{
    return ReadPrinterDataFrom(name, buffer, UsesUserStore());
}

DWORD ZDPROFQVP::ReadPrinterDataFrom(const char* name, std::span<uint8_t> buffer, bool userStore)
{
    return WithRoute(userStore, [&](const ValueStore& store) { return store.ReadInto(name, buffer); });
}

DWORD ZDPROFQVP::GetPrinterDataSize(const char* /*subKey*/, const char* name)
{
    return GetPrinterDataSizeFrom(name, UsesUserStore());
}

DWORD ZDPROFQVP::GetPrinterDataSizeFrom(const char* name, bool userStore)
{
    return WithRoute(userStore, [&](const ValueStore& store) { return store.SizeOf(name); });
}

bool ZDPROFQVP::WritePrinterData(const char* name, ByteSpan data, DWORD type)
{
    // Only the per-user store gets repeated attempts; a write to the printer's store is tried
    // once.
    const auto write = [&](const ValueStore& store) {
        return store.IsPerUser() ? WriteUserStoreValue(store, name, data, type)
                                 : store.Write(name, data, type);
    };
    return WithRoute(UsesUserStore(), write, PRINTER_ACCESS_ADMINISTER);
}

bool ZDPROFQVP::DeletePrinterData(const char* /*subKey*/, const char* name)
{
    return UsesUserStore() ? m_env.pData->DeleteUserValue(name) : DeleteFromPrinterKey(name);
}

// True once the delete has been issued, whether or not the value existed.
bool ZDPROFQVP::DeleteFromPrinterKey(const char* name)
{
    // A store that was given only a handle knows no key.
    const wchar_t* keyName = PrinterKeyName();
    // An empty key name must not reach CreateDriverDataKey; it yields an empty key, and the
    // spooler way below is left.
    if (const UniqueKey key = *keyName ? CreateDriverDataKey(keyName, m_env.bAnsiMode) : UniqueKey()) {
        RegDeleteValueA(key.Get(), name);
        return true;
    }

    // From Vista on the key is closed to most users, and the spooler acts for them.
    if (!IsVistaOrLater())
        return false;
    const PrinterAccess printer = AccessPrinter(PRINTER_ACCESS_ADMINISTER);
    if (!IsHandle(printer.handle))
        return false;
    DeletePrinterDataA(printer.handle, const_cast<char*>(name));
    return true;
}
