// Whole summaries, their languages and row forms, and the list view that shows them.
#include "summary/summary_support.h"

#include <commctrl.h>

using namespace summary_test;

namespace {

// Numbers stand in the place of words because the fixture's host gives a text's id as its text. A
// bar parts the rows, a header is in brackets, and two bars in a row enclose an empty row. The
// string ends in a bar so that a test can append the rows it expects in the second group, such as
// 1944 when nothing differs from the defaults.
const std::wstring kOverview = L"[8581]|4031=20009|39;=43||[8582]|";

// A profile that has every row which can stand beside the others.
Edit Busy()
{
    // An edit added here changes the expected labels of the order test, which spells them out for
    // English and French and again for Hebrew. Rows that cannot appear with these settings have
    // their own check at the end of that test.
    return All({
        publicPart.U16(88, 1),
        publicPart.U32(196, 257),
        publicPart.U16(76, 2),
        publicPart.U16(98, 1),
        publicPart.U16(86, 2),
        profile.U32(16, 0x681204DC),
        profile.U32(380, 0),
        profile.U16(500, 2),
        profile.U16(386, 50),
        profile.U16(64, 3),
        defaults.Bit(68, 0),
        profile.Bit(1030, 0),
        profile.F64(824, 1),
        profile.F64(832, 1),
        profile.U16(678, 1),
        profile.U16(648, 0x4C0F),
        ColorMode(1),
        profile.U32(412, 2),
        profile.U32(612, 1),
        profile.U8(2460, 1),
        profile.U16(404, 1),
        profile.Bit(76, 0),
        profile.Bit(88, 0),
        profile.U8(2459, 1),
        profile.Bit(2704, 0),
        profile.Bit(108, 0),
        profile.U32(1032, 3),
        profile.Bit(902, 9),
        profile.Bit(430, 9),
        profile.Bit(432, 15),
        profile.Bit(240, 20),
        profile.U8(996, 1),
        profile.U16(676, 3),
        profile.U16(940, 1),
        profile.U8(952, 1),
        profile.U16(428, 0x38),
        profile.U8(997, 1),
        profile.U16(1038, 1),
        profile.U8(2022, 1),
        profile.U16(2660, 1),
        profile.U16(4638, 1),
        profile.U16(4640, 1),
        profile.U8(2664, 1),
        profile.U8(2908, 1),
        printerOptions.Bit(206, 24),
        printerOptions.Bit(218, 0),
    });
}

// The labels of the second group, with a space between them.
std::wstring ChangedLabels(const Edits& edits)
{
    // Applies the edits before the summary is filled, then reads the labels back from the list
    // control itself, so what is compared is what the list shows. Column 0 holds the labels; the
    // values are left out, so the callers check order and colons alone.
    SummaryFixture fixture;
    All(edits)(fixture);
    fixture.Summarise();
    const std::vector<std::wstring> labels = ui::ListView(ui::Window(fixture.list)).Column(0);
    std::wstring text;
    for (auto label = std::ranges::find(labels, L"[8582]") + 1; label < labels.end(); ++label)
        text += L" " + *label;
    // Each label was added with a space before it, so "a" and "b" give " a b" and this drops the
    // first space. With no labels the text is empty and the erase does nothing.
    return text.erase(0, 1);
}

// The edit holds the pointer and not the characters, so the text must live until the edit has run.
// The callers pass string literals, which do.
Edit Comment(const char* text)
{
    return [=](SummaryFixture& f) { f.comment = text; };
}

// Seeds the factory default along with the profile, and takes the default as it is at the time of
// the call. A test that changes the default must therefore store again. The device mode comes as
// raw bytes so that a damaged or cut one can be stored too. Tests that want this profile ask for
// "Draft" and 3.
void StoreProfile(const SummaryFixture& f, const Bytes& devMode)
{
    f.PrinterData().SeedProfiles({f.FactoryDefault(), {"Draft", 3, {{"Default DevMode", devMode}}}});
}

}  // namespace

TEST_CASE("the changes come in a fixed order, each label with its own kind of colon")
{
    // The labels ending in a semicolon take the colon of the language, so this part is written out
    // anew for French, where a space goes before it.
    const std::wstring first =
        L"6101 114 115 487 118; 6211 207 374 208 8583 8516: 273 X; 273 Y; 277; 21; 22; 6422; ";
    // Labels here, and in the last part, read the same in English and French: they end in a plain
    // colon or in none, and a change of language between those two leaves them alone.
    const std::wstring second = L"8584 4243: 8585: 6405: 121: 123 120: 1855 8586 8587 451 8980: 6103 ";
    const std::wstring last =
        L"1773: 6122: 8588: 6141: 449: 6161 6359: 6360: 6340: 455: 456: 465: 4256 6452: "
        L"6483 6424 6429: 6417: 6418: 6419: 8350: 6490 6498: 4261 9156 9157: 9010: 9100:";
    // The five labels from 500 to 509 sit between two shared parts but do vary: "500:" in English
    // is "500 :" in French. That is why they are in neither shared string.
    const std::wstring english = first + second + L"500: 505: 61000: 61334: 509: " + last;
    CHECK(ChangedLabels({Busy()}) == english);
    // Wide rows must give the same labels in the same order, since nothing in them is outside
    // ASCII.
    CHECK(ChangedLabels({Busy(), WideRows()}) == english);
    CHECK(ChangedLabels({Busy(), InLanguage(0x040C)}) ==
          L"6101 114 115 487 118 ; 6211 207 374 208 8583 8516: 273 X ; 273 Y ; 277 ; 21 ; 22 ; 6422 ; " +
              second + L"500 : 505 : 61000 : 61334 : 509 : " + last);
    // Hebrew moves most colons to the front and also gives one to labels that have none in
    // English, such as 115, 6211 and 8583. Labels 8980 and 9100 keep theirs at the end. Because
    // the changes are scattered, no part of the English text is reused.
    CHECK(ChangedLabels({Busy(), InLanguage(0x040D)}) ==
          L"6101 114 :115 :487 :118 :6211 :207 374 208 :8583 :8516 :273 X :273 Y :277 :21 :22 :6422 "
          L"8584 :4243 :8585 :6405 :121 123 :120 1855 8586 8587 451 8980: :6103 :500 :505 :61000 :61334 :509 "
          L":1773 :6122 :8588 :6141 :449 6161 :6359 :6360 :6340 :455 :456 :465 4256 :6452 "
          L"6483 6424 :6429 :6417 :6418 :6419 :8350 6490 :6498 4261 9156 :9157 :9010 9100:"s);

    // The rows that the busy profile rules out, between their neighbours.
    CHECK(ChangedLabels({profile.Bit(16, 4), profile.U16(486, 1), publicPart.U16(98, 1),
                         profile.U16(648, 0x41), configuration.U8(193, 3), ColorMode(5), device.Bit(214, 29),
                         device.Bit(190, 0, false)}) == L"22; 28;   29;   30; 8584 130: 9136: 4243: 1855"s);
}

TEST_CASE("a label that brings a colon or an access key gets what its form allows")
{
    const Edit hebrew = InLanguage(0x040D);
    // A row whose colon follows the language. A text that already ends in a colon or semicolon
    // gets no second one: "a;" stays "a;" and, in French, "a:" stays "a:". In Hebrew the front is
    // looked at instead, so ":a" stays as it is.
    const auto local = [](const wchar_t* text) { return All({profile.Bit(16, 2), HostText(118, text)}); };
    // A row with a plain colon in English. Here a semicolon does not count as one, so "b;" becomes
    // "b;:" while "b:" stays. In Hebrew a colon at the end is not noticed, and "b:" becomes ":b:".
    const auto plain = [](const wchar_t* text) { return All({profile.Bit(16, 7), HostText(6122, text)}); };
    // A label that has no colon in English and gets one in front in Hebrew. A colon or semicolon
    // at its end is moved and not doubled: "a:" and "a;" both give ":a", and an empty text gives
    // ":". Wide rows leave "a:" alone.
    const auto prefix = [](const wchar_t* text) { return All({profile.U16(500, 2), HostText(6211, text)}); };
    // Four rows that add their colon without looking for one. Thus "a:" becomes ":a:" in Hebrew
    // and "a::" in language 0x0429, ":b" becomes "::b" in both, and "c:" becomes "c::" in both.
    const Edit lastFour = All({profile.U16(676, 3), profile.U16(2662, 1), configuration.Bit(232, 2),
                               profile.U16(4640, 1), profile.U8(2664, 1), profile.U8(2908, 1),
                               HostText(9157, L"a:"), HostText(9010, L":b"), HostText(9100, L"c:")});
    // Narrow rows lose one ampersand, wide rows two: "&a&b&&c" gives "a&b&&c" and "ab&&c". In
    // Japanese the whole bracketed key goes, even with a full-width closing bracket. The key must
    // go before the colon is looked for: "Fit:(&F)" then ends in its own colon and stays "Fit:",
    // where the other order would leave "Fit::".
    CheckCases(Part::Changes,
               {
                   {L"a:=917|b:=917", {local(L"a:"), plain(L"b:"), InLanguage(0x040C)}},
                   {L"a;=917|b;:=917", {local(L"a;"), plain(L"b;")}},
                   {L";=917|:=917", {local(L""), plain(L"")}},
                   {L":a=917|:b:=917", {local(L":a"), plain(L"b:"), hebrew}},
                   {L":a=2", {prefix(L"a:"), hebrew}},
                   {L":a=2", {prefix(L"a;"), hebrew}},
                   {L":=2", {prefix(L""), hebrew}},
                   {L"a:=2", {prefix(L"a:"), hebrew, WideRows()}},
                   // A value in the label's place is the text as loaded: the prefix is the label's.
                   {L":a=a:", {defaults.Bit(68, 0), HostText(8583, L"a:"), hebrew}},
                   {L":8583=8583", {defaults.Bit(68, 0), InLanguage(0x0429)}},
                   {L":8985=917|:a:=917|::b=561|c::=917", {lastFour, hebrew}},
                   {L"8985:=917|a::=917|::b=561|c::=917", {lastFour, InLanguage(0x0429)}},
                   {L"a&b&&c:=917", {plain(L"&a&b&&c")}},
                   {L"ab&&c:=917", {plain(L"&a&b&&c"), WideRows()}},
                   {L"部単位&:=917", {plain(L"部単位(&C)&"), InLanguage(0x0411)}},
                   {L"部単位:=917", {plain(L"部(&C）単位"), InLanguage(0x0411)}},
                   {L"Fit:=917|Center:=917|Edge:=917",
                    {profile.Bit(1030, 0), profile.U32(1032, 3), HostText(8516, L"Fit:(&F)"),
                     HostText(6359, L"Center:(&C)"), HostText(6360, L"Edge:(&E)"), InLanguage(0x0411)}},
               });
}

TEST_CASE("a comment comes first, on one line")
{
    // The comment's header has both an ampersand and a colon so that the two row forms can be told
    // apart: narrow rows give "[Comment]", wide rows keep the colon and give "[Comment:]".
    const Edit header = HostText(1933, L"&Comment:");
    // An empty comment adds no header at all, while one of nothing but a line break still adds the
    // header, with a single empty row after it. Line breaks are dropped and no space takes their
    // place, so the words run together as "onetwothree". The byte E9 is read by the code page and
    // comes out as an accented e.
    CheckCases(
        Part::Whole,
        {
            {kOverview + L"1944", {Comment("")}},
            {L"[Comment]|onetwothree||" + kOverview + L"1944", {Comment("one\r\ntwo\r\n\r\nthree"), header}},
            {L"[Comment:]|caf\u00E9||" + kOverview + L"1944", {Comment("caf\xE9"), header, WideRows()}},
            {L"[1933]||" + kOverview + L"1944", {Comment("\r\n")}},
        });
}

TEST_CASE("narrow rows pass through the language's code page, wide rows do not")
{
    // The two letters share no code page here: the Western one has the accented e but not the
    // Hebrew letter, which turns into a question mark. The Hebrew case uses a plain e for the same
    // reason.
    const Edit text = HostText(1944, L"\u05D0\u00E9");
    // In language 0x042A both letters survive although the case asks for no wide rows. The last
    // two cases fix the length: 255 characters in a wide row, and 255 bytes in a narrow one. A
    // Japanese character takes two bytes, so 127 of them fill 254 and the next would not fit.
    CheckCases(Part::Changes,
               {
                   {L"?\u00E9", {text}},
                   {L"\u05D0e", {InLanguage(0x040D), HostText(1944, L"\u05D0e")}},
                   {L"\u05D0\u00E9", {text, WideRows()}},
                   {L"\u05D0\u00E9", {text, InLanguage(0x042A)}},
                   {std::wstring(255, L'x'), {HostText(1944, std::wstring(300, L'x')), WideRows()}},
                   {std::wstring(127, L'設'), {HostText(1944, std::wstring(200, L'設')), InLanguage(0x0411)}},
               });
}

TEST_CASE_FIXTURE(SummaryFixture, "wide rows need custom media names, and rows outlive a change of form")
{
    host.strings[1944] = L"\u05D0";
    WideRows()(*this);
    Summarise();
    // The byte that asks for wide rows is cleared after the fill. The Hebrew letter must still
    // show, which proves that each row is given out in the form it was stored in, whatever the
    // byte says by then.
    Poke8(&host.config, 4453, 0);
    CHECK(Shown() == kOverview + L"\u05D0");

    // The byte is set again but the custom media name is gone, so the fill has to turn the byte
    // off itself and store narrow rows.
    Poke8(&host.config, 4453, 1);
    PrinterData().Delete("CustomMediaName");
    summary->UpdateListView(list, nullptr, 0, nullptr, false);
    CHECK(Peek8(&host.config, 4453) == 0);
    // Setting the byte once more before reading shows that narrow rows stay narrow: the letter was
    // lost when the row was stored, and cannot come back.
    Poke8(&host.config, 4453, 1);
    CHECK(Shown() == kOverview + L"?");
}

// The list keeps the code page, row form and direction of its colons from when it was opened.
TEST_CASE_FIXTURE(
    SummaryFixture,
    "each fill asks anew for the language of the Japanese and prefixed labels and of the resolution")
{
    FeatureBlock(20000).U32(20, 1)(*this);
    FeatureBlock(20000).Text(24, L"Draft")(*this);
    profile.Bit(16, 2)(*this);
    profile.U16(500, 2)(*this);
    // This fill is also the one that opens the list, in English. The later ones call the summary
    // directly so that the list stays the one opened here.
    CHECK(Summarise() == L"[8581]|4031=20009|39;=43|9;=Draft||[8582]|118;=917|6211=2"s);

    // In Japanese the block's label changes from 9 to 1957, but its semicolon stays, since that
    // belongs to the list as opened.
    host.answers.language = 0x0411;
    summary->UpdateListView(list, nullptr, 0, nullptr, false);
    CHECK(Shown() == L"[8581]|4031=20009|39;=43|1957;=Draft||[8582]|118;=917|6211=2"s);

    // The Hebrew answer puts a colon before 6211 at once, while 118 and 9 keep their English
    // semicolons behind them.
    host.answers.language = 0x040D;
    summary->UpdateListView(list, nullptr, 0, nullptr, false);
    CHECK(Shown() == L"[8581]|4031=20009|39;=43|9;=Draft||[8582]|118;=917|:6211=2"s);

    // The resolution turns to "ppp", yet no space appears before the semicolon of label 39, as
    // there would be in a list opened in this language.
    host.answers.language = 0x0C0C;  // the client summary's resolution too
    summary->UpdateListViewClient(list, nullptr, 0, nullptr);
    CHECK(Shown() == L"[8581]|4031=20009|39;=600 ppp||[8582]|1944"s);
}

// The rows of the bin, the finisher and job storage go by the language that the list was opened in.
TEST_CASE_FIXTURE(SummaryFixture, "the bin, staple and job storage rows keep the language of the list")
{
    profile.U16(404, 2)(*this);
    profile.Bit(430, 9)(*this);
    profile.U32(240, 1 << 20)(*this);
    const std::wstring rows = L"[8581]|4031=20009|39;=43||[8582]|6103=23004|455:=917|464:=917"s;
    CHECK(Summarise() == rows);
    // Hebrew is the telling case: 455 and 464 would have their colon in front in a list opened in
    // it. The same text is expected after each fill, so nothing in these rows may follow the new
    // answer.
    for (const uint16_t language : {0x0411, 0x040D}) {
        CAPTURE(language);
        host.answers.language = language;
        summary->UpdateListView(list, nullptr, 0, nullptr, false);
        CHECK(Shown() == rows);
    }
}

TEST_CASE_FIXTURE(SummaryFixture,
                  "a stored profile is shown as it would be on this printer, which stays as it is")
{
    DeviceMode stored = host.factoryDefault;
    // The block is a pointer into the copy, so the pokes below change the stored device mode in
    // place and leave the host's default alone. The bytes must be taken after them.
    PrivateDataBlockHeader* main = refhost::FindBlock(&stored, 1);
    Poke32(main, 380, 0);
    Poke16(main, 376, 1008);  // A3, as it is saved
    Poke16(main, 404, 1099);  // a bin that an apply would replace
    PokeBit(main, 64, 0);
    StoreProfile(*this, ToBytes(stored));
    // Five copies are set on the printer but not in the profile. No copies row may show for
    // "Draft", and the same setting gives 451=5 once the current settings are shown.
    host.devMode.dmCopies = 5;
    const Bytes current = ToBytes(host.devMode);
    Open();

    // Made just before the fill, so the messages checked below come from it.
    const DebugOutput debug;
    summary->UpdateListView(list, "Draft", 3, "", false);
    CHECK(Shown() == kOverview + L"6101=20008|374=917|6103=2124");
    CHECK(ListView_GetNextItem(list, -1, LVNI_FOCUSED) == 0);
    CHECK(ToBytes(host.devMode) == current);
    CHECK(host.log.writes.empty());
    CHECK(debug.Contains("*** tszPrinterName = " + refhost::Narrow(host.printerName) + "\n"));
    for (const char* line :
         {"pdMain->Scale.wScaleSizeIdx = 1, nCount = 8\n", "Found - PRIVATE_DATA_ID_OVERLAY\n",
          "(141, 141), 2100 2970 2970 4200\n", "Color Repro - 0, 0\n"})
        CHECK_MESSAGE(debug.Contains(line), line);

    // The next fill replaces the rows, and goes by the defaults as they are then.
    host.factoryDefault.dmCopies = 2;
    StoreProfile(*this, ToBytes(stored));
    summary->UpdateListView(list, "", 0, nullptr, false);
    CHECK(Shown() == kOverview + L"451=5");
    // With the default raised to five as well, the copies no longer differ and the group falls
    // back to 1944.
    host.factoryDefault.dmCopies = 5;
    StoreProfile(*this, ToBytes(stored));
    summary->UpdateListView(list, "", 0, nullptr, false);
    CHECK(Shown() == kOverview + L"1944");
}

TEST_CASE_FIXTURE(SummaryFixture, "a missing or unsound device mode ends the summary after its first header")
{
    // Four zero bytes more than the host's device mode, with the word at 70, dmDriverExtra in a
    // DEVMODEW, raised to 10176. One that is too long must be refused just like one that is too
    // short.
    Bytes longer = ToBytes(host.devMode) + Bytes(4);
    Poke16(longer, 70, 10176);
    // All there, but it claims less.
    Bytes shorter = ToBytes(host.devMode);
    Poke16(shorter, 70, 10168);
    Open();
    // The third case is the first 6000 bytes of a device mode that is otherwise as it was, so its
    // header claims far more than is there.
    for (const Bytes& stored : {longer, shorter, PeekBytes(&host.devMode, 0, 6000)}) {
        StoreProfile(*this, stored);
        // Made anew in each round, so a message from the round before cannot satisfy the checks.
        const DebugOutput debug;
        // The comment goes in before the device mode is looked at, so it shows even though nothing
        // else does.
        summary->UpdateListView(list, "Draft", 3, "note", false);
        CHECK(Shown() == L"[1933]|note||[8581]"s);
        CHECK(debug.Contains(
            "CDisplayProfile::UpdateListView() - incorrect DEVMODE retrieved from profile reg!\n"));
        summary->UpdateListViewClient(list, "Draft", 3, nullptr);
        CHECK(Shown() == L"[8581]"s);
        CHECK(debug.Contains(
            "CDisplayProfile::UpdateListViewClient - incorrect DEVMODE retrieved from profile reg!\n"));
    }
    // A name that was never stored ends the same way as a damaged profile.
    summary->UpdateListView(list, "Gone", 4, nullptr, false);
    CHECK(Shown() == L"[8581]"s);
}

TEST_CASE("what the host lacks gives fewer rows")
{
    const Edit poster = FeatureBlock(50000).U32(28, 0x00020002);
    // A zero at the start of the profile's main block leaves the paper alone, with no resolution
    // and no second group. The same zero in the defaults leaves nothing to compare with, so the
    // edited settings do not count as changes and 1944 shows.
    CheckCases(Part::Whole,
               {
                   {L"[8581]", {[](SummaryFixture& f) { f.host.answers.hasDevMode = false; }}},
                   {L"[8581]|4031=20009", {profile.U32(0, 0)}},
                   {kOverview + L"1944", {defaults.U32(0, 0), profile.U16(64, 3), publicPart.U16(86, 2)}},
                   {L"[8581]|4031|39;=43|12;||[8582]|6101",
                    {poster, profile.U32(380, 0),
                     [](SummaryFixture& f) {
                         // Without the capabilities there are no paper names, and the poster has
                         // no size either. The rows still come, with a label and an empty value:
                         // 4031, 12 and 6101.
                         f.host.answers.hasConfig = false;
                         f.host.answers.hasOptions = false;
                         f.host.capabilities.clear();
                     }}},
               });
}

TEST_CASE("the client summary has the paper, the resolution and the colour mode, in narrow rows")
{
    const std::wstring start = L"[8581]|4031=20009|";
    const std::wstring plain = start + L"39;=600 dpi||[8582]";
    // The first case has settings that give rows 118 and 9152 in the full summary and none here. A
    // comment keeps its line break, unlike in the full one, and a Hebrew letter turns into a
    // question mark even when wide rows are asked for. In the last case the second group is left
    // empty, without even 1944.
    const Case cases[] = {
        {plain + L"|1944", {profile.Bit(16, 2), profile.U8(4636, 1)}},
        {L"[1933]|a\r\nb||" + plain + L"|1944", {Comment("a\r\nb")}},
        {plain + L"|?", {WideRows(), HostText(1944, L"\u05D0")}},
        {start + L"39;=34||[8582]|1855=141", {profile.Bit(528, 0), ColorMode(1)}},
        {start + L"39 ;=600 ppp||[8582]|1855=398", {InLanguage(0x0C0C), ColorMode(3)}},
        {start + L"39 ;=600 dpi||[8582]|1855=1855", {InLanguage(0x040C), ColorMode(4)}},
        {start + L"39;=300 ppt||[8582]|1944", {InLanguage(0x0414), profile.U32(532, 300)}},
        {start + L":39=dpi 600||[8582]|1944", {InLanguage(0x040D)}},
        {plain + L"|1855=563", {configuration.Bit(16, 7)}},
        {plain, {ColorMode(2), device.Bit(190, 0, false)}},
    };
    for (const Case& c : cases) {
        SummaryFixture f;
        All(c.edits)(f);
        // Opens the list and fills it with the full summary. The client fill must then replace
        // every row, as the whole list is compared.
        f.Summarise();
        f.summary->UpdateListViewClient(f.list, nullptr, 0, f.comment);
        CHECK(f.Shown() == c.rows);
    }
}

TEST_CASE_FIXTURE(SummaryFixture, "the client summary of a named profile is not that of the current settings")
{
    ColorMode(1)(*this);
    // Stored between the two colour modes, so the profile has mode 1 and the printer mode 3. The
    // value 141 belongs to the first; 398 would mean that the current settings were read.
    StoreProfile(*this, ToBytes(host.devMode));
    ColorMode(3)(*this);
    Open();
    summary->UpdateListViewClient(list, "Draft", 3, nullptr);
    CHECK(Shown() == L"[8581]|4031=20009|39;=600 dpi||[8582]|1855=141"s);
}

TEST_CASE_FIXTURE(SummaryFixture, "both platforms get the columns and the reference host's own words")
{
    // With no texts set by the fixture, the host answers with its real words in place of the ids.
    host.strings.clear();
    host.devMode.dmOrientation = DMORIENT_LANDSCAPE;
    for (const uint32_t platform : {1, 3}) {
        host.answers.platform = platform;
        CHECK(Summarise() ==
              L"[Overview]|Paper size:=A4|Resolution:=600 dpi||[Changed settings]|Orientation:=Landscape"s);
        int index = 0;
        for (const auto& [heading, width] : {std::pair{L"Setting"s, 110}, {L"Value"s, 180}}) {
            wchar_t text[32] = {};
            // The message copies the heading into the caller's buffer, so both the pointer and its
            // size must be set before it is sent.
            LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH, .pszText = text, .cchTextMax = 32};
            SendMessageW(list, LVM_GETCOLUMNW, index++, reinterpret_cast<LPARAM>(&column));
            CHECK(text == heading);
            CHECK(column.cx == width);
        }
    }
    CHECK_FALSE(summary->InitColumns(nullptr));
}

TEST_CASE_FIXTURE(SummaryFixture, "the list takes 128 rows, and gives out no more text than is asked for")
{
    Open();
    char label[] = "label";
    wchar_t wideLabel[] = L"wide";
    // Each round adds one narrow and one wide row, so 64 rounds reach 128 and show that both kinds
    // count towards the same limit.
    for (int i = 0; i < 64; ++i) {
        REQUIRE(summary->AddRow(list, label, label, false));
        REQUIRE(summary->AddRowW(list, wideLabel, wideLabel, false));
    }
    CHECK_FALSE(summary->AddRow(list, label, label, false));
    CHECK_FALSE(summary->AddRowW(list, wideLabel, wideLabel, false));
    CHECK(ListView_GetItemCount(list) == 128);

    // Asks as the list control would, for at most four characters with the end mark. The buffer is
    // longer and filled with marks: "wide" must come back as "wid" and the marks from the fifth on
    // must be untouched. The request must also be answered with success when there is no such
    // column or row.
    const auto ask = [&](LPARAM row, int column) {
        char buffer[] = "########";
        NMLVDISPINFOA request{
            {list, 0, LVN_GETDISPINFOA},
            {.mask = LVIF_TEXT, .iSubItem = column, .pszText = buffer, .cchTextMax = 4, .lParam = row}};
        CHECK(summary->OnGetDispInfo(request.hdr, 1252));
        CHECK(buffer + 4 == "####"s);
        return std::string(buffer);
    };
    // A request names a row by its lParam and not by its place, so the value is read from the last
    // item. That row is a wide one and is converted by code page 1252.
    LVITEMW last{.mask = LVIF_PARAM, .iItem = 127};
    SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&last));
    CHECK(ask(last.lParam, 1) == "wid");
    CHECK(ask(last.lParam, 2).empty());

    summary->Clear(list);
    CHECK(ListView_GetItemCount(list) == 0);
    // The old lParam is used after the list is cleared: it must give an empty text and not what
    // the row once held.
    CHECK(ask(last.lParam, 0).empty());
}

TEST_CASE_FIXTURE(SummaryFixture,
                  "wide labels can have their colon moved, and lose an ampersand and their line breaks")
{
    const SummaryText editor(host);
    // The colon goes to the front first, giving ":&a\r\n&b". Then one ampersand goes, the first,
    // and the second stays. Joining the lines puts nothing between them, which leaves ":a&b".
    WideText label{L"&a\r\n&b;"};
    editor.PrefixColonW(label);
    SummaryText::RemoveAmpersandsW(label.text);
    SummaryText::JoinLinesW(label.text);
    CHECK(label.text == L":a&b"s);
}
