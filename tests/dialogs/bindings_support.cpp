// Stored bindings as hand-made bytes, and the steps that open their dialogs.
#include "dialogs/bindings_support.h"

namespace bindings_support {

Bytes BindingBytes(const Bindings& bindings)
{
    Bytes all;
    for (const Binding& binding : bindings) {
        Bytes record(616);
        PokeText(record, 0, binding.profile);
        PokeText(record, 32, binding.comment);
        PokeText(record, 544, binding.application);
        PokeText(record, 576, binding.executable);
        Poke32(record, 608, binding.number);
        Poke8(record, 612, binding.flag);
        all = all + record;
    }
    return all;
}

void SeedBindings(const StoredValues& store, const Bindings& bindings)
{
    store.SetDword("QvProfileAppCount", static_cast<uint32_t>(bindings.size()));
    store.Set("QvProfileAppData", BindingBytes(bindings));
}

std::map<std::string, uint32_t> BoundNumbers(const StoredValues& store)
{
    std::map<std::string, uint32_t> numbers;
    const Bytes data = store.Get("QvProfileAppData");
    const size_t count = std::min<size_t>(store.GetDword("QvProfileAppCount"), data.size() / 616);
    for (size_t at = 0; at < count * 616; at += 616)
        numbers[PeekText(data, at + 544)] = Peek32(data, at + 608);
    return numbers;
}

void CheckStored(const StoredValues& store, const Bindings& expected)
{
    CHECK(store.GetDword("QvProfileAppCount") == expected.size());
    const Bytes data = store.Get("QvProfileAppData");
    std::string found;
    for (size_t at = 0; at + 616 <= data.size(); at += 616)
        found += PeekText(data, at + 544) + ' ' + PeekText(data, at + 576) + ' ' + PeekText(data, at) + "; ";
    CHECK_MESSAGE((data == BindingBytes(expected)), "stored: ", found);
}

std::string EnabledButtons(const ui::Window& list)
{
    const std::pair<int, const char*> buttons[] = {{106, "Add"}, {108, "Edit"}, {107, "Delete"}, {1, "OK"}};
    std::string enabled;
    for (const auto& [id, name] : buttons) {
        if (list.Item(id).IsEnabled())
            enabled += (enabled.empty() ? ""s : " "s) + name;
    }
    return enabled;
}

void EnterBinding(const std::wstring& application, const std::wstring& executable,
                  const std::wstring& profile)
{
    const ui::Window entry = ui::WaitForDialog(1508);
    entry.Item(1508).Type(application);
    entry.Item(5249).Click();
    entry.Item(1061).Type(executable);
    ui::ListView(entry.Item(1068)).Select(profile);
    entry.Item(IDOK).Click();
}

BindingsFixture::BindingsFixture()
{
    PrinterData().SeedProfiles(Profiles());
    PokeBit(&host.config, 4448, 1);  // application profiles are offered beside a per-user store too
}

std::vector<StoredProfile> BindingsFixture::Profiles() const
{
    const auto values = FactoryDefault().values;
    return {FactoryDefault(), {"Draft", 1, values, "Saves toner"}, {"Photo", 2, values, "Glossy"}};
}

void BindingsFixture::InProfileDialog(const Script& script)
{
    ui::Drive([&] { Module().RunProfile(nullptr, &host, nullptr, nullptr); },
              [&] {
                  const ui::Window profiles = ui::WaitForDialog(5103);
                  script(profiles);
                  profiles.Item(IDCANCEL).Click();
              });
}

void BindingsFixture::InList(const Script& script, const std::function<void()>& meanwhile)
{
    InProfileDialog([&](const ui::Window& profiles) {
        meanwhile();
        host.log = {};
        profiles.Item(5103).Click();
        const ui::Window list = ui::WaitForDialog(1069);
        script(list);
        if (list.IsOpen())
            list.Item(IDCANCEL).Click();
    });
}

}  // namespace bindings_support
