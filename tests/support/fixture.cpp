// What most tests start from.
#include "support/fixture.h"

inline namespace test_support {

const refhost::ProfileModule& Module()
{
    static const refhost::ProfileModule module;
    return module;
}

std::wstring UniqueName(const std::wstring& prefix)
{
    static int count = 0;
    return prefix + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++count);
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
