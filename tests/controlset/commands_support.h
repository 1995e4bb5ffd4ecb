// What the tests of the profile commands share: the dialog's buttons, and the steps that a user repeats.
#pragma once

#include "support/environment.h"

namespace command_tests {

constexpr int kAdd = 106;
constexpr int kDelete = 107;
constexpr int kEdit = 108;
constexpr int kApply = 110;
constexpr int kInformation = 113;
constexpr int kList = 1149;
constexpr int kName = 1038;
constexpr int kComment = 1037;

using Names = std::vector<std::string>;
using Rows = std::vector<std::wstring>;

// Fills in the add/edit dialog that is in front, and presses its OK.
inline void EnterName(const std::wstring& name)
{
    const ui::Window editor = ui::WaitForDialog(kName);
    editor.Item(kName).Type(name);
    editor.Item(IDOK).Click();
}

struct CommandFixture : HostFixture {
    CommandFixture() { PrinterData().SeedProfiles({FactoryDefault()}); }

    // A profile with the default settings, and one driver value that tells it from the others.
    [[nodiscard]] StoredProfile Profile(const std::string& name, uint32_t number) const
    {
        return {
            name, number, {{"Default DevMode", ToBytes(host.factoryDefault)}, {"Zd" + name, Dword(number)}}};
    }

    // Runs the profile dialog, and cancels it unless the script has closed it.
    void InDialog(const std::function<void(ui::Window dialog, ui::ListView list)>& script)
    {
        ui::Drive([&] { Module().RunProfile(nullptr, &host, nullptr, nullptr); },
                  [&] {
                      const ui::Window dialog = ui::WaitForDialog(kList);
                      host.log = {};
                      script(dialog, ui::ListView(dialog.Item(kList)));
                      if (dialog.IsOpen() && dialog.IsVisible())
                          dialog.Item(IDCANCEL).Click();
                  });
    }

    void Apply(const std::wstring& profile)
    {
        InDialog([&](ui::Window dialog, ui::ListView list) {
            list.Select(profile);
            dialog.Item(IDOK).Click();
        });
    }

    int RunSaveAs(const std::function<void()>& script)
    {
        int result = -1;
        ui::Drive([&] { result = Module().RunSaveAsProfile(nullptr, &host, nullptr); }, script);
        return result;
    }

    int SaveAs(const std::wstring& name)
    {
        return RunSaveAs([&] { EnterName(name); });
    }
};

}  // namespace command_tests
