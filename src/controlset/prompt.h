// The message boxes of the profile commands.
#pragma once

#include "hostapi/win32.h"

#include <cstdint>

// Which window functions show a prompt, and for whom it reads from right to left.
enum class PromptForm {
    Mirrored,          // the platform's functions; every right-to-left language
    MirroredWhenWide,  // the platform's functions; Arabic and Hebrew, except on the ANSI platform
    AlwaysWide,        // the wide functions; Arabic and Hebrew
};

struct Prompt {
    uint16_t wTextId;
    uint16_t wCaptionId;
    UINT uStyle;
    PromptForm form;
};

// Where, and under which caption, a command tells the user of a change that could not be stored.
struct CommandContext {
    HWND hOwner;
    uint16_t wCaptionId;
};
