// Merges the custom paper of an imported profile into the receiving printer's list. Plain C++.
#pragma once

#include "common/memory.h"
#include "store/custom_papers.h"

#include <optional>

// How the records' names are written.
struct PaperNaming {
    bool bWide;                        // CustomPaperRecordW rather than CustomPaperRecord
    bool (*isLeadByte)(uint8_t byte);  // of a double-byte character

    [[nodiscard]] size_t RecordSize() const
    {
        return bWide ? sizeof(CustomPaperRecordW) : sizeof(CustomPaperRecord);
    }
};

struct MergedPapers {
    ByteBuffer records;
    uint32_t dwCount;
    uint32_t dwPosition;  // of the profile's paper
};

// The record that dmPaperSize `paperSize` names in `list`; empty when it names none.
ByteSpan SelectedCustomPaper(ByteSpan list, uint32_t paperSize, PaperNaming naming);

// The printer's list as it is when it has the paper, by name and size. Otherwise the list with the paper
// added under a name of its own, and sorted. Nothing when memory is short.
std::optional<MergedPapers> MergeCustomPaper(ByteSpan printerList, ByteSpan paper, PaperNaming naming);
