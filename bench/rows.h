// What the benchmark measures. Each function prepares one run, times it, and checks that it did its work.
#pragma once

#include "bench/workload.h"

namespace bench {

class Rows {
public:
    Milliseconds Restore();
    Milliseconds RestoreFloor();
    Milliseconds Export();
    Milliseconds ExportFloor();
    Milliseconds Import();  // of the file that Export has left
    Milliseconds ImportFloor();
    Milliseconds Open();
    Milliseconds OpenFloor();
    Milliseconds Select();
    Milliseconds SelectFloor();

    Milliseconds FillSummary();
    size_t HeapOfOpenDialog();

private:
    Printer m_full{kFullList};
    Printer m_short{2};
    Printer m_empty{0};
    TempFolder m_folder;
    std::filesystem::path m_file = m_folder / "profiles.qvp";
    Substitution m_fileDialogs = AlwaysChooseFile(m_file);
};

}  // namespace bench
