// RefHostDemo color|mono en|ja|he [user-store] [lock] [fresh]: the demo, as scripts/demo starts it.
#include "refhost/demo/preferences_window.h"
#include "refhost/demo/sample_profiles.h"

#include <cstdio>

namespace {

void RunDemo(const std::vector<std::string_view>& arguments)
{
    if (arguments.size() < 2)
        throw std::invalid_argument("a model and a language are needed; scripts/demo supplies them");
    // Looks at all arguments, so the optional words may stand in any order. The word for the color
    // model is not tested: whatever lacks "mono" gets that model.
    const auto given = [&](std::string_view word) { return std::ranges::count(arguments, word) > 0; };
    const refhost::PrinterModel& model = given("mono") ? refhost::PlainMono() : refhost::ColorFinisher();
    const demo::DriverSetup setup{&demo::FindLanguage(arguments[1]), given("user-store"), given("lock")};

    // Names are stored in the language's code page, so each language has a printer of its own.
    const std::wstring name = model.name + L" (" + setup.language->name + L")";
    // Removal must come before the constructor below, so that a new printer is set up with its
    // samples.
    if (given("fresh"))
        refhost::SamplePrinter::Remove(name);
    const refhost::SamplePrinter printer(name, model, refhost::SamplePrinter::Lifetime::Persistent);

    demo::Driver driver(printer, setup);
    std::printf("Registered the module with command 601: %s\n", driver.Registration().c_str());
    // The custom paper comes before the profiles, since AddProfile stores the printer's present
    // papers with each one.
    if (printer.IsNew())
        AddSampleCustomPaper(driver);
    if (driver.IsStoreNew())
        AddSampleProfiles(driver);
    std::printf("Printer \"%ls\": %zu %s profiles\n", name.c_str(), driver.Profiles().size(),
                setup.userStore ? "personal" : "shared");
    if (setup.locked)
        std::printf("The application profiles are locked. Click the padlock there; the password is \"%s\".\n",
                    demo::kLockPassword);
    // The window keeps the program running for long, and output to a pipe would otherwise stay in
    // the buffer until the end.
    std::fflush(stdout);

    RunPreferencesWindow(driver);
}

}  // namespace

int main(int count, char** arguments)
{
    try {
        // The pointer pair becomes a vector of views without the program's name.
        RunDemo({arguments + 1, arguments + count});
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "The demo stopped: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
