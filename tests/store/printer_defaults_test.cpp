// Making a profile the defaults of the printer itself.
#include "store/printer_defaults.h"

#include "support/environment.h"

TEST_CASE_FIXTURE(MonoFixture, "a profile becomes the spooler's default for the printer")
{
    DeviceMode saved = refhost::DefaultDeviceMode(ColorFinisher(), L"Elsewhere");
    saved.dmCopies = 7;
    Poke16(refhost::FindBlock(&saved, 1), 376, 1009);
    Poke16(refhost::FindBlock(&saved, 1), 404, 1020);
    Poke8(refhost::FindBlock(&saved, 60004), 20, 0xAB);
    DeviceMode anyPaper = saved;
    Poke16(refhost::FindBlock(&anyPaper, 1), 376, 1000);  // paper code 0, which this printer lacks
    PrinterData().SeedProfiles({{"Draft", 1, {{"ZdFontSub", {1, 2}}, {"Default DevMode", ToBytes(saved)}}},
                                {"Any paper", 2, {{"Default DevMode", ToBytes(anyPaper)}}}});
    const StoredValues perUser(HKEY_CURRENT_USER, L"Printers\\DevModePerUser");
    perUser.Set(refhost::Narrow(printer.Name()), {1});
    const auto noWait = SUBSTITUTE(Sleep, [](auto, DWORD) {});

    ZDPROFQVP store(host);
    CHECK(RestoreProfileToPrinter(store, "Draft"));

    const ByteBuffer bytes = FetchPrinterDevMode(printer.Handle(), printer.Name().c_str());
    REQUIRE(bytes.size() == 10392);
    const auto* now = reinterpret_cast<const DEVMODEW*>(bytes.data());
    CHECK(now->dmCopies == 7);
    CHECK(now->dmDeviceName == printer.Name());
    CHECK(Peek16(refhost::FindBlock(now, 1), 376) == 2);
    CHECK(Peek16(refhost::FindBlock(now, 1), 404) == 1);
    CHECK(Peek8(refhost::FindBlock(now, 60004), 20) == 0xAB);
    CHECK(PrinterData().Get("ZdFontSub") == Bytes{1, 2});
    CHECK_FALSE(perUser.Has(refhost::Narrow(printer.Name())));

    CHECK(RestoreProfileToPrinter(store, "Any paper"));
    const ByteBuffer after = FetchPrinterDevMode(printer.Handle(), printer.Name().c_str());
    REQUIRE(after.size() == 10392);
    CHECK(Peek16(refhost::FindBlock(reinterpret_cast<const DEVMODEW*>(after.data()), 1), 376) == 0);
}

TEST_CASE("an ANSI device mode is laid out wide, with its private part")
{
    struct {
        DEVMODEA mode{};
        uint8_t privatePart[2] = {8, 9};
    } narrow;
    PokeText(narrow.mode.dmDeviceName, 0, "Printer");
    PokeText(narrow.mode.dmFormName, 0, "A4");
    narrow.mode.dmSize = sizeof(DEVMODEA);
    narrow.mode.dmDriverExtra = 2;
    narrow.mode.dmCollate = 1;
    narrow.mode.dmMediaType = 257;

    const ByteBuffer wide = WideDevModeFrom(narrow.mode);
    REQUIRE(wide.size() == 222);
    CHECK((PeekWideText(wide.data(), 0) == L"Printer" && PeekWideText(wide.data(), 102) == L"A4"));
    CHECK(
        (Peek16(wide.data(), 68) == 220 && Peek16(wide.data(), 100) == 1 && Peek32(wide.data(), 196) == 257));
    CHECK(PeekBytes(wide.data(), 220, 2) == Bytes{8, 9});
}
