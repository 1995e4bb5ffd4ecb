// The control set's operations for looking into a printer.
#include "support/environment.h"

#include "controlset/profile_control_set.h"
#include "store/secret_scrambler.h"

TEST_CASE_FIXTURE(HostFixture, "a stored secret is in force until its lock has been lifted")
{
    const auto scrambled = [](const char* text) {
        Bytes block(32);
        CSecretScrambler().Scramble(block.data(), text, 32);
        return block;
    };
    PrinterData().Set("Secret", scrambled("open sesame"));
    PrinterData().Set("Empty", scrambled(""));
    PrinterData().Set("Wiped", Bytes(32));
    ApiControlSetProfil controlSet;
    controlSet.SetHost(&host);
    REQUIRE(controlSet.InitFromHost(nullptr, true));

    CHECK(controlSet.ReadScrambledFlag("Secret"));
    CHECK(PeekBytes(Main(), 900, 2) == Bytes{1, 0});
    Poke8(Main(), 901, 7);
    CHECK_FALSE(controlSet.ReadScrambledFlag("Secret"));
    CHECK(PeekBytes(Main(), 900, 2) == Bytes{1, 1});

    for (const char* name : {"Empty", "Wiped", "Absent"}) {
        PokeBytes(Main(), 900, {1, 0});
        CHECK_FALSE(controlSet.ReadScrambledFlag(name));
        CHECK(Peek8(Main(), 900) == 0);
    }
}

TEST_CASE_FIXTURE(HostFixture, "a device mode's trace shows signed and floating-point fields as such")
{
    host.devMode.dmPrintQuality = DMRES_HIGH;
    Poke<int16_t>(Main(), 486, -20);
    Poke<float>(Main(), 492, 2.25F);
    const DebugOutput trace;

    ApiControlSetProfil::DumpDevMode(&host.devMode);
    CHECK(trace.lines.size() == 12);
    CHECK(trace.Contains("dmScale[100] dmCopies[1] dmDefaultSource[7] dmPrintQuality[-4]\n"));
    CHECK(trace.Contains("iBrightness [-20] iContrast[0] fGamma[2.250000]\n"));
    CHECK(trace.Contains("Scale. Copy.wCopyCount[1] sPageXForm.fScale[1.000000] wNumPage[1]\n"));
}
