// Takes any bytes through the steps of an import, and checks what must hold whatever a file says.
#include "sample_devmode.h"
#include "store/counted_lists.h"
#include "store/imported_names.h"
#include "store/profile_file/field_table.h"
#include "store/profile_file/imported_values.h"
#include "store/profile_file/paper_merge.h"
#include "store/profile_file/section_reader.h"
#include "store/profile_file/section_writer.h"
#include "store/profile_file/structure.h"
#include "store/value_names.h"

#include <cassert>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Printer final : ReceivingPrinter, PlugInConverter {
    uint32_t VerifyPaperSize(uint32_t value) override { return value; }
    uint32_t VerifyResolution(uint32_t value) override { return std::min(value, 600U); }

    // Like a host, it believes the size that the stored block states.
    void ConvertPlugInBlock(const PrivateDataBlockHeader* stored, DevModeView target) override
    {
        const ByteBuffer block = ByteBuffer::FromBytes(BytesAt(stored, stored->dwSize));
        CopyBytes(target.FindPrivateDataBlock(stored->wId).Bytes().subspan(sizeof(*stored)),
                  block.Bytes().subspan(sizeof(*stored)));
    }
};

std::vector<size_t> ShapeOf(DevModeView devMode)
{
    std::vector<size_t> shape{devMode.Public().Bytes().size(), devMode.ClaimedSize()};
    for (const BlockView block : devMode.Blocks())
        shape.insert(shape.end(), {block.Id(), block.Size()});
    return shape;
}

void ApplySections(ScalarRecords scalars, ByteSpan buffers, uint32_t mainSize)
{
    Printer printer;
    const ByteBuffer defaults = SampleDevMode(0, mainSize);
    const ByteBuffer result = ByteBuffer::FromBytes(defaults);
    const DevModeView devMode(result.Bytes());
    VerifySection1(scalars, printer);
    VerifySection2(buffers);
    ApplySection1(scalars, devMode);
    ApplySection2(buffers, devMode, printer);

    assert(ShapeOf(devMode) == ShapeOf(DevModeView(defaults.Bytes())));
    assert(std::u16string_view(devMode.Public().GetText(public_part::kFormName)).size() < 32);

    // Whatever came in can go out again as a sound file.
    const ProfileFileHeader header{"QVP", {}, 0, 0, 1, 0, ""};
    ByteBuffer file = ByteBuffer::FromBytes(BytesOf(header));
    ByteBuffer sections[kSectionCount];
    BuildSection1(devMode, DevModeView(defaults.Bytes()), sections[kScalarSection]);
    BuildSection2(devMode, DevModeView(defaults.Bytes()), sections[kBufferSection]);
    AppendEntryRecord(file, {}, sections);
    assert(CheckProfileFile(file));
}

template <class Char>
void MergePapers(ByteSpan printerList, ByteSpan papers, uint32_t paperSize)
{
    using Paper = CustomPaper<Char>;
    const PaperNaming naming{sizeof(Char) == 2, [](uint8_t byte) { return byte >= 0x81 && byte <= 0x9F; }};
    const ByteSpan record = SelectedCustomPaper(papers, paperSize, naming);
    if (record.empty())
        return;
    const MergedPapers merged = MergeCustomPaper(printerList, record, naming).value();
    const auto list = HeapArray<Paper>::FromBytes(merged.records);
    assert(list.size() == merged.dwCount && merged.dwPosition < list.size());

    const auto nameOf = [](const Paper& paper) {
        return std::basic_string_view<Char>(paper.strName, std::ranges::find(paper.strName, 0));
    };
    const Paper& chosen = list[merged.dwPosition];
    const CustomPaperSize wanted = RecordFrom<Paper>(record).size;
    assert(chosen.size.dwFirst == wanted.dwFirst && chosen.size.dwSecond == wanted.dwSecond);
    assert(nameOf(chosen).size() < 32);

    const size_t added = list.size() - printerList.size() / sizeof(Paper);
    assert(added == 0 || (added == 1 && std::ranges::count(list, nameOf(chosen), nameOf) == 1));
}

// What an import stores for one profile. The registry keeps one value for all the letter cases of a name, so
// no two of its values may have the same name in upper case; nor may one take another form of the paper
// list's names, under which the import stores the merged list itself.
class StoredNames {
public:
    void Add(const char* name)
    {
        const std::u16string upper(UpperCaseValueName(name));
        for (const char* listName : {kCustomPaperList.countName, kCustomPaperList.dataName})
            assert(std::strcmp(name, listName) == 0 || upper != UpperCaseValueName(listName).text);
        assert(std::ranges::find(m_upper, upper) == m_upper.end());
        m_upper.push_back(upper);
    }

private:
    std::vector<std::u16string> m_upper;
};

// The set-up value has no reader, so here it stands for the printer's own custom papers.
void ImportEntry(ByteSpan section1, ByteSpan section2, ByteSpan values, ByteSpan setup)
{
    const auto setupValue = TakeRecord<ProfileValueEntry>(setup);
    const ByteSpan printerPapers = setupValue ? setupValue->body : setup;
    const auto scalars = HeapArray<ProfileSection1Record>::FromBytes(section1);
    const uint32_t paperSize = GetSection1Value(scalars, file_field::kPaperSize);
    uint8_t watermarkCount = 0;
    ImportedValueNames names;
    StoredNames stored;
    while (auto value = TakeRecord<ProfileValueEntry>(values)) {
        std::span(value->header.strName).back() = 0;
        if (!names.Admit(value->header.strName))
            continue;
        stored.Add(value->header.strName);
        // Every value is treated as each of the special ones; a copy lets the sanitizer see its end.
        const ByteBuffer data = ByteBuffer::FromBytes(value->body);
        FixWatermarkAngles(data.Bytes(), std::exchange(watermarkCount, RecordFrom<uint8_t>(data)));
        MergePapers<char>(printerPapers, data, paperSize);
        MergePapers<Utf16>(printerPapers, data, paperSize);
    }
    ApplySections(scalars, section2, 4700);
    ApplySections(scalars, section2, 300);  // an old driver's main block
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ByteSpan file(data, size);
    std::optional<ByteSpan> entries = CheckProfileFile(file);
    if (!entries) {
        ImportEntry(file, file, file, {});  // the sections' readers must be safe without the check, too
        return 0;
    }

    int count = 0;
    for (; const auto entry = TakeRecord<ProfileEntryHeader>(*entries); ++count) {
        ImportEntry(SectionOf(*entry, kScalarSection), SectionOf(*entry, kBufferSection),
                    SectionOf(*entry, kValueSection), SectionOf(*entry, kSetupSection));
    }
    assert(entries->empty() && count == RecordFrom<ProfileFileHeader>(file).nEntryCount);
    return 0;
}
