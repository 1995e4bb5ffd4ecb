// The message boxes of the profile commands.
#include "common/host_access.h"
#include "common/text.h"
#include "controlset/profile_control_set.h"

namespace {

using PromptText = TextBuffer<wchar_t, 2 * kTextCapacity>;  // a host string and its argument

bool IsMirrored(PromptForm form, TextMode mode, UiLanguage language)
{
    if (form == PromptForm::Mirrored)
        return language.IsRtlLanguage();
    return !mode.bAnsi && language.IsArabicOrHebrew();
}

}  // namespace

int ApiControlSetProfil::Ask(HWND owner, const Prompt& prompt) const
{
    return ShowPrompt(owner, prompt, HostString(Data(), prompt.wTextId));
}

int ApiControlSetProfil::Ask(HWND owner, const Prompt& prompt, const char* name) const
{
    PromptText text;
    FormatHostText(text, HostString(Data(), prompt.wTextId), ToWide(name, m_env.text.uCodePage));
    return ShowPrompt(owner, prompt, text);
}

int ApiControlSetProfil::Ask(HWND owner, const Prompt& prompt, int number) const
{
    PromptText text;
    FormatHostText(text, HostString(Data(), prompt.wTextId), number);
    return ShowPrompt(owner, prompt, text);
}

int ApiControlSetProfil::ShowPrompt(HWND owner, const Prompt& prompt, const wchar_t* text) const
{
    TextMode mode = m_env.text;
    if (prompt.form == PromptForm::AlwaysWide)
        mode.bAnsi = false;
    const UINT style = prompt.uStyle | ReadingOrder(IsMirrored(prompt.form, mode, m_env.language));
    return ShowMessageBox(mode, owner, text, HostString(Data(), prompt.wCaptionId), style);
}

void ApiControlSetProfil::TellFailure(CommandContext command, DWORD error) const
{
    ShowSystemError(m_env.text, m_env.language, command.hOwner, error,
                    HostString(Data(), command.wCaptionId));
}
