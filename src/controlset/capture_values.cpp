// Copying the printer's driver values into a new profile.
#include "common/host_access.h"
#include "common/system.h"
#include "common/text.h"
#include "controlset/profile_control_set.h"
#include "store/profile_file/imported_values.h"
#include "store/spooler.h"
#include "store/value_names.h"

namespace {

constexpr char kPrinterSetupValue[] = "Setup";

// What is asked of a printer whose key lies on another computer, in this order.
// clang-format off
constexpr const char* kDriverValues[] = {
    kPrinterSetupValue,
    "ZdColorListCheck", "ZdColorListLength", "ZdColorList",
    "ZdCPSCount", "ZdCPSData",
    "ZdWMarkCount", "ZdWMarkData", "ZdPredefWMarkReverse",
    "ZdSecurityPkgSWMCount", "ZdSecurityPkgSWMData", "ZdPredefSecPkgSWMReverse",
    "ZdSecurityWmarkCount", "ZdSecurityWmarkData",
    "ZdSecurityPkgIDTCount", "ZdSecurityPkgIDTData",
    "ZdManageListCount", "ZdManageList", "ZdManageListA", "ZdManageList2", "ZdManageList2A",
    "ZdUBOXCount", "ZdUBOXData2A", "ZdUBOXData2", "ZdUBOXData", "ZdUBoxSortInfo", "ZdUBOXTime",
    "ZdVMBCount", "ZdVMBData", "ZdVMBData2", "ZdVMBTime",
    "ZdManageUserIDListCount", "ZdManageUserIDSupport", "ZdManageUserIDList", "ZdManageUserIDListA",
    "ZdUserIDSortInfo",
    "ZdPrologEpilogCount", "ZdPrologEpilogData",
    "ZdOverlayCount", "ZdOverlayData",
    "ZdFontSub",
    kColorDataValue,
    "ZdFormToTray",
};
// clang-format on
static_assert(std::size(kDriverValues) == 43);

// The name that a printer's value has in a profile; null for one that profiles do not carry.
const char* NameInProfile(const char* name)
{
    if (SameText(name, kPrinterSetupValue))
        return kSetupValue;
    return IsCarriedValueName(name) && IsValidValueName(name) ? name : nullptr;
}

bool IsOnAnotherComputer(CApiDataManager& data)
{
    const SpoolerRecord<PRINTER_INFO_2W> printer([&](uint8_t* buffer, DWORD size, DWORD* needed) {
        return data.GetPrinterInfo(2, buffer, size, needed);
    });
    return printer && printer->pServerName && *printer->pServerName;
}

// The registry key that holds a printer's driver values, read with the platform's functions.
class DriverDataKey {
public:
    explicit DriverDataKey(TextMode mode) : m_mode(mode) {}

    LSTATUS Open(HKEY root, const wchar_t* path)
    {
        LSTATUS status = m_mode.bAnsi ? RegOpenKeyExA(root, ToAnsi(path), 0, KEY_ALL_ACCESS, m_key.Put())
                                      : RegOpenKeyExW(root, path, 0, KEY_ALL_ACCESS, m_key.Put());
        if (status != ERROR_SUCCESS && IsVistaOrLater())
            status = RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, m_key.Put());
        return status;
    }

    // The names of the values that a profile carries; nothing when they could not all be listed.
    [[nodiscard]] std::optional<HeapArray<AnsiText>> CarriedNames() const
    {
        HeapArray<AnsiText> names;
        for (DWORD index = 0;; ++index) {
            AnsiText name;
            const LSTATUS status = NameAt(index, name);
            if (status == ERROR_NO_MORE_ITEMS)
                return names;
            if (status == ERROR_MORE_DATA)  // longer than any name that a profile can hold
                continue;
            if (status != ERROR_SUCCESS || (NameInProfile(name) && !names.Append(name)))
                return std::nullopt;
        }
    }

    // As ValueStore::TryRead: empty when it is absent, nothing when it cannot be read.
    [[nodiscard]] std::optional<ByteBuffer> TryRead(const char* name) const
    {
        DWORD size = 0;
        const LSTATUS status = Query(name, nullptr, size);
        if (status == ERROR_FILE_NOT_FOUND || (status == ERROR_SUCCESS && size == 0))
            return ByteBuffer();
        ByteBuffer value(status == ERROR_SUCCESS ? size : 0);
        if (value.empty() || Query(name, value.data(), size) != ERROR_SUCCESS)
            return std::nullopt;
        value.Truncate(size);
        return value;
    }

private:
    LSTATUS NameAt(DWORD index, AnsiText& name) const
    {
        DWORD length = kTextCapacity;
        if (m_mode.bAnsi)
            return RegEnumValueA(m_key.Get(), index, name.data(), &length, nullptr, nullptr, nullptr,
                                 nullptr);
        WideText wide;
        const LSTATUS status =
            RegEnumValueW(m_key.Get(), index, wide.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_SUCCESS)
            ToAnsi(name, wide, m_mode.uCodePage);
        return status;
    }

    LSTATUS Query(const char* name, uint8_t* data, DWORD& size) const
    {
        if (m_mode.bAnsi)
            return RegQueryValueExA(m_key.Get(), name, nullptr, nullptr, data, &size);
        return RegQueryValueExW(m_key.Get(), ToWide(name, m_mode.uCodePage), nullptr, nullptr, data, &size);
    }

    TextMode m_mode;
    UniqueKey m_key;
};

}  // namespace

bool ApiControlSetProfil::SaveProfilePrinterRegData(const char* profile)
{
    return !m_env.bUserStore && IsOnAnotherComputer(Data()) ? CopyListedValues(profile)
                                                            : CopyKeyValues(profile);
}

bool ApiControlSetProfil::CopyListedValues(const char* profile)
{
    const ValueStore printerData = ValueStore::PrinterData(Data());
    return std::ranges::all_of(kDriverValues, [&](const char* name) {
        return CopyDriverValue(profile, name, printerData.TryRead(name));
    });
}

bool ApiControlSetProfil::CopyKeyValues(const char* profile)
{
    const bool perUser = m_env.bUserStore && !m_env.bProfilesInPrinterData;
    const KeyPath path =
        perUser ? UserStoreKeyPath(Data(), m_env.wstrPrinterName) : DriverDataKeyPath(m_env.wstrKeyName);

    DriverDataKey key(m_env.text);
    if (const LSTATUS status = key.Open(perUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, path))
        return status == ERROR_FILE_NOT_FOUND;  // a printer that has never stored a value

    // The profile's values go into this very key, and would shift an enumeration that is under way.
    const std::optional<HeapArray<AnsiText>> names = key.CarriedNames();
    return names && std::ranges::all_of(*names, [&](const char* name) {
               return CopyDriverValue(profile, name, key.TryRead(name));
           });
}

// A value without data is left out. One that could not be read fails the capture, which would lack it.
bool ApiControlSetProfil::CopyDriverValue(const char* profile, const char* name,
                                          const std::optional<ByteBuffer>& data)
{
    return data && (data->empty() || SetProfileValue(profile, NameInProfile(name), *data));
}
