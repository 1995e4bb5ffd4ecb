// The watermark list and a watermark's settings.
#include "store/watermark_list.h"

#include "devmode/current.h"
#include "support/environment.h"

namespace {

constexpr char kInstalledFace[] = "Liberation Sans";

Bytes Watermark(const std::wstring& name, uint32_t color = 0xC8C8C8, uint32_t colorId = 1871,
                const std::string& face = kInstalledFace)
{
    Bytes record(948);
    PokeText(record, 0, name);
    PokeText(record, 164, face);
    Poke32(record, 204, color);
    Poke32(record, 284, colorId);
    return record;
}

void Store(const StoredValues& store, uint32_t count, const Bytes& data)
{
    store.SetDword("ZdWMarkCount", count);
    store.Set("ZdWMarkData", data);
}

std::vector<Bytes> Load(HostFixture& f, bool writeBack = false)
{
    CWMarkLinkFromToReg list(f.host, CurrentMain(f.host), writeBack);
    CHECK(list.Load());
    std::vector<Bytes> records;
    while (const WMarkNode* node = list.GetAt(records.size()))
        records.push_back(ToBytes(node->record));
    return records;
}

}  // namespace

TEST_CASE_FIXTURE(MonoFixture, "a printer without watermarks has the four predefined ones")
{
    host.strings = {{1910, L"SECRET"}, {1911, L"DRAFT"}, {1913, L"COPY"}, {1906, L"Dark"}, {1902, L"Light"}};
    host.devMode.dmPaperSize = DMPAPER_A4;
    const auto predefined = [](const wchar_t* name, const wchar_t* text, uint32_t textId, uint32_t size,
                               uint32_t style, bool light) {
        const uint32_t color = light ? 0xB3B3B3 : 0x4D4D4D;
        Bytes record = Watermark(name, color, light ? 1902 : 1906, "Arial");
        PokeText(record, 80, text);
        PokeText(record, 208, light ? L"Light" : L"Dark");
        for (const auto& [offset, value] : std::map<size_t, uint32_t>{{160, textId},
                                                                      {288, size},
                                                                      {292, style},
                                                                      {296, 2},
                                                                      {316, 55},
                                                                      {320, 1},
                                                                      {324, 1},
                                                                      {340, color}})
            Poke32(record, offset, value);
        PokeBytes(record, 334, {1, 1});
        for (size_t i = 0; i < 16; ++i)
            Poke32(record, 344 + 4 * i, 0xFFFFFF);
        return record;
    };
    const std::vector<Bytes> expected = {
        predefined(L"SECRET 1", L"SECRET", 1910, 120, 0, false),
        predefined(L"SECRET 2", L"SECRET", 1910, 100, 2, false),
        predefined(L"DRAFT", L"DRAFT", 1911, 150, 4, false),
        predefined(L"COPY", L"COPY", 1913, 180, 4, true),
    };

    CHECK(Load(*this) == expected);
    CHECK(host.log.writes.empty());

    Load(*this, true);
    CHECK(PrinterData().Get("ZdWMarkData") == expected[0] + expected[1] + expected[2] + expected[3]);
    CHECK(PrinterData().GetDword("ZdWMarkCount") == 4);
    CHECK(PrinterData().GetDword("ZdPredefWMarkReverse") == 1);

    PrinterData().Delete("ZdWMarkCount");
    host.answers.language = 0x0411;
    host.strings[1914] = L"INTERNAL";
    const Bytes second = Load(*this)[1];
    CHECK(PeekWideText(second, 0) == L"INTERNAL");
    CHECK(Peek32(second, 160) == 1914);
    CHECK(PeekText(second, 164) == "MS PGothic");
}

TEST_CASE("on a colour device the predefined watermarks are light grey, and dark grey while it prints grey")
{
    for (const bool printsGray : {false, true}) {
        CAPTURE(printsGray);
        HostFixture f;
        Poke16(f.Main(), 408, printsGray ? 2 : 3);
        const auto list = Load(f);
        REQUIRE(list.size() == 4);
        for (const Bytes& record : list) {
            CHECK(Peek32(record, 204) == (printsGray ? 0x4D4D4D : 0xC8C8C8));
            CHECK(Peek32(record, 284) == (printsGray ? 1906 : 1871));
            CHECK(Peek32(record, 340) == 0xC8C8C8);
        }
    }
}

TEST_CASE("the predefined watermarks are marked as stored only where the printer's own key takes them")
{
    for (const bool perUser : {false, true}) {
        CAPTURE(perUser);
        HostFixture f;
        f.host.answers.hasUserStore = perUser;
        Store(f.UserValues(), 1, Watermark(L"Mine"));

        CHECK(Load(f, true).size() == 5);
        CHECK(std::ranges::count(f.host.log.writes, "ZdPredefWMarkReverse") == (perUser ? 0 : 1));
        CHECK(f.PrinterData().Has("ZdPredefWMarkReverse") == !perUser);
        if (!perUser)
            CHECK(f.PrinterData().GetDword("ZdPredefWMarkReverse") == 1);
    }
}

TEST_CASE_FIXTURE(HostFixture, "the printer's records are repaired, and the user's new ones follow untouched")
{
    Bytes flagged = Watermark(L"A", 0xC8C8C8, 1871, "No Such Face");
    Poke8(flagged, 300, 1);
    Poke8(flagged, 312, 1);
    Store(PrinterData(), 2, PeekBytes(flagged, 0, 740) + PeekBytes(Watermark(L"B"), 0, 740));
    PokeText(flagged, 0, L"C");
    Store(UserValues(), 2, Watermark(L"B", 0x0000FF, 1872) + flagged);
    host.devMode.dmOrientation = DMORIENT_LANDSCAPE;

    const auto list = Load(*this);
    REQUIRE(list.size() == 3);
    CHECK((Peek8(list[0], 300) == 0 && Peek8(list[0], 312) == 0 && Peek32(list[0], 316) == 35));
    CHECK(PeekText(list[0], 164) == "Arial");
    CHECK(PeekText(list[1], 164) == kInstalledFace);
    CHECK(Peek32(list[1], 204) == 0xC8C8C8);
    CHECK((Peek8(list[2], 300) == 1 && Peek8(list[2], 312) == 1));
    CHECK(PeekText(list[2], 164) == "No Such Face");
}

TEST_CASE_FIXTURE(HostFixture, "the angle follows the turned paper's diagonal, and is 0 without a width")
{
    const struct {
        uint16_t width, length;
        int16_t orientation;
        uint32_t angle;
    } cases[] = {{2100, 2970, DMORIENT_LANDSCAPE, 35},
                 {2100, 2970, DMORIENT_PORTRAIT, 55},
                 {0, 2970, DMORIENT_PORTRAIT, 0}};
    host.devMode.dmPaperSize = DMPAPER_A4;
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        host.capabilities[CapabilityKind::PaperSize][0] = refhost::PaperItem({DMPAPER_A4, c.width, c.length});
        host.devMode.dmOrientation = c.orientation;
        CHECK(AngleFromPaper(host).value_or(UINT32_MAX) == c.angle);
    }
}

TEST_CASE("the predefined watermarks are stored only for a printer that has no list, never over one")
{
    const struct {
        std::optional<uint32_t> count;
        std::optional<Bytes> data;
        bool stored;
    } cases[] = {
        {{}, Watermark(L"A"), true},
        {0, Watermark(L"A"), true},
        {1, {}, true},
        {1, Bytes{}, true},
        {100, Bytes(1000, 'x'), false},
        {2, Bytes(3, 'x'), false},
        {0xFFFFFFFF, Watermark(L"A"), false},
    };
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        HostFixture f;
        if (c.count)
            f.PrinterData().SetDword("ZdWMarkCount", *c.count);
        if (c.data)
            f.PrinterData().Set("ZdWMarkData", *c.data);
        const auto before = f.PrinterData().Snapshot();

        CHECK(Load(f, true).size() == 4);
        CHECK(f.PrinterData().Has("ZdPredefWMarkReverse") == c.stored);
        if (c.stored)
            CHECK(f.PrinterData().GetDword("ZdWMarkCount") == 4);
        else
            CHECK(f.PrinterData().Snapshot() == before);
    }
}

TEST_CASE("a watermark's colour becomes one that the device prints now")
{
    enum Device { Color, Mono, GrayMode, CustomGray, ColorLocked, LockLifted, SwitchedOff };
    struct Case {
        Device device;
        uint32_t color, id, expectedColor, expectedId;
    };
    const Case cases[] = {
        {Color, 0x123456, 1878, 0x123456, 1878},       {Color, 0x999999, 1903, 0xC8C8C8, 1871},
        {Color, 0x123456, 9, 0xC8C8C8, 1871},          {Mono, 0x0000FF, 1872, 0x4D4D4D, 1906},
        {Mono, 0x123456, 1878, 0x4D4D4D, 1906},        {Mono, 0x000000, 1870, 0x000000, 1870},
        {GrayMode, 0x000000, 1870, 0x4D4D4D, 1906},    {CustomGray, 0x0000FF, 1872, 0x4D4D4D, 1906},
        {ColorLocked, 0x0000FF, 1872, 0x4D4D4D, 1906}, {LockLifted, 0x0000FF, 1872, 0x0000FF, 1872},
        {SwitchedOff, 0x0000FF, 1872, 0x4D4D4D, 1906}, {GrayMode, 0xC8C8C8, 1878, 0x4D4D4D, 1906},
    };
    for (const Case& row : cases) {
        CAPTURE(&row - cases);
        HostFixture f(row.device == Mono ? PlainMono() : ColorFinisher());
        f.host.strings[9] = L"";
        Poke16(f.Main(), 408, row.device == GrayMode ? 2 : 3);
        PokeBit(f.Main(), 428, 6, row.device == CustomGray);
        PokeBit(&f.host.config, 16, 7, row.device == ColorLocked || row.device == LockLifted);
        Poke8(f.Main(), 1000, row.device == LockLifted);
        PokeBit(&f.host.config, 8, 10);
        PokeBit(f.host.GetCapabilityItem(CapabilityKind::Device, 0), 198, 22, row.device == SwitchedOff);
        Store(f.PrinterData(), 1, Watermark(L"A", row.color, row.id));

        const Bytes record = Load(f).at(0);
        CHECK(Peek32(record, 204) == row.expectedColor);
        CHECK(Peek32(record, 284) == row.expectedId);
        CHECK(PeekWideText(record, 208) == f.host.String(row.expectedId));
    }
}

TEST_CASE("a stored list is divided by its count, unless the count is too large for the data")
{
    const struct {
        size_t recordSize;
        uint32_t count;
        std::vector<std::wstring> names;
    } cases[] = {
        {632, 3, {L"A", L"B", L"C"}},
        {474, 2, {L"A", L"B"}},
        {740, 2, {L"A", L"B"}},
        {948, 7, {L"A", L"B"}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.recordSize);
        HostFixture f;
        Bytes data;
        for (const std::wstring& name : c.names)
            data = data + PeekBytes(Watermark(name), 0, c.recordSize);
        Store(f.PrinterData(), c.count, data);

        std::vector<std::wstring> names;
        for (const Bytes& record : Load(f)) {
            names.push_back(PeekWideText(record, 0));
            CHECK(PeekText(record, 164) == kInstalledFace);
            CHECK(PeekBytes(record, c.recordSize, 948 - c.recordSize) == Bytes(948 - c.recordSize));
        }
        CHECK(names == c.names);
    }
}

TEST_CASE_FIXTURE(HostFixture, "damaged watermark values invent no record and leave no text unterminated")
{
    Store(PrinterData(), 100000, Bytes(948 * 2, 'x'));
    Store(UserValues(), 50, Bytes(100, 'y'));

    const auto list = Load(*this);
    REQUIRE(list.size() == 2);
    CHECK(PeekWideText(list[0], 0).size() == 39);
    CHECK(PeekWideText(list[0], 80).size() == 39);
}

TEST_CASE("a text is measured in the record's font at 960 dpi")
{
    Bytes record = Watermark(L"A", 0, 0, std::string(35, 'F'));
    Poke32(record, 288, 150);
    LOGFONTA font{};
    const auto watch = SUBSTITUTE(CreateFontIndirectA, [&](auto real, const LOGFONTA* wanted) {
        font = *wanted;
        return real(wanted);
    });
    for (const auto& [style, weight, italic] :
         {std::tuple(0, 400, 0), {2, 400, 1}, {4, 700, 0}, {6, 700, 1}}) {
        Poke32(record, 292, style);
        CHECK(CWMSettings::GetTextExtent(Peek<WatermarkRecord>(record, 0)));
        CHECK((font.lfHeight == -2000 && font.lfWeight == weight && font.lfItalic == italic));
        CHECK(font.lfFaceName == std::string(31, 'F'));
    }
}

TEST_CASE_FIXTURE(HostFixture, "a new watermark has its defaults, and its fields are reached by id")
{
    host.answers.language = 0x0407;
    CWMSettings settings(&host);
    settings.SetDefaults(host, CurrentMain(host));
    const WatermarkRecord* record = &settings.Record();
    CHECK(PeekWideText(record, 80) == host.String(1912));
    CHECK(PeekText(record, 164) == "ARIAL");
    CHECK((Peek32(record, 288) == 120 && Peek8(record, 335) == 0));
    CHECK(PeekBytes(record, 932, 16) == Dword(1) + Dword(100) + Dword(1) + Dword(25));

    const int offsets[] = {80,  0,   164, 204, 208, 288, 292, -1,  296, 300, 304, 308, -1,  312,
                           316, 320, 324, 328, 332, 334, 336, 410, 408, 932, 936, 940, 944, -1};
    for (uint32_t id = 0; id < std::size(offsets); ++id)
        CHECK(settings.GetValuePtr(id) ==
              (offsets[id] < 0 ? nullptr : static_cast<void*>(Place(record).At(offsets[id], 1))));
    settings.SetValue(18, Dword(0xFFFFFFFF).data());
    CHECK(PeekBytes(record, 332, 4) == Bytes{0xFF, 0xFF, 1, 0});
}

TEST_CASE_FIXTURE(HostFixture, "edits to the user's watermarks are saved to the user's store alone")
{
    Store(PrinterData(), 2, Watermark(L"A") + Watermark(L"B"));
    Store(UserValues(), 1, Watermark(L"C"));
    CWMarkLinkFromToReg list(host, CurrentMain(host), false);
    list.Load();

    CHECK(list.Replace(L"B", Peek<WatermarkRecord>(Watermark(L"D"), 0), WatermarkOrigin::User));
    CHECK(list.Remove(L"C"));
    CHECK_FALSE(list.RemoveAt(2));
    CHECK(list.SaveList());
    CHECK(UserValues().Get("ZdWMarkData") == Watermark(L"D"));

    CHECK(list.RemoveAt(1));
    CHECK(list.SaveList());
    CHECK(UserValues().GetDword("ZdWMarkCount") == 0);
    CHECK(PrinterData().Get("ZdWMarkData") == Watermark(L"A") + Watermark(L"B"));
}
