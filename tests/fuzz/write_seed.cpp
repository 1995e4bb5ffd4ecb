// Writes a profile file with something of everything to the standard output, for the fuzzer to start from.
#include "sample_devmode.h"
#include "store/custom_papers.h"
#include "store/profile_file/section_writer.h"
#include "store/profile_file/structure.h"
#include "store/watermark_record.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The values that an import treats apart, and some that it must skip: other letter cases of an earlier
// name, in ASCII and in Latin-1, and of the paper list's names, under which it writes the merged list itself.
// The paper list's other form comes before the list, where no earlier name hides it.
bool WriteValues(ByteBuffer& values)
{
    const uint32_t two = 2;
    WatermarkRecord watermark{};
    watermark.bAngleFromPaper = 1;
    const CustomPaperRecord papers[] = {{"Card", {1, 2, 0, 0}},
                                        {"A name as long as names can be.", {3, 4, 0, 0}}};
    return AppendRecord(values, ProfileValueEntry{"ZdWMarkCount", 3, 0}, BytesOf(two)) &&
           AppendRecord(values, ProfileValueEntry{"ZdWMarkData", 3, 0}, BytesOf(watermark)) &&
           AppendRecord(values, ProfileValueEntry{"Zdcpsdata", 3, 0}, BytesOf(two)) &&
           AppendRecord(values, ProfileValueEntry{"ZdCPSData", 3, 0}, BytesOf(papers)) &&
           AppendRecord(values, ProfileValueEntry{"ZdwMarkCount", 3, 0}, BytesOf(two)) &&
           AppendRecord(values, ProfileValueEntry{"ZdCpsCount", 3, 0}, BytesOf(two)) &&
           AppendRecord(values, ProfileValueEntry{"Zd\xE9t\xE9", 3, 0}, BytesOf(two)) &&
           AppendRecord(values, ProfileValueEntry{"Zd\xC9T\xC9", 3, 0}, BytesOf(two));
}

// A profile whose settings all differ from the defaults, with a plug-in block of `plugInSize` bytes.
bool WriteEntry(ByteBuffer& file, const char* name, uint32_t plugInSize)
{
    const ByteBuffer defaults = SampleDevMode(0, 300);
    const ByteBuffer changed = SampleDevMode(1, 300, plugInSize);
    const DevModeView profile(changed.Bytes());
    profile.Public().Set(public_part::kPaperSize, kFirstCustomPaper + 1);

    const CustomPaperRecord printerPapers[] = {{"A name as long as names can be.", {5, 6, 0, 0}},
                                               {"A name as long as names can b_0", {7, 8, 0, 0}}};
    ByteBuffer sections[kSectionCount];
    ProfileEntryHeader header{"", 1, 2, "Comment", 0, {}, "Model"};
    std::strncpy(header.strProfileName, name, sizeof(header.strProfileName) - 1);
    return BuildSection1(profile, DevModeView(defaults.Bytes()), sections[kScalarSection]) &&
           BuildSection2(profile, DevModeView(defaults.Bytes()), sections[kBufferSection]) &&
           WriteValues(sections[kValueSection]) &&
           AppendRecord(sections[kSetupSection], ProfileValueEntry{"_Setup", 3, 0}, BytesOf(printerPapers)) &&
           AppendEntryRecord(file, header, sections);
}

}  // namespace

// write_seed [COUNT]: the first COUNT of the four profiles, or all four.
int main(int argc, char** argv)
{
    // Four profiles, about as large in all as an export of four of the sample printer's (27,156 bytes), so
    // that the fuzzer is seen to take such a file whole. The first has a plug-in block shorter than the
    // default's, and alone makes a seed small enough to fuzz from quickly.
    const std::pair<const char*, uint32_t> profiles[] = {
        {"Draft", 24}, {"Poster", 2800}, {"Card", 2800}, {"Banner", 2800}};
    const size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : std::size(profiles);
    if (count < 1 || count > std::size(profiles))
        return 2;
    const auto chosen = std::span(profiles).first(count);
    const ProfileFileHeader header{"QVP", {}, 1, 9, static_cast<int16_t>(count), 0, "Model"};
    ByteBuffer file = ByteBuffer::FromBytes(BytesOf(header));
    const bool built = std::ranges::all_of(
        chosen, [&](const auto& profile) { return WriteEntry(file, profile.first, profile.second); });
    // A seed that fails the check would take the fuzzer no further than the check.
    return built && CheckProfileFile(file) && std::fwrite(file.data(), file.size(), 1, stdout) == 1 ? 0 : 1;
}
