// What a script can see and do in a window. Actions throw ui::Failure where a user could not do them.
#pragma once

#include "refhost/automation/dialog_driver.h"

#include <filesystem>
#include <vector>

namespace ui {

// A dialog or one of its controls.
class Window {
public:
    explicit Window(HWND handle) : m_hWnd(handle) {}

    [[nodiscard]] HWND Handle() const { return m_hWnd; }
    [[nodiscard]] bool Has(int id) const { return GetDlgItem(m_hWnd, id) != nullptr; }
    [[nodiscard]] Window Item(int id) const;

    [[nodiscard]] std::wstring Text() const;
    [[nodiscard]] std::wstring ClassName() const;
    [[nodiscard]] RECT Bounds() const;  // on the screen
    [[nodiscard]] bool IsOpen() const { return IsWindow(m_hWnd); }
    [[nodiscard]] bool IsEnabled() const { return IsWindowEnabled(m_hWnd); }
    [[nodiscard]] bool IsVisible() const { return IsWindowVisible(m_hWnd); }
    [[nodiscard]] bool IsChecked() const { return Ask(BM_GETCHECK) == BST_CHECKED; }
    [[nodiscard]] bool HasFocus() const { return GetFocus() == m_hWnd; }
    [[nodiscard]] bool IsMessageBox() const;
    [[nodiscard]] std::wstring MessageText() const;

    void Click() const;                         // a button
    void Type(const std::wstring& text) const;  // replaces an edit control's text, up to its limit

    // A combo box or list box.
    [[nodiscard]] std::vector<std::wstring> Choices() const;
    [[nodiscard]] int ChoiceCount() const;
    [[nodiscard]] int Chosen() const;
    void Choose(int index) const;
    void Choose(const std::wstring& text) const;

    // Ask is for messages that only answer; Send is for those that may open a window.
    LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    void SavePng(const std::filesystem::path& file) const;

protected:
    void RequireUsable() const;

private:
    [[nodiscard]] bool IsComboBox() const;

    HWND m_hWnd;
};

class ListView : public Window {
public:
    explicit ListView(Window window) : Window(window) {}

    [[nodiscard]] int RowCount() const;
    [[nodiscard]] std::wstring Cell(int row, int column = 0) const;
    [[nodiscard]] std::vector<std::wstring> Column(int column = 0) const;
    [[nodiscard]] std::vector<std::vector<std::wstring>> Rows() const;
    [[nodiscard]] std::vector<int> Selection() const;
    [[nodiscard]] int RowOf(const std::wstring& text) const;
    [[nodiscard]] POINT CenterOf(int row) const;  // on the screen

    // Selects exactly these rows and focuses the last one, without the mouse.
    void SelectRows(const std::vector<int>& rows) const;
    void Select(int row) const { SelectRows({row}); }
    void Select(const std::wstring& text) const { Select(RowOf(text)); }

    // With the mouse, while the keys (VK_SHIFT, VK_CONTROL) are held.
    void ClickRow(int row, const std::vector<WORD>& held = {}) const;
    void DoubleClickRow(int row) const;
};

// The dialog in front that is no message box, and has the control when one is named.
Window WaitForDialog(int controlId = 0);

struct Message {
    std::wstring caption;
    std::wstring text;
    std::vector<int> buttons;  // IDOK, IDYES and so on, in ascending order
};

Window WaitForMessage();
Message AnswerMessage(int button);
// Whether a message box is in front, without waiting for one.
bool MessageIsUp();

// The system's open and save dialogs.
Window WaitForFileDialog();
void ChooseFile(const std::filesystem::path& file);

// Input through the system's own queue, for dragging and hot keys.
void MoveMouse(POINT screen);
void PressMouse();
void ReleaseMouse();
void PressKeys(const std::vector<WORD>& keys);  // all down in order, then up: {VK_MENU, 'A'}

}  // namespace ui
