// BaseDlg: what the module's modal dialogs share. Templates, texts, pictures and help are the host's.
#pragma once

#include "common/font.h"
#include "common/host_access.h"
#include "common/resource_module.h"
#include "common/window.h"
#include "devmode/fields.h"

// A dialog object serves one run. Its class has a member DialogProc that gets the window's messages.
class BaseDlg {
public:
    BaseDlg(const BaseDlg&) = delete;
    BaseDlg& operator=(const BaseDlg&) = delete;
    virtual ~BaseDlg() = 0;

    // Zero-filled global memory, locked; null when memory is short (global_block.cpp).
    static void* AllocGlobalBlock(size_t size);
    static void FreeGlobalBlock(void* block);

    // A host string into two buffers of 260 characters; false when either is missing.
    virtual bool LoadHostString(uint32_t id, wchar_t* wide, char* narrow);

protected:
    BaseDlg();

    void Init(HWND parent, MainView main, CApiCtrlSetCollection& host);

    // The procedure for a window that `dialog` is about to create.
    template <class Dialog>
    static DLGPROC ProcedureFor(Dialog& dialog);
    // True when the dialog ended with OK; one that could not be shown did not.
    bool RunModal(TextMode mode, UINT templateId, DLGPROC procedure);
    void End(bool ok);
    // Settles the dialog's language, and picks the template that reads in its direction.
    UINT ChooseTemplate(UINT leftToRight, UINT rightToLeft);

    [[nodiscard]] CApiDataManager& Data() const { return *m_pHost->GetDataManager(); }
    [[nodiscard]] WideText Text(uint16_t stringId) const { return HostString(Data(), stringId); }
    [[nodiscard]] HWND Item(int id) const { return GetDlgItem(m_hDlg, id); }
    template <class W = WPARAM, class L = LPARAM>
    LRESULT SendItem(int id, UINT message, W wParam = {}, L lParam = {}) const
    {
        return SendDlgItemMessageW(m_hDlg, id, message, (WPARAM)wParam, (LPARAM)lParam);
    }

    // From then on the dialog goes by the host's own language, whatever the override says.
    bool IsWesternLanguage();
    // Settles the dialog's language, and returns the font for it.
    DialogFontSpec GetDialogFont();
    // Gives the controls their texts, and the dialog font that is kept in m_hSmallFont.
    void ApplyTexts(std::span<const ControlTextEntry> controls);
    // `codePage` is that of the ANSI platform's title bars.
    void SetTitle(uint16_t stringId, UINT codePage) const;
    int ShowMessage(uint16_t textId, uint16_t captionId, UINT style) const;
    int ShowWideMessage(uint16_t textId, uint16_t captionId, UINT style) const;  // on every platform
    // Says that a write was refused, and why. The window is gone by then, so its parent owns the message.
    void ShowNotStored(uint16_t captionId, WriteOutcome refusal = WriteOutcome::Refused) const;
    // Says that a stored list has changed since the dialog read it, and is shown anew.
    void ShowListChanged(uint16_t captionId) const;

    void CallSmallHelp(HWND window, uint32_t helpId) const { m_resources.CallSmallHelp(window, helpId); }
    bool CallBigHelp(const HELPINFO& request, uint32_t helpId) const;
    void ReLayOutControls(uint32_t templateId) const { m_resources.ReLayOutControls(m_hDlg, templateId); }

    // For a dialog with help files of its own (dialog_help.cpp).
    void ShowHtmlHelpContext(HWND window, DWORD contextId) const;

    ResourceModule m_resources{};
    HWND m_hParent = nullptr;
    CApiCtrlSetCollection* m_pHost = nullptr;
    MainView m_main;
    ConfigView m_config;
    TextMode m_text;
    UiLanguage m_language{static_cast<uint16_t>(Language::English)};
    UniqueFont m_hSmallFont;
    HWND m_hDlg = nullptr;
    bool m_bOk = false;

private:
    const wchar_t* DefaultFace();
};

template <class Dialog>
DLGPROC BaseDlg::ProcedureFor(Dialog& dialog)
{
    static Dialog* s_pBeingCreated = nullptr;  // one for each class
    s_pBeingCreated = &dialog;
    return [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
        Dialog* self = DialogObject(window, s_pBeingCreated);
        self->m_hDlg = window;
        return self->DialogProc(message, wParam, lParam);
    };
}
