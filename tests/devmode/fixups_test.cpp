// The fix-ups that carry a device mode from one printer to another.
#include "devmode/fixups.h"

#include "support/environment.h"

namespace {

// A profile's device mode beside the host's current one.
struct FixUpFixture : HostFixture {
    explicit FixUpFixture(const refhost::PrinterModel& model = ColorFinisher()) : HostFixture(model) {}

    DeviceMode mode = host.factoryDefault;
    PrivateDataBlockHeader* main = refhost::FindBlock(&mode, 1);
};

}  // namespace

TEST_CASE_FIXTURE(FixUpFixture, "print size and bin are saved as values that any printer understands")
{
    // The lists: A4, A3, A5, B5, Letter, Legal, Executive, DL; bins 10, 30, 40, 20.
    host.capabilities[CapabilityKind::PaperSize][2].reset();
    for (const auto& [index, saved] :
         {std::pair(0, 1009), {4, 1001}, {2, 2}, {8, 2000}, {9, 2001}, {1009, 1009}}) {
        Poke16(main, 376, index);
        ConvertPrintSize(host, &mode);
        CHECK(Peek16(main, 376) == saved);
    }
    for (const auto& [index, saved] : {std::pair(0, 1010), {3, 1020}, {4, 4}, {1020, 1020}}) {
        Poke16(main, 404, index);
        ConvertOutputBin(host, &mode);
        CHECK(Peek16(main, 404) == saved);
    }
}

TEST_CASE("a saved print size finds its place in another printer's list")
{
    FixUpFixture f(PlainMono());  // Letter, Legal, A4, A5, DL
    f.mode.dmPaperSize = DMPAPER_A5;
    for (const auto& [saved, index, off] : {std::tuple(1009, 2, false),
                                            {2001, 6, false},
                                            {1, 1, false},
                                            {1008, 3, true},
                                            {999, 999, false},
                                            {1000, 3, true},
                                            {2000, 5, false}}) {
        CAPTURE(saved);
        Poke16(f.main, 376, saved);
        Poke32(f.main, 380, 5);
        RestorePrintSize(f.host, &f.mode);
        CHECK(Peek16(f.main, 376) == index);
        CHECK(Peek32(f.main, 380) == (off ? 0x80000005 : 5));
    }
}

TEST_CASE_FIXTURE(FixUpFixture,
                  "a saved bin becomes an index, its own id, or the first bin without finishing")
{
    const auto restored = [&](uint16_t saved) {
        Poke16(main, 404, saved);
        Poke32(main, 16, 0xFFFFFFFF);
        Poke32(main, 430, 0xFFFFFFFF);
        RestoreOutputBin(host, &mode);
        return std::vector{Peek16(main, 404), Peek32(main, 16), Peek32(main, 430)};
    };
    CHECK(restored(1040) == std::vector<uint32_t>{2, 0xFFFFFFFF, 0xFFFFFFFF});
    host.answers.binIdIsIndex = true;
    CHECK(restored(1040)[0] == 40);
    CHECK(restored(1099) == std::vector<uint32_t>{0, 0xFFFFFBF7, 0x7FFFFDFF});
}

TEST_CASE_FIXTURE(FixUpFixture, "the toner-saving mode becomes one that the device has")
{
    struct Case {
        bool levels, scale;
        uint32_t stored, mode, copy;
        bool record = true;  // false: the host gives no option record
    };
    for (const Case row :
         {Case{true, false, 1, 2, 2}, Case{true, false, 2, 2, 2}, Case{true, false, 3, 3, 3},
          Case{true, false, 5, 3, 3}, Case{true, false, 6, 0, 0}, Case{false, false, 4, 1, 1},
          Case{false, false, 1, 1, 1}, Case{false, false, 0, 0, 77}, Case{true, true, 4, 4, 4},
          Case{true, false, 4, 4, 4, false}}) {
        CAPTURE(row.stored);
        CAPTURE(row.record);
        host.answers.hasOptions = row.record;
        PokeBit(&host.options, 202, 22, row.levels);
        Poke16(&host.options, 296, row.scale);
        Poke32(main, 16, 0xFF0FFFFF | row.stored << 20);
        Poke8(main, 550, 77);
        RestoreLeanTone(host, &mode);
        CHECK(Peek32(main, 16) == (0xFF0FFFFF | row.mode << 20));
        CHECK(Peek8(main, 550) == row.copy);
    }
}

TEST_CASE_FIXTURE(FixUpFixture, "covers are switched off where the printer language or the device has none")
{
    const std::vector<size_t> all = {76, 88, 108, 116, 128, 148, 2704};
    std::vector<size_t> cleared;
    for (const size_t offset : all)
        Poke32(main, offset, 3);
    // clang-format off
    SUBCASE("standard") {}
    SUBCASE("language 2 takes the current cover") { Poke8(&host.config, 193, 2); cleared = {116}; }
    SUBCASE("language 11") { Poke8(&host.config, 193, 11); cleared = all; }
    SUBCASE("option") { PokeBit(&host.options, 214, 7); cleared = all; }
    // clang-format on

    RestoreCoverMode(host, &mode);
    for (const size_t offset : all)
        CHECK(Peek32(main, offset) == (std::ranges::count(cleared, offset) ? 2 : 3));
}

TEST_CASE("a paper source that the printer lacks falls back, and takes the covers' sources along")
{
    for (const auto& [option, language, media] :
         {std::tuple(false, 0, 0x8001), {true, 13, 581}, {true, 7, 581}, {true, 9, 3}}) {
        CAPTURE(language);
        FixUpFixture f(PlainMono());
        PokeBit(&f.host.options, 210, 27, option);
        Poke8(&f.host.config, 193, language);
        f.mode.dmDefaultSource = DMBIN_LOWER;
        Poke32(f.main, 120, 0xFFFF8000);
        Poke16(f.main, 4644, 0xFFFF);
        Poke32(f.main, 64, 0xC0030001);

        RestoreCoverMode(f.host, &f.mode);
        CHECK(f.mode.dmDefaultSource == DMBIN_UPPER);
        CHECK(Peek16(f.main, 120) == media);
        CHECK((Peek16(f.main, 122) == 1 && Peek16(f.main, 4644) == 1));
        CHECK(f.mode.dmDuplex == 3);
    }
}

TEST_CASE_FIXTURE(FixUpFixture, "a one-sided device mode takes the profile's duplex mode only when told to")
{
    const struct {
        uint16_t takeDuplex, duplexMode;
        int16_t before, after;
    } cases[] = {{1, 0xC003, 1, 3}, {0, 0xC003, 1, 1}, {0xFFFE, 0x0002, 1, 1}, {1, 0x0003, 2, 2}};
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        Poke16(main, 64, c.takeDuplex);
        Poke16(main, 66, c.duplexMode);
        mode.dmDuplex = c.before;
        RestoreCoverMode(host, &mode);
        CHECK(mode.dmDuplex == c.after);
    }
}

TEST_CASE_FIXTURE(FixUpFixture, "the colour lock forces gray by the device's finishing class")
{
    struct Case {
        uint32_t finishingClass;
        bool option;
        uint32_t before, after, matching, matchingAfter, flagAfter, reproduction;
    };
    PokeBit(&host.config, 16, 7);
    for (const Case row :
         {Case{2, false, 0xBF, 0xC7, 0x1E, 0x11, 2, 100}, Case{3, false, 0xBF, 0x7F, 0x1E, 0x11, 2, 100},
          Case{4, false, 0xBF, 0xC7, 0x1E, 0x11, 2, 0}, Case{5, true, 0xBF, 0xC7, 0x1E, 0x11, 2, 0},
          Case{5, false, 0x28, 0x50, 0x1E, 0x11, 2, 0}, Case{6, false, 0xBF, 0xC7, 0x1E, 0x11, 2, 0},
          Case{4, false, 0xBF, 0xC7, 0x16, 0x16, 3, 100}}) {
        CAPTURE(row.finishingClass);
        CAPTURE(row.matching);
        Poke32(&host.options, 194, row.finishingClass << 26);
        PokeBit(&host.options, 214, 25, row.option);
        Poke16(main, 408, 0xFF);
        Poke32(main, 412, row.matching);
        Poke32(main, 420, 3);
        Poke16(main, 428, row.before);
        Poke16(main, 678, 100);

        RunRestoreFixUps(host, &mode, RestoreFor::Apply);
        CHECK(Peek16(main, 408) == 0xFA);
        CHECK((Peek32(main, 412) == row.matchingAfter && Peek32(main, 420) == row.flagAfter));
        CHECK(Peek16(main, 428) == row.after);
        CHECK(Peek16(main, 678) == row.reproduction);
    }
}

TEST_CASE_FIXTURE(FixUpFixture,
                  "an apply asks the current settings whether the lock is lifted, a summary the profile")
{
    const auto forcesGray = [&](RestoreFor purpose) {
        Poke16(main, 408, 1);
        RunRestoreFixUps(host, &mode, purpose);
        return Peek16(main, 408) == 2;
    };
    CHECK_FALSE(forcesGray(RestoreFor::Apply));
    PokeBit(&host.config, 16, 7);
    Poke8(Main(), 1000, 1);
    CHECK_FALSE(forcesGray(RestoreFor::Apply));
    CHECK(forcesGray(RestoreFor::Summary));
}

TEST_CASE_FIXTURE(FixUpFixture, "a block that the profile lacks gets the default, not the current contents")
{
    Poke32(Block(50000), 28, 0x00020002);
    refhost::FindBlock(&mode, 50000)->wId = 55555;
    Poke32(refhost::FindBlock(&mode, 10000), 16, 1);
    Poke8(&host.config, 193, 7);
    for (const auto& [id, offset] : {std::pair(10000, 16), {60000, 20}, {60003, 20}})
        Poke32(Block(id), offset, 1);

    CHECK(RestorePlugIns(host, &mode, RestoreFor::Apply));
    CHECK(Peek32(refhost::FindBlock(&mode, 50000), 28) == 0x00010001);
    CHECK(Peek32(refhost::FindBlock(&mode, 10000), 16) == 1);
    CHECK(Peek32(Block(10000), 16) + Peek32(Block(60000), 20) + Peek32(Block(60003), 20) == 0);
    CHECK_FALSE(RestorePlugIns(host, &mode, RestoreFor::Apply));
}

TEST_CASE_FIXTURE(FixUpFixture, "a short device mode takes only as much as it has room for")
{
    mode.dmDriverExtra = 5120;
    Bytes buffer = PeekBytes(&mode, 0, 5340) + Bytes(16, 0xEE);
    const DebugOutput debug;

    RestorePlugIns(host, DevModeView(buffer), RestoreFor::Summary);
    CHECK(Peek16(buffer, 70) == 5120);
    CHECK(PeekBytes(buffer, 5340, 16) == Bytes(16, 0xEE));
    CHECK(debug.Contains("CDisplayProfile::RestorePlugIns() - ERROR - not enough devmode space!\n"));
}

TEST_CASE_FIXTURE(FixUpFixture, "each fix-up looks its blocks up through the finder that the trace names")
{
    // The first word of each line that a fix-up or the finder writes.
    const auto steps = [](const DebugOutput& debug) {
        std::string steps;
        for (const std::string& line : debug.lines) {
            if (line.find("ApiControlSetProfil::GetPlugInAddr\n") != line.npos)
                steps += 'F';
            else if (line.find("RestorePrintSize") != line.npos)
                steps += 'S';
            else if (line.find("RestoreOutputBin") != line.npos)
                steps += 'O';
            else if (line.find("RestoreLeanTone") != line.npos)
                steps += 'L';
            else if (line.find("RestorePaperSize") != line.npos)
                steps += 'P';
            else if (line.find("RestorePlugIns") != line.npos)
                steps += 'I';
        }
        return steps;
    };
    const std::string everyBlock(9, 'F');
    for (const auto& [purpose, expected] : {std::pair(RestoreFor::Apply, "FSS"
                                                                         "F"
                                                                         "FOO"
                                                                         "FL"
                                                                         "FP"
                                                                         "F"
                                                                         "I" +
                                                                             everyBlock + "I"),
                                            {RestoreFor::Summary, "FSS"
                                                                  "FL"
                                                                  "FP"
                                                                  "F"
                                                                  "I" +
                                                                      everyBlock + "I"}}) {
        Poke16(main, 376, 1009);
        Poke16(main, 404, 1020);
        const DebugOutput debug;
        RunRestoreFixUps(host, &mode, purpose);
        CHECK(steps(debug) == expected);
    }
}
