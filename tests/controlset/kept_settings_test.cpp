// Which of the user's settings survive the applying of a profile.
//
// Every bit of the user's blocks is the opposite of the profile's, so each test pins down exactly the bits
// that were kept: one too many fails it just as one too few.
#include "commands_support.h"

using namespace command_tests;

namespace {

constexpr uint32_t kMain = 1;
constexpr uint32_t kWatermark = 20000;
constexpr uint32_t kPoster = 50000;
constexpr uint32_t kPackage = 60003;

// Some bits of the 32 at an offset, or a run of bytes.
struct Kept {
    size_t offset;
    Bytes mask;
    uint32_t block = kMain;
};

Kept BitsAt(size_t offset, uint32_t mask)
{
    return {offset, Dword(mask)};
}

Kept Run(size_t offset, size_t size, uint32_t block = kMain)
{
    return {offset, Bytes(size, 0xFF), block};
}

using KeptList = std::vector<Kept>;

KeptList operator+(KeptList first, const KeptList& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

KeptList Poster()
{
    return {Run(16, 20, kPoster), Run(36, 5, kPoster), Run(296, 8, kPoster)};
}

KeptList Package()
{
    return {Run(16, 88, kPackage), Run(104, 5, kPackage), Run(184, 20, kPackage)};
}

KeptList Layout()
{
    return {BitsAt(16, 0x80), Run(502, 2), BitsAt(504, 0xF), Run(508, 2)};
}

KeptList SeveralPages()
{
    return Layout() + Poster() + KeptList{Run(512, 12), Run(376, 2),      Run(380, 8),    BitsAt(148, 0x3),
                                          Run(152, 4),  BitsAt(128, 0x7), Run(2196, 100), Run(144, 4)};
}

KeptList JobStorage()
{
    return {BitsAt(252, 0x7FFFFFFF), BitsAt(156, 1), BitsAt(898, 1), Run(938, 1),
            BitsAt(240, 0x50FFFF),   BitsAt(268, 1), BitsAt(848, 2)};
}

struct KeptFixture : CommandFixture {
    DeviceMode profile = host.factoryDefault;
    std::function<void()> adjustUser = [] {};

    PrivateDataBlockHeader* ProfileMain() { return refhost::FindBlock(&profile, kMain); }
    void Lock(unsigned bit) { PokeBit(&host.config, 16, bit); }

    void MakeUserTheOpposite()
    {
        for (const uint32_t id : {kMain, kWatermark, kPoster, kPackage}) {
            const PrivateDataBlockHeader* source = refhost::FindBlock(&profile, id);
            for (size_t offset = 16; offset < source->dwSize; ++offset)
                Poke8(Block(id), offset, static_cast<uint8_t>(~Peek8(source, offset)));
        }
        Poke8(Main(), 1001, 1);
        PokeText(Main(), 160, "Mine");
        PokeText(Main(), 1040, L"Mine");
        PokeText(Block(kPoster), 36, "Mine");
        PokeText(Block(kPackage), 104, "Mine");
        adjustUser();
    }

    // Returns the user's device mode as it was before.
    DeviceMode ApplyOverOpposite()
    {
        PokeText(ProfileMain(), 906, "Theirs");
        PrinterData().SeedProfiles(
            {FactoryDefault(), {"Theirs", 1, {{"Default DevMode", ToBytes(profile)}, {"ZdTheirs", {1}}}}});
        DeviceMode user{};
        InDialog([&](ui::Window dialog, ui::ListView list) {
            list.Select(L"Theirs");
            MakeUserTheOpposite();
            user = host.devMode;
            dialog.Item(IDOK).Click();
        });
        return user;
    }

    // The offsets of a block at which the outcome is not the profile with the user's `kept` bits.
    std::vector<size_t> WrongOffsets(uint32_t id, const DeviceMode& user, const KeptList& kept)
    {
        Bytes mask(Block(id)->dwSize);
        for (const Kept& row : kept) {
            for (size_t i = 0; row.block == id && i < row.mask.size(); ++i)
                mask[row.offset + i] |= row.mask[i];
        }
        std::vector<size_t> wrong;
        for (size_t offset = 16; offset < mask.size(); ++offset) {
            const uint32_t expected = (Peek8(refhost::FindBlock(&user, id), offset) & mask[offset]) |
                                      (Peek8(refhost::FindBlock(&profile, id), offset) & ~mask[offset]);
            if (Peek8(Block(id), offset) != expected)
                wrong.push_back(offset);
        }
        return wrong;
    }

    void CheckApplyKeeps(const KeptList& kept)
    {
        const KeptList always = {Run(901, 1),  Run(956, 40), Run(1000, 2),
                                 Run(1836, 7), Run(1844, 3), Run(1848, 2)};
        const DeviceMode user = ApplyOverOpposite();
        for (const uint32_t id : {kMain, kWatermark, kPoster, kPackage}) {
            CAPTURE(id);
            CHECK(WrongOffsets(id, user, always + kept) == std::vector<size_t>{});
        }
    }
};

}  // namespace

TEST_CASE_FIXTURE(KeptFixture, "without a lock only the installation's own fields survive an apply")
{
    SUBCASE("wide") {}
    SUBCASE("platform 3")
    {
        host.answers.platform = 3;
    }
    CheckApplyKeeps({});
    CHECK(PrinterData().Has("ZdTheirs"));
}

TEST_CASE_FIXTURE(KeptFixture, "the user's switch comes back as 0 or 1")
{
    adjustUser = [&] { Poke8(Main(), 1001, 7); };
    ApplyOverOpposite();
    CHECK(Peek8(Main(), 1001) == 1);
}

TEST_CASE_FIXTURE(KeptFixture, "the policy fields survive when the configuration says so")
{
    const KeptList policy = {Run(1040, 10), Run(1684, 130), BitsAt(1816, 0x1FF),
                             Run(1820, 3),  Run(1824, 2),   Run(1828, 4)};
    Poke8(&host.config, 2833, 1);
    SUBCASE("alone")
    {
        adjustUser = [&] { PokeBit(Main(), 1816, 6, false); };
        CheckApplyKeeps(policy);
    }
    SUBCASE("and can lock duplex themselves")
    {
        CheckApplyKeeps(policy + Poster() + KeptList{BitsAt(64, 0xF), BitsAt(16, 0x10008080)});
    }
}

TEST_CASE_FIXTURE(KeptFixture, "the watermark lock keeps the watermark")
{
    Lock(23);
    CheckApplyKeeps({Run(16, 282, kWatermark)});
}

TEST_CASE_FIXTURE(KeptFixture, "the colour lock keeps the colour mode")
{
    Lock(7);
    CheckApplyKeeps({BitsAt(408, 0x7)});
}

TEST_CASE("a colour mode that the device lacks becomes automatic, be it the user's or the profile's")
{
    const struct {
        uint16_t mode;
        uint32_t offered;
        uint32_t outcome;
    } cases[] = {{4, 1 << 29, 0}, {4, 1 << 12, 4}, {5, 1 << 12, 0}, {5, 1 << 29, 5}};
    for (const auto& c : cases) {
        CAPTURE(c.mode);
        CAPTURE(c.offered);
        for (const bool locked : {true, false}) {
            CAPTURE(locked);
            KeptFixture f;
            PokeBit(&f.host.config, 16, 7, locked);
            Poke32(&f.host.options, 214, c.offered);
            Poke16(f.ProfileMain(), 408, locked ? 1 : c.mode);
            f.adjustUser = [&] { Poke16(f.Main(), 408, locked ? c.mode : 1); };
            f.ApplyOverOpposite();
            CHECK(Peek16(f.Main(), 408) == c.outcome);
        }
    }
}

TEST_CASE_FIXTURE(KeptFixture, "the duplex lock keeps what goes with the user's number of sides")
{
    Lock(14);
    SUBCASE("two-sided, the profile choosing the edge")
    {
        Poke16(ProfileMain(), 66, 3);
        CheckApplyKeeps(Poster() + KeptList{BitsAt(64, 0xF), BitsAt(16, 0x10008080)});
    }
    SUBCASE("two-sided, the profile having no edge")
    {
        Poke16(ProfileMain(), 66, 0x4001);
        CheckApplyKeeps(Poster() + KeptList{BitsAt(64, 0x3FFF000F), BitsAt(16, 0x10008080)});
    }
    SUBCASE("one-sided")
    {
        PokeBit(ProfileMain(), 64, 0);
        CheckApplyKeeps({BitsAt(64, 0xF), BitsAt(68, 0xFFF), Run(72, 4)});
    }
}

TEST_CASE_FIXTURE(KeptFixture, "the toner-saving lock keeps its mode, and the low half of the render mode")
{
    Lock(19);
    Poke32(ProfileMain(), 540, 0x10000);
    CheckApplyKeeps({BitsAt(16, 0xF00000), Run(550, 1), BitsAt(540, 0x1FFFF)});
}

TEST_CASE_FIXTURE(KeptFixture, "the layout lock keeps one page or several to a sheet")
{
    const KeptList pagesAndCovers = {Run(500, 2), BitsAt(116, 0xF), Run(120, 4), BitsAt(124, 0x7F)};
    Lock(15);
    SUBCASE("one page stays one, even where the lock is lifted")
    {
        Poke16(ProfileMain(), 500, 4);
        Poke8(ProfileMain(), 1028, 1);
        adjustUser = [&] { Poke16(Main(), 500, 1); };
        CheckApplyKeeps(Layout() + KeptList{Run(500, 2)});
    }
    SUBCASE("the profile may choose how many")
    {
        Poke16(ProfileMain(), 500, 4);
        CheckApplyKeeps(SeveralPages());
    }
    SUBCASE("but not one")
    {
        CheckApplyKeeps(SeveralPages() + pagesAndCovers);
    }
    SUBCASE("an extended model keeps its back cover too")
    {
        Poke32(&host.options, 194, 3 << 5);
        PokeBit(&host.options, 198, 30);
        Poke16(&host.options, 250, 62);
        CheckApplyKeeps(SeveralPages() + pagesAndCovers + KeptList{Run(4642, 4)});
    }
    SUBCASE("a profile can lift the lock on several pages")
    {
        Poke8(ProfileMain(), 1028, 1);
        CheckApplyKeeps({});
    }
}

TEST_CASE_FIXTURE(KeptFixture, "a main block before version 326 has its packed pages unpacked, then kept")
{
    uint16_t own[50];
    for (uint16_t i = 0; i < 50; ++i)
        own[i] = 1000 + i;
    const uint16_t unpacked[50] = {1, 2, 511, 4, 5, 6, 7, 8, 9, 300};
    uint16_t version = 0;
    Bytes kept;
    // clang-format off
    SUBCASE("325") { version = 325; kept = ToBytes(unpacked); }
    SUBCASE("326") { version = 326; kept = ToBytes(own); }
    // clang-format on

    Lock(15);
    Poke8(ProfileMain(), 1028, 0);
    adjustUser = [&] {
        Poke16(Main(), 8, version);
        Poke16(Main(), 500, 2);
        Poke32(Main(), 128, 0xC0000007 | 1 << 3 | 2 << 12 | 511 << 21);
        Poke32(Main(), 132, 0xF8000000 | 4 | 5 << 9 | 6 << 18);
        Poke32(Main(), 136, 0xF8000000 | 7 | 8 << 9 | 9 << 18);
        Poke32(Main(), 140, 0xFFFFFE00 | 300);
        PokeBytes(Main(), 2196, ToBytes(own));
    };
    ApplyOverOpposite();
    CHECK(PeekBytes(Main(), 2196, 100) == kept);
}

TEST_CASE_FIXTURE(KeptFixture, "the job-storage lock keeps the job's mode and name")
{
    Lock(16);
    SUBCASE("a short name")
    {
        CheckApplyKeeps(JobStorage() + KeptList{Run(160, 5)});
        CHECK(PrinterData().Has("ZdTheirs"));
    }
    SUBCASE("a name of 80 characters")
    {
        adjustUser = [&] {
            PokeText(Main(), 160, "");
            PokeText(Main(), 4356, std::string(80, 'n'));
        };
        CheckApplyKeeps(JobStorage() + KeptList{Run(4356, 81)});
    }
    SUBCASE("a secured job keeps the security package and the driver values as well")
    {
        adjustUser = [&] { Poke16(Main(), 240, 10); };
        CheckApplyKeeps(JobStorage() + Package() + KeptList{Run(160, 5)});
        CHECK_FALSE(PrinterData().Has("ZdTheirs"));
    }
}

TEST_CASE_FIXTURE(KeptFixture, "the security lock keeps the security package and the driver values")
{
    Lock(18);
    SUBCASE("where there is a package")
    {
        const DeviceMode user = ApplyOverOpposite();
        CHECK(WrongOffsets(kPackage, user, Package()) == std::vector<size_t>{});
        CHECK_FALSE(PrinterData().Has("ZdTheirs"));
    }
    SUBCASE("missing blocks are passed over, and lock nothing")
    {
        Lock(14);
        Lock(23);
        host.answers.missingBlocks = {kWatermark, kPoster, kPackage};
        ApplyOverOpposite();
        CHECK(PrinterData().Has("ZdTheirs"));
    }
    CHECK(host.devMode.dmICMMethod == DMICMMETHOD_NONE);
}
