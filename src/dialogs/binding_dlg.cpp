// The list, and its font, of the application-profile dialogs.
#include "dialogs/binding_dlg.h"

#include "common/system.h"
#include "common/text.h"

using enum Language;

namespace {

constexpr LanguageFont kListFonts[] = {
    {Arabic, 9, ARABIC_CHARSET},
    {Farsi, 9, ARABIC_CHARSET},
    {Bulgarian, 8, RUSSIAN_CHARSET},
    {Russian, 8, RUSSIAN_CHARSET},
    {Czech, 8, EASTEUROPE_CHARSET},
    {Hungarian, 8, EASTEUROPE_CHARSET},
    {Polish, 8, EASTEUROPE_CHARSET},
    {Romanian, 8, EASTEUROPE_CHARSET},
    {Greek, 9, GREEK_CHARSET},
    {Hebrew, 9, HEBREW_CHARSET},
    {Japanese, 9, SHIFTJIS_CHARSET, L"Ms UI Gothic"},
    {Korean, 9, HANGUL_CHARSET, L"Gulim"},
    {Thai, 9, THAI_CHARSET},
    {Turkish, 9, TURKISH_CHARSET},
    {SimplifiedChinese, 9, GB2312_CHARSET, L"Simsun"},
    {TraditionalChinese, 9, CHINESEBIG5_CHARSET, L"PMingliu"},
};

}  // namespace

// The row goes by the language that choosing the face leaves, the host's own on Vista and later, so that
// both dialogs get the same font whether they set their texts before or after.
DialogFontSpec BindingDlg::GetListFont()
{
    DialogFontSpec font;
    if (IsVistaOrLater() && IsWesternLanguage()) {
        SetFace(font, kModernFace);
    } else {
        CopyText(font.wstrFace, kClassicFace);
        CopyText(font.strFace, kAnsiFace);
    }
    ApplyLanguageFont(font, FindLanguageRow(kListFonts, m_language));
    return font;
}

void BindingDlg::AttachList(int control, const DialogFontSpec& font)
{
    m_list = ListView(Item(control));
    m_list.Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    m_hListFont = CreateDialogFont(font, true);
    SetItemFont(m_hDlg, {control}, m_hListFont.Get());
}

bool BindingDlg::InsertColumns(TextMode mode, std::initializer_list<Column> columns) const
{
    int index = 0;
    return std::ranges::all_of(columns, [&](const Column& column) {
        return m_list.InsertColumn(mode, index++, column.heading, column.width);
    });
}

void BindingDlg::Show(uint32_t templateId) const
{
    ReLayOutControls(templateId);
    ShowWindow(m_hDlg, SW_SHOW);
}
