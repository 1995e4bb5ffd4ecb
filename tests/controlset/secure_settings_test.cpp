// The settings that the security lock forces before a capture.
#include "commands_support.h"

using namespace command_tests;

namespace {

struct SecureFixture : CommandFixture {
    SecureFixture() { PokeBit(&host.config, 16, 18); }

    // They are forced before the naming dialog opens, and stay whatever becomes of it.
    void Force()
    {
        RunSaveAs([] { ui::WaitForDialog(kName).Item(IDCANCEL).Click(); });
    }
};

CapabilityItem PrinterLanguage(uint16_t code, uint16_t mayKeepMode, std::initializer_list<size_t> modes)
{
    CapabilityItem item{};
    Poke16(&item, 12, code);
    Poke16(&item, 14, mayKeepMode);
    for (size_t mode = 0; mode < 4; ++mode)
        Poke16(&item, 38 + 2 * mode, std::ranges::count(modes, mode) ? 2 : 1);
    return item;
}

}  // namespace

TEST_CASE_FIXTURE(SecureFixture, "the security lock forces these settings, and no others")
{
    uint32_t fill = 0;
    SUBCASE("over clear bits") {}
    SUBCASE("over set bits")
    {
        fill = UINT32_MAX;
    }
    Poke32(Main(), 16, fill);
    PokeBytes(Main(), 406, Bytes(648 - 406, static_cast<uint8_t>(fill)));
    Poke16(Main(), 408, 2);
    Poke16(&host.options, 44, 9);
    host.devMode.dmPrintQuality = host.devMode.dmYResolution = 1200;

    Bytes expected = PeekBytes(Main(), 0, 5120);
    Poke32(expected, 16, fill & ~0xF00010);
    Poke16(expected, 406, 9);
    Poke32(expected, 412, (fill & ~0xF) | 1);
    Poke32(expected, 416, (fill & ~0x7) | 1);
    Poke32(expected, 420, fill & ~1);
    Poke32(expected, 424, (fill & ~0xF) | 1);
    Poke32(expected, 486, 0);
    Poke16(expected, 524, 2);
    PokeBytes(expected, 528, Dword(fill & ~1) + Dword(600) + Dword(600) + Dword(3));
    PokeBytes(expected, 548, Bytes(3));
    PokeBytes(expected, 552, Dword((fill & ~0x1F) | 3) + Dword(2) + Bytes(56) + Dword((fill & ~0xF0) | 0x30));
    PokeBytes(expected, 620,
              Dword(640) + Dword(330) + Dword(300) + Dword(600) + Dword(150) + Dword(60) + Dword(22));

    REQUIRE(SaveAs(L"Secure") == 1);
    for (size_t offset = 0; offset < expected.size(); offset += 512) {
        CAPTURE(offset);
        CHECK(PeekBytes(Main(), offset, 512) == PeekBytes(expected, offset, 512));
    }
    CHECK(host.devMode.dmPrintQuality == 600);
    CHECK(host.devMode.dmYResolution == 600);
    CHECK(Peek32(PrinterData().Get("QVP_0001_Default DevMode"), 188) == DMICMMETHOD_NONE);
}

TEST_CASE_FIXTURE(SecureFixture, "the render mode is reset, or else kept to one that the language offers")
{
    host.capabilities[CapabilityKind::PrinterLanguage] = {
        PrinterLanguage(5, 1, {2}), PrinterLanguage(0, 1, {1, 2}), PrinterLanguage(11, 1, {0}),
        PrinterLanguage(3, 0, {0}), PrinterLanguage(2, 1, {})};
    const struct {
        uint8_t language;
        bool hostRendering;
        bool mayKeep;
        int32_t mode;
        int32_t outcome;
    } cases[] = {
        {0, true, true, 2, 2},   {0, true, true, 0, 1},  {13, true, true, 0, 1}, {9, true, true, 0, 2},
        {11, false, true, 1, 0}, {2, true, true, 1, 1},  {0, true, true, -1, 1}, {0, true, true, 40000, 1},
        {0, false, true, 2, 3},  {0, true, false, 2, 3}, {3, true, true, 0, 3},
    };
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        Poke8(&host.config, 193, c.language);
        PokeBit(&host.options, 194, 31, c.hostRendering);
        PokeBit(&host.options, 202, 15, c.mayKeep);
        Poke<int32_t>(Main(), 540, c.mode);
        Force();
        CHECK(Peek<int32_t>(Main(), 540) == c.outcome);
    }

    host.capabilities[CapabilityKind::PrinterLanguage] = {};
    Poke32(Main(), 540, 1);
    Force();
    CHECK(Peek32(Main(), 540) == 3);
}

TEST_CASE_FIXTURE(SecureFixture, "a device with quality levels gets the quality of its default level")
{
    // The level is stored as an unsigned word, which a negative one never equals.
    const struct {
        int16_t level;
        int16_t levels[4];
        int16_t quality;
    } cases[] = {{7, {7, 7, 7, 0}, -4},      {7, {0, 7, 7, 0}, -3},  {7, {0, 0, 7, 0}, -2},
                 {7, {7, 0, 0, 7}, -1},      {7, {0, 0, 0, 0}, 300}, {-1, {-1, -1, -1, -1}, 300},
                 {-4, {-4, -4, -4, -4}, 300}};
    PokeBit(&host.options, 198, 21);
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        Poke16(&host.options, 44, c.level);
        PokeBytes(&host.options, 32, ToBytes(c.levels));
        host.devMode.dmPrintQuality = 300;
        Force();
        CHECK(Peek16(Main(), 406) == static_cast<uint16_t>(c.level));
        CHECK(host.devMode.dmPrintQuality == c.quality);
    }
}

TEST_CASE_FIXTURE(SecureFixture, "a watermark stays only beside a security package that is switched off")
{
    const struct {
        std::set<uint32_t> missing;
        uint32_t packageOn;
        uint32_t outcome;
    } cases[] = {{{}, 0, 1}, {{}, 1, 0}, {{60003}, 0, 0}, {{20000}, 1, 1}};
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        host.answers.missingBlocks = c.missing;
        Poke32(Block(20000), 20, 1);
        Poke32(Block(60003), 20, c.packageOn);
        Force();
        CHECK(Peek32(Block(20000), 20) == c.outcome);
    }
}

TEST_CASE_FIXTURE(SecureFixture, "a secured job and an unsupported reproduction are dropped, by the model")
{
    const struct {
        bool jobStorage;
        uint32_t deviceClass;
        uint16_t model;
        uint32_t outcome;
    } cases[] = {{true, 1, 42, 0x400001},
                 {true, 2, 41, 0x400001},
                 {true, 2, 39, 0x50000A},
                 {true, 2, 42, 0x50000A},
                 {false, 1, 0, 0x50000A}};
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        PokeBit(&host.options, 190, 9, c.jobStorage);
        Poke32(&host.options, 194, c.deviceClass << 5 | 4 << 26);
        Poke16(&host.options, 250, c.model);
        Poke32(Main(), 240, 0x50000A);
        Poke16(Main(), 678, 21);
        Force();
        CHECK(Peek32(Main(), 240) == c.outcome);
        CHECK(Peek16(Main(), 678) == 0);
    }
}
