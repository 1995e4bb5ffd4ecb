// The dialog driver, on the system's own dialogs.
#include "support/environment.h"

#include <commdlg.h>

TEST_CASE("a script reads and answers one message box after another")
{
    std::vector<int> answers;
    // The first function blocks inside its message boxes while the second, the script, answers
    // them in the same order. The answers are complete only once Drive has returned.
    ui::Drive(
        [&] {
            answers.push_back(MessageBoxW(nullptr, L"Replace it?", L"Save", MB_YESNOCANCEL));
            answers.push_back(MessageBoxA(nullptr, "Done.", "Save", MB_OK));
        },
        [&] {
            const TempFolder folder;
            ui::WaitForMessage().SavePng(folder / "box.png");
            // Byte 0 of a PNG file is 0x89, and the letters follow it in bytes 1 to 3.
            CHECK(PeekBytes(LoadFile(folder / "box.png"), 1, 3) == TextBytes("PNG"));

            const ui::Message question = ui::AnswerMessage(IDNO);
            CHECK(question.caption == L"Save"s);
            CHECK(question.text == L"Replace it?"s);
            // The expected buttons are in ascending order of their ids (2, 6, 7), not in the order
            // in which the box shows them.
            CHECK(question.buttons == std::vector{IDCANCEL, IDYES, IDNO});
            CHECK(ui::AnswerMessage(IDOK).text == L"Done."s);
        });
    CHECK(answers == std::vector{IDNO, IDOK});
}

TEST_CASE("a script fills in the file dialog and answers its question")
{
    const TempFolder folder;
    // The file must exist already, because OFN_OVERWRITEPROMPT asks its question only then and the
    // script waits to answer one.
    SaveFile(folder / "old.txt", {1});
    wchar_t chosen[MAX_PATH] = {};
    OPENFILENAMEW request{sizeof(request)};
    request.lpstrFile = chosen;
    request.nMaxFile = MAX_PATH;
    request.Flags = OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR;

    ui::Drive([&] { CHECK(GetSaveFileNameW(&request)); },
              [&] {
                  ui::ChooseFile(folder / "old.txt");
                  ui::AnswerMessage(IDYES);
              });
    CHECK(chosen == (folder / "old.txt").wstring());
}

TEST_CASE("mouse and keys arrive through the system's queue")
{
    // Shows a Yes/No box, lets `input` act on it and returns the button that closed it. IDNO
    // therefore proves that the input arrived.
    const auto press = [](const std::function<void(ui::Window)>& input) {
        int answer = 0;
        ui::Drive([&] { answer = MessageBoxW(nullptr, L"Sure?", L"Input", MB_YESNO); },
                  [&] { input(ui::WaitForMessage()); });
        return answer;
    };
    CHECK(press([](ui::Window /*box*/) { ui::PressKeys({VK_MENU, 'N'}); }) == IDNO);
    CHECK(press([](ui::Window box) {
              // The point lies five pixels inside the button's top left corner.
              const RECT button = box.Item(IDNO).Bounds();
              ui::MoveMouse({button.left + 5, button.top + 5});
              ui::PressMouse();
              ui::ReleaseMouse();
          }) == IDNO);
}

TEST_CASE("a script that goes wrong ends the open dialogs and says why")
{
    const auto ask = [] { MessageBoxW(nullptr, L"Unexpected", L"Oops", MB_YESNO); };
    // IDOK is 1, and a Yes/No box has no such button.
    CHECK_THROWS_WITH(ui::Drive(ask, [] { ui::AnswerMessage(IDOK); }),
                      "no button 1 in the message \"Unexpected\"");
    CHECK_THROWS_WITH(ui::Drive(ask, [] { ui::WaitForDialog(106); }),
                      "gave up waiting for a dialog with control 106; open windows: \"Oops\" (saying "
                      "\"Unexpected\")");
    // A script that returns while the box is still open fails too, instead of leaving the box
    // waiting for an answer.
    CHECK_THROWS_AS(ui::Drive(ask, [] {}), ui::Failure);
}
