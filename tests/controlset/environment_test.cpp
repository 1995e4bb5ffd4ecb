// What the control set makes of its host.
#include "controlset/profile_control_set.h"

#include "support/environment.h"

TEST_CASE("a profile file is another model's when its driver version or model name differs")
{
    for (const bool sizeQuerySucceeds : {true, false}) {
        HostFixture f;
        f.host.answers.sizeQuerySucceeds = sizeQuerySucceeds;
        ApiControlSetProfil controlSet;
        controlSet.SetHost(&f.host);
        CHECK_FALSE(controlSet.IsOtherModel("Any", 1));
        REQUIRE(controlSet.InitFromHost(nullptr, true));
        const auto accepts = [&](const char* model) {
            return !controlSet.IsOtherModel(model, 0x100) && controlSet.IsOtherModel("Other", 0x100);
        };

        CHECK(accepts("Sample Color Finisher"));
        CHECK(controlSet.IsOtherModel("Sample Color Finisher", 0x101));
        f.host.answers.usesModelName = true;
        CHECK_FALSE(controlSet.IsOtherModel("Any", 0x100));
        f.PrinterData().Set("UniversalModelName", ToBytes(L"Stored"));
        CHECK(accepts("Stored"));
        f.host.universalModelName = L"Named";
        CHECK(accepts("Named"));
    }
}

TEST_CASE_FIXTURE(HostFixture, "a list of the control set's own is loaded even when no reload is asked for")
{
    PrinterData().SeedProfiles({FactoryDefault(), {"Draft", 4}});
    ApiControlSetProfil controlSet;
    controlSet.SetHost(&host);
    REQUIRE(controlSet.InitFromHost(nullptr, false));

    CHECK(controlSet.SetProfileValue("Draft", "ZdX", Dword(1)));
    CHECK_FALSE(controlSet.SetProfileValue("Unknown", "ZdX", Dword(1)));
    CHECK(PrinterData().Get("QVP_0004") == IndexEntryBytes("ZdX", 4, REG_BINARY));
    CHECK(controlSet.DeleteProfilePrinterRegData("Draft"));
    CHECK_FALSE(controlSet.DeleteProfilePrinterRegData("Unknown"));
    CHECK(PrinterData().Names("QVP_0004").empty());
}

TEST_CASE_FIXTURE(HostFixture,
                  "the store gets the printer's name in its own form, whatever the host's platform")
{
    PrinterData().SeedProfiles({FactoryDefault()});
    host.answers.hasPrinterHandle = false;
    Substitution os;
    // clang-format off
    SUBCASE("8-bit windows on NT") { host.answers.platform = 3; }
    SUBCASE("wide windows on Windows 98") { os = PretendWindows98(); }
    // clang-format on
    ApiControlSetProfil controlSet;
    controlSet.SetHost(&host);
    REQUIRE(controlSet.InitFromHost(nullptr, true));

    CHECK(controlSet.GetStoreCopy()->GetProfileList() == 1);
}

TEST_CASE_FIXTURE(HostFixture, "deleting a record with a damaged number spares the factory default's values")
{
    PrinterData().SeedProfiles({FactoryDefault()});
    ApiControlSetProfil controlSet;
    controlSet.SetHost(&host);
    REQUIRE(controlSet.InitFromHost(nullptr, true));

    controlSet.DeleteProfileValues("No longer listed", 0xFFFFFFFF);
    CHECK(PrinterData().Has("QVP_0000_Default DevMode"));
}

TEST_CASE_FIXTURE(HostFixture, "texts take the code page of the language, or of an override that it allows")
{
    const struct {
        uint16_t language, overriding;
        const wchar_t* text;
        std::string narrow;
    } cases[] = {
        {0x0405, 0, L"\u010D", "\xE8"},      {0x041B, 0, L"\u010D", "\x9F"},
        {0x0427, 0, L"\u0105", "\xE0"},      {0x042A, 0, L"\u01B0", "\xFD"},
        {0x0409, 0x0419, L"\u0416", "\xC6"}, {0x0411, 0x0419, L"\u0416", "\x84\x47"},
    };
    for (const auto& row : cases) {
        CAPTURE(row.language);
        host.answers.language = row.language;
        host.strings[11] = row.text;
        Poke8(&host.config, 252, row.overriding != 0);
        Poke32(&host.config, 256, row.overriding);
        ApiControlSetProfil controlSet;
        controlSet.SetHost(&host);
        controlSet.GetDeviceInfo();

        wchar_t wide[260];
        char narrow[260];
        CHECK(controlSet.LoadResString(11, wide, narrow));
        CHECK(narrow == row.narrow);
    }
    CHECK(Peek8(&host.config, 252) == 0);  // Japanese has switched the override off
}
