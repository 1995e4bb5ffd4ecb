// A list-view control whose items are 8-bit texts.
#pragma once

#include "common/window.h"

// Owns nothing: it is a window handle with operations. Without a window the list is empty.
class ListView {
public:
    static constexpr int kNone = -1;

    ListView() = default;
    explicit ListView(HWND window) : m_hWindow(window) {}

    explicit operator bool() const { return m_hWindow != nullptr; }
    [[nodiscard]] HWND Window() const { return m_hWindow; }

    template <class W = WPARAM, class L = LPARAM>
    int Send(UINT message, W wParam = {}, L lParam = {}) const
    {
        return static_cast<int>(SendMessageW(m_hWindow, message, (WPARAM)wParam, (LPARAM)lParam));
    }

    [[nodiscard]] int Count() const { return Send(LVM_GETITEMCOUNT); }
    [[nodiscard]] int SelectedCount() const { return Send(LVM_GETSELECTEDCOUNT); }
    [[nodiscard]] int NextSelected(int after = kNone) const { return Next(after, LVNI_SELECTED); }
    [[nodiscard]] int Focused() const { return Next(kNone, LVNI_FOCUSED); }
    // The item that is both focused and selected.
    [[nodiscard]] int Current() const { return Next(kNone, LVNI_FOCUSED | LVNI_SELECTED); }
    [[nodiscard]] bool IsSelected(int item) const { return Send(LVM_GETITEMSTATE, item, LVIS_SELECTED) != 0; }

    [[nodiscard]] AnsiText Text(int item, int column = 0) const;
    // The first item whose text is exactly this one.
    [[nodiscard]] int IndexOf(const char* text) const;

    // A left-aligned column.
    [[nodiscard]] bool InsertColumn(TextMode mode, int column, const wchar_t* heading, int width) const;
    // Adds a row with one text for each column, and a pointer to what it stands for. Returns its index.
    int AppendRow(TextMode mode, std::initializer_list<const char*> texts, const void* source) const;
    // That pointer; null for kNone.
    [[nodiscard]] const void* RowSource(int item) const;
    void Delete(int item) const { Send(LVM_DELETEITEM, item); }
    void DeleteAll() const { Send(LVM_DELETEALLITEMS); }

    // kNone stands for every item.
    void SetState(int item, UINT state, UINT mask) const;
    // These two concern the focus as well as the selection. The selected item is scrolled into view.
    void Select(int item) const;
    void Deselect(int item) const { SetState(item, 0, kCurrentState); }

    void SetBackground(COLORREF color) const;

private:
    static constexpr UINT kCurrentState = LVIS_FOCUSED | LVIS_SELECTED;

    [[nodiscard]] int Next(int after, UINT flags) const;

    HWND m_hWindow = nullptr;
};

// Keeps a list from laying itself out and painting after every row, and paints it once at the end.
class RedrawPause {
public:
    enum class Repaint { WhenIdle, AtOnce };

    explicit RedrawPause(HWND list, Repaint repaint = Repaint::WhenIdle);
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;
    ~RedrawPause();

private:
    ListView m_list;
    Repaint m_repaint;
};
