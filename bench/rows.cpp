// The module's operations, each followed by its floor: the least that the same work could cost.
#include "bench/rows.h"

#include "e2e/resources_support.h"
#include "hostapi/control_ids.h"
#include "hostapi/resource_ids.h"

#include <numeric>
#include <utility>

namespace bench {
namespace {

// A floor knows every name and size beforehand, so it needs no list and no index.
struct KnownValue {
    std::string name;
    // The name that the host knows the value by, made from the profile's number and the plain
    // name. Read needs this one.
    std::string storedName;
    DWORD size;
};

// Keeps the order of the profiles and of the values within each, so ExportFloor can lay them end
// to end.
std::vector<KnownValue> KnownValues(std::span<const StoredProfile> profiles)
{
    std::vector<KnownValue> values;
    for (const StoredProfile& profile : profiles) {
        for (const auto& [name, data] : profile.values)
            values.push_back({name, ProfileValueName(profile.number, name), static_cast<DWORD>(data.size())});
    }
    return values;
}

// The sizes of all the values added up: sizes of 4 and 512 give a buffer of 516 bytes.
Bytes RoomFor(const std::vector<KnownValue>& values)
{
    return Bytes(std::transform_reduce(values.begin(), values.end(), size_t{0}, std::plus(),
                                       std::mem_fn(&KnownValue::size)));
}

void Read(Printer& printer, const KnownValue& value, uint8_t* data)
{
    // A copy, because the call takes the size by pointer and the known value has to stay as it is
    // for later reads.
    DWORD size = value.size;
    Expect(printer.host.ReadPrinterData(value.storedName.c_str(), data, &size), "a stored value");
}

void Write(Printer& printer, const std::string& name, const uint8_t* data, DWORD size)
{
    Expect(printer.host.WritePrinterData(name.c_str(), REG_BINARY, data, size), "an accepted write");
}

// The button's release waits in the queue, or the list would wait for a drag to begin.
void Click(const ui::ListView& list, POINT screen)
{
    // CenterOf answers in screen coordinates, while mouse messages carry client coordinates.
    ScreenToClient(list.Handle(), &screen);
    const LPARAM position = MAKELPARAM(screen.x, screen.y);
    // Posted before the press is sent, since the send returns only when the list has finished with
    // the press.
    PostMessageW(list.Handle(), WM_LBUTTONUP, 0, position);
    list.Ask(WM_LBUTTONDOWN, MK_LBUTTON, position);
}

// Moves the selection from the first profile to the second, so the printer needs at least two. Row
// 0 is the factory default.
Milliseconds TimeSelection(Printer& printer)
{
    Milliseconds time{};
    printer.InDialog([&](const ProfileDialog& dialog) {
        dialog.list.Select(1);
        // Located before the clock starts, so that the queries to the list are not timed.
        const POINT row = dialog.list.CenterOf(2);
        time = dialog.TimeAction([&] { Click(dialog.list, row); });
        Expect(dialog.summary.Cell(1) == L"Comment 2", "the clicked profile's summary");
    });
    return time;
}

Milliseconds TimeCommand(const ProfileDialog& dialog, int command)
{
    return dialog.TimeAction([&] { dialog.Ask(WM_COMMAND, command); });
}

// Makes a template's controls those that the module gets, by way of its manifest.
class ModuleControls {
public:
    // The context holds for the calling thread from here to the destructor, so the dialog must be
    // created on this thread while the object lives.
    ModuleControls()
    {
        ACTCTXW source{};
        source.cbSize = sizeof(source);
        // Windows ignores the module handle and the resource name unless these flags declare them
        // valid.
        source.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
        source.hModule = Module().Handle();
        source.lpResourceName = MAKEINTRESOURCEW(2);
        m_hContext = CreateActCtxW(&source);
        refhost::Require(ActivateActCtx(m_hContext, &m_cookie), "activating the module's manifest");
    }
    // A copy would deactivate the same cookie and release the same context a second time.
    ModuleControls(const ModuleControls&) = delete;
    ModuleControls& operator=(const ModuleControls&) = delete;
    ~ModuleControls()
    {
        // Undone in reverse order: the context is deactivated before its handle is released.
        DeactivateActCtx(0, m_cookie);
        ReleaseActCtx(m_hContext);
    }

private:
    HANDLE m_hContext;
    ULONG_PTR m_cookie = 0;
};

// FALSE leaves every message to the dialog manager. Nothing here closes the dialog; the subclassed
// owner in TimeOpening ends it once it is painted.
INT_PTR CALLBACK EmptyProcedure(HWND /*dialog*/, UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return FALSE;
}

}  // namespace

Milliseconds Rows::Restore()
{
    refhost::ReferenceHost& host = m_full.host;
    const char* name = m_full.profiles.back().name.c_str();
    // A fresh log, so that the check below counts this run alone.
    host.log = {};
    const Milliseconds time = Time([&] {
        Module().RestoreProfilePrinterReg(&host, nullptr, name);
        Module().RestoreDevModeFromProfile(&host, nullptr, name);
    });
    // 43 values per profile make at least 42 writes, because the device mode is set through its
    // own call and counted apart.
    Expect(host.log.writes.size() >= kValuesPerProfile - 1 && host.log.devModesSet == 1, "a full restore");
    // Later measures share this host, so each round has to start from the factory default again.
    host.devMode = host.factoryDefault;
    return time;
}

// The device mode is handed over, not written.
Milliseconds Rows::RestoreFloor()
{
    // The last profile, the same one that Restore names with back().
    const std::vector<KnownValue> values = KnownValues(std::span(m_full.profiles).last(1));
    Bytes data = RoomFor(values);
    return Time([&] {
        for (const KnownValue& value : values) {
            Read(m_full, value, data.data());
            if (value.name != kDevModeValue)
                Write(m_full, value.name, data.data(), value.size);
        }
    });
}

// Selects rows 1 to 25, which leaves out the factory default in row 0. The file it leaves behind
// is what Import and ImportFloor load, so it has to run before them.
Milliseconds Rows::Export()
{
    std::vector<int> rows(kFullList);
    std::iota(rows.begin(), rows.end(), 1);
    // Without this, a file from an earlier round would satisfy the check for a new one.
    remove(m_file);
    Milliseconds time{};
    m_full.InDialog([&](const ProfileDialog& dialog) {
        dialog.list.SelectRows(rows);
        time = TimeCommand(dialog, profile_dlg::kExport);
    });
    Expect(exists(m_file), "a profile file");
    return time;
}

Milliseconds Rows::ExportFloor()
{
    const std::vector<KnownValue> values = KnownValues(m_full.profiles);
    const std::filesystem::path file = m_folder / "values";
    Bytes content = RoomFor(values);
    remove(file);
    return Time([&] {
        uint8_t* next = content.data();
        // Each read gets the current position while next moves past it: sizes of 4 and 512 are
        // read to offsets 0 and 4, and next ends at 516.
        for (const KnownValue& value : values)
            Read(m_full, value, std::exchange(next, next + value.size));
        SaveFile(file, content);
    });
}

Milliseconds Rows::Import()
{
    // Every round imports into a list without profiles, so none from the round before is in the
    // way.
    m_empty.EmptyList();
    Milliseconds time{};
    m_empty.InDialog([&](const ProfileDialog& dialog) { time = TimeCommand(dialog, profile_dlg::kImport); });

    const auto isWhole = [](const StoredProfile& profile) {
        return profile.values.size() == kValuesPerProfile;
    };
    // Counting only complete profiles catches a profile that is missing as well as one that has
    // lost values.
    Expect(std::ranges::count_if(m_empty.PrinterData().Profiles(), isWhole) == kFullList, "a full import");
    return time;
}

// Names and sizes match the stored profiles, but each write takes its bytes from the start of the
// file, since only the amount matters. The file must therefore be at least as long as the largest
// value.
Milliseconds Rows::ImportFloor()
{
    const std::vector<KnownValue> values = KnownValues(m_full.profiles);
    m_empty.EmptyList();
    return Time([&] {
        const Bytes content = LoadFile(m_file);
        for (const KnownValue& value : values)
            Write(m_empty, value.storedName, content.data(), value.size);
    });
}

Milliseconds Rows::Open()
{
    return TimeOpening([&](HWND owner) { m_full.RunProfile(owner); });
}

Milliseconds Rows::OpenFloor()
{
    // Set up outside the timed call, and alive until the dialog has closed.
    const ModuleControls controls;
    return TimeOpening([&](HWND owner) {
        DialogBoxParamW(m_full.host.resourceModule, MAKEINTRESOURCEW(templates::kProfileWestern), owner,
                        EmptyProcedure, 0);
    });
}

Milliseconds Rows::Select()
{
    return TimeSelection(m_full);
}

// The same click in a list of two profiles instead of 25, so the ratio shows what the length of
// the list costs.
Milliseconds Rows::SelectFloor()
{
    return TimeSelection(m_short);
}

// The list's notification alone, without the rest of a click.
Milliseconds Rows::FillSummary()
{
    Milliseconds time{};
    m_full.InDialog([&](const ProfileDialog& dialog) {
        // Makes row 1 really selected, as the notification below will claim.
        dialog.list.Select(1);
        NMLISTVIEW change{};
        change.hdr = {dialog.list.Handle(), profile_dlg::kProfileList, LVN_ITEMCHANGED};
        change.iItem = 1;
        change.uNewState = LVIS_SELECTED | LVIS_FOCUSED;
        change.uChanged = LVIF_STATE;
        // Cleared after Select, whose own notification may have read values too. Reads found later
        // then belong to the timed fill.
        m_full.host.log = {};
        time = dialog.TimeAction(
            [&] { dialog.Ask(WM_NOTIFY, change.hdr.idFrom, reinterpret_cast<LPARAM>(&change)); });
        Expect(m_full.host.log.reads > 0, "a fresh summary");
    });
    return time;
}

size_t Rows::HeapOfOpenDialog()
{
    const size_t before = resources_support::ResourcesInUse().heapBytes;
    size_t open = 0;
    m_full.InDialog([&](const ProfileDialog& dialog) {
        // With a profile selected, its summary is part of what is weighed.
        dialog.list.Select(1);
        // Taken inside the script, because InDialog cancels the dialog as soon as the script
        // returns.
        open = resources_support::ResourcesInUse().heapBytes;
    });
    return open - before;
}

}  // namespace bench
