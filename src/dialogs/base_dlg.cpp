// The language, font, texts and messages that the dialogs share.
#include "dialogs/base_dlg.h"

#include "common/system.h"
#include "common/text.h"
#include "common/trace.h"
#include "hostapi/string_ids.h"

using enum Language;

namespace {

constexpr INT_PTR kEndedWithOk = 1;
constexpr INT_PTR kEndedWithCancel = 0;

// The East Asian fonts are a point larger than the templates allow for.
constexpr uint32_t kLargeFontSize = 9;
constexpr SIZE kRoomForLargeFont{0, 2};

constexpr uint32_t kPlatformWithBitmapFont = 1;

struct EastAsianFont {
    Language language;
    uint8_t charset;
    const wchar_t* face;
    uint16_t localFaceId;  // the ANSI platform knows the face only by its local name
};

constexpr EastAsianFont kEastAsianFonts[] = {
    {Japanese, SHIFTJIS_CHARSET, L"Ms UI Gothic", ids::kJapaneseFont},
    {Korean, HANGUL_CHARSET, L"Gulim", ids::kKoreanFont},
    {SimplifiedChinese, GB2312_CHARSET, L"Simsun", ids::kSimplifiedChineseFont},
    {TraditionalChinese, CHINESEBIG5_CHARSET, L"PMingliu", ids::kTraditionalChineseFont},
};

UINT InitialCodePage()
{
    constexpr UINT kNamedCodePages[] = {932, 936, 949, 950, 1256, 1250, 1251};
    const UINT system = GetACP();
    return std::ranges::count(kNamedCodePages, system) ? system : CP_ACP;
}

// On the ANSI platform the template's own font serves these languages.
bool FitsTemplateFont(UiLanguage language)
{
    return language.IsAnyOf(
        {Danish, German, English, Spanish, Finnish, French, Italian, Dutch, Norwegian, Portuguese, Swedish});
}

}  // namespace

BaseDlg::BaseDlg() : m_text{.uCodePage = InitialCodePage()} {}

BaseDlg::~BaseDlg() = default;

void BaseDlg::Init(HWND parent, MainView main, CApiCtrlSetCollection& host)
{
    m_hParent = parent;
    m_main = main;
    m_pHost = &host;
    m_config = Data().GetConfig();
    m_resources = {Data().GetResourceModule(), &host};
    m_text.bAnsi = IsAnsiPlatform(host);
}

UINT BaseDlg::ChooseTemplate(UINT leftToRight, UINT rightToLeft)
{
    m_language = EffectiveLanguage(Data());
    return m_language.IsRtlLanguage() ? rightToLeft : leftToRight;
}

bool BaseDlg::RunModal(TextMode mode, UINT templateId, DLGPROC procedure)
{
    m_bOk = false;
    return RunModalDialog(mode, m_resources.hModule, templateId, m_hParent, procedure) == kEndedWithOk;
}

void BaseDlg::End(bool ok)
{
    m_bOk = ok;
    EndDialog(m_hDlg, ok ? kEndedWithOk : kEndedWithCancel);
}

bool BaseDlg::LoadHostString(uint32_t id, wchar_t* wide, char* narrow)
{
    if (!wide || !narrow)
        return false;
    ::LoadHostString(Data(), id, {wide, kTextCapacity});
    ToAnsi({narrow, kTextCapacity}, wide, m_text.uCodePage);
    return true;
}

bool BaseDlg::IsWesternLanguage()
{
    m_language = HostLanguage(Data());
    return m_language.IsWesternLanguage();
}

const wchar_t* BaseDlg::DefaultFace()
{
    if (!m_language.Is(English))
        return IsVistaOrLater() && IsWesternLanguage() ? kModernFace : kClassicFace;
    if (IsVistaOrLater())
        return kModernFace;
    return m_pHost->GetUIManager()->GetPlatform() == kPlatformWithBitmapFont ? L"MS Sans Serif"
                                                                             : kClassicFace;
}

DialogFontSpec BaseDlg::GetDialogFont()
{
    m_language = EffectiveLanguage(Data());
    DialogFontSpec font;
    if (const EastAsianFont* row = FindLanguageRow(kEastAsianFonts, m_language)) {
        font.nSize = kLargeFontSize;
        font.nCharset = row->charset;
        CopyText(font.wstrFace, row->face);
        ToAnsi(font.strFace, HostString<kLongTextCapacity>(Data(), row->localFaceId), m_text.uCodePage);
    } else {
        CopyText(font.wstrFace, DefaultFace());
        CopyText(font.strFace, kAnsiFace);
    }
    return font;
}

void BaseDlg::ApplyTexts(std::span<const ControlTextEntry> controls)
{
    const DialogFontSpec font = GetDialogFont();
    if (!m_hSmallFont) {
        m_hSmallFont = CreateDialogFont(font, m_text.bAnsi);
        DebugTrace("m_hSmallFont = %d    Error = %d\n", HandleToLong(m_hSmallFont.Get()), GetLastError());
    }

    const bool keepTemplateFont = m_text.bAnsi && FitsTemplateFont(OverriddenLanguage(Data()));
    for (const auto [control, stringId] : controls) {
        if (font.nSize == kLargeFontSize)
            MoveItem(m_hDlg, control, {}, kRoomForLargeFont);
        if (!keepTemplateFont)
            SetItemFont(m_hDlg, {control}, m_hSmallFont.Get(), true);
        SetItemText(m_text, m_hDlg, control, HostString<kLongTextCapacity>(Data(), stringId));
    }
}

void BaseDlg::SetTitle(uint16_t stringId, UINT codePage) const
{
    SetText({m_text.bAnsi, codePage}, m_hDlg, Text(stringId));
}

int BaseDlg::ShowMessage(uint16_t textId, uint16_t captionId, UINT style) const
{
    return ShowMessageBox(m_text, m_hDlg, Text(textId), Text(captionId),
                          style | ReadingOrder(m_language.IsArabicOrHebrew()));
}

int BaseDlg::ShowWideMessage(uint16_t textId, uint16_t captionId, UINT style) const
{
    return MessageBoxW(m_hDlg, Text(textId), Text(captionId),
                       style | ReadingOrder(m_language.IsArabicOrHebrew()));
}

void BaseDlg::ShowNotStored(uint16_t captionId, WriteOutcome refusal) const
{
    ShowSystemError(m_text, m_language, m_hParent, ErrorOf(refusal), Text(captionId));
}

void BaseDlg::ShowListChanged(uint16_t captionId) const
{
    ShowSystemError(m_text, m_language, m_hDlg, kErrorListChanged, Text(captionId));
}

bool BaseDlg::CallBigHelp(const HELPINFO& request, uint32_t helpId) const
{
    if (m_text.bAnsi)
        return false;
    const ResourceModule resources{Data().GetResourceModule(), m_pHost};
    resources.CallBigHelp(static_cast<HWND>(request.hItemHandle), helpId, request.iCtrlId);
    return true;
}
