// The fuzzer's device mode, and the trace of a build without Windows.
#include "sample_devmode.h"

#include "common/trace.h"

void DebugTrace(const char* /*format*/, ...) {}

ByteBuffer SampleDevMode(uint8_t fill, uint32_t mainSize, uint32_t plugInSize)
{
    constexpr uint32_t kPublicSize = 220;
    const std::pair<uint16_t, uint32_t> blocks[] = {{1, mainSize}, {20000, 40}, {60004, plugInSize}};

    ByteBuffer devMode(kPublicSize + mainSize + 40 + plugInSize);
    // The fill has to come before the fields and headers are set, or it would overwrite them.
    std::ranges::fill(devMode, fill);
    const PublicView fields(devMode.Bytes());
    fields.Set(public_part::kSize, kPublicSize);
    fields.Set(public_part::kDriverExtra, devMode.size() - kPublicSize);
    fields.SetText(public_part::kFormName, fill ? u"Banner" : u"A4");

    // A header's size counts from the header itself, so the next block starts that many bytes on.
    // With the default sizes the headers land at 220, 4920 and 4960, and the buffer ends at 4992.
    size_t offset = kPublicSize;
    for (const auto& [id, size] : blocks) {
        const PrivateDataBlockHeader header{kPrivateDataSignature, id, 0, 0, 0, size};
        CopyBytes(devMode.Bytes().subspan(offset), BytesOf(header));
        offset += size;
    }
    return devMode;
}
