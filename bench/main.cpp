// The benchmark: prints the median time of each operation and of its floor, then what the module weighs.
#include "bench/rows.h"

#include <cstdio>

namespace {

using bench::Milliseconds;
using bench::Rows;
using Measure = Milliseconds (Rows::*)();

constexpr int kRounds = 21;
constexpr size_t kKibibyte = 1024;

struct Row {
    const char* name;
    Measure module;
    Measure floor;
};

constexpr Row kRows[] = {
    {"restore", &Rows::Restore, &Rows::RestoreFloor}, {"export", &Rows::Export, &Rows::ExportFloor},
    {"import", &Rows::Import, &Rows::ImportFloor},    {"open", &Rows::Open, &Rows::OpenFloor},
    {"select", &Rows::Select, &Rows::SelectFloor},
};

// The measures take turns, so that a change in the machine's load meets them all alike.
std::vector<double> Medians(Rows& rows, const std::vector<Measure>& measures)
{
    std::vector<std::vector<Milliseconds>> times(measures.size());
    for (int round = 0; round < kRounds; ++round) {
        for (size_t i = 0; i < measures.size(); ++i)
            times[i].push_back((rows.*measures[i])());
    }
    std::vector<double> medians;
    for (std::vector<Milliseconds>& series : times) {
        std::ranges::sort(series);
        medians.push_back(series[kRounds / 2].count());
    }
    return medians;
}

void Run()
{
    Rows rows;
    // Taken first, so that it includes what the system sets up for a process's first dialog.
    const size_t heap = rows.HeapOfOpenDialog();

    std::printf("%-8s %9s %9s %6s\n", "name", "module_ms", "floor_ms", "ratio");
    for (const Row& row : kRows) {
        const std::vector<double> medians = Medians(rows, {row.module, row.floor});
        std::printf("%-8s %9.2f %9.2f %6.2f\n", row.name, medians[0], medians[1], medians[0] / medians[1]);
    }

    std::printf("\nsummary fill, painted:    %.2f ms\n", Medians(rows, {&Rows::FillSummary}).front());
    std::printf("stripped DLL:             %zu KiB\n",
                file_size(refhost::ProfileModule::DefaultPath()) / kKibibyte);
    std::printf("heap of an open dialog:   %zu KiB\n", heap / kKibibyte);
}

}  // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    try {
        Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
