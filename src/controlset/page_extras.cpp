// Further operations on the page, which its own messages do not need.
#include "common/text.h"
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"
#include "summary/display_profile.h"
#include "summary/poster_size.h"

using namespace profile_dlg;

namespace {

// The width, in pixels, of a label that takes up one tab stop in a language's font.
struct LanguageTabWidth {
    Language language;
    // TabsBehind divides by this, so it must never be 0.
    int nWidth;
};

// Stands in for a language that has no row in kTabWidths.
constexpr int kUsualTabWidth = 68;
constexpr LanguageTabWidth kTabWidths[] = {
    {Language::English, 64},           {Language::French, 66},
    {Language::Italian, 66},           {Language::Portuguese, 66},
    {Language::Japanese, 72},          {Language::Korean, 72},
    {Language::SimplifiedChinese, 72}, {Language::TraditionalChinese, 72},
};

// From a line's start to its value.
constexpr char kTabs[] = "\t\t\t";

// Skips one leading tab of kTabs for each whole tab stop that the label covers, so that values
// line up in one column. A label of 130 pixels covers 130 / 64 = 2 stops in English and gets one
// tab; in Japanese it covers 130 / 72 = 1 and gets two.
const char* TabsBehind(const char* label, HWND control, UiLanguage language)
{
    // Starts at zero, so a label that cannot be measured counts as covering nothing and gets all
    // three tabs.
    SIZE extent{};
    GetTextExtentPoint32A(WindowDC(control).Get(), label, lstrlenA(label), &extent);
    const LanguageTabWidth* own = FindLanguageRow(kTabWidths, language);
    const size_t covered = extent.cx / (own ? own->nWidth : kUsualTabWidth);
    // Capped at two, so that even a very long label keeps one tab before its value.
    return kTabs + std::min(covered, std::strlen(kTabs) - 1);
}

// A long value goes on in the next line after its last word that fits.
void AppendWrapped(AnsiText& line, AnsiText value, UINT codePage)
{
    // Counted in bytes, so a double-byte character takes two.
    constexpr size_t kValueWidth = 20;
    char* rest = value.text;
    while (std::strlen(rest) > kValueWidth) {
        // The search runs backwards from index 18. "Letter Borderless Glossy" has 24 bytes and
        // breaks at the space at index 17, which leaves "Glossy" for the next line.
        char* space = rest + kValueWidth - 2;
        while (space > rest && *space != ' ')
            --space;
        // No space beyond the first byte: the rest goes out unbroken, since a break here would add
        // an empty line.
        if (space == rest)
            break;
        *space = 0;
        for (const char* part : {static_cast<const char*>(rest), "\r\n", kTabs})
            AppendText(line, part, codePage);
        rest = space + 1;
    }
    AppendText(line, rest, codePage);
}

}  // namespace

void ApiControlSetProfil::UpdatePageWindow(bool redraw) const
{
    if (redraw && m_page.hWindow)
        RedrawWindow(m_page.hWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// For a template whose list is a list box.
void ApiControlSetProfil::SelectListNode(const ProfileListNode* node) const
{
    // The index in the list object serves as the list box index, so both must hold the profiles in
    // the same order. Without a match nothing is sent, because LB_SETCURSEL with -1 would clear
    // the selection.
    const int32_t position = m_pLink && node ? m_pLink->GetProfileIndex(node->strProfileName) : -1;
    if (position >= 0 && static_cast<uint32_t>(position) < m_dwProfilCount)
        SendDlgItemMessageW(m_page.hWindow, profile_dlg::kProfileList, LB_SETCURSEL, position, 0);
}

void ApiControlSetProfil::UpdateClientSummary()
{
    const ProfileListNode* profile = ProfileToSummarize();
    if (!profile || !GetSummary())
        return;
    // m_pSummary may be used only after GetSummary has returned non-null.
    m_pSummary->UpdateListViewClient(GetDlgItem(m_page.hWindow, kSummaryList), profile->strProfileName,
                                     profile->nProfRegNum, profile->strProfileInfo);
    SetItemText(m_env.text, m_page.hWindow, kHint, "");
}

bool ApiControlSetProfil::DrawOemPicture(HDC dc, PictureKind kind, uint16_t bitmapId, int frameId) const
{
    if (kind == PictureKind::None)
        return false;
    if (m_hResources)
        return DrawPicture(m_page.hWindow, dc, m_hResources, bitmapId, frameId);

    // Only its bitmaps are wanted, so none of its code runs.
    const UniqueLibrary library(
        LoadLibraryExA(PathInHelpFolder(Data(), "OEMRes.dll"), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    return DrawPicture(m_page.hWindow, dc, library.Get(), bitmapId, frameId);
}

AnsiText ApiControlSetProfil::FormatSummaryLine(const char* label, const char* value) const
{
    const UINT codePage = m_env.text.uCodePage;
    AnsiText line;
    CopyText(line, label, codePage);
    // Comes before the measuring, since an accelerator mark would add to the label's width.
    StripAccelerator(line.text);
    AppendText(line, TabsBehind(line, GetDlgItem(m_page.hWindow, kHint), m_env.language), codePage);

    AnsiText wrapped;
    CopyText(wrapped, value, codePage);
    AppendWrapped(line, wrapped, codePage);
    return line;
}

float ApiControlSetProfil::GetPaperWidth(float factor) const
{
    // Data() dereferences the host and its data manager, so both must be there.
    return PaperExtent(Data(), PaperDirection::Across, config::kPaperUnit) * factor;
}

float ApiControlSetProfil::GetPaperLength(float factor) const
{
    return PaperExtent(Data(), PaperDirection::Down, config::kPaperUnit) * factor;
}
