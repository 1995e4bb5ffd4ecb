// A summary in a real list view, and a short way of saying how a profile differs from the defaults.
#pragma once

#include "summary/display_profile.h"
#include "support/environment.h"

namespace summary_test {

// Every host string reads as its own id, and the language's colon is ';'. An id for which the reference host
// has no text stays empty, so the same cases show that it has them all.
struct SummaryFixture : HostFixture {
    SummaryFixture();
    ~SummaryFixture();

    // A new list and summary, for the host's present language and platform.
    void Open();

    // The list as "label=value|label|...", read through its text callback.
    [[nodiscard]] std::wstring Shown() const;
    // Stores the host's defaults, opens the summary and shows the current settings.
    std::wstring Summarise();

    HWND window = nullptr;
    HWND list = nullptr;
    std::unique_ptr<CDisplayProfile> summary;
    const char* comment = nullptr;
    bool reduced = false;
    GEOID nation = 244;
    std::vector<Substitution> surroundings;
};

using Edit = std::function<void(SummaryFixture&)>;
using Edits = std::vector<Edit>;

// Makes edits to one of the fixture's records.
struct Record {
    std::function<void*(SummaryFixture&)> find;

    [[nodiscard]] Edit Bit(size_t offset, unsigned bit, bool on = true) const;
    [[nodiscard]] Edit Bits(size_t offset, unsigned first, unsigned last, uint32_t value) const;
    [[nodiscard]] Edit U8(size_t offset, uint8_t value) const { return Put(offset, ToBytes(value)); }
    [[nodiscard]] Edit U16(size_t offset, int value) const
    {
        return Put(offset, ToBytes(static_cast<uint16_t>(value)));
    }
    [[nodiscard]] Edit U32(size_t offset, uint32_t value) const { return Put(offset, ToBytes(value)); }
    [[nodiscard]] Edit F64(size_t offset, double value) const { return Put(offset, ToBytes(value)); }
    [[nodiscard]] Edit Text(size_t offset, const std::string& text) const;
    [[nodiscard]] Edit Text(size_t offset, const std::wstring& text) const;
    [[nodiscard]] Edit Put(size_t offset, const Bytes& bytes) const;
};

// The profile's main block and the default one, the profile's public part, and the host's records.
extern const Record profile, defaults, publicPart, configuration, printerOptions, device;
Record FeatureBlock(uint32_t id);

Edit All(const Edits& edits);
Edit InLanguage(uint16_t language);
Edit HostText(uint32_t id, const std::wstring& text);
Edit PrinterValue(const std::string& name, const Bytes& data);
Edit ColorMode(uint32_t mode);
Edit WideRows();

struct Case {
    std::wstring rows;
    Edits edits;
};

// Each case on a fresh printer. The rows are the whole list, those of its first group or those of its second.
enum class Part { Whole, Overview, Changes };
void CheckCases(Part part, const std::vector<Case>& cases);

}  // namespace summary_test
