// The profile dialog's title, layout, font, icons and texts, which are all the host's.
#include "common/host_access.h"
#include "common/resource_module.h"
#include "common/system.h"
#include "common/trace.h"
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"
#include "hostapi/string_ids.h"

using namespace profile_dlg;

namespace {

constexpr ControlTextEntry kTexts[] = {
    {kListLabel, ids::kProfileListLabel},
    {kAdd, ids::kProfileAdd},
    {kDelete, ids::kProfileDelete},
    {kEdit, ids::kProfileEdit},
    {IDC_BUTTON_PROFILE_APPLY, ids::kProfileApply},
    {kImport, ids::kProfileImport},
    {kExport, ids::kProfileExport},
    {kDetailsLabel, ids::kProfileDetailsLabel},
    {kHotKeys, ids::kProfileHotKeys},
    {IDOK, ids::kOk},
    {IDCANCEL, ids::kProfileCancel},
    {kSummaryLabel, ids::kProfileSummaryLabel},
    {kApplications, ids::kProfileApplications},
    {kInformation, ids::kProfileInformation},
};

constexpr LanguageFont kFonts[] = {
    {Language::Arabic, 9, ARABIC_CHARSET},
    {Language::Farsi, 9, ARABIC_CHARSET},
    {Language::Greek, 9, GREEK_CHARSET},
    {Language::Hebrew, 9, HEBREW_CHARSET},
    {Language::Japanese, 9, SHIFTJIS_CHARSET, L"Ms UI Gothic"},
    {Language::Korean, 9, HANGEUL_CHARSET, L"Gulim"},
    {Language::Russian, 8, RUSSIAN_CHARSET},
    {Language::Thai, 9, THAI_CHARSET},
    {Language::SimplifiedChinese, 9, GB2312_CHARSET, L"Simsun"},
    {Language::TraditionalChinese, 9, CHINESEBIG5_CHARSET, L"PMingliu"},
};

void AddNameColumn(const ListView& list)
{
    constexpr int kExpectedItems = 10;
    constexpr int kFirstWidth = 245;
    list.Send(LVM_SETITEMCOUNT, kExpectedItems);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = kFirstWidth;
    list.Send(LVM_INSERTCOLUMNW, 0, &column);
}

}  // namespace

void ApiControlSetProfil::DressDialog()
{
    HWND window = m_page.hWindow;
    SetText(m_env.text, window, HostString<kLongTextCapacity>(Data(), ids::kProfileDialogTitle));
    ReLayOutControls(templates::kProfileBase);
    m_dialog.list = ListView(GetDlgItem(window, profile_dlg::kProfileList));
    AddNameColumn(m_dialog.list);

    m_dialog.font = CreateDialogFont(GetDialogFont(), true);
    SetItemFont(window,
                {profile_dlg::kProfileList, IDOK, IDCANCEL, kAdd, kEdit, kDelete, kImport, kExport,
                 kApplications, IDC_BUTTON_PROFILE_APPLY, kSummaryList},
                m_dialog.font.Get());
    BuildIconImageList();
    ApplyTexts(kTexts);
}

DialogFontSpec ApiControlSetProfil::GetDialogFont()
{
    DebugTrace("m_wLangID = %x\n", m_env.language.wLangID);
    const LanguageFont* own = FindLanguageRow(kFonts, m_env.language);
    DialogFontSpec font;
    SetFace(font, IsVistaOrLater() && IsWesternLanguage() ? kModernFace : kClassicFace);
    ApplyLanguageFont(font, own);
    return font;
}

void ApiControlSetProfil::ApplyTexts(std::span<const ControlTextEntry> texts,
                                     std::span<const TitleTextEntry> titles) const
{
    for (const auto& [controlId, stringId] : texts)
        SetItemText(m_env.text, m_page.hWindow, controlId, HostString<kLongTextCapacity>(Data(), stringId));
    for (const auto& [stringId, buffer] : titles)
        LoadHostString(Data(), stringId, buffer);
}

// The rows are drawn by us. Until one is dragged, the list view needs no more of its images than their size.
bool ApiControlSetProfil::BuildIconImageList()
{
    const int side = GetSystemMetrics(SM_CXICON);
    m_dialog.icons.SetModule(PictureModule(m_page.hWindow));
    m_dialog.images.Reset(ImageList_Create(side, side, ILC_MASK, 1, 1));
    m_dialog.list.Send(LVM_SETIMAGELIST, LVSIL_SMALL, m_dialog.images.Get());
    return static_cast<bool>(m_dialog.images);
}

void ApiControlSetProfil::FillIconImageList()
{
    HIMAGELIST images = m_dialog.images.Get();
    if (!images || ImageList_GetImageCount(images) > 0)
        return;
    m_dialog.icons.DecodeAll();
    for (uint32_t icon = 0; icon < pictures::kProfileIconCount; ++icon) {
        if (HBITMAP bitmap = m_dialog.icons.Bitmap(icon))
            ImageList_Add(images, bitmap, nullptr);
        ImageList_SetImageCount(images, icon + 1);  // a missing picture keeps its place
    }
}

void ApiControlSetProfil::ReLayOutControls(uint32_t templateId) const
{
    ResourceModule{m_hResources, m_pHost}.ReLayOutControls(m_page.hWindow, templateId);
}

void ApiControlSetProfil::ShowStoreLabel() const
{
    const uint16_t label =
        m_env.bProfilesInPrinterData ? ids::kSharedProfilesLabel : ids::kPersonalProfilesLabel;
    SetItemText(m_env.text, m_page.hWindow, kListLabel, HostString(Data(), label));
}
