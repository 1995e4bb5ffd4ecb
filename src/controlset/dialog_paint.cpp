// What the profile dialog draws itself: the rows of its list, and its picture.
#include "common/text.h"
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"

namespace {

// In pixels, from a row's top left corner unless said otherwise.
constexpr int kIconInset = 2;
constexpr int kNameLeft = 38;
constexpr int kRtlIconLeft = 205;
constexpr int kRtlIconLeftLayoutB = 285;
constexpr int kRtlRightMargin = 10;
constexpr int kRtlIconRoom = 32;  // between that margin and the name

constexpr COLORREF kSelectedBackground = RGB(0xDD, 0xDD, 0xDD);

ColorScope RowColors(HDC dc, bool readOnly, bool selected)
{
    if (readOnly)
        return {dc, GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_INACTIVEBORDER)};
    return {dc, GetSysColor(COLOR_WINDOWTEXT), selected ? kSelectedBackground : GetSysColor(COLOR_WINDOW)};
}

// Fills the row's background as well.
void DrawName(TextMode mode, HDC dc, const RECT& row, const char* name)
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int x = row.left + kNameLeft;
    const int y = (row.top + row.bottom - metrics.tmHeight) / 2;
    constexpr UINT kOptions = ETO_CLIPPED | ETO_OPAQUE;
    if (mode.bAnsi) {
        ExtTextOutA(dc, x, y, kOptions, &row, name, lstrlenA(name), nullptr);
    } else {
        const WideText wide = ToWide(name, mode.uCodePage);
        ExtTextOutW(dc, x, y, kOptions, &row, wide, lstrlenW(wide), nullptr);
    }
}

// A picture that is larger than its frame starts just inside it.
int CenteringOffset(LONG frame, LONG picture)
{
    return std::max<int>((frame - picture) / 2, 1);
}

}  // namespace

HMODULE ApiControlSetProfil::PictureModule(HWND dialog) const
{
    return m_hResources ? m_hResources : reinterpret_cast<HMODULE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
}

// The list asks while it is being created, before the dialog is set up.
void ApiControlSetProfil::OnMeasureItem(HWND dialog, MEASUREITEMSTRUCT& item)
{
    m_dialog.icons.SetModule(PictureModule(dialog));
    if (const LONG height = m_dialog.icons.IconSize().cy)
        item.itemHeight = height;
}

uint32_t ApiControlSetProfil::IconOfItem(int item) const
{
    const ProfileListNode* profile = m_pLink->FindProfile(m_dialog.list.Text(item));
    return profile ? profile->nProfileIcon : 0;
}

void ApiControlSetProfil::DecodeVisibleIcons()
{
    const ListView& list = m_dialog.list;
    const int top = list.Send(LVM_GETTOPINDEX);
    const int rows = list.Send(LVM_GETCOUNTPERPAGE) + 1;  // the last may be cut off
    uint32_t icons[kMaxProfileRecords];
    size_t count = 0;
    for (int item = top; item < std::min(top + rows, list.Count()) && count < std::size(icons); ++item)
        icons[count++] = IconOfItem(item);
    m_dialog.icons.Decode(std::span(icons, count));
}

bool ApiControlSetProfil::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    const int index = static_cast<int>(item.itemID);
    if (item.CtlID != profile_dlg::kProfileList || index == ListView::kNone ||
        !(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
        return false;

    const AnsiText name = m_dialog.list.Text(index);
    const uint32_t icon = IconOfItem(index);
    if (!m_dialog.icons.IsDecoded(icon))
        DecodeVisibleIcons();
    RECT row = item.rcItem;
    InflateRect(&row, 0, -1);

    const ColorScope colors = RowColors(item.hDC, m_dialog.bReadOnly, item.itemState & ODS_SELECTED);
    if (m_env.bRightToLeft) {
        DrawListItem(item.hDC, row, name, icon);
    } else {
        DrawName(m_env.text, item.hDC, row, name);
        m_dialog.icons.Draw(item.hDC, icon, {row.left + kIconInset, row.top + kIconInset});
    }
    return true;
}

// A right-to-left row. The list itself is not mirrored, or its icons would be too.
void ApiControlSetProfil::DrawListItem(HDC dc, RECT row, const char* name, uint32_t icon)
{
    const UINT alignment = SetTextAlign(dc, TA_RTLREADING);
    const int backgroundMode = SetBkMode(dc, OPAQUE);
    row.right -= kRtlRightMargin;
    ExtTextOutA(dc, row.left + kIconInset, row.top, ETO_OPAQUE, &row, " ", 1, nullptr);
    row.right -= kRtlIconRoom;
    DrawTextA(dc, name, -1, &row, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetBkMode(dc, backgroundMode);
    SetTextAlign(dc, alignment);

    const int iconLeft = Data().UsesLayoutB() ? kRtlIconLeftLayoutB : kRtlIconLeft;
    m_dialog.icons.Draw(dc, icon, {row.left + iconLeft, row.top + kIconInset});
}

void ApiControlSetProfil::OnPaint(HWND dialog) const
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    if (!m_env.options.IsSet(options::kNoPagePicture))
        DrawPicture(dialog, dc, PictureModule(dialog), pictures::kPageBitmap, profile_dlg::kPictureFrame);
    EndPaint(dialog, &paint);
}

// Centres a bitmap in a frame control; the colour of its top-left pixel is transparent.
bool ApiControlSetProfil::DrawPicture(HWND dialog, HDC dc, HMODULE module, uint16_t bitmapId, int frameId)
{
    const UniqueBitmap picture = LoadBitmapResource(module, bitmapId);
    if (!picture || !GetDlgItem(dialog, frameId))
        return false;
    const RECT frame = GetItemClientRect(dialog, frameId);
    const SIZE size = BitmapSize(picture.Get());
    BlitTransparent(dc,
                    {frame.left + CenteringOffset(frame.right - frame.left, size.cx),
                     frame.top + CenteringOffset(frame.bottom - frame.top, size.cy)},
                    picture.Get());
    return true;
}
