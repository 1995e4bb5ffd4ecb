// The script's fiber, and the timer that gives it a turn whenever the thread is idle.
#include "refhost/automation/dialog_driver.h"

#include "refhost/automation/controls.h"
#include "refhost/system.h"

#include <algorithm>
#include <utility>

namespace ui {
namespace {

// Waits are measured in idle turns of at least 10 ms, so a busy machine cannot make one run out.
constexpr int kPatience = 400;

// Lists the calling thread's top-level windows in the order of the enumeration. FindFrontWindow
// takes the first match, so it depends on that order. The timer's own window is created without
// the visible style and so never appears here.
std::vector<HWND> VisibleWindows()
{
    std::vector<HWND> windows;
    const auto collect = [](HWND window, LPARAM list) -> BOOL {
        if (IsWindowVisible(window))
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        // TRUE keeps the enumeration going; FALSE would end it at this window.
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Gives the tail of a failure message, such as: ; open windows: "Profiles" (saying "Delete it?").
// The text is gathered wide and narrowed once at the end.
std::string DescribeWindows()
{
    std::wstring text;
    for (HWND handle : VisibleWindows()) {
        const Window window(handle);
        text += L" \"" + window.Text() + L"\"";
        if (window.IsMessageBox())
            text += L" (saying \"" + window.MessageText() + L"\")";
    }
    return "; open windows:" + (text.empty() ? " none" : refhost::Narrow(text, CP_UTF8));
}

void DispatchWaitingMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class Run;
// The run in progress, or null. The timer procedure and the fiber's entry are plain functions that
// find their object through it, and Drive uses it to refuse a second run.
Run* g_run = nullptr;

class Run {
public:
    // The member initializers have by now made the fibers and started the timer. The script still
    // waits for its first idle turn, which needs g_run.
    explicit Run(const std::function<void()>& script) : m_script(script) { g_run = this; }
    ~Run()
    {
        // The timer goes first, so that no turn can switch to a deleted fiber. The script's fiber
        // is deleted from the main one, which then becomes a plain thread again.
        DestroyWindow(m_hTimerWindow);
        DeleteFiber(m_scriptFiber);
        ConvertFiberToThread();
        g_run = nullptr;
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The call runs on the main fiber, and any modal loop in it dispatches the timer that drives
    // the script. If the call returns before the script has ended, the loop below supplies the
    // remaining turns.
    void Complete(const std::function<void()>& call)
    {
        Guarded(call);
        while (!m_bScriptEnded) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, USER_TIMER_MINIMUM, QS_ALLINPUT);
            DispatchWaitingMessages();
        }
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

    [[nodiscard]] bool IsInScript() const { return m_bInScript; }

    // Hands the thread back to its message loop, which first performs the action.
    void Pause(std::function<void()> action)
    {
        // The action is only stored here, because it must run on the main fiber: a modal window
        // that it opens can then still give the script turns. SwitchToFiber returns at the
        // script's next turn.
        m_action = std::move(action);
        SwitchToFiber(m_mainFiber);
    }

private:
    static void WINAPI ScriptMain(void* /*parameter*/)
    {
        g_run->Guarded(g_run->m_script);
        g_run->m_bScriptEnded = true;
        // A fiber whose function returns ends its thread, so the script leaves by a last switch.
        // OnIdle gives no turn to a script that has ended, so this call does not come back.
        g_run->Pause(nullptr);
    }

    // A window's timer, since the system swallows a crash inside a timer procedure, where the actions run.
    static HWND StartTimer()
    {
        HWND window =
            CreateWindowW(L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TimerWindowProc));
        // The system makes WM_TIMER only when no other message is waiting in the queue, which is
        // what makes each tick an idle turn.
        SetTimer(window, 1, USER_TIMER_MINIMUM, nullptr);
        return window;
    }

    static LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_TIMER)
            return DefWindowProcW(window, message, wParam, lParam);
        OnIdle();
        return 0;
    }

    static void OnIdle()
    {
        if (!g_run)
            return;
        // A tick that arrives while the script has the thread can only come from a message loop on
        // the script's own fiber. One that arrives after the script's end comes from a modal loop
        // that nobody is left to answer.
        if (g_run->m_bInScript)
            g_run->EndStuckDialog("the script itself opened a modal window: use Perform");
        else if (g_run->m_bScriptEnded)
            g_run->EndStuckDialog("the script has ended, but the call has not");
        else
            g_run->GiveScriptATurn();
    }

    void GiveScriptATurn()
    {
        m_stuckTurns = 0;
        m_bInScript = true;
        SwitchToFiber(m_scriptFiber);
        // This is cleared before the action runs, since a modal loop in the action leads back into
        // this method for the next turn. For the same reason the action is taken out of m_action
        // first: the nested turn stores its own there. An empty action, as from Settle, runs
        // nothing.
        m_bInScript = false;
        if (const auto action = std::exchange(m_action, nullptr))
            Guarded(action);
    }

    void EndStuckDialog(const char* reason)
    {
        // Without a failure, the first 399 stuck turns in a row do nothing and the 400th acts,
        // after 4 seconds at the least. Once a failure is known there is no more waiting, and
        // every idle turn ends one more dialog.
        if (!m_failure && ++m_stuckTurns < kPatience)
            return;
        if (!m_failure)
            m_failure = std::make_exception_ptr(Failure(reason + DescribeWindows()));
        // Windows that were open before the run belong to the caller and are spared. The owner of
        // a modal dialog is disabled, so nested dialogs are ended from the innermost outwards.
        const auto isNew = [this](HWND window) { return std::ranges::count(m_earlierWindows, window) == 0; };
        if (HWND dialog = FindFrontWindow(isNew))
            EndDialog(dialog, IDCANCEL);
    }

    // No exception may leave a fiber or pass through a message loop. The first one is kept for the caller.
    void Guarded(const std::function<void()>& work)
    {
        try {
            work();
        } catch (...) {
            if (!m_failure)
                m_failure = std::current_exception();
        }
    }

    const std::function<void()>& m_script;
    std::function<void()> m_action;
    std::exception_ptr m_failure;
    std::vector<HWND> m_earlierWindows = VisibleWindows();
    // The members are initialized in this order: the thread must be a fiber itself before it can
    // switch to another, and the timer starts after both fibers exist.
    void* m_mainFiber = ConvertThreadToFiber(nullptr);
    void* m_scriptFiber = CreateFiber(0, ScriptMain, nullptr);
    HWND m_hTimerWindow = StartTimer();
    int m_stuckTurns = 0;
    bool m_bInScript = false;
    bool m_bScriptEnded = false;
};

}  // namespace

void Drive(const std::function<void()>& call, const std::function<void()>& script)
{
    if (g_run)
        throw Failure("scripts do not nest");
    Run(script).Complete(call);
}

void Perform(std::function<void()> action)
{
    // Within a script the action is handed to the main fiber. If a run is active but the script
    // does not have the thread, as inside an action, the call goes on to Drive, which throws.
    if (g_run && g_run->IsInScript()) {
        g_run->Pause(std::move(action));
        return;
    }
    // A script of its own, so that a modal window that nobody expects fails instead of hanging.
    Drive([] {}, [&] { Perform(std::move(action)); });
}

void Settle()
{
    Perform(nullptr);
}

void WaitUntil(const std::function<bool()>& condition, const std::string& what)
{
    // The condition is tested before the first wait, so one that already holds costs no turn. One
    // that never holds is tested 401 times, with 400 turns between.
    for (int turn = 0; !condition(); ++turn) {
        if (turn == kPatience)
            throw Failure("gave up waiting for " + what + DescribeWindows());
        Settle();
    }
}

HWND FindFrontWindow(const std::function<bool(HWND)>& test)
{
    for (HWND window : VisibleWindows()) {
        if (IsWindowEnabled(window) && test(window))
            return window;
    }
    return nullptr;
}

}  // namespace ui
