// The summary's first group: paper, resolution and feature blocks.
#include "summary/summary_support.h"

using namespace summary_test;

namespace {

// The group's rows without its header, as Part::Overview compares them. Blocks in use add their
// rows after these two.
const std::wstring kPlain = L"4031=20009|39;=43";

// The number at 20 puts the block in use and the text at 24 becomes the row's value; the id
// decides the label. Block 10000 is not made this way, as it is switched on at 16 and has no name.
Edit Feature(uint32_t id, const std::wstring& name)
{
    return All({FeatureBlock(id).U32(20, 1), FeatureBlock(id).Text(24, name)});
}

// The layout holds two counts of sheets, one in each half: 0x00030003 is three by three, shown as
// 9.
Edit Poster(uint32_t layout)
{
    return FeatureBlock(50000).U32(28, layout);
}

}  // namespace

TEST_CASE("the overview names the paper, listed or custom")
{
    // Adds a second paper with number 9, which is A4, under another name. The expected 20001 shows
    // that the later entry wins. The empty entry has to be added after the poke, which goes to the
    // last one, and the summary must pass over it.
    const Edit secondA4 = [](SummaryFixture& f) {
        f.host.capabilities[CapabilityKind{3}].emplace_back(refhost::ChoiceItem({0, 20001}));
        Poke16(&*f.host.capabilities[CapabilityKind{3}].back(), 16, 9);
        f.host.capabilities[CapabilityKind{3}].emplace_back(std::nullopt);
    };
    // Paper 256 is the user's own, and takes its name from the profile. A name of 48 characters
    // with no end mark is cut at 32.
    const Edit custom = publicPart.U16(78, 256);
    CheckCases(Part::Overview, {
                                   {kPlain, {}},
                                   {L"4031=20008|39;=43", {publicPart.U16(78, 8)}},
                                   {L"4031=20001|39;=43", {secondA4}},
                                   {L"4031=Menu card|39;=43", {custom, profile.Text(288, "Menu card")}},
                                   {L"4031=" + std::wstring(32, L'x') + L"|39;=43",
                                    {custom, profile.Put(288, Bytes(48, 'x'))}},
                                   {L"4031=20009|9152;=917|39;=43", {profile.U8(4636, 1)}},
                               });
}

TEST_CASE("the resolution's text depends on its index and on the printer")
{
    const auto index = [](int value) { return profile.U16(524, value); };
    const auto kind = [](int value) { return printerOptions.U16(308, value); };
    const auto model = [](int value) { return printerOptions.U16(250, value); };
    // All the conditions for text 43 together. Later edits override these, so each case below
    // changes one: models 81 and 83 keep 43, while 80, 84, a 1 at 540 or a 10 in the bit field
    // give 36.
    const Edit raised = All({index(1), kind(3), printerOptions.Bits(194, 5, 8, 2), model(81)});
    std::vector<Case> cases = {
        {L"41", {index(0)}},
        {L"36", {index(0), kind(1)}},
        {L"36", {index(0), kind(2)}},
        {L"36", {index(0), kind(5)}},
        {L"42", {index(1)}},
        {L"43", {raised}},
        {L"43", {raised, model(83)}},
        {L"36", {raised, model(80)}},
        {L"36", {raised, model(84)}},
        {L"36", {raised, profile.U32(540, 1)}},
        {L"36", {raised, printerOptions.Bits(194, 5, 8, 10)}},
        {L"44", {index(3)}},
        {L"45", {index(4)}},
        {L"1200 dpi", {index(5), profile.U32(532, 1200)}},
    };
    // The cases list the bare resolution text, and the rows before it are put in front here. Index
    // 5 is the one that shows the number stored at 532.
    for (Case& c : cases)
        c.rows.insert(0, L"4031=20009|39;=");
    CheckCases(Part::Overview, cases);
}

TEST_CASE("each feature block in use has a row, in the order of the chain")
{
    // A layout of nine by nine has no size to show, so the poster's value repeats its label, as in
    // "12;=12;".
    const Edit all = All({FeatureBlock(10000).U32(16, 1), Feature(20000, L"Draft"), Poster(0x00090009),
                          Feature(60000, L"Void"), Feature(60003, L"Guard")});
    // Two blocks with one id give two rows. There the id is rewritten last, since the block is
    // looked up by the old one. A zero at the start of block 30000 ends the walk: rows 8 and 9
    // remain and all later ones go. Names are cut at 40 characters.
    CheckCases(
        Part::Overview,
        {
            {kPlain + L"|8;=917|9;=Draft|12;=12;|8000;=Void|8200;=Guard", {all}},
            {kPlain + L"|8;=917|1957;=Draft|1958;=1958;|1956;=Void|1966;=Guard", {all, InLanguage(0x0411)}},
            {kPlain, {Feature(60003, L"Guard"), ColorMode(5)}},
            {kPlain + L"|9;=One|9;=Two",
             {Feature(20000, L"One"), Feature(60000, L"Two"), FeatureBlock(60000).U16(4, 20000)}},
            {kPlain + L"|8;=917|9;=Draft", {all, FeatureBlock(30000).U32(0, 0)}},
            {kPlain + L"|9;=" + std::wstring(40, L'x'), {Feature(20000, std::wstring(60, L'x'))}},
            // A poster block too short to have a layout.
            {kPlain, {FeatureBlock(40000).U16(4, 50000)}},
        });
}

TEST_CASE("a poster's size follows its layout, the current paper and the user's unit")
{
    const Edit inches = configuration.U16(234, 0);
    const Edit square = Poster(0x00020002);
    // Unit 2 counts tenths of a millimetre, unit 1 millimetres and unit 0 thousandths of an inch.
    // Two sheets of 1505 tenths make 301 mm.
    const auto custom = [&](uint32_t width, uint32_t length, uint32_t unit) {
        return All({square, profile.U16(372, 8), profile.U32(272, width), profile.U32(276, length),
                    profile.U32(284, 16 + unit)});
    };
    // Sizes are cut, not rounded: 6000 thousandths doubled are 12 inches or 304.8 mm, shown as
    // 304, and 301 mm are 11.85 inches, shown as 11. Landscape swaps the two sides. A length too
    // great for a signed 32-bit number stops at 2147483647.
    std::vector<Case> cases = {
        {L"2 - 420 x 594 1376", {Poster(0x00010002)}},
        {L"2 - 420 x 594 1376", {Poster(0x00020001)}},
        {L"4 - 420 x 594 1376", {square}},
        {L"8 - 840 x 1188 1376", {Poster(0x00020004)}},
        {L"9 - 630 x 891 1376", {Poster(0x00030003)}},
        {L"8 - 840 x 1188 1376", {Poster(0x00040002)}},
        {L"16 - 840 x 1188 1376", {Poster(0x00040004)}},
        {L"25 - 1050 x 1485 1376", {Poster(0x00050005)}},
        {L"4 - 594 x 420 1376", {square, publicPart.U16(76, 2)}},
        {L"4 - 420 x 594 1376", {square, configuration.U16(234, 1)}},
        {L"4 - 17 x 22 8511", {square, profile.U16(372, 4), inches}},
        {L"4 - 200 x 301 1376", {custom(1000, 1505, 2)}},
        {L"4 - 203 x 304 1376", {custom(4000, 6000, 0)}},
        {L"4 - 8 x 13 8511", {custom(4000, 6500, 0), inches}},
        {L"4 - 7 x 11 8511", {custom(1000, 1505, 2), inches}},
        {L"4 - 20 x 2147483647 1376", {custom(10, 0xFFFFFFFF, 1)}},
    };
    for (Case& c : cases)
        c.rows.insert(0, kPlain + L"|12;=");
    CheckCases(Part::Overview, cases);
}
