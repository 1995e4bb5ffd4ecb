// The add/edit dialog's list of colours: sixteen fixed ones, and one that the user mixes.
#pragma once

#include "common/window.h"

// Owns nothing: the colours are the item data of an owner-drawn combo box.
class ColorCombo {
public:
    ColorCombo(HWND combo, TextMode text, CApiDataManager& data) : m_hCombo(combo), m_text(text), m_data(data)
    {
    }

    // Adds the rows and selects `color`. The custom row takes a colour that no row has.
    void Fill(COLORREF color) const;
    [[nodiscard]] COLORREF SelectedColor() const;
    [[nodiscard]] bool IsCustomSelected() const;

    // Lets the user mix the custom row's colour; false after Cancel. The printer keeps the chooser's palette.
    bool ChooseCustomColor(HWND owner, COLORREF initial) const;
    void DrawRow(const DRAWITEMSTRUCT& row) const;

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return SendMessageW(m_hCombo, message, wParam, lParam);
    }
    [[nodiscard]] WideText RowName(size_t row) const;

    HWND m_hCombo;
    TextMode m_text;
    CApiDataManager& m_data;
};
