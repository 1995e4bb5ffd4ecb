// What most tests start from.
#include "support/fixture.h"

#include <chrono>
#include <cstring>

inline namespace test_support {

const refhost::ProfileModule& Module()
{
    static const refhost::ProfileModule module;
    return module;
}

// Wine hands out the same few process ids again and again, so the time tells this process from an earlier
// one.
std::wstring UniqueName(const std::wstring& prefix)
{
    using namespace std::chrono;
    static const auto start = static_cast<unsigned>(system_clock::now().time_since_epoch() / milliseconds(1));
    static int count = 0;
    char suffix[32];
    std::snprintf(suffix, sizeof(suffix), "%x-%lx-%d", start, GetCurrentProcessId(), ++count);
    return prefix + std::wstring(suffix, suffix + std::strlen(suffix));
}

HostFixture::HostFixture(const refhost::PrinterModel& model)
    : printer(UniqueName(L"Test Printer "), model), host(printer, Module())
{
}

StoredValues HostFixture::PrinterData() const
{
    return {HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\" + printer.Name() +
                                    L"\\PrinterDriverData"};
}

StoredValues HostFixture::UserValues() const
{
    return {HKEY_CURRENT_USER, refhost::UserKeyPath(host.printerName)};
}

void HostFixture::KeepProfilesInUserStore()
{
    host.answers.hasUserStore = true;
    Poke8(Main(), 4635, 1);
}

StoredProfile HostFixture::FactoryDefault() const
{
    return {"Factory Default", 0, {{"Default DevMode", ToBytes(host.factoryDefault)}}};
}

}  // namespace test_support
