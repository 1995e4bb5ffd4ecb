// The summary's second group, row by row. "1944" is the closing row; no row at all means a change that this
// printer has no row for.
#include "summary/summary_support.h"

#include <limits>

using namespace summary_test;

namespace {

const std::wstring kNothing = L"1944";

Edit Monochrome()
{
    return device.Bit(190, 0, false);
}

Edit PrinterLanguage(uint8_t code)
{
    return configuration.U8(193, code);
}

// The defaults are in the mode too, so that it adds no row of its own.
Edit Restricted()
{
    return All({profile.U16(676, 3), profile.U16(2662, 1), defaults.U16(2662, 1), configuration.Bit(232, 2)});
}

Edit SharedColorMode(uint32_t mode)
{
    return All({ColorMode(mode), defaults.Bits(408, 0, 2, mode)});
}

Edit MissingItem(uint32_t kind, size_t index)
{
    return [=](SummaryFixture& f) { f.host.capabilities[CapabilityKind{kind}].at(index).reset(); };
}

// One case for each value of a field.
void CheckValues(const std::function<Edit(uint32_t)>& set, const std::map<uint32_t, std::wstring>& rows,
                 const Edits& edits = {})
{
    std::vector<Case> cases;
    for (const auto& [value, row] : rows)
        cases.push_back({row, {All(edits), set(value)}});
    CheckCases(Part::Changes, cases);
}

auto BitsAt(size_t offset, unsigned first, unsigned last)
{
    return [=](uint32_t value) { return profile.Bits(offset, first, last, value); };
}

}  // namespace

TEST_CASE("a switch has its row when it is on in the profile alone, and most have one when it is off")
{
    struct Switch {
        size_t offset;
        unsigned bit;
        std::wstring on;
        std::wstring off = kNothing;
    };
    const Switch switches[] = {
        {16, 2, L"118;=917", L"118;=918"},
        {64, 1, L"208=917", L"208=918"},
        {68, 0, L"8583=203", L"8583=8583"},
        {1030, 0, L"8516:=917"},
        {16, 17, L"277;=918", L"277;=917"},
        {16, 4, L"22;=917", L"22;=918"},
        {648, 0, L"4243:=917", L"4243:=918"},
        {648, 10, L"8585:=917", L"8585:=918"},
        {16, 30, L"6405:=917", L"6405:=918"},
        {648, 2, L"121:=917", L"121:=918"},
        {648, 3, L"123=917", L"123=918"},
        {648, 1, L"120:=917", L"120:=918"},
        {2460, 7, L"8980:=561", L"8980:=562"},
        {76, 0, L"500:=917", L"500:=918"},
        {116, 0, L"500:=917", L"500:=918"},
        {88, 0, L"505:=917", L"505:=918"},
        {128, 0, L"505:=917", L"505:=918"},
        {2459, 7, L"61000:=917", L"61000:=918"},
        {2704, 0, L"61334:=917", L"61334:=918"},
        {108, 0, L"509:=917", L"509:=918"},
        {148, 0, L"509:=917", L"509:=918"},
        {16, 7, L"6122:=917", L"6122:=918"},
        {16, 6, L"8588:=917", L"8588:=918"},
        {16, 3, L"6141:=917", L"6141:=918"},
        {16, 10, L"449:=917", L"449:=918"},
        {16, 29, L"6161=6162"},
        {1032, 0, L"6359:=917"},
        {1032, 1, L"6360:=917"},
        {902, 9, L"6340:=917", L"6340:=918"},
        {430, 9, L"455:=917", L"455:=918"},
        {432, 15, L"456:=917", L"456:=918"},
        {996, 7, L"6452:=6453", L"6452:=6454"},
        {952, 7, L"6429:=917"},
        {428, 5, L"6417:=917"},
        {428, 4, L"6418:=917"},
        {428, 3, L"6419:=917"},
        {997, 7, L"8350:=917"},
        {2022, 7, L"6498:=917"},
        {4640, 15, L"9157:=917"},
        {2664, 7, L"9010:=561"},
        {2908, 7, L"9100:=917", L"9100:=918"},
    };
    for (const Switch& s : switches) {
        INFO("offset ", s.offset, " bit ", s.bit);
        CheckCases(Part::Changes,
                   {{s.on, {profile.Bit(s.offset, s.bit)}}, {s.off, {defaults.Bit(s.offset, s.bit)}}});
    }
}

TEST_CASE("the output size shows the scale at which the paper fits it")
{
    const auto to = [](int index) {
        return All({profile.Bit(380, 31, false), profile.U16(376, index), printerOptions.Bit(214, 15)});
    };
    const auto size = [](size_t offset, uint32_t width, uint32_t length, uint32_t unit) {
        return All({profile.U32(offset, width), profile.U32(offset + 4, length),
                    profile.U32(offset + 12, 16 + unit)});
    };
    const Edit customPaper = publicPart.U16(78, 256);
    const Edit card = All({to(8), profile.Text(336, "Card")});
    CheckCases(Part::Changes,
               {
                   {L"6101=20008 [141%]", {to(1)}},
                   {L"6101=20001 [94%]", {to(4)}},
                   {L"6101=20008", {to(1), printerOptions.Bit(214, 15, false)}},
                   {L"6101=20008", {to(1), profile.Bit(1030, 0), defaults.Bit(1030, 0)}},
                   {L"6101=20008", {to(1), InLanguage(0x0401)}},
                   {L"6101=Card [50%]", {card, size(320, 1050, 2000, 2)}},
                   {L"6101=Card [48%]", {card, size(320, 4000, 6000, 0)}},
                   {L"6101=20001 [100%]", {to(4), customPaper, size(272, 8500, 11000, 0)}},
                   {L"6101=20009 [200%]", {to(0), customPaper, size(272, 1000, 1485, 2)}},
                   {L"6101=20009", {to(0), customPaper, size(272, 0, 1485, 2)}},
                   {L"6101=" + std::wstring(32, L'x'), {to(8), profile.Put(336, Bytes(33, 'x'))}},
                   {L"6101= [0%]", {to(1), MissingItem(3, 1)}},
               });
}

TEST_CASE("paper feed and layout")
{
    const Edit duplex = profile.Bit(64, 0);
    const Edit duplexByDefault = PrinterValue("QVDuplexDefault", Dword(1));
    const Edit reduced = [](SummaryFixture& f) { f.reduced = true; };
    const Edit gutters = All({profile.F64(824, 0.5), profile.F64(832, 1.0)});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CheckCases(Part::Changes,
               {
                   {kNothing, {}},
                   {L"114=Tray", {publicPart.U16(88, 1), HostText(21002, L"&Tray")}},
                   {L"114=2124", {publicPart.U16(88, 1), MissingItem(5, 1)}},
                   {L"115=A & B", {publicPart.U32(196, 258), HostText(22003, L"A & B")}},
                   {L"115=2124", {publicPart.U32(196, 0x10001)}},
                   {L"487=117", {publicPart.U16(76, 2)}},
                   {L"487=116", {[](SummaryFixture& f) { f.host.factoryDefault.dmOrientation = 2; }}},
                   {L"6211=4|207=75%", {profile.U16(500, 4), profile.U16(386, 75)}},
                   {L"374=917", {duplex}},
                   {L"374=917", {duplex, defaults.Bit(64, 0), PrinterValue("QVDuplexDefault", Dword(2))}},
                   {kNothing, {duplex, duplexByDefault}},
                   {L"374=918", {duplexByDefault}},
                   {L"208=917", {duplex, profile.Bit(64, 1), reduced}},
                   {L"8583=204", {profile.U16(68, 0b0101), gutters, profile.Bit(16, 17)}},
                   {L"8583=203", {profile.U16(68, 0b1101)}},
                   {L"273 X;=17.7 mm|273 Y;=30.4 mm", {gutters}},
                   {L"273 X;=0.70 in|273 Y;=1.20 in", {gutters, configuration.U16(234, 0)}},
                   {L"273 X;=17.7 mm", {profile.F64(824, 0.5), configuration.U16(234, 1)}},
                   {L"273 X;|273 Y;", {profile.F64(824, nan), profile.F64(832, 1e300)}},
                   {kNothing, {profile.F64(824, -0.0), profile.F64(832, nan), defaults.F64(832, nan)}},
               });
}

TEST_CASE("toner saving has two scales")
{
    const Edit sixLevels = printerOptions.U16(296, 1);
    const Edit otherDefault = defaults.Bits(16, 20, 23, 15);
    CheckValues(BitsAt(16, 20, 23),
                {{0, L"21;=918"}, {1, L"21;=917"}, {2, L"21;=1502"}, {3, L"21;=1503"}, {4, L"21;=918"}},
                {otherDefault});
    CheckValues(BitsAt(16, 20, 23),
                {{0, L"21;=4126"},
                 {1, L"21;=6488"},
                 {2, L"21;=6489"},
                 {3, L"21;=6457"},
                 {4, L"21;=6495"},
                 {5, L"21;=6496"},
                 {9, L"21;=9"}},
                {otherDefault, sixLevels});
    CheckValues(BitsAt(16, 20, 23), {{3, L"21;=6497"}}, {sixLevels, InLanguage(0x0411)});
}

TEST_CASE("colour reproduction")
{
    const auto mode = BitsAt(678, 0, 15);
    const Edit otherDefault = defaults.U16(678, 99);
    CheckValues(mode,
                {{0, L"6422;=1160"},
                 {1, L"6422;=1161"},
                 {2, L"6422;=1162"},
                 {3, L"6422;=1163"},
                 {5, L""},
                 {10, L"6422;=1164"},
                 {11, L"6422;=1165"},
                 {12, L"6422;=1166"},
                 {13, L"6422;=6471"},
                 {14, L"6422;=6472"},
                 {15, kNothing},
                 {20, L"6422;=1167"},
                 {21, L"6422;=1168"}},
                {otherDefault});
    CheckValues(mode,
                {{0, L"6422;=1180"},
                 {1, L"6422;=1181"},
                 {2, L"6422;=1182"},
                 {3, L"6422;=1183"},
                 {10, L"6422;=1184"},
                 {11, L"6422;=1185"},
                 {15, L"6422;=1192"}},
                {otherDefault, printerOptions.Bit(210, 21), profile.U8(4618, 1)});
    CheckValues(SharedColorMode, {{2, kNothing}, {5, kNothing}}, {mode(1)});
}

TEST_CASE("the restricted mode hides the colour settings, and needs all its conditions")
{
    const Edit colors = All({profile.U16(678, 1), profile.U32(412, 2), profile.U32(612, 1), Restricted()});
    const std::wstring shown = L"6422;=1161|8586=703|8587=6460";
    CheckCases(Part::Changes, {
                                  {kNothing, {colors, profile.Bits(648, 14, 15, 1)}},
                                  {shown, {colors, profile.U16(676, 2)}},
                                  {shown, {colors, profile.U16(2662, 0)}},
                                  {shown, {colors, configuration.Bit(48, 0)}},
                                  {shown, {colors, configuration.Bit(232, 2, false)}},
                                  {shown, {colors, profile.Bit(16, 30), defaults.Bit(16, 30)}},
                                  {L"8985:=917", {Restricted(), defaults.U16(2662, 0)}},
                                  {kNothing, {Restricted(), defaults.U16(2662, 0), SharedColorMode(2)}},
                                  {kNothing, {profile.U16(2662, 1)}},
                              });
}

TEST_CASE("brightness belongs to gray prints, gloss to colour prints")
{
    const std::wstring gray = L"28;|  29;=-20|  30;=0";
    const std::wstring color = L"6405:=917";
    const Edit both = All({profile.U16(486, -20), profile.Bit(16, 30)});
    CheckValues(SharedColorMode,
                {{0, color}, {1, color}, {2, gray}, {3, color}, {4, color}, {5, color}, {6, gray}}, {both});
    CheckCases(Part::Changes, {
                                  {gray, {both, SharedColorMode(3), profile.Bit(428, 6)}},
                                  {L"28;|  29;=0|  30;=7", {profile.U16(488, 7), Monochrome()}},
                                  {L"", {profile.Bit(16, 30), Monochrome()}},
                              });
}

TEST_CASE("fonts, data format and smoothing")
{
    CheckValues(
        [](uint32_t option) { return publicPart.U16(98, static_cast<int>(option)); },
        {{1, L"8584=101"}, {2, L"8584=102"}, {3, L"8584=103"}, {4, L"8584=8584"}, {257, L"8584=1550"}});
    CheckValues(BitsAt(648, 6, 9), {{0, L"130:=131"}, {1, L"130:=132"}, {9, L"130:=130:"}},
                {PrinterLanguage(3), defaults.Bits(648, 6, 9, 2)});
    CheckCases(Part::Changes, {
                                  {kNothing, {profile.Bit(648, 6)}},
                                  {L"", {profile.Bit(648, 6), PrinterLanguage(3), device.Bit(206, 31)}},
                                  {kNothing, {profile.Bit(16, 4), printerOptions.Bit(194, 31)}},
                              });
}

TEST_CASE("the colour mode's row, and the modes in which colour matching follows it")
{
    const Edit matching = profile.U32(412, 2);
    const std::wstring match = L"8586=703";
    CheckValues(ColorMode,
                {{0, L"1855=148|" + match},
                 {1, L"1855=141|" + match},
                 {2, L"1855=563"},
                 {3, L"1855=398|" + match},
                 {4, L"1855=148|" + match},
                 {5, match},
                 {6, L"1855=1855|" + match}},
                {matching, defaults.Bits(408, 0, 2, 7)});
    CheckValues(SharedColorMode,
                {{1, match}, {2, kNothing}, {3, match}, {4, match}, {5, kNothing}, {7, kNothing}},
                {matching, Monochrome()});
    CheckCases(Part::Changes,
               {
                   {L"1855=398", {matching, ColorMode(3), profile.Bit(428, 6)}},
                   {L"1855=9049", {ColorMode(4), device.Bit(214, 12)}},
                   {L"1855=563", {matching, ColorMode(4), Monochrome()}},
                   {L"", {ColorMode(2), Monochrome()}},
                   {L"", {ColorMode(2), Monochrome(), profile.U32(612, 1)}},
                   {kNothing, {ColorMode(5)}},
                   {L"1855=148", {configuration.Bit(16, 7)}},
                   {L"1855=Full color", {ColorMode(1), HostText(141, L"&Full &color")}},
                   {L"1855=9137", {SharedColorMode(5), device.Bit(214, 29), configuration.Bit(16, 7)}},
               });
    CheckValues(BitsAt(4620, 0, 31),
                {{1, L"9136:=9132|1855=9137"},
                 {2, L"9136:=9131|1855=9137"},
                 {3, L"9136:=9133|1855=9137"},
                 {4, L"9136:=9130|1855=9137"},
                 {5, L"9136:=9134|1855=9137"},
                 {6, L"9136:=9135|1855=9137"}},
                {ColorMode(5), device.Bit(214, 29)});
}

TEST_CASE("of the colour matching flags the strongest is shown")
{
    const auto flags = BitsAt(412, 0, 3);
    CheckValues(flags, {{0, L"8586=8586"}, {0b1000, L"8586=149"}, {0b1010, L"8586=703"}, {0b1111, kNothing}});
    CheckValues(flags, {{0b1010, L"8586=By profile"}, {0b1110, L"8586=By printer"}},
                {profile.Bit(420, 0), HostText(704, L"By printer:"), HostText(705, L"By profile.")});
    CheckValues(flags, {{0b0100, L"8586"}}, {HostText(704, L"")});
}

TEST_CASE("stored colour data goes before the profile's own adjustment")
{
    const auto stored = [](uint32_t id, uint32_t inShell, const std::string& name = "QVColorData2") {
        return PrinterValue(name, Dword(id) + Dword(inShell) + Bytes(1720));
    };
    const Edit shell = [](SummaryFixture& f) {
        f.surroundings.push_back(PretendProgram("C:\\EXPLORER.EXE"));
    };
    const Edit userData = [](SummaryFixture& f) {
        f.host.answers.hasUserStore = true;
        f.UserValues().Set("QVColorData2", Dword(3));
        f.UserValues().SeedProfiles({f.FactoryDefault()});
    };
    const Edit withComment = [](SummaryFixture& f) { f.comment = ""; };
    CheckValues(BitsAt(612, 0, 31),
                {{1, L"8587=6460"}, {2, L"8587=6461"}, {3, L"8587=6462"}, {4, L"8587=8587"}});
    CheckCases(Part::Changes,
               {
                   {L"Tone (8940):=6461", {stored(2, 0), profile.U32(612, 1), HostText(8587, L"Tone;")}},
                   {L"a;b; (8940):=6461", {stored(2, 0), HostText(8587, L"a;b;")}},
                   {kNothing, {stored(0, 2)}},
                   {kNothing, {stored(2, 0), shell}},
                   {L"8587 (8940):=6461", {stored(2, 1), shell}},
                   {kNothing, {stored(2, 0), profile.U16(676, 7)}},
                   {kNothing, {stored(2, 0), FeatureBlock(60003).U32(20, 1)}},
                   {L"8587 (8940):=6460", {stored(2, 0), stored(1, 0, "QVP_0003_QVColorData2"), withComment}},
                   {L"8587 (8940):=6461", {stored(2, 0), userData}},
                   {L"8587 (8940):=6462", {stored(2, 0), userData, profile.U8(4635, 1)}},
                   {L"8587 (8940):=6461", {stored(2, 0), profile.U8(4635, 1)}},
               });
}

// The printer's bins have the ids 10, 30, 40 and 20, and the names 23001, 23003, 23004 and 23002.
TEST_CASE("the output bin is compared and named in either of its forms")
{
    const auto bin = [](int value, int byDefault = 0) {
        return All({profile.U16(404, value), defaults.U16(404, byDefault)});
    };
    const Edit idIsIndex = [](SummaryFixture& f) {
        f.host.answers.binIdIsIndex = true;
        Poke16(f.host.GetCapabilityItem(CapabilityKind{6}, 1), 14, 3);
    };
    const Edit finishing =
        All({profile.Bit(16, 3), profile.Bit(16, 6), profile.Bit(16, 10), profile.Bit(902, 9),
             profile.Bit(430, 9), profile.Bit(432, 15), profile.Bit(1032, 0)});
    CheckCases(Part::Changes, {
                                  {L"6103=23004", {bin(2)}},
                                  {L"6103=23002", {bin(1020)}},
                                  {kNothing, {bin(1007, 7)}},
                                  {kNothing, {bin(2, 40)}},
                                  {kNothing, {bin(2, 1040)}},
                                  {kNothing, {bin(2, 2)}},
                                  {kNothing, {bin(1040, 2)}},
                                  {L"6103=2124", {bin(9, 8)}},
                                  {L"6103=2124|8588:=917|6359:=917", {bin(1009), finishing}},
                                  {L"6103=23002", {bin(1003), idIsIndex}},
                                  {L"6103=23004", {bin(1040), idIsIndex}},
                              });
}

TEST_CASE("copies, added sheets, spooling and job storage")
{
    const Edit sheets = All({profile.U8(2460, 1), profile.Bit(76, 0), profile.Bit(88, 0), profile.U8(2459, 1),
                             profile.Bit(2704, 0), profile.Bit(108, 0)});
    const Edit spooling = printerOptions.Bit(206, 24);
    CheckCases(
        Part::Changes,
        {
            {L"451=-3", {publicPart.U16(86, -3)}},
            {L"500:=917", {profile.Bit(116, 0), defaults.Bit(116, 0), defaults.Bit(76, 0)}},
            {L"8980:=561", {sheets, printerOptions.Bit(214, 7)}},
            {kNothing, {sheets, profile.Bit(16, 4), profile.U8(996, 1), PrinterLanguage(11)}},
            {L"451=3|6103=23004|1773:=561|6122:=917",
             {PrinterLanguage(11), publicPart.U16(86, 3), profile.U16(404, 2), profile.Bit(16, 27), spooling,
              profile.Bit(16, 7)}},
            {L"1773:=561", {profile.Bit(16, 27), spooling}},
            {L"1773:=562", {defaults.Bit(16, 27), spooling}},
            {kNothing, {profile.Bit(16, 27)}},
            {kNothing,
             {profile.Bit(16, 27), spooling, [](SummaryFixture& f) { f.host.answers.modeCode = 3; }}},
            {L"6161=6162", {profile.Bit(16, 29), defaults.Bit(16, 29)}},
            {L"1959:=917|1960:=917", {profile.Bit(430, 9), profile.U32(240, 1 << 20), InLanguage(0x0411)}},
        });
    CheckValues(BitsAt(240, 0, 19),
                {{0, L"464:=917"},
                 {1, L"465:=917"},
                 {2, L"467:=917"},
                 {3, L"466:=917"},
                 {4, kNothing},
                 {5, L"470:=917"},
                 {6, L"471:=917"},
                 {7, L"1104:=917"},
                 {8, L"499:=917"},
                 {9, L"477:=917"},
                 {10, L"7001:=917"},
                 {11, kNothing},
                 {0x10001, kNothing}},
                {profile.Bit(240, 20)});
}

TEST_CASE("print quality and further options")
{
    CheckValues(BitsAt(648, 11, 13), {{1, L"4256=4257"}, {2, L"4256=4258"}, {3, L"4256=4259"}, {5, kNothing}},
                {defaults.Bits(648, 11, 13, 1), WideRows()});
    CheckValues(BitsAt(648, 14, 15), {{1, L"6483=6484"}, {2, L"6483=6485"}, {3, L"6483=1180"}},
                {profile.U16(676, 3), defaults.Bit(648, 14)});
    CheckValues(BitsAt(940, 0, 15),
                {{0, L"6424=6455"},
                 {1, L"6424=6456"},
                 {2, L"6424=6457"},
                 {3, L"6424=6458"},
                 {4, L"6424=6459"},
                 {5, kNothing}},
                {defaults.U16(940, 9)});
    CheckValues(BitsAt(2660, 0, 4),
                {{1, L"4261=4263"}, {2, L"4261=4264"}, {16 + 3, L"4261=4265"}, {9, kNothing}},
                {defaults.U16(2660, 1)});
    CheckCases(Part::Changes, {
                                  {kNothing, {profile.Bit(648, 14)}},
                                  {kNothing, {profile.Bit(648, 14), profile.U16(676, 3), SharedColorMode(2)}},
                                  {kNothing, {profile.U16(4638, 256)}},
                                  {L"9156=9092", {profile.U16(4638, 256), printerOptions.Bit(218, 0)}},
                                  {L"9156=4126", {defaults.U16(4638, 1), printerOptions.Bit(218, 0)}},
                              });
}

TEST_CASE("the regional rows depend on the user's nation")
{
    const auto region = BitsAt(1038, 0, 3);
    const Edit home = [](SummaryFixture& f) { f.nation = 45; };
    CheckValues(region, {{1, L"6490=6492"}, {2, L"6490=6493"}, {3, L"6490=6494"}, {9, kNothing}},
                {defaults.U16(1038, 1)});
    CheckValues(region, {{0, L"6490=6491"}, {1, L"6490=6492"}, {2, L"6490=6493"}, {3, kNothing}}, {home});
    CheckCases(Part::Changes, {
                                  {L"6498:=918", {home, region(3), defaults.U8(2022, 1)}},
                                  {kNothing, {region(1), profile.U8(2022, 1), PrinterLanguage(1)}},
                                  {kNothing, {region(1), profile.U8(2022, 1), configuration.Bit(48, 0)}},
                              });
}
