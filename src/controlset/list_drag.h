// ListDrag: what the user sees while dragging the selected items of a list view.
#pragma once

#include "common/handles.h"
#include "common/list_view.h"

class ListDrag {
public:
    [[nodiscard]] bool IsActive() const { return static_cast<bool>(m_list); }

    // The dialog takes the mouse. `start` is in the list's coordinates, later positions in the dialog's and
    // packed as in a mouse message.
    void Begin(HWND dialog, ListView list, POINT start);
    void MoveTo(LPARAM position) const;
    // Ends the drag, and returns the item that it was dropped on, if any.
    int Drop(LPARAM position);
    void End();

private:
    [[nodiscard]] POINT OnScreen(LPARAM position) const;
    [[nodiscard]] LVHITTESTINFO HitTest(LPARAM position) const;
    void MarkInsertion(int item) const;

    HWND m_hDialog = nullptr;
    ListView m_list;
    UniqueImageList m_image;
};
