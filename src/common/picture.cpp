// Decodes PNG resources with the Windows Imaging Component.
#include "common/picture.h"

#include <wincodec.h>

namespace {

struct ComCloser {
    static void Close(IUnknown* object)
    {
        if (object)
            object->Release();
    }
};

template <class Interface>
using UniqueCom = UniqueHandle<Interface*, ComCloser>;

// Makes COM available for a scope. A thread that is already in another kind of apartment stays in it.
class ComScope {
public:
    ComScope() : m_bEntered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope()
    {
        if (m_bEntered)
            CoUninitialize();
    }

private:
    bool m_bEntered;
};

std::span<BYTE> FindPng(HMODULE module, uint16_t id)
{
    HRSRC resource = module ? FindResourceA(module, MAKEINTRESOURCEA(id), pictures::kPngType) : nullptr;
    auto* bytes = resource ? static_cast<BYTE*>(LockResource(LoadResource(module, resource))) : nullptr;
    return {bytes, bytes ? SizeofResource(module, resource) : 0};
}

template <class Interface>
bool Create(const CLSID& type, UniqueCom<Interface>& object)
{
    return SUCCEEDED(CoCreateInstance(type, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(object.Put())));
}

UniqueBitmap ToBitmap(IWICImagingFactory& factory, IWICBitmapSource& picture)
{
    constexpr UINT kLargestSide = 4096;
    UniqueCom<IWICFormatConverter> pixels;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(picture.GetSize(&width, &height)) || width > kLargestSide || height > kLargestSide ||
        FAILED(factory.CreateFormatConverter(pixels.Put())) ||
        FAILED(pixels.Get()->Initialize(&picture, GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone,
                                        nullptr, 0, WICBitmapPaletteTypeCustom)))
        return {};

    UniqueBitmap bitmap =
        CTransBitmap::CreateDIB(static_cast<int32_t>(width), static_cast<int32_t>(height), 24);
    BITMAP target{};
    if (!GetObjectW(bitmap.Get(), sizeof(target), &target))
        return {};
    const UINT stride = (width * sizeof(RGBTRIPLE) + 3) & ~3U;
    if (FAILED(pixels.Get()->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(target.bmBits))))
        return {};
    return bitmap;
}

}  // namespace

UniqueBitmap LoadPng(HMODULE module, uint16_t id)
{
    const std::span<BYTE> png = FindPng(module, id);
    if (png.empty())
        return {};

    const ComScope com;
    UniqueCom<IWICImagingFactory> factory;
    UniqueCom<IWICStream> stream;
    UniqueCom<IWICBitmapDecoder> decoder;
    UniqueCom<IWICBitmapFrameDecode> frame;
    // Naming the decoder spares the factory's search through all that are installed.
    const bool decoded =
        Create(CLSID_WICImagingFactory, factory) && Create(CLSID_WICPngDecoder, decoder) &&
        SUCCEEDED(factory.Get()->CreateStream(stream.Put())) &&
        SUCCEEDED(stream.Get()->InitializeFromMemory(png.data(), static_cast<DWORD>(png.size()))) &&
        SUCCEEDED(decoder.Get()->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) &&
        SUCCEEDED(decoder.Get()->GetFrame(0, frame.Put()));
    return decoded ? ToBitmap(*factory.Get(), *frame.Get()) : UniqueBitmap();
}

void ProfileIcons::SetModule(HMODULE module)
{
    if (std::exchange(m_hModule, module) == module)
        return;
    for (Icon& icon : m_icons)
        icon = {};
}

void ProfileIcons::Decode(std::span<const uint32_t> icons)
{
    const ComScope com;
    for (const uint32_t icon : icons)
        Bitmap(icon);
}

void ProfileIcons::DecodeAll()
{
    const ComScope com;
    for (uint32_t icon = 0; icon < pictures::kProfileIconCount; ++icon)
        Bitmap(icon);
}

HBITMAP ProfileIcons::Bitmap(uint32_t icon)
{
    const uint32_t number = ValidNumber(icon);
    Icon& cached = m_icons[number];
    if (!std::exchange(cached.bDecoded, true))
        cached.bitmap = LoadPng(m_hModule, static_cast<uint16_t>(pictures::kFirstProfileIcon + number));
    return cached.bitmap.Get();
}

void ProfileIcons::Draw(HDC dc, uint32_t icon, POINT position)
{
    Icon& cached = m_icons[ValidNumber(icon)];
    if (!std::exchange(cached.bMasked, true))
        cached.transparent.CreateFromBitmap(Bitmap(icon));
    cached.transparent.Draw(dc, position);
}
