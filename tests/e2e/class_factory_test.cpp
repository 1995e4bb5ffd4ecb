// The built DLL's class factory, and its objects as a host from another compiler sees them.
#include "support/environment.h"

#include "e2e/microsoft_caller.h"

TEST_CASE("class names match whole, in any letter case")
{
    for (const char* name : {"cprofil", "CCONTROLSETPROFIL", "cProfilLinkFromToReg", "zdprofqvp"})
        CHECK_MESSAGE(Module().Create<CApiObject>(name) != nullptr, std::string(name));
    for (const char* name : {"CProfi", "CProfile", "", static_cast<const char*>(nullptr)})
        CHECK_FALSE(Module().Create<CApiObject>(name));
}

TEST_CASE("another interface version gets a message and no object")
{
    ui::Drive([] { CHECK_FALSE(Module().GetClass("CProfil", 15)); },
              [] {
                  const ui::Message message = ui::AnswerMessage(IDOK);
                  CHECK(message.caption == L"Driver version mismatch!"s);
                  CHECK(message.text == L"Driver Version:\t0.15\nModule Version:\t0.14"s);
              });
}

TEST_CASE("an exception inside the factory is reported to the debugger and goes no further")
{
    const auto failure = SUBSTITUTE(MessageBoxA, [](auto...) -> int { throw 1; });
    const DebugOutput debug;
    CHECK_FALSE(Module().GetClass("CProfil", 13));
    CHECK(debug.lines == std::vector{"ZoDozezo.dll Caught any exception!"s});
}

TEST_CASE_FIXTURE(HostFixture, "a host with Microsoft's C++ ABI can call and delete every object")
{
    PrinterData().SeedProfiles({FactoryDefault(), {"Draft", 4, {{"ZdValue", {1, 2, 3}}}}});
    PokeText(Main(), 906, "Draft");
    const CallerHost services{
        .getClass = reinterpret_cast<void* (*)(const char*, unsigned)>(Module().GetClass),
        .collection = static_cast<CApiCtrlSetCollection*>(&host),
        .uiManager = static_cast<CApiUIManager*>(&host),
        .dataManager = static_cast<CApiDataManager*>(&host),
        .featureSetHost = static_cast<CApiFeatureSetHost*>(&host),
        .devMode = &host.devMode,
        .mainBlock = Main(),
        .printerName = printer.Name().c_str(),
        .check = [](bool holds, const char* text) { CHECK_MESSAGE(holds, std::string(text)); },
    };

    // Deleting an object ends with freeing it.
    void* lastFreed = nullptr;
    const auto watch = SUBSTITUTE(free, [&](auto real, void* memory) { real(lastFreed = memory); });
    for (const auto use : {UseFeatureSet, UseStore, UseProfileLink, UseCollection}) {
        const void* deleted = use(&services);
        const bool freed = deleted == lastFreed;
        CHECK(freed);
    }
    CHECK(PrinterData().ProfileNames() == std::vector{"Draft"s, "Factory Default"s});
}
