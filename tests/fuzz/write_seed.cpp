// Writes a profile file with something of everything to the standard output, for the fuzzer to start from.
#include "sample_devmode.h"
#include "store/custom_papers.h"
#include "store/profile_file/section_writer.h"
#include "store/profile_file/structure.h"
#include "store/watermark_record.h"

#include <cstdio>

int main()
{
    const ByteBuffer defaults = SampleDevMode(0, 300);
    const ByteBuffer changed = SampleDevMode(1, 300, 24);
    const DevModeView profile(changed.Bytes());
    profile.Public().Set(public_part::kPaperSize, kFirstCustomPaper + 1);

    const uint32_t two = 2;
    WatermarkRecord watermark{};
    watermark.bAngleFromPaper = 1;
    const CustomPaperRecord papers[] = {{"Card", {1, 2, 0, 0}},
                                        {"A name as long as names can be.", {3, 4, 0, 0}}};
    const CustomPaperRecord printerPapers[] = {{"A name as long as names can be.", {5, 6, 0, 0}},
                                               {"A name as long as names can b_0", {7, 8, 0, 0}}};

    ByteBuffer sections[kSectionCount];
    ByteBuffer& values = sections[kValueSection];
    const ProfileFileHeader header{"QVP", {}, 1, 9, 1, 0, "Model"};
    ByteBuffer file = ByteBuffer::FromBytes(BytesOf(header));
    const bool built =
        BuildSection1(profile, DevModeView(defaults.Bytes()), sections[kScalarSection]) &&
        BuildSection2(profile, DevModeView(defaults.Bytes()), sections[kBufferSection]) &&
        AppendRecord(values, ProfileValueEntry{"ZdWMarkCount", 3, 0}, BytesOf(two)) &&
        AppendRecord(values, ProfileValueEntry{"ZdWMarkData", 3, 0}, BytesOf(watermark)) &&
        AppendRecord(values, ProfileValueEntry{"ZdCPSData", 3, 0}, BytesOf(papers)) &&
        // Names that an import must skip: other letter cases of an earlier name, in ASCII and in Latin-1,
        // and of the paper list's count, which it writes itself.
        AppendRecord(values, ProfileValueEntry{"ZdwMarkCount", 3, 0}, BytesOf(two)) &&
        AppendRecord(values, ProfileValueEntry{"ZdCpsCount", 3, 0}, BytesOf(two)) &&
        AppendRecord(values, ProfileValueEntry{"Zd\xE9t\xE9", 3, 0}, BytesOf(two)) &&
        AppendRecord(values, ProfileValueEntry{"Zd\xC9T\xC9", 3, 0}, BytesOf(two)) &&
        AppendRecord(sections[kSetupSection], ProfileValueEntry{"_Setup", 3, 0}, BytesOf(printerPapers)) &&
        AppendEntryRecord(file, {"Draft", 1, 2, "Comment", 0, {}, "Model"}, sections);
    // A seed that fails the check would take the fuzzer no further than the check.
    return built && CheckProfileFile(file) && std::fwrite(file.data(), file.size(), 1, stdout) == 1 ? 0 : 1;
}
