// Deleting one of the driver's own values, for which the host has no operation.
#include "common/system.h"
#include "common/text.h"
#include "controlset/profile_control_set.h"
#include "store/spooler.h"

namespace {

// False when the key cannot be opened.
bool DeleteFromKey(HKEY root, const wchar_t* path, const wchar_t* name)
{
    UniqueKey key;
    if (RegOpenKeyExW(root, path, 0, KEY_ALL_ACCESS, key.Put()) != ERROR_SUCCESS)
        return false;
    RegDeleteValueW(key.Get(), name);
    return true;
}

}  // namespace

void ApiControlSetProfil::DeleteDriverValue(const char* name) const
{
    WideText value = ToWide(name);
    const wchar_t* printerName = Data().GetPrinterName();
    if (!Data().QueryStoreKind() || Data().HasUserStore()) {
        DeleteFromKey(HKEY_CURRENT_USER, UserStoreKeyPath(Data(), printerName), value);
        return;
    }
    if (DeleteFromKey(HKEY_LOCAL_MACHINE, DriverDataKeyPath(printerName), value) || !IsVistaOrLater())
        return;

    // From Vista on the key is closed to most users, and the spooler acts for them.
    const bool personal = m_env.bUserStore && !m_env.bProfilesInPrinterData;
    const UniquePrinter printer = OpenSpoolerPrinter(printerName, personal ? 0 : PRINTER_ACCESS_ADMINISTER);
    DeletePrinterDataW(printer ? printer.Get() : Data().GetPrinterHandle(), value.text);
}
