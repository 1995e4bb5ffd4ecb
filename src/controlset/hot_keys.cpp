// The Alt shortcuts of the settings page, which gets no access keys from the window that hosts it.
#include "controlset/profile_control_set.h"
#include "hostapi/control_ids.h"

using namespace profile_dlg;

namespace {

constexpr uint16_t kCommands[] = {kAdd,    kEdit,   kDelete,  IDC_BUTTON_PROFILE_APPLY,
                                  kImport, kExport, kHotKeys, IDC_BUTTON_PROFILE_APPLY};

// A letter for each of kCommands. It serves as the virtual key and as the hot key's identifier; where it
// occurs twice, the first command wins.
using Letters = char[std::size(kCommands) + 1];
constexpr char kNoLetter = '-';

struct LanguageLetters {
    Language language;
    Letters letters;
};

constexpr Letters kUsualLetters = "AEDUIXNP";
constexpr LanguageLetters kOwnLetters[] = {
    {Language::German, "HBLZIENR"},
    {Language::French, "JMS-IE-P"},
    {Language::Spanish, "GEL-IE-P"},
    {Language::Swedish, "LRT-IE-V"},
};

template <class Action>
void ForEachLetter(UiLanguage language, Action action)
{
    const LanguageLetters* own = FindLanguageRow(kOwnLetters, language);
    const Letters& letters = own ? own->letters : kUsualLetters;
    for (size_t slot = 0; slot < std::size(kCommands); ++slot) {
        if (letters[slot] != kNoLetter)
            action(slot, letters[slot]);
    }
}

}  // namespace

void ApiControlSetProfil::RegisterHotKeys()
{
    static_assert(std::size(kCommands) == kHotKeySlots);
    if (!m_page.hWindow || !IsEnvironmentReady())
        return;
    ForEachLetter(m_env.language, [this](size_t slot, uint8_t letter) {
        m_dialog.hotKeyIds[slot] = letter;
        RegisterHotKey(m_page.hWindow, letter, MOD_ALT, letter);
    });
}

// Goes by what was registered, since the language may have changed.
void ApiControlSetProfil::UnregisterHotKeys() const
{
    for (const int id : m_dialog.hotKeyIds) {
        if (id)
            UnregisterHotKey(m_page.hWindow, id);
    }
}

void ApiControlSetProfil::ReRegisterHotKeys()
{
    UnregisterHotKeys();
    RegisterHotKeys();
}

void ApiControlSetProfil::OnHotKey(WPARAM id) const
{
    const int* slot = std::ranges::find(m_dialog.hotKeyIds, static_cast<int>(id));
    if (id == 0 || slot == std::end(m_dialog.hotKeyIds))
        return;
    const uint16_t command = kCommands[slot - m_dialog.hotKeyIds];
    if (command != kHotKeys || m_env.options.IsSet(options::kHotKeyButton))
        PostCommand(command);
}
