// Making a profile the defaults of the printer itself.
#include "store/printer_defaults.h"

#include "common/text.h"
#include "devmode/fixups.h"
#include "store/spooler.h"

namespace {

// Makes a stored profile the printer's defaults, with helpers for device modes and registry
// values. RestoreProfileToPrinter goes through the profile's values, sends the device mode to
// SetPrinterDefaultDevMode and writes the rest as printer data. The device mode is not stored as
// saved: its settings are merged into the printer's current one, passed through the driver and
// then set through the spooler.
constexpr DWORD kSpoolerSettleMs = 1000;
constexpr WORD kCapabilityOutputBins = 1001;

// The place of `code` in a list that the driver gives as a device capability; 0 when it is not there.
uint32_t IndexInDriverList(const wchar_t* printerName, WORD capability, uint32_t code)
{
    // The first call only asks for the count. A failure gives -1, which is raised to 0 and ends in
    // an empty list.
    const int count = DeviceCapabilitiesW(printerName, nullptr, capability, nullptr, nullptr);
    const HeapArray<WORD> codes(static_cast<size_t>(std::max(count, 0)));
    if (codes.empty())
        return 0;
    DeviceCapabilitiesW(printerName, nullptr, capability, reinterpret_cast<wchar_t*>(codes.data()), nullptr);
    // A result of 0 is also the place of the first entry, so callers cannot tell a missing code
    // from that one.
    const WORD* found = std::ranges::find(codes, code);
    return found == codes.end() ? 0 : static_cast<uint32_t>(found - codes.begin());
}

void RestoreListIndexes(const wchar_t* printerName, MainView main)
{
    // Values from kPortableBase up hold a driver's code, raised by the base once or twice; smaller
    // ones are list places already and stay. Both base + 9 and 2 * base + 9 give code 9, which in
    // a list of 1, 9, 11 becomes place 1.
    if (uint32_t size = main.Get(main_block::kPrintSize); size >= kPortableBase) {
        size -= size >= 2 * kPortableBase ? 2 * kPortableBase : kPortableBase;
        main.Set(main_block::kPrintSize, IndexInDriverList(printerName, DC_PAPERS, size));
    }
    if (const uint32_t bin = main.Get(main_block::kOutputBin); bin >= kPortableBase)
        main.Set(main_block::kOutputBin,
                 IndexInDriverList(printerName, kCapabilityOutputBins, bin - kPortableBase));
}

// The target keeps its name, versions and sizes.
void Merge(DevModeView target, DevModeView saved, CApiCtrlSetCollection* host)
{
    const size_t firstSetting = public_part::kFields.offset;
    CopyBytes(target.Public().Bytes().subspan(firstSetting), saved.Public().Bytes().subspan(firstSetting));
    for (const BlockView block : saved.Blocks()) {
        // Blocks of equal size are copied whole. Of the others only a plug-in block is converted,
        // and only if the target has one; the rest keep the target's content.
        const BlockView own = target.FindPrivateDataBlock(block.Id());
        if (own.Size() == block.Size())
            CopyBytes(own.Bytes(), block.Bytes());
        else if (own && host && block.Id() == PRIVATE_DATA_ID_PLUGIN)
            host->GetDataManager()->ConvertPlugInBlock(block.Header(), target.Raw());
    }
}

bool SetPrinterDevMode(HANDLE printer, DEVMODEW* devMode, bool globalDefaultToo)
{
    // SetPrinter at level 2 takes the complete record, so the current one is fetched and only the
    // device mode and the security descriptor are replaced.
    const auto info = GetPrinterInfoW(printer);
    if (!info)
        return false;
    info->pDevMode = devMode;
    info->pSecurityDescriptor = nullptr;  // leaves the printer's rights as they are
    PRINTER_INFO_8W globalDefault{devMode};
    return SetPrinterW(printer, 2, info.Bytes().data(), 0) &&
           (!globalDefaultToo || SetPrinterW(printer, 8, BytesOf(globalDefault).data(), 0));
}

}  // namespace

bool RestoreProfileToPrinter(ZDPROFQVP& store, const char* profile)
{
    const uint32_t number = store.GetProfileIndex(profile);
    bool restored = true;
    // A failed value does not stop the loop; the result is true only if all went well. An empty
    // buffer counts as a failure only when the entry states a size, so values of length zero are
    // written.
    for (const ProfileValueEntry& entry : store.ListProfileValues(number)) {
        const ByteBuffer value = store.LoadProfileValue(number, entry.strName, entry.dwSize);
        if (value.empty() && entry.dwSize != 0) {
            restored = false;
        } else if (SameText(entry.strName, kDevModeValue)) {
            restored &= SetPrinterDefaultDevMode(store, DevModeView(value.Bytes()));
            Sleep(kSpoolerSettleMs);
        } else {
            restored &= store.WritePrinterData(entry.strName, value);
        }
    }
    return restored;
}

bool SetPrinterDefaultDevMode(ZDPROFQVP& store, DevModeView saved)
{
    WideText name = store.PrinterName();
    const UniquePrinter printer = OpenSpoolerPrinter(name.text, PRINTER_ALL_ACCESS);
    // If the printer cannot be opened, the buffer stays empty and the IsComplete check below ends
    // the call before anything is changed.
    const ByteBuffer buffer = printer ? FetchPrinterDevMode(printer.Get(), name) : ByteBuffer();
    const DevModeView merged(buffer.Bytes());
    if (!saved.IsComplete() || !merged.IsComplete())
        return false;

    // Has to come before the merge, which copies the list places along with the main block. It
    // writes into `saved` itself, so the caller's buffer is altered.
    RestoreListIndexes(name, saved.Main());
    Merge(merged, saved, store.Host());
    // The driver checks the merged settings and writes its answer into the same buffer, which is
    // then set as the default.
    if (DocumentPropertiesW(nullptr, printer.Get(), name.text, merged.Raw(), merged.Raw(),
                            DM_IN_BUFFER | DM_OUT_BUFFER) != IDOK ||
        !SetPrinterDevMode(printer.Get(), merged.Raw(), !store.IsAnsiMode()))
        return false;
    // Only after the new default is in place. The result is not used, as the user may have no such
    // value.
    DeleteRegistryValue(HKEY_CURRENT_USER, L"Printers\\DevModePerUser", name);
    return true;
}

ByteBuffer FetchPrinterDevMode(HANDLE printer, const wchar_t* printerName)
{
    auto* name = const_cast<wchar_t*>(printerName);
    // The driver names the size, its private part included; a negative answer becomes 0 and thus
    // an empty buffer.
    ByteBuffer devMode(std::max(DocumentPropertiesW(nullptr, printer, name, nullptr, nullptr, 0), 0L));
    if (devMode.empty() || DocumentPropertiesW(nullptr, printer, name, DevModeView(devMode.Bytes()).Raw(),
                                               nullptr, DM_OUT_BUFFER) != IDOK)
        return {};
    return devMode;
}

// The two layouts differ only in the width of the device name and of the form name.
ByteBuffer WideDevModeFrom(const DEVMODEA& devMode)
{
    // Works on a copy, limited to the dmSize bytes that the caller's structure has, so the nulls
    // set below do not alter the original.
    auto narrow = RecordFrom<DEVMODEA>(BytesAt(&devMode, devMode.dmSize));
    DEVMODEW wide{};
    const auto copyName = [](std::span<wchar_t> to, std::span<BYTE> from) {
        from.back() = 0;
        ToWide(to, reinterpret_cast<const char*>(from.data()));
    };
    copyName(wide.dmDeviceName, narrow.dmDeviceName);
    copyName(wide.dmFormName, narrow.dmFormName);
    // The name fields have different widths, so the parts between them are copied separately. The
    // first is 38 bytes long, from offset 32 in the ANSI layout to offset 64 in the wide one.
    CopyBytes(BytesOf(wide).first(offsetof(DEVMODEW, dmFormName)).subspan(offsetof(DEVMODEW, dmSpecVersion)),
              BytesOf(narrow).subspan(offsetof(DEVMODEA, dmSpecVersion)));
    CopyBytes(BytesOf(wide).subspan(offsetof(DEVMODEW, dmLogPixels)),
              BytesOf(narrow).subspan(offsetof(DEVMODEA, dmLogPixels)));
    // The copy above brought in the ANSI size, 156 for a full structure, where the wide one has
    // 220. dmDriverExtra stays, as the private part keeps its length.
    wide.dmSize = sizeof(wide);

    ByteBuffer result;
    // The private part starts at the source's own dmSize, which may be less than sizeof(DEVMODEA).
    const ByteSpan privatePart =
        BytesAt(&devMode, devMode.dmSize + devMode.dmDriverExtra).subspan(devMode.dmSize);
    if (!result.Append(BytesOf(wide)) || !result.Append(privatePart))
        return {};
    return result;
}

void CopyMainSettings(MainView to, MainView from)
{
    to.CopyFrom(from, main_block::kBasicSettings);
    to.CopyFrom(from, main_block::kBackCover);
}

bool SetRegistryBinary(HKEY root, const char* path, const char* name, ByteSpan data)
{
    UniqueKey key;
    // The key is opened, not created, so a path that does not exist gives false.
    return RegOpenKeyExA(root, path, 0, KEY_SET_VALUE, key.Put()) == ERROR_SUCCESS &&
           RegSetValueExA(key.Get(), name, 0, REG_BINARY, data.data(), static_cast<DWORD>(data.size())) ==
               ERROR_SUCCESS;
}

bool DeleteRegistryValue(HKEY root, const wchar_t* path, const wchar_t* name)
{
    UniqueKey key;
    // False also when the value was not there to delete.
    return RegOpenKeyExW(root, path, 0, KEY_SET_VALUE, key.Put()) == ERROR_SUCCESS &&
           RegDeleteValueW(key.Get(), name) == ERROR_SUCCESS;
}

bool IsPlainScriptLanguage(UiLanguage language)
{
    return !language.IsEastAsian() && !language.IsAnyOf({Language::Arabic, Language::Russian});
}
