// Runs a modal call and works its windows from the side, as a user would.
//
//     ui::Drive([&] { module.RunProfile(nullptr, &host, nullptr, nullptr); }, [&] {
//         const ui::Window dialog = ui::WaitForDialog();
//         dialog.Item(kDelete).Click();
//         ui::AnswerMessage(IDYES);
//         dialog.Item(IDOK).Click();
//     });
//
// The script is a fiber of the calling thread and runs only while that thread has nothing else to do. So it
// may look at any window or object without a race, and after each action it sees the action's whole effect:
// either the action has ended, or it has opened a modal window.
#pragma once

#include "hostapi/win32.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace ui {

// A step that cannot be done, or a wait that ran out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns when both the call and the script have ended. When the script throws, or leaves the call stuck in
// a dialog, the open dialogs are ended and the exception comes out of Drive.
void Drive(const std::function<void()>& call, const std::function<void()>& script);

// Does something that may open a modal window, then settles. The action must own what it uses.
// This and the waits also work outside a script, on windows that are not modal.
void Perform(std::function<void()> action);

// Lets the thread work until its message queue is empty.
void Settle();

// `what` completes "gave up waiting for ...".
void WaitUntil(const std::function<bool()>& condition, const std::string& what);

// The visible, enabled top-level window of this thread that is in front and passes the test, or null.
HWND FindFrontWindow(const std::function<bool(HWND)>& test);

}  // namespace ui
