// The two sample printers, and the host records that describe them.
#include "refhost/printer_model.h"

#include "hostapi/win32.h"

namespace refhost {
namespace {

constexpr uint16_t kPaperNameBase = 20000;  // a paper's name is this host string plus its code

constexpr Paper kLetter{DMPAPER_LETTER, 2159, 2794};
constexpr Paper kLegal{DMPAPER_LEGAL, 2159, 3556};
constexpr Paper kExecutive{DMPAPER_EXECUTIVE, 1842, 2667};
constexpr Paper kA3{DMPAPER_A3, 2970, 4200};
constexpr Paper kA4{DMPAPER_A4, 2100, 2970};
constexpr Paper kA5{DMPAPER_A5, 1480, 2100};
constexpr Paper kB5{DMPAPER_B5, 1820, 2570};
constexpr Paper kEnvelopeDl{DMPAPER_ENV_DL, 1100, 2200};

constexpr Choice kAutoSource{DMBIN_AUTO, 21001};
constexpr Choice kTray1{DMBIN_UPPER, 21002};
constexpr Choice kTray2{DMBIN_LOWER, 21003};
constexpr Choice kBypass{DMBIN_MANUAL, 21004};

constexpr Choice kPlain{DMMEDIA_STANDARD, 22001};
constexpr Choice kThick{DMMEDIA_USER + 1, 22002};
constexpr Choice kLabels{DMMEDIA_USER + 2, 22003};

constexpr Choice kMainBin{10, 23001};
constexpr Choice kSideBin{20, 23002};
constexpr Choice kFinisherBin{30, 23003};
constexpr Choice kMailboxBin{40, 23004};

constexpr uint16_t kMinCustomWidth = 90;
constexpr uint16_t kMinCustomLength = 140;

CapabilityItem DeviceItem(const PrinterModel& model)
{
    CapabilityItem item{};
    CapabilityView(&item).Set(device_item::kPrintsColor, model.color);
    return item;
}

CapabilityItem SourceItem(const PrinterModel& model, const Choice& source)
{
    CapabilityItem item = ChoiceItem(source);
    const CapabilityView view(&item);
    view.Set(source_item::kMinFirst, kMinCustomWidth);
    view.Set(source_item::kMaxFirst, model.maxCustomWidth);
    view.Set(source_item::kMinSecond, kMinCustomLength);
    view.Set(source_item::kMaxSecond, model.maxCustomLength);
    return item;
}

CapabilityItem LanguageItem()
{
    CapabilityItem item{};
    const CapabilityView view(&item);
    view.Set(language_item::kCode, printer_language::kStandard);
    for (const auto mode : language_item::kRenderModes)
        view.Set(mode, language_item::kRenderModeAvailable);
    return item;
}

}  // namespace

const PrinterModel& ColorFinisher()
{
    static const PrinterModel model{
        .name = L"Sample Color Finisher",
        .color = true,
        .papers = {kA4, kA3, kA5, kB5, kLetter, kLegal, kExecutive, kEnvelopeDl},
        .sources = {kAutoSource, kTray1, kTray2, kBypass},
        .media = {kPlain, kThick, kLabels},
        .bins = {kMainBin, kFinisherBin, kMailboxBin, kSideBin},
        .resolutions = {600, 1200, 300},
        .maxCustomWidth = 320,
        .maxCustomLength = 457,
        .plugInBlockSize = 2048,
    };
    return model;
}

const PrinterModel& PlainMono()
{
    static const PrinterModel model{
        .name = L"Sample Mono",
        .color = false,
        .papers = {kLetter, kLegal, kA4, kA5, kEnvelopeDl},
        .sources = {kTray1, kBypass},
        .media = {kPlain, kThick},
        .bins = {kMainBin, kSideBin},
        .resolutions = {600, 300},
        .maxCustomWidth = 216,
        .maxCustomLength = 356,
        .plugInBlockSize = 1024,
    };
    return model;
}

CapabilityItem PaperItem(const Paper& paper)
{
    CapabilityItem item{};
    const CapabilityView view(&item);
    view.Set(list_item::kNameId, kPaperNameBase + paper.code);
    view.Set(paper_item::kCode, paper.code);
    view.Set(paper_item::kWidth, paper.width);
    view.Set(paper_item::kLength, paper.length);
    return item;
}

CapabilityItem ChoiceItem(const Choice& choice)
{
    CapabilityItem item{};
    const CapabilityView view(&item);
    view.Set(list_item::kNameId, choice.nameId);
    view.Set(list_item::kCode, choice.code);
    return item;
}

Capabilities CapabilitiesOf(const PrinterModel& model)
{
    Capabilities lists{{CapabilityKind::Device, {DeviceItem(model)}},
                       {CapabilityKind::PrinterLanguage, {LanguageItem()}}};
    for (const Paper& paper : model.papers)
        lists[CapabilityKind::PaperSize].emplace_back(PaperItem(paper));
    for (const Choice& source : model.sources)
        lists[CapabilityKind::PaperSource].emplace_back(SourceItem(model, source));
    for (const Choice& medium : model.media)
        lists[CapabilityKind::MediaType].emplace_back(ChoiceItem(medium));
    for (const Choice& bin : model.bins)
        lists[CapabilityKind::OutputBin].emplace_back(ChoiceItem(bin));
    for (const uint16_t dpi : model.resolutions)
        lists[CapabilityKind::Resolution].emplace_back(ChoiceItem({.code = dpi, .nameId = 0}));
    return lists;
}

ConfigRecord DefaultConfig()
{
    ConfigRecord record{};
    const ConfigView view(&record);
    view.Set(config::kSummaryUnit, length_unit::kMillimetre);
    view.Set(config::kPaperUnit, length_unit::kMillimetre);
    return record;
}

OptionRecord OptionsOf(const PrinterModel& model)
{
    OptionRecord record{};
    const OptionView view(&record);
    view.Set(options::kColorDevice, model.color);
    view.Set(options::kTonerSavingLevels, model.color);
    return record;
}

}  // namespace refhost
