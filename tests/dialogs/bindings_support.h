// A printer with three profiles, and the road to its application-profile dialogs in the built DLL.
#pragma once

#include "support/environment.h"

namespace bindings_support {

struct Binding {
    std::string application;
    std::string executable;
    std::string profile = "Draft";
    uint32_t number = 1;
    std::string comment = "Saves toner";
    uint8_t flag = 0;
};

using Bindings = std::vector<Binding>;
using Texts = std::vector<std::wstring>;

inline const Binding kEditor{"Editor", "edit.exe"};
inline const Binding kViewer{"Viewer", "view.exe", "Photo", 2, "Glossy"};

Bytes BindingBytes(const Bindings& bindings);
void SeedBindings(const StoredValues& store, const Bindings& bindings);
// The profile number of each application's binding, as far as count and data agree.
std::map<std::string, uint32_t> BoundNumbers(const StoredValues& store);
// Compares count and data, byte for byte.
void CheckStored(const StoredValues& store, const Bindings& expected);

// Which of Add, Edit, Delete and OK are enabled, such as "Add OK".
std::string EnabledButtons(const ui::Window& list);

// Fills in the open entry dialog with a typed executable, and presses its OK.
void EnterBinding(const std::wstring& application, const std::wstring& executable,
                  const std::wstring& profile);

struct BindingsFixture : HostFixture {
    using Script = std::function<void(const ui::Window&)>;

    BindingsFixture();

    // The factory default, "Draft" and "Photo".
    [[nodiscard]] std::vector<StoredProfile> Profiles() const;

    // Both close the profile dialog afterwards. The list is cancelled if the script leaves it open.
    void InProfileDialog(const Script& script);
    // `meanwhile` runs once the profile dialog is up, and so after its upkeep of the bindings.
    void InList(
        const Script& script, const std::function<void()>& meanwhile = [] {});
};

}  // namespace bindings_support
