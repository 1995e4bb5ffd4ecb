// The merge of one custom paper into a list, for both forms of its records. Plain C++.
#include "store/profile_file/paper_merge.h"

#include <charconv>
#include <cstring>

namespace {

template <class Char>
using Papers = std::span<CustomPaper<Char>>;

constexpr size_t kLongestName = sizeof(CustomPaperRecord::strName) - 1;

// Unit by unit, and no further than the field: a stored name may lack its terminator.
template <class Char>
int CompareNames(const CustomPaper<Char>& a, const CustomPaper<Char>& b)
{
    using Unit = std::make_unsigned_t<Char>;
    size_t i = 0;
    while (i < kLongestName && a.strName[i] && a.strName[i] == b.strName[i])
        ++i;
    return static_cast<Unit>(a.strName[i]) - static_cast<Unit>(b.strName[i]);
}

size_t CharacterLength(char first, PaperNaming naming)
{
    return naming.isLeadByte(static_cast<uint8_t>(first)) ? 2 : 1;
}

size_t CharacterLength(Utf16 first, PaperNaming /*naming*/)
{
    const bool highSurrogate = first >= 0xD800 && first < 0xDC00;
    return highSurrogate ? 2 : 1;
}

// The length of as many of the name's characters as fit into `room` units.
template <class Char>
size_t FittingLength(const CustomPaper<Char>& paper, size_t room, PaperNaming naming)
{
    size_t length = 0;
    while (paper.strName[length]) {
        const size_t next = length + CharacterLength(paper.strName[length], naming);
        if (next > room || !paper.strName[next - 1])
            break;
        length = next;
    }
    return length;
}

// Cuts the name where the suffix needs its room.
template <class Char>
void AppendSuffix(CustomPaper<Char>& paper, const char* suffix, PaperNaming naming)
{
    const size_t suffixLength = std::strlen(suffix);
    const size_t length = FittingLength(paper, kLongestName - suffixLength, naming);
    std::copy_n(suffix, suffixLength + 1, paper.strName + length);
}

// The position of the first record with the paper's name.
template <class Char>
std::optional<size_t> FindCustomPaper(Papers<Char> list, const CustomPaper<Char>& paper)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (CompareNames(list[i], paper) == 0)
            return i;
    }
    return std::nullopt;
}

template <class Char>
void SwapCustomPapers(CustomPaper<Char>& a, CustomPaper<Char>& b)
{
    std::swap(a, b);
}

template <class Char>
void SortCustomPapers(Papers<Char> list)
{
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (CompareNames(list[i], list[j]) > 0)
                SwapCustomPapers(list[i], list[j]);
        }
    }
}

// Renames the paper until its name is free or belongs to a paper of the same size; true in the latter case.
// The name grows by "_0" while that fits; after that its end gives way to "_0", "_1" and so on.
template <class Char>
bool SettleName(Papers<Char> list, CustomPaper<Char>& paper, PaperNaming naming)
{
    AppendSuffix(paper, "", naming);  // which terminates it

    CustomPaper<Char> stem = paper;
    unsigned number = 0;
    while (const std::optional<size_t> position = FindCustomPaper(list, paper)) {
        const CustomPaperSize& size = list[*position].size;
        if (size.dwFirst == paper.size.dwFirst && size.dwSecond == paper.size.dwSecond)
            return true;
        char suffix[16] = "_";
        const size_t suffixLength = std::to_chars(suffix + 1, std::end(suffix) - 1, number).ptr - suffix;
        const bool fits = FittingLength(stem, kLongestName, naming) + suffixLength <= kLongestName;
        paper = stem;
        AppendSuffix(paper, suffix, naming);
        if (fits)
            stem = paper;
        else
            ++number;
    }
    return false;
}

template <class Char>
std::optional<MergedPapers> Merge(ByteSpan printerList, ByteSpan record, PaperNaming naming)
{
    auto list = HeapArray<CustomPaper<Char>>::FromBytes(printerList);
    if (list.size() != printerList.size() / naming.RecordSize())
        return std::nullopt;

    auto paper = RecordFrom<CustomPaper<Char>>(record);
    if (!SettleName<Char>(list, paper, naming)) {
        if (!list.Append(paper))
            return std::nullopt;
        SortCustomPapers<Char>(list);
    }

    MergedPapers merged{ByteBuffer::FromBytes(list.Bytes()), static_cast<uint32_t>(list.size()),
                        static_cast<uint32_t>(FindCustomPaper<Char>(list, paper).value_or(0))};
    if (merged.records.empty())
        return std::nullopt;
    return merged;
}

}  // namespace

ByteSpan SelectedCustomPaper(ByteSpan list, uint32_t paperSize, PaperNaming naming)
{
    const size_t recordSize = naming.RecordSize();
    const int64_t position = int64_t{static_cast<int32_t>(paperSize)} - kFirstCustomPaper;
    if (position < 0 || static_cast<size_t>(position) >= list.size() / recordSize)
        return {};
    return list.subspan(static_cast<size_t>(position) * recordSize, recordSize);
}

std::optional<MergedPapers> MergeCustomPaper(ByteSpan printerList, ByteSpan paper, PaperNaming naming)
{
    return naming.bWide ? Merge<Utf16>(printerList, paper, naming) : Merge<char>(printerList, paper, naming);
}
