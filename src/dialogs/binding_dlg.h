// What the two application-profile dialogs share: a report list in the font of their language.
#pragma once

#include "common/list_view.h"
#include "dialogs/base_dlg.h"

class BindingDlg : public BaseDlg {
protected:
    struct Column {
        const wchar_t* heading;
        int width;
    };

    static constexpr int kNameColumnWidth = 100;
    static constexpr int kCommentColumnWidth = 200;

    // The dialogs keep their 8-bit texts in the code page of their language.
    void UseLanguageCodePage() { m_text.uCodePage = m_language.CodePage(); }
    DialogFontSpec GetListFont();
    void AttachList(int control, const DialogFontSpec& font);
    [[nodiscard]] bool InsertColumns(TextMode mode, std::initializer_list<Column> columns) const;
    // Lets the host move the controls, then shows the window.
    void Show(uint32_t templateId) const;

    HANDLE m_hPrinter = INVALID_HANDLE_VALUE;
    ListView m_list;
    UniqueFont m_hListFont;
};
