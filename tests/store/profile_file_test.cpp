// The byte-level code of profile files: structure, field tables, value fixes and the paper merge.
#include "store/profile_file/imported_values.h"
#include "store/profile_file/paper_merge.h"
#include "store/profile_file/section_reader.h"
#include "store/profile_file/section_writer.h"
#include "store/profile_file/structure.h"
#include "support/environment.h"
#include "support/profile_file_bytes.h"

namespace {

using qvp::Block, qvp::Buffer, qvp::Paper, qvp::Scalar, qvp::Value, qvp::Wide;

struct Row {
    uint32_t id;
    size_t offset;
    size_t size;
};

// clang-format off
const Row kGroups[] = {
    {31, 16, 4}, {33, 22, 20}, {34, 42, 20}, {36, 64, 4}, {37, 68, 8}, {38, 76, 12},
    {39, 88, 20}, {40, 108, 8}, {41, 116, 12}, {216, 4642, 4}, {42, 128, 20}, {43, 148, 8},
    {51, 156, 84}, {52, 240, 12}, {53, 252, 4}, {54, 256, 16}, {61, 272, 48}, {62, 320, 48},
    {66, 376, 12}, {67, 392, 8}, {69, 402, 2}, {72, 408, 2}, {73, 412, 16}, {74, 428, 2},
    {81, 430, 2}, {82, 432, 2}, {83, 436, 8}, {84, 444, 32}, {87, 480, 4}, {91, 492, 4},
    {93, 500, 12}, {94, 512, 12}, {95, 524, 8}, {103, 552, 60}, {105, 616, 32}, {107, 648, 2},
    {108, 652, 20}, {109, 672, 4}, {112, 680, 144}, {113, 824, 8}, {114, 832, 8}, {116, 902, 4},
    {117, 940, 2}, {119, 952, 1}, {118, 938, 1}, {120, 997, 1}, {121, 996, 1}, {122, 1030, 2},
    {123, 1032, 4}, {215, 4648, 4}, {202, 2662, 2}, {213, 4640, 2}, {214, 4638, 2}, {203, 2296, 164},
    {124, 1038, 2}, {125, 2022, 1}, {129, 2460, 200}, {131, 2908, 1448}, {204, 2096, 100}, {205, 2196, 100},
    {207, 2704, 204}, {208, 4356, 260}, {209, 4620, 4}, {210, 4634, 1}, {211, 4635, 1},
};
// clang-format on

constexpr size_t kMain = 220;  // where the main block starts

// All settings are zero.
Bytes DevMode(const Bytes& blocks = Block(1, 4700, 0))
{
    Bytes mode(kMain);
    Poke16(mode, 68, kMain);
    Poke16(mode, 70, blocks.size());
    return mode + blocks;
}

Bytes ToVector(ByteSpan bytes)
{
    return {bytes.begin(), bytes.end()};
}

Bytes Built(decltype(BuildSection1) build, Bytes mode, Bytes defaults = DevMode())
{
    ByteBuffer section;
    REQUIRE(build(DevModeView(mode), DevModeView(defaults), section));
    return ToVector(section);
}

struct Converter final : PlugInConverter {
    void ConvertPlugInBlock(const PrivateDataBlockHeader* stored, DevModeView /*target*/) override
    {
        blocks.push_back(PeekBytes(stored, 0, stored->dwSize));
    }

    std::vector<Bytes> blocks;
};

Bytes Applied(const Bytes& scalars, const Bytes& buffers, Bytes mode = DevMode(), Converter&& converter = {})
{
    const auto records = HeapArray<ProfileSection1Record>::FromBytes(scalars);
    ApplySection1(records, DevModeView(mode));
    ApplySection2(buffers, DevModeView(mode), converter);
    return mode;
}

Bytes With(Bytes bytes, size_t offset, const Bytes& part)
{
    PokeBytes(bytes, offset, part);
    return bytes;
}

}  // namespace

TEST_CASE("the structure check refuses counts and sizes that the file does not bear out")
{
    const qvp::Entry entry{"A", Scalar(6, 2), Buffer(31, Dword(1)), Value("ZdX", {1, 2, 3})};
    const Bytes good = qvp::File({entry, entry});
    CHECK(CheckProfileFile(good).value().size() == good.size() - 144);
    CHECK(CheckProfileFile(good + Bytes(5)).value().size() == good.size() - 144);
    CHECK(CheckProfileFile(With(good, 3, {'x'})));
    CHECK(CheckProfileFile(qvp::File({{"A", {}, {}, {}, Value("_Setup", {1, 2})}, {"B", {}, {}, {}, {}}})));

    const std::pair<const char*, Bytes> damaged[] = {
        {"magic", With(good, 2, {'p'})},
        {"negative count", With(good, 12, {0xFF, 0xFF})},
        {"excessive count", With(good, 12, {3, 0})},
        {"huge section", With(good, 144 + 564, Dword(0xFFFFFFFF))},
        {"sizes whose sum wraps", With(good, 144 + 556, Dword(0x80000008) + Dword(0x8000000C))},
        {"half a scalar", qvp::File({{"A", Dword(6)}})},
        {"buffer past its section", With(good, 844 + 8 + 4, Dword(5))},
        {"value past its section", With(good, 844 + 20 + 264, Dword(4))},
        {"value whose size wraps", With(good, 844 + 20 + 264, Dword(0xFFFFFEF4))},
        {"half a value header", qvp::File({entry, {"B", {}, {}, Bytes(267)}})},
        // The next entry would begin inside this one, or inside the one after it.
        {"set-up section short of its value", With(good, 144 + 568, Dword(200))},
        {"set-up section into the next entry", With(good, 144 + 568, Dword(268 + 40))},
        {"set-up value past its section", With(good, 844 + 20 + 271 + 264, Dword(4))},
        {"set-up section of no whole value", qvp::File({{"A", {}, {}, {}, Bytes(10)}})},
    };
    for (const auto& [fault, file] : damaged) {
        INFO(std::string(fault));
        CHECK_FALSE(CheckProfileFile(file));
    }
}

TEST_CASE("every scalar travels under its id, in order, and returns to its place")
{
    // The field's first bytes, and the record's value for them.
    struct Case {
        uint32_t id;
        size_t offset;
        Bytes bytes;
        uint32_t value;
    };
    std::vector<Case> cases;
    for (uint8_t id = 6; id <= 18; ++id)
        cases.push_back({id, 76U + (id - 6) * 2, {id, 0x80}, 0xFFFF8000U + id});
    for (uint8_t id = 20; id <= 23; ++id)
        cases.push_back({id, 188U + (id - 20) * 4, {id, 0, 0, 0x80}, 0x80000000U + id});
    const auto main = [&](uint32_t id, size_t offset, const Bytes& bytes, uint32_t value) {
        cases.push_back({id, kMain + offset, bytes, value});
    };
    const auto words = [&](const std::map<uint8_t, size_t>& offsets, uint32_t high = 0) {
        for (const auto& [id, offset] : offsets)
            main(id, offset, {id, 0x80}, high + 0x8000 + id);
    };
    const auto dwords = [&](const std::map<uint8_t, size_t>& offsets) {
        for (const auto& [id, offset] : offsets)
            main(id, offset, {id, 0, 0, 0x80}, 0x80000000 + id);
    };
    main(32, 20, {1}, 1);
    words({{35, 62}, {63, 368}, {64, 370}, {65, 372}, {68, 400}, {70, 404}, {71, 406}});
    main(85, 476, {1}, 1);
    main(86, 477, {1}, 1);
    words({{88, 484}});
    words({{89, 486}, {90, 488}}, 0xFFFF0000);
    words({{92, 496}});
    dwords({{96, 532}, {97, 536}, {98, 540}, {99, 544}});
    main(100, 548, {1}, 1);
    main(101, 549, {1}, 1);
    main(102, 550, {0x85}, 0x85);
    dwords({{104, 612}});
    main(106, 672, {0x0D}, 13);
    words({{110, 676}, {111, 678}});
    main(126, 848, {1}, 1);
    main(127, 898, {1}, 1);
    main(128, 2012, {1}, 1);
    main(206, 2020, {4}, 1);
    main(212, 4636, {1}, 1);
    words({{214, 4638}});
    words({{213, 4640}});
    main(115, 16, {0, 0, 0, 8}, 1);

    Bytes all = DevMode();
    Bytes records;
    for (const Case& field : cases) {
        INFO(field.id);
        const Bytes mode = With(DevMode(), field.offset, field.bytes);
        CHECK(Built(BuildSection1, mode) == Scalar(field.id, field.value));
        CHECK(Applied(Scalar(field.id, field.value), {}) == mode);
        PokeBytes(all, field.offset, field.bytes);
        records = records + Scalar(field.id, field.value);
    }
    CHECK(Built(BuildSection1, all) == records);
}

TEST_CASE("the fields that describe the writer's device mode are written but not applied")
{
    Bytes mode = DevMode(Bytes(4) + Block(1, 4700, 0) + Bytes(8));
    PokeBytes(mode, 64, {1, 4, 2, 1, 224, 0, 0x64, 0x12, 9, 0, 0, 0x80});
    const Bytes section =
        Scalar(1, 0x401) + Scalar(2, 0x102) + Scalar(3, 224) + Scalar(4, 4708) + Scalar(5, 0x80000009);
    CHECK(Built(BuildSection1, mode) == section);
    CHECK(Applied(section + Scalar(19, 1) + Scalar(0x10006, 2), {}) == DevMode());
}

TEST_CASE("a scalar is narrowed by the rule of its field, and the bits around it stay")
{
    const Row switches[] = {{32, 20}, {85, 476}, {86, 477}, {100, 548}, {101, 549}};
    for (const Row& field : switches)
        CHECK(Applied(Scalar(field.id, 0x20000), {}) == With(DevMode(), kMain + field.offset, {1}));
    CHECK(Applied(Scalar(212, 0x200), {}) == With(DevMode(), kMain + 4636, {1}));
    CHECK(Applied(Scalar(212, 0x20000) + Scalar(206, 2) + Scalar(126, 2) + Scalar(102, 0x100), {}) ==
          DevMode());
    CHECK(Applied(Scalar(115, 4), {}) == With(DevMode(), kMain + 19, {8}));
    CHECK(Peek16(Applied(Scalar(127, 2), {}, With(DevMode(), kMain + 898, {5, 0})), kMain + 898) == 0x0004);
    CHECK(Applied(Scalar(6, 1) + Scalar(6, 0x70002), {}) == With(DevMode(), 76, {2}));

    const Bytes cleared = Applied(Scalar(106, 0x10) + Scalar(115, 0), {}, DevMode(Block(1, 4700, 0xFF)));
    CHECK(Peek32(cleared, kMain + 672) == 0xFFFFFFF0);
    CHECK(Peek32(cleared, kMain + 16) == 0xF7FFFFFF);
}

TEST_CASE("every group travels under its id, in order, and never writes beyond its width")
{
    Bytes all = DevMode(Block(1, 4700, 0x77));
    Bytes records;
    for (const Row& group : kGroups) {
        INFO(group.id);
        const Bytes data(group.size, 0x77);
        const Bytes mode = With(DevMode(), kMain + group.offset, data);
        CHECK(Built(BuildSection2, mode) == Buffer(group.id, data));
        CHECK(Applied({}, Buffer(group.id, data + Bytes(9, 0x55))) == mode);
        records = records + Buffer(group.id, data);
    }
    CHECK(Built(BuildSection2, all) == records);
    CHECK(Applied({}, Buffer(999, {1}) + Buffer(24, Wide(L"Device")) + Buffer(33, {5})) ==
          With(DevMode(), kMain + 22, {5}));
}

TEST_CASE("what a short or missing main block lacks is neither written nor applied")
{
    const Bytes ones = DevMode(Block(1, 4700, 1));
    const Bytes shortBlock = DevMode(Block(1, 24, 1) + Block(20000, 32, 9));
    CHECK(Built(BuildSection1, shortBlock, ones) == Scalar(4, 56));
    CHECK(Built(BuildSection2, shortBlock, ones) == Buffer(201, Block(20000, 32, 9)));
    CHECK(Applied(Scalar(35, 7), Buffer(33, Bytes(20, 7)), shortBlock) == shortBlock);

    const Bytes noMain = DevMode(Block(2, 4700, 1));
    CHECK(Built(BuildSection1, noMain).empty());
    CHECK(Built(BuildSection2, ones, noMain).empty());
    CHECK(Applied(Scalar(35, 7), Buffer(201, Block(2, 4700, 7)), noMain) == noMain);
}

TEST_CASE("the form name is compared as a text, and is always terminated")
{
    const auto withForm = [](const Bytes& name) { return With(DevMode(), 102, name); };
    const Bytes a4 = withForm(Wide(L"A4"));
    const Bytes endless = PeekBytes(Wide(std::wstring(40, L'x')), 0, 64);
    const Bytes longest = Wide(std::wstring(31, L'x'));

    CHECK(Built(BuildSection2, withForm(Wide(L"A3")), a4) == Buffer(19, Wide(L"A3")));
    CHECK(Built(BuildSection2, withForm(Wide(L"A4") + Wide(L"junk")), a4).empty());
    CHECK(Built(BuildSection2, withForm(endless), a4) == Buffer(19, longest));

    CHECK(Applied({}, Buffer(19, Wide(L"Legal")), a4) == withForm(Wide(L"Legal")));
    CHECK(Applied({}, Buffer(19, {'B', 0}), a4) == withForm(Wide(L"B")));
    CHECK(Applied({}, Buffer(19, {}), a4) == a4);
    CHECK(Applied({}, Buffer(19, {'B'}), a4) == withForm(Wide(L"B4")));
    CHECK(Applied({}, Buffer(19, endless + endless), a4) == withForm(longest));
}

TEST_CASE("a stored block replaces one of its size; only a plug-in block of another size is converted")
{
    const Bytes main = Block(1, 32, 0);
    const Bytes target = DevMode(main + Block(20000, 32, 0) + Block(30000, 32, 0) + Block(60004, 32, 0));
    const Bytes section =
        Buffer(201, Block(20000, 24, 1)) + Buffer(201, Block(30000, 32, 2) + Bytes(3)) +
        Buffer(201, Block(60004, 48, 3)) + Buffer(201, Block(50000, 32, 4)) + Buffer(201, Block(1, 32, 5)) +
        Buffer(201, PeekBytes(Block(60004, 4000, 6), 0, 32)) + Buffer(201, With(Block(20000, 32, 7), 0, {0}));
    Converter converter;
    const DebugOutput debug;
    CHECK(Applied({}, section, target, std::move(converter)) ==
          DevMode(main + Block(20000, 32, 0) + Block(30000, 32, 2) + Block(60004, 32, 0)));
    CHECK(converter.blocks == std::vector<Bytes>{Block(60004, 48, 3)});
    CHECK(debug.lines.at(1) == "Zd User  : Found - PRIVATE_DATA_ID_WATERMARK\n");
    CHECK(debug.lines.at(2) == "Zd User  : FATAL ERROR - Plug-In data size incorrect\n");
}

TEST_CASE("the watermark fix touches only marked records that are long enough")
{
    const auto fixed = [](Bytes records, uint8_t count) {
        FixWatermarkAngles(records, count);
        return records;
    };
    const auto record = [](size_t size, uint8_t mark, uint32_t angle) {
        return With(With(Bytes(size, 1), 312, {mark}), 316, Dword(angle));
    };
    CHECK(fixed(record(948, 2, 7) + record(948, 1, 7), 2) == record(948, 2, 7) + record(948, 0, 52));
    CHECK(fixed(record(320, 1, 7), 1) == record(320, 0, 52));
    CHECK(fixed(record(948, 1, 7), 0) == record(948, 1, 7));
    CHECK(fixed(Bytes(2 * 319, 1), 2) == Bytes(2 * 319, 1));
    CHECK(fixed(Bytes(65536 + 100, 1), 1) == Bytes(65536 + 100, 1));  // the size has 16 bits
}

TEST_CASE("a custom paper is found in the printer's list, or added under a name of its own")
{
    const std::string x29(29, 'x');
    const Bytes banner = Paper("Banner", 1, 2);
    const Bytes wide = Paper("A4 Wide", 3, 4);
    const struct {
        const char* what;
        Bytes list;
        Bytes paper;
        Bytes merged;
        uint32_t position;
        bool wideRecords = false;
    } cases[] = {
        {"known", banner + wide, wide, banner + wide, 1},
        {"new", Paper("Zeta", 1, 1) + wide + Paper("\xC4", 1, 1), banner,
         wide + banner + Paper("Zeta", 1, 1) + Paper("\xC4", 1, 1), 1},
        {"other width", wide + banner, Paper("Banner", 1, 9), wide + banner + Paper("Banner_0", 1, 9), 2},
        {"imported before", banner + Paper("Banner_0", 9, 2), Paper("Banner", 9, 2),
         banner + Paper("Banner_0", 9, 2), 1},
        {"unsorted list", Paper("Banner_0", 5, 5) + banner, Paper("Banner", 9, 9),
         banner + Paper("Banner_0", 5, 5) + Paper("Banner_0_0", 9, 9), 2},
        {"no room", Paper(x29 + "_0", 1, 1) + Paper(x29 + "xx", 2, 2), Paper(x29 + "xxx", 9, 9),
         Paper(x29 + "_0", 1, 1) + Paper(x29 + "_1", 9, 9) + Paper(x29 + "xx", 2, 2), 1},
        {"double-byte end", Paper(x29.substr(1) + "\x83\x41", 1, 1), Paper(x29.substr(1) + "\x83\x41", 9, 9),
         Paper(x29.substr(1) + "_0", 9, 9) + Paper(x29.substr(1) + "\x83\x41", 1, 1), 0},
        {"wide", Paper(L"Th\u1EBB", 1, 1) + Paper(L"Tho", 2, 2), Paper(L"Th\u1EBB", 9, 9),
         Paper(L"Tho", 2, 2) + Paper(L"Th\u1EBB", 1, 1) + Paper(L"Th\u1EBB_0", 9, 9), 2, true},
    };
    for (const auto& test : cases) {
        INFO(std::string(test.what));
        const PaperNaming naming{test.wideRecords, [](uint8_t byte) { return byte == 0x83; }};
        const MergedPapers merged = MergeCustomPaper(test.list, test.paper, naming).value();
        CHECK(ToVector(merged.records) == test.merged);
        CHECK(merged.dwCount == test.merged.size() / test.paper.size());
        CHECK(merged.dwPosition == test.position);
    }
}
