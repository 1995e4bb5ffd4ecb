// The sample driver's device mode and its factory settings.
#include "refhost/device_mode.h"

#include "devmode/fields.h"

namespace refhost {
namespace {

constexpr WORD kDriverVersion = 0x0100;
constexpr uint16_t kMainBlockVersion = 346;
constexpr uint16_t kFeatureBlockVersion = 256;
constexpr uint16_t kDefaultDpi = 600;

template <class Block>
RecordView<Block> ViewOf(DeviceMode& mode)
{
    return static_cast<Block*>(FindBlock(&mode, Block::kId));
}

void FillPublicPart(DEVMODEW& mode, const PrinterModel& model, const std::wstring& printerName)
{
    printerName.copy(mode.dmDeviceName, CCHDEVICENAME - 1);
    mode.dmSpecVersion = DM_SPECVERSION;
    mode.dmDriverVersion = kDriverVersion;
    mode.dmSize = sizeof(DEVMODEW);
    mode.dmDriverExtra = sizeof(DeviceMode::privatePart);
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_SCALE | DM_COPIES | DM_DEFAULTSOURCE |
                    DM_PRINTQUALITY | DM_COLOR | DM_DUPLEX | DM_YRESOLUTION | DM_COLLATE | DM_MEDIATYPE;
    mode.dmOrientation = DMORIENT_PORTRAIT;
    mode.dmPaperSize = static_cast<short>(model.papers.front().code);
    mode.dmPaperWidth = static_cast<short>(model.papers.front().width);
    mode.dmPaperLength = static_cast<short>(model.papers.front().length);
    mode.dmScale = 100;
    mode.dmCopies = 1;
    mode.dmDefaultSource = static_cast<short>(model.sources.front().code);
    mode.dmPrintQuality = kDefaultDpi;
    mode.dmYResolution = kDefaultDpi;
    mode.dmColor = model.color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
    mode.dmDuplex = DMDUP_SIMPLEX;
    mode.dmMediaType = model.media.front().code;
}

// The overlay block takes up whatever room the model's plug-in leaves.
void LayOutBlocks(DeviceMode& mode, const PrinterModel& model)
{
    constexpr uint32_t kPlugInAndOverlaySize = 2876;
    const std::pair<uint16_t, uint32_t> blocks[] = {
        {PRIVATE_DATA_ID_MAIN, 5120},
        {PRIVATE_DATA_ID_PROLOGEPILOG, 528},
        {PRIVATE_DATA_ID_WATERMARK, 304},
        {PRIVATE_DATA_ID_OVERLAY, kPlugInAndOverlaySize - model.plugInBlockSize},
        {PRIVATE_DATA_ID_PROFIL, 16},
        {PRIVATE_DATA_ID_POSTER, 304},
        {PRIVATE_DATA_ID_SECURITYWMARK, 512},
        {PRIVATE_DATA_ID_SECURITYPKG, 512},
        {PRIVATE_DATA_ID_PLUGIN, model.plugInBlockSize},
    };
    uint8_t* position = mode.privatePart;
    for (const auto& [id, size] : blocks) {
        const uint16_t version = id == PRIVATE_DATA_ID_MAIN ? kMainBlockVersion : kFeatureBlockVersion;
        const PrivateDataBlockHeader header{kPrivateDataSignature, id, 0, version, 0, size};
        std::memcpy(position, &header, sizeof(header));
        position += size;
    }
}

void FillMainBlock(MainView main, const PrinterModel& model)
{
    using namespace main_block;
    main.Set(kDuplexMode, DMDUP_VERTICAL);
    main.Set(kJobStorageMode, 1);
    main.Set(kPrintSizeOff, 1);
    main.Set(kZoomPercent, 100);
    main.Set(kColorMode, model.color ? color_mode::kAuto : color_mode::kGray);
    main.Set(kNoColorMatching, 1);
    main.Set(kCopyCount, 1);
    main.Set(kGamma, std::bit_cast<uint32_t>(1.0F));
    main.Set(kPagesPerSheet, 1);
    main.Set(kPageScale, std::bit_cast<uint32_t>(1.0F));
    main.Set(kResolutionIndex, 2);
    main.Set(kResolution, kDefaultDpi);
    main.Set(kRenderResolution, kDefaultDpi);
    main.SetText(kProfileName, "Factory Default");
}

}  // namespace

DeviceMode DefaultDeviceMode(const PrinterModel& model, const std::wstring& printerName)
{
    DeviceMode mode{};
    FillPublicPart(mode, model, printerName);
    LayOutBlocks(mode, model);
    FillMainBlock(ViewOf<MainBlock>(mode), model);
    ViewOf<PosterBlock>(mode).Set(poster_block::kLayout, poster_block::kNoPoster);
    return mode;
}

// Unlike the module's walk, this one gives out a block with a bad signature: judging it is its owner's job.
PrivateDataBlockHeader* FindBlock(const DEVMODEW* devMode, uint32_t id)
{
    if (!devMode)
        return nullptr;
    std::span rest(reinterpret_cast<uint8_t*>(const_cast<DEVMODEW*>(devMode)) + devMode->dmSize,
                   devMode->dmDriverExtra);
    while (rest.size() >= sizeof(PrivateDataBlockHeader)) {
        auto* block = reinterpret_cast<PrivateDataBlockHeader*>(rest.data());
        if (block->dwSize < sizeof(*block) || block->dwSize > rest.size())
            break;
        if (block->wId == id)
            return block;
        rest = rest.subspan(block->dwSize);
    }
    return nullptr;
}

void CopyBlockContent(PrivateDataBlockHeader* to, const PrivateDataBlockHeader* from)
{
    if (!to || !from)
        return;
    const size_t size = std::min<size_t>(to->dwSize, from->dwSize);
    if (size > sizeof(*to))
        std::memmove(to + 1, from + 1, size - sizeof(*to));
}

}  // namespace refhost
