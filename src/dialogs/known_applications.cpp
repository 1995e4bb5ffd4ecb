// Reads the list of known applications, and starts it with the defaults.
#include "dialogs/known_applications.h"

#include "common/handles.h"
#include "common/host_access.h"
#include "common/text.h"

#include <cwchar>

namespace {

constexpr wchar_t kKeyFormat[] = L"SOFTWARE\\Vantira Brel\\%s\\ABPAppList";
constexpr wchar_t kTotalValue[] = L"Total";
constexpr wchar_t kEntryFormat[] = L"<AppName>%s</AppName><AppExe>%s</AppExe>";
constexpr DWORD kMaxEntries = 999;

// A stored list may have it, but it is never offered.
constexpr wchar_t kWithdrawnEntry[] = L"<AppName>MS Office Outlook</AppName><AppExe>OUTLOOK.exe</AppExe>";

struct DefaultApplication {
    const wchar_t* name;
    const wchar_t* executable;
};

constexpr DefaultApplication kDefaults[] = {
    {L"MS Office Word", L"WINWORD.exe"},        {L"MS Office Excel", L"EXCEL.exe"},
    {L"MS Office PowerPoint", L"POWERPNT.exe"}, {L"Internet Explorer", L"iexplore.exe"},
    {L"Adobe Reader", L"AcroRd32.exe"},         {L"Notepad", L"notepad.exe"},
};

// Entries count from 1.
WideText EntryName(DWORD number)
{
    WideText name;
    FormatText(name, L"%03lu_ABP_APP", number);
    return name;
}

bool CopyBetween(WideText& to, const wchar_t* text, const wchar_t* opening, const wchar_t* closing)
{
    const wchar_t* tag = std::wcsstr(text, opening);
    const wchar_t* first = tag ? tag + std::wcslen(opening) : nullptr;
    const wchar_t* end = first ? std::wcsstr(first, closing) : nullptr;
    if (end)
        CopyText(std::span(to.text).first(std::min<size_t>(end - first + 1, WideText::size())), first);
    return end != nullptr;
}

bool ParseAppListEntry(const wchar_t* entry, KnownApplication& application)
{
    return CopyBetween(application.wstrName, entry, L"<AppName>", L"</AppName>") &&
           CopyBetween(application.wstrExecutable, entry, L"<AppExe>", L"</AppExe>");
}

void AddAppListEntry(HKEY key, DWORD number, const DefaultApplication& application)
{
    WideText entry;
    FormatText(entry, kEntryFormat, application.name, application.executable);
    RegSetValueExW(key, EntryName(number), 0, REG_SZ, BytesOf(entry).data(),
                   static_cast<DWORD>((std::wcslen(entry) + 1) * sizeof(wchar_t)));
}

void StoreDefaults(HKEY key)
{
    DWORD total = 0;
    for (const DefaultApplication& application : kDefaults)
        AddAppListEntry(key, ++total, application);
    RegSetValueExW(key, kTotalValue, 0, REG_DWORD, BytesOf(total).data(), sizeof(total));
}

HeapArray<KnownApplication> Defaults()
{
    HeapArray<KnownApplication> applications(std::size(kDefaults));
    for (size_t index = 0; index < applications.size(); ++index) {
        CopyText(applications[index].wstrName, kDefaults[index].name);
        CopyText(applications[index].wstrExecutable, kDefaults[index].executable);
    }
    return applications;
}

// False when the value is absent or larger than the buffer.
bool ReadValue(HKEY key, const wchar_t* name, std::span<uint8_t> buffer)
{
    auto size = static_cast<DWORD>(buffer.size());
    return RegQueryValueExW(key, name, nullptr, nullptr, buffer.data(), &size) == ERROR_SUCCESS;
}

HeapArray<KnownApplication> ReadStored(HKEY key)
{
    HeapArray<KnownApplication> applications;
    DWORD total = 0;
    if (!ReadValue(key, kTotalValue, BytesOf(total)))
        return applications;

    for (DWORD number = 1; number <= std::min(total, kMaxEntries); ++number) {
        wchar_t entry[kTextCapacity + 1] = {};  // a stored text need not be terminated
        KnownApplication application;
        const bool offered = ReadValue(key, EntryName(number), BytesOf(entry).first(sizeof(WideText))) &&
                             std::wcsncmp(entry, kWithdrawnEntry, std::size(kWithdrawnEntry) - 1) != 0 &&
                             ParseAppListEntry(entry, application);
        if (offered && !applications.Append(application))
            break;
    }
    return applications;
}

}  // namespace

HeapArray<KnownApplication> LoadKnownApplications(CApiDataManager& data, UINT codePage)
{
    const AnsiText printer = UserKeyName(data, ToAnsi(data.GetPrinterName(), codePage));
    wchar_t path[std::size(kKeyFormat) + kTextCapacity];
    FormatText(path, kKeyFormat, ToWide(printer, codePage).text);

    UniqueKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, key.Put()) == ERROR_SUCCESS)
        return ReadStored(key.Get());
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        key.Put(), nullptr) == ERROR_SUCCESS)
        StoreDefaults(key.Get());
    return Defaults();
}
