// The stored profiles, and the timing of work in a dialog.
#include "bench/workload.h"

#include "devmode/fields.h"
#include "hostapi/control_ids.h"
#include "store/custom_papers.h"
#include "store/driver_values.h"
#include "store/watermark_record.h"

namespace bench {
namespace {

using Values = std::vector<std::pair<std::string, Bytes>>;

// More changes than the summary shows without scrolling.
Bytes ChangedDevMode(DeviceMode mode, uint32_t number)
{
    using namespace main_block;
    const MainView main = static_cast<MainBlock*>(refhost::FindBlock(&mode, PRIVATE_DATA_ID_MAIN));
    mode.dmOrientation = DMORIENT_LANDSCAPE;
    mode.dmCopies = static_cast<short>(number + 1);
    main.Set(kCopyCount, number + 1);
    main.Set(kColorMode, color_mode::kFullColor);
    main.Set(kBrightness, 10);
    main.Set(kContrast, 10);
    for (const auto field : {kRotate180, kOffsetStacking, kEdgeSmoothing, kSkipBlankPages, kCollate,
                             kTonerSaving, kFaceUpOutput, kGlossMode, kCenterOnPage, kEdgeToEdge})
        main.Set(field, 1);
    for (const auto field : {kDuplex, kMirrorImage, kStaple, kPunch, kFold, kThinLines})
        main.Set(field, 1);
    return ToBytes(mode);
}

// The values that the module looks into, then counted lists that it only carries.
Values DriverValues()
{
    Values values{
        {"ZdCPSCount", Dword(4)},   {"ZdCPSData", Bytes(4 * sizeof(CustomPaperRecord))},
        {"ZdWMarkCount", Dword(6)}, {"ZdWMarkData", Bytes(6 * sizeof(WatermarkRecord))},
        {"ZdFontSub", Bytes(512)},  {"QVColorData2", Bytes(sizeof(ColorData))},
    };
    for (uint32_t list = 1; values.size() < kValuesPerProfile - 1; ++list) {
        const std::string name = "ZdList" + std::to_string(list);
        values.emplace_back(name + "Count", Dword(list));
        values.emplace_back(name + "Data", Bytes(size_t{list} * 128, 'x'));
    }
    return values;
}

StoredProfile MakeProfile(const DeviceMode& defaults, uint32_t number)
{
    const std::string digits = std::to_string(number);
    StoredProfile profile{"Profile " + digits, number, DriverValues(), "Comment " + digits, number};
    profile.values.emplace_back(kDevModeValue, ChangedDevMode(defaults, number));
    return profile;
}

// What an action leaves in the queue is part of it: a click's release, and what the page posts itself to do
// once the list view has done with the click. The driver's own timer is not.
void DispatchWhatFollows()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
           PeekMessageW(&message, nullptr, WM_TIMER + 1, UINT_MAX, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void FinishPainting(HWND dialog)
{
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

// A modal dialog tells its owner when it has nothing left to do.
LRESULT CALLBACK EndPaintedDialog(HWND owner, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                  DWORD_PTR paintedAt)
{
    auto* const dialog = reinterpret_cast<HWND>(lParam);
    if (message != WM_ENTERIDLE || !IsWindowVisible(dialog))
        return DefSubclassProc(owner, message, wParam, lParam);
    FinishPainting(dialog);
    *reinterpret_cast<Clock::time_point*>(paintedAt) = Clock::now();
    EndDialog(dialog, IDCANCEL);
    return 0;
}

}  // namespace

ProfileDialog::ProfileDialog(ui::Window window)
    : ui::Window(window), list(Item(profile_dlg::kProfileList)), summary(Item(profile_dlg::kSummaryList))
{
}

Milliseconds ProfileDialog::TimeAction(const std::function<void()>& action) const
{
    Milliseconds time{};
    ui::Perform([&] {
        time = Time([&] {
            action();
            DispatchWhatFollows();
            FinishPainting(Handle());
        });
    });
    Expect(time.count() > 0, "no prompt");
    return time;
}

Printer::Printer(uint32_t profileCount)
{
    std::vector<StoredProfile> list{FactoryDefault()};
    PrinterData().SeedProfiles(list);
    m_withoutProfiles = PrinterData().Snapshot();

    for (uint32_t number = 1; number <= profileCount; ++number)
        profiles.push_back(MakeProfile(host.factoryDefault, number));
    list.insert(list.end(), profiles.begin(), profiles.end());
    PrinterData().SeedProfiles(list);
}

void Printer::EmptyList() const
{
    PrinterData().Restore(m_withoutProfiles);
}

void Printer::InDialog(const std::function<void(const ProfileDialog&)>& script)
{
    ui::Drive([&] { RunProfile(); },
              [&] {
                  const ProfileDialog dialog(ui::WaitForDialog(profile_dlg::kProfileList));
                  ui::Settle();
                  script(dialog);
                  dialog.Item(IDCANCEL).Click();
              });
}

// The dialog driver looks only at each tick of its timer, which is too coarse for this.
Milliseconds TimeOpening(const std::function<void(HWND)>& call)
{
    Clock::time_point paintedAt;
    HWND owner = CreateWindowW(L"Static", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    SetWindowSubclass(owner, EndPaintedDialog, 0, reinterpret_cast<DWORD_PTR>(&paintedAt));
    const Clock::time_point start = Clock::now();
    call(owner);
    DestroyWindow(owner);
    Expect(paintedAt > start, "a dialog");
    return paintedAt - start;
}

}  // namespace bench
