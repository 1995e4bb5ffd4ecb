// A host keeps the module loaded all day, so using it must leave nothing behind.
#include "controlset/commands_support.h"
#include "controlset/profile_window_support.h"
#include "dialogs/bindings_support.h"
#include "e2e/resources_support.h"

using namespace profile_window;
using namespace resources_support;

namespace {

// Every dialog and every command that holds a resource; the store ends as it began.
void UseEverything(const Dialog& dialog, const std::filesystem::path& file)
{
    // Row 1 comes last, so it is still selected for the commands that follow.
    for (const int row : {0, 2, 1}) {
        dialog.list.Select(row);
        dialog.Item(110).Click();
    }
    dialog.Item(113).Click();
    ui::WaitForDialog(1038).Send(WM_COMMAND, IDCANCEL);

    // The binding is entered but its list is cancelled, so it does not carry over into the next
    // round.
    dialog.Item(5103).Click();
    const ui::Window bindings = ui::WaitForDialog(1069);
    bindings.Item(106).Click();
    bindings_support::EnterBinding(L"Editor", L"edit.exe", L"Draft");
    bindings.Item(IDCANCEL).Click();

    dialog.Item(106).Click();
    command_tests::EnterName(L"New");
    dialog.Item(111).Click();
    // "New" is still in the list when its own export is read back, hence the question whether to
    // replace it.
    dialog.Item(109).Click();
    ui::AnswerMessage(IDYES);
    // remove() returns false when there is no file, so this also proves that the export wrote one,
    // and the next round starts without it.
    REQUIRE(std::filesystem::remove(file));

    BeginDrag(dialog, {3});
    DropOn(dialog, 1);
    // Selected by name, since the drag has just moved it. Deleting it restores the list for the
    // next round.
    dialog.list.Select(L"New");
    dialog.Item(107).Click();
    ui::AnswerMessage(IDYES);
}

}  // namespace

TEST_CASE("the count of resources notices one more of each kind")
{
    const Resources before = ResourcesInUse();
    // Without volatile the compiler may drop a malloc whose block is never used.
    void* volatile block = std::malloc(1);
    HBRUSH brush = CreateSolidBrush(0);
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    const Resources after = ResourcesInUse();
    CloseHandle(event);
    DeleteObject(brush);
    std::free(block);

    // An allocator may round a block up, so only growth is certain here, while objects and handles
    // count one by one.
    CHECK(after.heapBytes > before.heapBytes);
    CHECK(after.gdiObjects == before.gdiObjects + 1);
    CHECK(after.handles == before.handles + 1);
}

TEST_CASE_FIXTURE(Fixture, "rounds of use leave heap, GDI objects and handles where the first left them")
{
    const TempFolder folder;
    const std::filesystem::path file = folder / "profiles.qvp";
    const Substitution choice = AlwaysChooseFile(file);
    Seed({"Draft", "Photo"});
    PrinterData().Set("ZdFontSub", {1});

    // Compared afterwards, since the checks take resources of their own on first use.
    Resources rounds[5];
    for (Resources& used : rounds) {
        Open([&](const Dialog& dialog) { UseEverything(dialog, file); });
        // The log lives on the same heap and would otherwise grow the count from round to round.
        host.log = {};
        used = ResourcesInUse();
    }
    for (const Resources& used : rounds) {
        CHECK(used.heapBytes == rounds[0].heapBytes);
        CHECK(used.gdiObjects == rounds[0].gdiObjects);
        CHECK(used.handles == rounds[0].handles);
    }
}
