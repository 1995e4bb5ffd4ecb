// Every other test trusts the reference host, so what they lean on is checked here.
#include "support/environment.h"

TEST_CASE_FIXTURE(MonoFixture, "the spooler knows the sample printer's device mode and lists")
{
    std::wstring name = printer.Name();
    // With no mode flags the call only returns the size of the whole device mode, public and
    // private parts together.
    CHECK(DocumentPropertiesW(nullptr, printer.Handle(), name.data(), nullptr, nullptr, 0) == 10392);

    DeviceMode mode{};
    REQUIRE(DocumentPropertiesW(nullptr, printer.Handle(), name.data(), &mode, nullptr, DM_OUT_BUFFER) ==
            IDOK);
    CHECK(mode.dmPaperSize == DMPAPER_LETTER);
    CHECK(ToBytes(mode.privatePart) == ToBytes(host.factoryDefault.privatePart));
    // Block 60004 closes the private part, so its end must meet the end of the array exactly. A
    // wrong size in the chain would show as a gap or an overrun.
    const PrivateDataBlockHeader* last = refhost::FindBlock(&mode, 60004);
    CHECK(reinterpret_cast<const uint8_t*>(last) + last->dwSize == std::end(mode.privatePart));

    std::vector<WORD> papers(5);
    // DC_PAPERS fills in one WORD for each paper; the cast only satisfies the parameter's type.
    CHECK(DeviceCapabilitiesW(name.c_str(), nullptr, DC_PAPERS, reinterpret_cast<wchar_t*>(papers.data()),
                              nullptr) == 5);
    CHECK(papers == std::vector<WORD>{1, 5, 9, 11, 27});
}

TEST_CASE("a persistent printer keeps its data, and a temporary one starts empty")
{
    using refhost::SamplePrinter;
    const std::wstring name = UniqueName(L"Lasting ");
    // Printer and host are gone when each call returns, so a count can only carry over in the
    // printer's stored data. `runs` stays 0 if nothing is stored yet, which makes the first result
    // 1.
    const auto countRun = [&](SamplePrinter::Lifetime lifetime) {
        const SamplePrinter printer(name, PlainMono(), lifetime);
        refhost::ReferenceHost host(printer, Module());
        DWORD runs = 0;
        DWORD size = sizeof(runs);
        host.ReadPrinterData("Runs", &runs, &size);
        host.WritePrinterData("Runs", REG_DWORD, &++runs, sizeof(runs));
        return runs;
    };
    CHECK(countRun(SamplePrinter::Lifetime::Persistent) == 1);
    CHECK(countRun(SamplePrinter::Lifetime::Persistent) == 2);
    // The same name had a count of 2 just before, so a result of 1 shows that the old data was not
    // taken over.
    CHECK(countRun(SamplePrinter::Lifetime::Temporary) == 1);
}

TEST_CASE_FIXTURE(HostFixture, "writes are counted over all routes, and the chosen ones are refused")
{
    const DWORD value = 7;
    // Counting starts here and runs across the routes: A is the first write and passes, B is the
    // second and is refused, C is the third and passes.
    host.RefuseWrite(2);
    CHECK(host.WritePrinterData("A", REG_DWORD, &value, 4));
    CHECK_FALSE(host.WriteUserValue("B", &value, REG_DWORD, 4));
    CHECK(host.WriteUserValue("C", &value, REG_DWORD, 4));
    // From the very next write on, all are refused, whichever route they take.
    host.RefuseWritesFrom(1);
    CHECK_FALSE(host.WriteKeyValue("D", REG_DWORD, &value, 4, host.OpenWriteKey()));
    CHECK_FALSE(host.WritePrinterData("E", REG_DWORD, &value, 4));

    CHECK(PrinterData().Names() == std::vector{"A"s});
    CHECK(UserValues().Names() == std::vector{"C"s});
}

TEST_CASE_FIXTURE(HostFixture, "a size query reports the size with either answer")
{
    PrinterData().Set("Value", {1, 2, 3});
    UserValues().Set("Value", {1, 2, 3});
    for (const auto read : {&CApiDataManager::ReadPrinterData, &CApiDataManager::ReadUserValue}) {
        for (const bool answer : {true, false}) {
            // The host can report a failed size query and still fill in the size, so a caller
            // cannot rely on the return value alone. A missing value is told by its size of 0.
            host.answers.sizeQuerySucceeds = answer;
            DWORD size = 0;
            CHECK((host.*read)("Value", nullptr, &size) == answer);
            CHECK(size == 3);
            CHECK_FALSE((host.*read)("Missing", nullptr, &size));
            CHECK(size == 0);
        }
    }
}

TEST_CASE_FIXTURE(HostFixture, "a string that is not translated falls back to English")
{
    const std::wstring english = host.String(1940);
    // 0x0411 is Japanese. String 1940 has a translation, 22003 has only its English text, and
    // 65000 does not exist and gives an empty string.
    host.answers.language = 0x0411;
    CHECK(host.String(1940) != english);
    CHECK(host.String(22003) == L"Labels & Film"s);
    CHECK(host.String(65000).empty());
}

TEST_CASE_FIXTURE(HostFixture, "a pretended connection opens the real printer and reports its port")
{
    const NetworkPrinter connection(*this, "http://print");
    HANDLE handle = nullptr;
    REQUIRE(OpenPrinterW(host.printerName.data(), &handle, nullptr));
    // The strings lie in the same buffer behind the structure, and pPortName points to one of
    // them, so `info` must outlive the comparison.
    Bytes info(20000);
    DWORD size = 0;
    REQUIRE(GetPrinterA(handle, 2, info.data(), static_cast<DWORD>(info.size()), &size));
    CHECK(Peek<PRINTER_INFO_2A>(info, 0).pPortName == "http://print"s);
    ClosePrinter(handle);
}

TEST_CASE_FIXTURE(HostFixture, "on its cue the host stores the factory default where the profiles are kept")
{
    host.SetUserStoreFlag(1);
    CHECK(PrinterData().Get("QVP_0000_Default DevMode") == ToBytes(host.factoryDefault));
    CHECK(UserValues().Names().empty());

    // The same cue now has to write to the user store, since the profiles are kept there from here
    // on.
    KeepProfilesInUserStore();
    host.SetUserStoreFlag(1);
    CHECK(UserValues().Names() == std::vector{"QVP_0000"s, "QVP_0000_Default DevMode"s});
}
