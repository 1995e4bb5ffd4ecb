// What a script can see and do in a window.
#include "refhost/automation/controls.h"

#include "refhost/system.h"

#include <dlgs.h>

#include <algorithm>

namespace ui {
namespace {

// The control id of a message box's text. IsMessageBox insists on it and MessageText reads it.
constexpr int kMessageBoxText = 0xFFFF;
// Includes the terminating null, so Text and Cell return at most 2047 characters and cut off the
// rest without an error.
constexpr size_t kLongestText = 2048;

std::string Quoted(const std::wstring& text)
{
    return '"' + refhost::Narrow(text, CP_UTF8) + '"';
}

// Compares exactly, case included, and takes the first of equal texts. The failure lists what was
// there, as in "C" is not in the list: "A" "B".
int IndexOf(const std::vector<std::wstring>& texts, const std::wstring& text)
{
    const auto found = std::ranges::find(texts, text);
    if (found != texts.end())
        return static_cast<int>(found - texts.begin());
    std::string message = Quoted(text) + " is not in the list:";
    for (const std::wstring& other : texts)
        message += ' ' + Quoted(other);
    throw Failure(message);
}

Window WaitForWindow(const std::function<bool(const Window&)>& test, const std::string& what)
{
    HWND found = nullptr;
    const auto isWanted = [&](HWND handle) {
        const Window window(handle);
        // Dialogs and message boxes share this window class, so the test has to tell them apart.
        return window.ClassName() == L"#32770" && test(window);
    };
    // The handle is kept from the very search that succeeded; searching again could find another
    // window in front.
    WaitUntil([&] { return (found = FindFrontWindow(isWanted)) != nullptr; }, what);
    return Window(found);
}

void SendInputs(std::vector<INPUT> inputs)
{
    // The action owns the events, so they live as long as it does. One SendInput call for all of
    // them keeps other input from slipping in between.
    Perform([inputs = std::move(inputs)]() mutable {
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    });
}

INPUT MouseInput(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

// Flags of 0 press the key, and KEYEVENTF_KEYUP releases it.
INPUT KeyInput(WORD key, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    return input;
}

}  // namespace

// Throws instead of returning a window without a handle, so a wrong id shows up here and not in
// some later message. A closed window has no controls either, and the failure says which case it
// was.
Window Window::Item(int id) const
{
    if (!Has(id))
        throw Failure("no control " + std::to_string(id) + " in " +
                      (IsOpen() ? Quoted(Text()) : "a closed window"));
    return Window(GetDlgItem(m_hWnd, id));
}

std::wstring Window::Text() const
{
    wchar_t text[kLongestText] = {};
    GetWindowTextW(m_hWnd, text, kLongestText);
    return text;
}

std::wstring Window::ClassName() const
{
    // Window class names have at most 256 characters, so this always has room.
    wchar_t name[MAX_PATH] = {};
    GetClassNameW(m_hWnd, name, MAX_PATH);
    return name;
}

RECT Window::Bounds() const
{
    RECT bounds{};
    GetWindowRect(m_hWnd, &bounds);
    return bounds;
}

bool Window::IsMessageBox() const
{
    // Nothing but its text, an icon and the standard buttons.
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        // One other control is enough to rule a window out: a dialog with an OK button and a list
        // numbered 1000 fails at the list.
        if (id > IDCONTINUE && id != kMessageBoxText && id != stc1)
            return false;
    }
    // The loop also passes a window with no children or with buttons alone, so the text is
    // required as well. The icon is optional.
    return Has(kMessageBoxText);
}

std::wstring Window::MessageText() const
{
    return Item(kMessageBoxText).Text();
}

// Looks at the control first and then at its top-level window. A modal window disables its owner
// but not the owner's controls, so IsEnabled alone would miss that case.
void Window::RequireUsable() const
{
    const char* obstacle = nullptr;
    if (!IsVisible())
        obstacle = " is hidden";
    else if (!IsEnabled())
        obstacle = " is disabled";
    else if (!IsWindowEnabled(GetAncestor(m_hWnd, GA_ROOT)))
        obstacle = " is behind a modal window";
    if (obstacle)
        throw Failure("control " + std::to_string(GetDlgCtrlID(m_hWnd)) + ' ' + Quoted(Text()) + obstacle);
}

// Returns only when the message has been handled. One that opens a modal window would hold the
// caller until that window closes, which is why Send goes through Perform.
LRESULT Window::Ask(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(m_hWnd, message, wParam, lParam);
}

void Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // The window is captured by value, but lParam only as a number: whatever it points to must
    // live until the message is handled.
    Perform([=, window = *this] { window.Ask(message, wParam, lParam); });
}

void Window::Click() const
{
    RequireUsable();
    Send(BM_CLICK);
}

void Window::Type(const std::wstring& text) const
{
    RequireUsable();
    Perform([text, edit = *this] {
        SetFocus(edit.Handle());
        // Selects everything, so that the replacement below takes the place of the whole text.
        // Unlike WM_SETTEXT, EM_REPLACESEL respects the edit control's limit.
        edit.Ask(EM_SETSEL, 0, -1);
        edit.Ask(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    });
}

bool Window::IsComboBox() const
{
    // Window class names ignore case, so the comparison does too. Whatever is not a combo box is
    // treated as a list box.
    return lstrcmpiW(ClassName().c_str(), WC_COMBOBOXW) == 0;
}

int Window::ChoiceCount() const
{
    return static_cast<int>(Ask(IsComboBox() ? CB_GETCOUNT : LB_GETCOUNT));
}

// Counts from 0, and is -1 when nothing is chosen.
int Window::Chosen() const
{
    return static_cast<int>(Ask(IsComboBox() ? CB_GETCURSEL : LB_GETCURSEL));
}

std::vector<std::wstring> Window::Choices() const
{
    std::vector<std::wstring> choices;
    for (int index = 0; index < ChoiceCount(); ++index) {
        wchar_t text[kLongestText] = {};
        Ask(IsComboBox() ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
        choices.emplace_back(text);
    }
    return choices;
}

void Window::Choose(int index) const
{
    // Lets one notification code below serve both kinds of control.
    static_assert(CBN_SELCHANGE == LBN_SELCHANGE);
    RequireUsable();
    if (index >= ChoiceCount())
        throw Failure("the list has no item " + std::to_string(index));
    Ask(IsComboBox() ? CB_SETCURSEL : LB_SETCURSEL, index);
    // Setting the selection by message does not notify the parent, so the notification is sent by
    // hand, with the id in the low word and the code in the high word. It goes by Send because the
    // dialog's handler may open a window.
    Window(GetParent(m_hWnd))
        .Send(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_hWnd), CBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
}

void Window::Choose(const std::wstring& text) const
{
    Choose(IndexOf(Choices(), text));
}

int ListView::RowCount() const
{
    return static_cast<int>(Ask(LVM_GETITEMCOUNT));
}

std::wstring ListView::Cell(int row, int column) const
{
    wchar_t text[kLongestText] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = kLongestText;
    Ask(LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    // The list view may point pszText at text of its own instead of filling the buffer, so the
    // result is read through the item.
    return item.pszText ? item.pszText : L"";
}

std::vector<std::wstring> ListView::Column(int column) const
{
    std::vector<std::wstring> cells(RowCount());
    for (int row = 0; std::wstring & cell : cells)
        cell = Cell(row++, column);
    return cells;
}

std::vector<std::vector<std::wstring>> ListView::Rows() const
{
    const Window header(reinterpret_cast<HWND>(Ask(LVM_GETHEADER)));
    // A list without a header answers 0 here, and still has its items' own labels in column 0.
    const int columns = std::max(1, static_cast<int>(header.Ask(HDM_GETITEMCOUNT)));
    std::vector<std::vector<std::wstring>> rows(RowCount());
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < columns; ++column)
            rows[row].push_back(Cell(row, column));
    }
    return rows;
}

std::vector<int> ListView::Selection() const
{
    std::vector<int> rows;
    for (int row = 0; row < RowCount(); ++row) {
        if (Ask(LVM_GETITEMSTATE, row, LVIS_SELECTED))
            rows.push_back(row);
    }
    return rows;
}

// Searches the first column and throws when the text is not there. Of several equal rows it gives
// the topmost.
int ListView::RowOf(const std::wstring& text) const
{
    return IndexOf(Column(), text);
}

POINT ListView::CenterOf(int row) const
{
    // The message reads from the left field which part of the row is wanted, then overwrites the
    // rectangle with the answer.
    RECT label{LVIR_LABEL, 0, 0, 0};
    if (!Ask(LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&label)))
        throw Failure("the list has no row " + std::to_string(row));
    // A label from 20 to 120 across and 40 to 56 down has its center at 70, 48 in the list. A row
    // scrolled out of view gives a point outside it, so the click methods scroll first.
    POINT center{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
    ClientToScreen(Handle(), &center);
    return center;
}

void ListView::SelectRows(const std::vector<int>& rows) const
{
    RequireUsable();
    // Checked before anything changes, so a failure leaves the selection as it was. The maximum of
    // an empty vector is undefined, hence the first test.
    if (!rows.empty() && std::ranges::max(rows) >= RowCount())
        throw Failure("the list has no row " + std::to_string(std::ranges::max(rows)));
    Perform([rows, list = Handle()] {
        constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
        SetFocus(list);
        // Index -1 means every item. An empty vector of rows thus just clears the selection.
        ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
        // Only one item can have the focus, so it moves along and stays with the last row.
        for (const int row : rows)
            ListView_SetItemState(list, row, kChosen, kChosen);
    });
}

void ListView::ClickRow(int row, const std::vector<WORD>& held) const
{
    RequireUsable();
    // Has to come before CenterOf, because scrolling moves the row.
    Ask(LVM_ENSUREVISIBLE, row, FALSE);
    MoveMouse(CenterOf(row));
    std::vector<INPUT> inputs;
    inputs.reserve(held.size() * 2 + 2);
    // The keys go down before the button and come up after it, so the click sees them held. One
    // key makes four events in all.
    for (const WORD key : held)
        inputs.push_back(KeyInput(key, 0));
    inputs.push_back(MouseInput(MOUSEEVENTF_LEFTDOWN));
    inputs.push_back(MouseInput(MOUSEEVENTF_LEFTUP));
    for (const WORD key : held)
        inputs.push_back(KeyInput(key, KEYEVENTF_KEYUP));
    SendInputs(std::move(inputs));
}

void ListView::DoubleClickRow(int row) const
{
    RequireUsable();
    Ask(LVM_ENSUREVISIBLE, row, FALSE);
    MoveMouse(CenterOf(row));
    const INPUT down = MouseInput(MOUSEEVENTF_LEFTDOWN);
    const INPUT up = MouseInput(MOUSEEVENTF_LEFTUP);
    // Both clicks go in one batch at one position, so no delay in the script can stretch them
    // beyond the double-click time.
    SendInputs({down, up, down, up});
}

Window WaitForDialog(int controlId)
{
    // Without an id, every dialog that is not a message box will do.
    return WaitForWindow(
        [=](const Window& window) { return !window.IsMessageBox() && (!controlId || window.Has(controlId)); },
        controlId ? "a dialog with control " + std::to_string(controlId) : "a dialog");
}

Window WaitForMessage()
{
    return WaitForWindow(&Window::IsMessageBox, "a message box");
}

Message AnswerMessage(int button)
{
    const Window box = WaitForMessage();
    // Read before the click, which closes the box.
    Message message{box.Text(), box.MessageText(), {}};
    for (int id = IDOK; id <= IDCONTINUE; ++id) {
        if (box.Has(id) && box.Item(id).IsVisible())
            message.buttons.push_back(id);
    }
    // Tested before clicking, so the box is still open when this throws. A hidden button counts as
    // missing.
    if (std::ranges::count(message.buttons, button) == 0)
        throw Failure("no button " + std::to_string(button) + " in the message " + Quoted(message.text));
    box.Item(button).Click();
    return message;
}

bool MessageIsUp()
{
    return FindFrontWindow([](HWND window) { return Window(window).IsMessageBox(); }) != nullptr;
}

Window WaitForFileDialog()
{
    // Requires the file type list together with either form of the file name field, the plain edit
    // control or the combo box.
    return WaitForWindow(
        [](const Window& window) { return window.Has(cmb1) && (window.Has(edt1) || window.Has(cmb13)); },
        "a file dialog");
}

void ChooseFile(const std::filesystem::path& file)
{
    const Window dialog = WaitForFileDialog();
    // The combo box is preferred when the dialog has one; the edit control is the fallback.
    SetDlgItemTextW(dialog.Handle(), dialog.Has(cmb13) ? cmb13 : edt1, file.c_str());
    dialog.Item(IDOK).Click();
}

void MoveMouse(POINT screen)
{
    constexpr LONG kSpan = 0x10000;  // absolute input spans the screen with this many steps
    // Rounds up, because turning steps back into pixels rounds down. Pixel 100 of 1920 becomes
    // step 3414, which leads back to 100, where 3413 would give 99.
    const auto toSteps = [](LONG pixel, LONG pixels) { return (pixel * kSpan + pixels - 1) / pixels; };
    INPUT input = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    input.mi.dx = toSteps(screen.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = toSteps(screen.y, GetSystemMetrics(SM_CYSCREEN));
    SetCursorPos(screen.x, screen.y);
    SendInputs({input});
}

// The button stays down until ReleaseMouse, so calls to MoveMouse in between make a drag.
void PressMouse()
{
    SendInputs({MouseInput(MOUSEEVENTF_LEFTDOWN)});
}

void ReleaseMouse()
{
    SendInputs({MouseInput(MOUSEEVENTF_LEFTUP)});
}

void PressKeys(const std::vector<WORD>& keys)
{
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        // Each key's press and release go into the middle of what is there, so releases come in
        // reverse order. VK_MENU and 'A' give Alt down, A down, A up, Alt up.
        const auto middle = inputs.begin() + std::ssize(inputs) / 2;
        inputs.insert(middle, {KeyInput(key, 0), KeyInput(key, KEYEVENTF_KEYUP)});
    }
    SendInputs(std::move(inputs));
}

}  // namespace ui
