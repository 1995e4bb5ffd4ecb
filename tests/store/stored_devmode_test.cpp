// Reading a profile's stored device mode for the summary.
#include "store/stored_devmode.h"

#include "support/fixture.h"

TEST_CASE_FIXTURE(HostFixture,
                  "an older, shorter device mode grows in the store; one that was cut off does not")
{
    DeviceMode older = host.factoryDefault;
    const Bytes cutOff = PeekBytes(&older, 0, 5340);
    older.dmDriverExtra = 5120;
    PrinterData().SeedProfiles({FactoryDefault(),
                                {"Older", 1, {{"Default DevMode", PeekBytes(&older, 0, 5340)}}},
                                {"Cut", 2, {{"Default DevMode", cutOff}}}});
    ZDPROFQVP store(host);

    CHECK(GetProfileDevModeFromRegW(store, "Older", 1, "Default DevMode").size() == 10392);
    CHECK(GetProfileDevModeFromRegW(store, "Cut", 2, "Default DevMode").size() == 5340);
    CHECK(GetProfileDevModeFromRegW(store, "None", 3, "Default DevMode").empty());

    const auto stored = PrinterData().Profiles();
    CHECK(stored[1].values[0].second == cutOff + Bytes(10392 - 5340));
    CHECK(PrinterData().TypeOf("QVP_0001_Default DevMode") == REG_BINARY);
    CHECK(stored[2].values[0].second == cutOff);
}

TEST_CASE_FIXTURE(HostFixture, "a factory default without room for today's blocks is not stored again, torn")
{
    Bytes older = PeekBytes(&host.factoryDefault, 0, 220 + 2048);
    Poke16(older, 70, 2048);
    Poke32(older, 220 + 12, 2048);
    PrinterData().Set("QVP_0000_Default DevMode", older);
    ZDPROFQVP store(host);

    Bytes shown = older;
    RestoreStoredDevMode(store, DevModeView(shown), 0, RestoreFor::Summary);
    CHECK(PrinterData().Get("QVP_0000_Default DevMode") == older);
}
