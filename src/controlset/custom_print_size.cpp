// The check of a restored print size that names one of the printer's custom paper sizes.
#include "controlset/custom_print_size.h"

#include "common/host_access.h"
#include "devmode/current.h"
#include "store/custom_papers.h"
#include "store/value_store.h"

namespace {

template <class Record>
std::optional<CustomPaperSize> ReadCustomPaperList(const ValueStore& store, size_t wanted)
{
    const auto papers = ReadList<Record>(store, kCustomPaperList);
    // An unreadable list and an index past its end both give nullopt, which the caller treats like
    // a size the printer cannot feed.
    if (!papers || wanted >= papers->size())
        return std::nullopt;
    return (*papers)[wanted].size;
}

std::optional<CustomPaperSize> LoadCustomPaperSizes(CApiDataManager& data, UiLanguage language, size_t wanted)
{
    const ValueStore store =
        ValueStore::Choose(data, CurrentMain(data).IsSet(main_block::kPapersInUserStore));
    // The two record types are read as different lists, so the type has to follow the language
    // before an entry can be picked by index.
    return language.Is(Language::Vietnamese) ? ReadCustomPaperList<CustomPaperRecordW>(store, wanted)
                                             : ReadCustomPaperList<CustomPaperRecord>(store, wanted);
}

// The first paper source sets the limits.
bool IsCustomSizeSupported(CApiDataManager& data, const CustomPaperSize& size)
{
    const CapabilityView source = data.GetCapabilityItem(CapabilityKind::PaperSource, 0);
    const auto limit = [&](CapabilityView::Field field) {
        const uint32_t millimetres = source.Get(field);
        // Integer division drops the fraction, so both limits round down to whole tenths of an
        // inch. A limit of 100 gives 10000 / 254 = 39, and 390 after the multiplication; a size
        // with dwUnit set is compared with the 100 itself.
        const uint32_t wholeTenthsOfAnInch = millimetres * 100 / 254;
        return size.dwUnit ? millimetres : wholeTenthsOfAnInch * 10;
    };
    // The source is tested first, so no limit is read without one. Sizes equal to a limit pass.
    return source && size.dwFirst >= limit(source_item::kMinFirst) &&
           size.dwFirst <= limit(source_item::kMaxFirst) && size.dwSecond >= limit(source_item::kMinSecond) &&
           size.dwSecond <= limit(source_item::kMaxSecond);
}

int16_t GetFallbackPaperSize(MainView main, UiLanguage language)
{
    switch (main.Get(main_block::kFallbackPaper)) {
    case 0: return DefaultPaperSize(language);
    case 1: return DMPAPER_ENV_DL;
    // No standard paper is chosen; FindPaperSizeIndex then looks for 65535 and gives 0 if no paper
    // has that code.
    default: return -1;
    }
}

uint16_t FindPaperSizeIndex(const CapabilityList& papers, int16_t paperSize)
{
    return papers.IndexOf(paper_item::kCode, static_cast<uint16_t>(paperSize)).value_or(0);
}

}  // namespace

void CheckCustomPrintSize(CApiDataManager& data, UiLanguage language)
{
    const MainView main = CurrentMain(data);
    const CapabilityList papers(data, CapabilityKind::PaperSize);
    const uint16_t printSize = main.Get(main_block::kPrintSize);
    // Print sizes count the standard papers first and the custom ones after them. With 20 standard
    // papers, 19 is left alone and 23 means custom entry 3. This test also keeps the subtraction
    // below from going negative.
    if (!main || printSize < papers.Count())
        return;
    const std::optional<CustomPaperSize> size =
        LoadCustomPaperSizes(data, language, printSize - papers.Count());
    if (size && IsCustomSizeSupported(data, *size))
        return;

    const int16_t fallback = GetFallbackPaperSize(main, language);
    // The public paper code and the private index must name the same paper, so both are set from
    // one fallback before the custom print size is cleared.
    DevModeView(data.GetDevMode()).Public().Set(public_part::kPaperSize, fallback);
    main.Set(main_block::kPaperIndex, FindPaperSizeIndex(papers, fallback));
    main.Clear(main_block::kPrintSize);
}
