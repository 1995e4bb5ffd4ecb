// The fonts of dialogs.
#pragma once

#include "common/handles.h"
#include "common/language.h"

struct DialogFontSpec {
    AnsiText strFace;
    WideText wstrFace;
    uint32_t nCharset = DEFAULT_CHARSET;
    uint32_t nSize = 8;  // points
};

// A row of a dialog's per-language font table. Without a face the default one stays.
struct LanguageFont {
    Language language;
    uint8_t size;
    uint8_t charset;
    const wchar_t* face = nullptr;
};

inline constexpr wchar_t kModernFace[] = L"Segoe UI";
inline constexpr wchar_t kClassicFace[] = L"Microsoft Sans Serif";
inline constexpr char kAnsiFace[] = "Sans Serif";

// Sets both forms of the face.
void SetFace(DialogFontSpec& font, const wchar_t* face);

// Takes over a row of such a table; null changes nothing.
void ApplyLanguageFont(DialogFontSpec& font, const LanguageFont* row);

// A regular font for the screen, from the 8-bit face or the wide one.
UniqueFont CreateDialogFont(const DialogFontSpec& font, bool ansi);
