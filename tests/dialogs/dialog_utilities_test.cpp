// The dialogs' operations that the module offers but does not itself use.
#include "dialogs/app_list_dlg.h"
#include "dialogs/bindings_support.h"
#include "dialogs/dialog_utilities.h"

using namespace bindings_support;

TEST_CASE_FIXTURE(BindingsFixture,
                  "the modeless list reports its size, compares its rows and ends with its object")
{
    SeedBindings(PrinterData(), {{"a", "z.exe"}, {"B", "Z.EXE"}, {"c", "m.exe"}});
    HWND window = nullptr;
    {
        CAppProfileDlg dialog;
        const SIZE size = dialog.CreateModeless({}, host, INVALID_HANDLE_VALUE);
        const ui::Window list = ui::WaitForDialog(1069);
        window = list.Handle();
        CHECK(size.cx == list.Bounds().right - list.Bounds().left);
        CHECK(size.cy == list.Bounds().bottom - list.Bounds().top);

        const ListView rows(list.Item(1068).Handle());
        CHECK(CompareRows(rows, 0, 2, 1) > 0);
        CHECK(CompareRows(rows, 0, 1, 1) < 0);  // the same file, so the names decide
        CHECK(CompareRows(rows, 1, 1, 1) == 0);

        SetDlgItemTextW(window, 106, L"");
        FitItemToText(window, 106);
        CHECK(list.Item(106).Bounds().right - list.Item(106).Bounds().left == 20);
    }
    CHECK_FALSE(IsWindow(window));
}
