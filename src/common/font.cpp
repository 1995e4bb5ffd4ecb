// The fonts of dialogs.
#include "common/font.h"

#include "common/text.h"

// Prepares dialog fonts from a description that keeps its face in narrow and wide form; SetFace
// must change both together, as CreateDialogFont picks either.
void SetFace(DialogFontSpec& font, const wchar_t* face)
{
    CopyText(font.wstrFace, face);
    ToAnsi(font.strFace, face);
}

void ApplyLanguageFont(DialogFontSpec& font, const LanguageFont* row)
{
    if (!row)
        return;
    font.nSize = row->size;
    font.nCharset = row->charset;
    if (row->face)
        SetFace(font, row->face);
}

UniqueFont CreateDialogFont(const DialogFontSpec& font, bool ansi)
{
    constexpr int kPointsPerInch = 72;
    // A negative height asks for the height of the characters without internal leading. At 96 dpi,
    // 8 points become -11.
    const int height =
        -MulDiv(static_cast<int>(font.nSize), GetDeviceCaps(WindowDC().Get(), LOGPIXELSY), kPointsPerInch);
    const auto create = [&](auto createFont, const auto* face) {
        return UniqueFont(createFont(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, font.nCharset,
                                     OUT_TT_PRECIS, CLIP_EMBEDDED, PROOF_QUALITY, 0, face));
    };
    return ansi ? create(CreateFontA, font.strFace.text) : create(CreateFontW, font.wstrFace.text);
}
