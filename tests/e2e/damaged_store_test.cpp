// Damages each kind of stored value, then uses the profiles with guard bytes behind every heap block.
#include "controlset/profile_window_support.h"
#include "dialogs/bindings_support.h"
#include "e2e/resources_support.h"
#include "support/profile_file_bytes.h"

#include <random>

namespace {

using namespace profile_window;
using namespace resources_support;

Bytes RandomBytes(size_t size, uint32_t seed)
{
    Bytes bytes(size);
    std::ranges::generate(bytes, std::minstd_rand(seed));
    return bytes;
}

Bytes WithoutTerminators(Bytes value)
{
    std::ranges::replace(value, 0, 'x');
    return value;
}

// In a count this is the count; in a device mode, its sizes; in an index, the first value's size.
Bytes WithHugeNumbers(Bytes value)
{
    for (const size_t offset : {0, 68, 264}) {
        if (offset + 4 <= value.size())
            Poke32(value, offset, 0x7FFFFFFF);
    }
    return value;
}

// Not every seed serves: Wine's own edit control crashes on some random texts, such as that of seed 1112.
constexpr uint32_t kSeed = 2026;

const std::pair<const char*, Bytes (*)(Bytes)> kDamages[] = {
    {"cut short", [](Bytes value) { return PeekBytes(value, 0, value.size() * 3 / 4); }},
    {"count too large", WithHugeNumbers},
    {"no terminators", WithoutTerminators},
    {"random bytes", [](Bytes value) { return RandomBytes(value.size(), kSeed); }},
};

// The values that are damaged together: each of the module's own by itself, since one hides the next, and
// the driver's in the printer and in the profile at once.
const Names kTargets[] = {
    {"QvProfileCount"},
    {"QvProfileData"},
    {"QVP_0000"},
    {"QVP_0000_Default DevMode"},
    {"QVP_0001"},
    {"QVP_0001_Default DevMode"},
    {"QvProfileAppCount"},
    {"QvProfileAppData"},
    {"ZdCPSCount", "ZdWMarkCount", "QVP_0001_ZdCPSCount", "QVP_0001_ZdWMarkCount"},
    {"ZdCPSData", "ZdWMarkData", "QVP_0001_ZdCPSData", "QVP_0001_ZdWMarkData"},
    {"QVColorData2", "QVP_0001_QVColorData2", "QVP_0001__Setup", "QVDuplexDefault", "CustomMediaName",
     "UniversalModelName", "IDTPassword", "ProfileCustomColor"},
};

Bytes Watermarks(size_t count)
{
    Bytes records(count * 948);
    for (size_t i = 0; i < count; ++i) {
        PokeText(records, i * 948, L"Mark " + std::to_wstring(i));
        PokeText(records, i * 948 + 80, L"DRAFT");
        PokeText(records, i * 948 + 164, "Arial");
        Poke32(records, i * 948 + 288, 72);
    }
    return records;
}

struct DamageFixture : Fixture {
    DamageFixture()
    {
        host.answers.usesModelName = true;
        Poke8(&host.config, 4453, 1);  // the summary looks for custom media names
    }

    // Its settings send the module to the lists of papers and watermarks, and to the colour data.
    [[nodiscard]] DeviceMode DemandingSettings() const
    {
        DeviceMode mode = host.factoryDefault;
        mode.dmPaperSize = 542;
        Poke16(refhost::FindBlock(&mode, 1), 376, 2001);
        Poke32(refhost::FindBlock(&mode, 1), 612, 5);
        const Place watermark = refhost::FindBlock(&mode, 20000);
        Poke32(watermark, 16, 1);
        Poke32(watermark, 20, 1);
        PokeText(watermark, 24, L"Mark 4");
        Poke32(watermark, 152, 4);
        return mode;
    }

    void SeedEveryKindOfValue() const
    {
        StoredProfile profile{"Draft",
                              1,
                              {{"ZdCPSCount", Dword(2)},
                               {"ZdCPSData", qvp::Paper("Card", 600, 400) + qvp::Paper("Menu", 900, 500)},
                               {"ZdWMarkCount", Dword(5)},
                               {"ZdWMarkData", Watermarks(5)},
                               {"QVColorData2", Dword(5) + Dword(5) + Bytes(1720)},
                               {"_Setup", Bytes(64)}},
                              "Saves toner"};
        const StoredValues store = PrinterData();
        for (const auto& [name, data] : profile.values)
            store.Set(name, data);
        profile.values.insert(profile.values.begin(), {"Default DevMode", ToBytes(DemandingSettings())});
        store.SeedProfiles({FactoryDefault(), profile});
        bindings_support::SeedBindings(store, {bindings_support::kEditor});
        store.SetDword("QVDuplexDefault", 1);
        store.Set("CustomMediaName", qvp::Wide(L"Linen") + Bytes(1000));
        store.Set("UniversalModelName", qvp::Wide(L"Sample") + Bytes(506));
        store.Set("IDTPassword", Bytes(32, 1));
        store.Set("ProfileCustomColor", Bytes(64));
    }

    // Shows each profile's summary, applies it and exports it. Returns how many were exported.
    int UseEveryProfile(const Dialog& dialog)
    {
        int exported = 0;
        for (int row = 0; row < dialog.list.RowCount(); ++row) {
            dialog.list.Select(row);
            (void)dialog.summary.Rows();
            if (dialog.Item(111).IsEnabled()) {
                dialog.Item(111).Click();
                DismissMessages();
                exported += std::filesystem::remove(file);
            }
            dialog.Item(110).Click();
            DismissMessages();  // a profile whose device mode cannot be used is not applied
        }
        return exported;
    }

    HeapGuard guard;
    TempFolder folder;
    std::filesystem::path file = folder / "profiles.qvp";
    Substitution choice = AlwaysChooseFile(file);
};

// The add dialog's information view, and the list of bindings with its lock.
void VisitOtherDialogs(const Dialog& dialog)
{
    for (const int command : {113, 5103}) {
        dialog.Send(WM_COMMAND, command);
        if (!dialog.IsEnabled())
            ui::WaitForDialog().Send(WM_COMMAND, IDCANCEL);
    }
}

}  // namespace

TEST_CASE_FIXTURE(DamageFixture, "no damaged value crashes the dialog, hangs it or spoils the heap")
{
    PokeBit(&host.config, 16, 17);  // the bindings are locked with the stored password
    SeedEveryKindOfValue();
    const auto sound = PrinterData().Snapshot();
    Open([&](const Dialog& dialog) { REQUIRE(UseEveryProfile(dialog) == 1); });
    REQUIRE(Peek32(Main(), 944) > 0);  // the watermark was found and measured

    for (const Names& target : kTargets) {
        for (const auto& [damageName, damage] : kDamages) {
            INFO(target[0], ": ", std::string(damageName));
            auto values = sound;
            for (const std::string& name : target)
                values.at(name) = damage(values.at(name));
            PrinterData().Restore(values);
            host.devMode = host.factoryDefault;

            Open([&](const Dialog& dialog) {
                UseEveryProfile(dialog);
                VisitOtherDialogs(dialog);
            });
            REQUIRE(guard.IsHeapSound());
            CHECK(host.devMode.dmSize + host.devMode.dmDriverExtra == 10392);
            CHECK(Main() != nullptr);
        }
    }
}

// Damage to its sizes gets a device mode turned away at the door. These get in.
TEST_CASE_FIXTURE(DamageFixture, "a device mode of sound size may hold anything")
{
    SeedEveryKindOfValue();
    std::vector<StoredProfile> profiles{FactoryDefault()};
    const auto add = [&](const Bytes& filling, size_t keptOfEachBlock) {
        const DeviceMode sound = host.factoryDefault;
        Bytes mode = filling;
        PokeBytes(mode, 68, PeekBytes(&sound, 68, 4));
        for (size_t at = 220; at < mode.size(); at += Peek32(&sound, at + 12))
            PokeBytes(mode, at, PeekBytes(&sound, at, keptOfEachBlock));
        const auto number = static_cast<uint32_t>(profiles.size());
        profiles.push_back({"P" + std::to_string(number), number, {{"Default DevMode", mode}}});
    };
    add(WithoutTerminators(ToBytes(DemandingSettings())), 16);
    add(Bytes(10392, 0xFF), 16);
    add(Bytes(10392, 0x7F), 16);
    add(Bytes(10392, 0xFF), 12);  // the blocks' sizes are too large
    add(Bytes(10392, 0), 12);     // or lead nowhere
    for (uint32_t seed = 1; seed <= 18; ++seed) {
        // Small numbers get past the range checks that most random ones end at.
        Bytes filling = RandomBytes(10392, seed);
        for (size_t i = 0; seed % 2 && i < filling.size(); ++i)
            filling[i] = i % 2 ? 0 : filling[i] % 8;
        add(filling, 16);
    }
    PrinterData().SeedProfiles(profiles);

    constexpr uint32_t kEveryLock = 0x8DC080;  // of the settings that an apply keeps
    for (const uint32_t locks : {0U, kEveryLock}) {
        CAPTURE(locks);
        Poke32(&host.config, 16, locks);
        host.devMode = host.factoryDefault;
        host.log = {};
        Open([&](const Dialog& dialog) { CHECK(UseEveryProfile(dialog) == 23); });
        CHECK(host.log.devModesSet == 24);
        REQUIRE(guard.IsHeapSound());
    }
}
