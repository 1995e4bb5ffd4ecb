// The profile store: its routes, its set-up, the profile list and the values of a profile.
#include "store/profile_store.h"

#include "support/environment.h"

namespace {

// Addresses the profile by number alone, with an empty profile name, and hands back the store's
// own result: 0 for a stored value, -1 for a refused one.
int Write(ZDPROFQVP& store, int number, const std::string& name, const Bytes& data, DWORD type = REG_BINARY)
{
    return store.WriteProfileValue("", number, name.c_str(), data.data(), data.size(), type);
}

// Works in two calls: a null buffer asks for the size, then a buffer of that size is filled. The
// first call is needed beyond the allocation, because the store copies no more than the size it
// last reported for the value. A size of 0 skips the second call and gives an empty result.
Bytes Read(ZDPROFQVP& store, const char* profile, int number, const std::string& name)
{
    Bytes data(store.ReadProfileValue(profile, number, name.c_str(), nullptr, nullptr, nullptr));
    if (!data.empty())
        store.ReadProfileValue(profile, number, name.c_str(), data.data(), nullptr, nullptr);
    return data;
}

using Names = std::vector<std::string>;

}  // namespace

TEST_CASE("a value is written, read and deleted on the route that the storage rule picks")
{
    // The first four fields are the conditions, and perUser is the expected place. The values go
    // to the user's store when there is a host, it has a user store and the flag is set. The
    // second row shows that a failing size query does not change that, and the last that without a
    // host the other conditions count for nothing.
    struct Route {
        bool host, userStore, flagged, sizeQuerySucceeds, perUser;
    };
    for (const Route route : {Route{true, true, true, true, true}, Route{true, true, true, false, true},
                              Route{true, true, false, true, false}, Route{true, false, true, false, false},
                              Route{false, true, true, true, false}}) {
        HostFixture f;
        f.host.answers.hasUserStore = route.userStore;
        f.host.answers.sizeQuerySucceeds = route.sizeQuerySucceeds;
        // The flag and the host's answers are in place before the store is constructed, so the
        // test holds whether the rule is evaluated then or later.
        Poke8(f.Main(), 4635, route.flagged);
        ZDPROFQVP store(nullptr, f.printer.Name().c_str(), INVALID_HANDLE_VALUE,
                        route.host ? &f.host : nullptr);
        const StoredValues used = route.perUser ? f.UserValues() : f.PrinterData();

        CHECK(Write(store, 3, "ZdCount", Dword(7), REG_DWORD) == 0);
        CHECK(used.Get("QVP_0003_ZdCount") == Dword(7));
        CHECK(used.TypeOf("QVP_0003_ZdCount") == REG_DWORD);
        // The place that was not picked must stay empty; a value written to both would pass the
        // checks above.
        CHECK((route.perUser ? f.PrinterData() : f.UserValues()).Names("QVP_").empty());
        // With a host, both the per-user and the printer route write through it; without one its
        // log stays empty.
        CHECK(f.host.log.writes.empty() == !route.host);
        // One value was written, so the index "QVP_0003" holds one entry of 268 bytes. The answer
        // is the same on all five routes, so this query follows the route too.
        CHECK(store.GetPrinterDataSize("PrinterDriverData", "QVP_0003") == 268);

        uint32_t value = 0;
        // 99 is a marker: neither the read of a missing value nor the size query may touch size
        // and type, although the query itself returns 4.
        DWORD size = 99;
        DWORD type = 99;
        CHECK(store.ReadProfileValue("", 3, "ZdOther", &value, &size, &type) == 0);
        CHECK(store.ReadProfileValue("", 3, "ZdCount", nullptr, &size, &type) == 4);
        CHECK((size == 99 && type == 99));
        CHECK(store.ReadProfileValue("", 3, "ZdCount", &value, &size, &type) == 4);
        CHECK((value == 7 && size == 4));
        // Through a host the type comes back as 0, even though REG_DWORD was stored; the direct
        // route reports the stored type.
        CHECK(type == (route.host ? 0 : REG_DWORD));

        CHECK(store.DeleteProfileValues("", 3));
        // The prefix matches the index as well as the value, so both must be gone.
        CHECK(used.Names("QVP_").empty());
    }
}

TEST_CASE_FIXTURE(HostFixture, "a read copies no more than the size that the store last reported for it")
{
    PrinterData().SeedProfiles(
        {{"Standard", 0}, {"Draft", 4, {{"ZdValue", {1, 2, 3}}, {"ZdOther", Bytes(8)}}}});
    struct Sized {
        const char* profile;
        int number;
        const char* name;
    };
    // The printer data outlives each pass, so the size asked in a row is the one the row before
    // left. Row four asks while 3 bytes are stored and then finds 4, so nothing is copied. Row
    // five asks while 4 are stored and finds 3, which fit. Reordering the rows changes what they
    // test.
    const struct {
        std::optional<Sized> sized;  // the size asked before another process changes the value
        Bytes storedThen;
        DWORD result;
    } cases[] = {
        {std::nullopt, {1, 2, 3}, 0},
        {Sized{"Draft", -1, "ZdOther"}, {1, 2, 3}, 0},
        {Sized{"Standard", 0, "ZdValue"}, {1, 2, 3}, 0},
        {Sized{"Draft", -1, "ZdValue"}, {1, 2, 3, 4}, 0},
        {Sized{"Draft", -1, "ZdValue"}, {1, 2, 3}, 3},
        {Sized{"", 4, "ZdValue"}, {5, 6}, 2},
    };
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        // A new store for each row starts with no remembered sizes; a shared one would let an
        // earlier query permit a later read.
        ZDPROFQVP store(host);
        if (c.sized)
            store.ReadProfileValue(c.sized->profile, c.sized->number, c.sized->name, nullptr, nullptr,
                                   nullptr);
        PrinterData().Set("QVP_0004_ZdValue", c.storedThen);

        // The buffer is longer than any stored value and filled with 0xEE, so a stray byte shows.
        // In the last row it must end up as 5, 6 and five times 0xEE.
        Bytes buffer(7, 0xEE);
        DWORD size = 99;
        DWORD type = 99;
        CHECK(store.ReadProfileValue("Draft", -1, "ZdValue", buffer.data(), &size, &type) == c.result);
        // The result is either 0 or the whole stored size, so the range stays inside storedThen. A
        // value that has grown is refused whole, not cut.
        const Bytes copied(c.storedThen.begin(), c.storedThen.begin() + c.result);
        CHECK(buffer == copied + Bytes(7 - c.result, 0xEE));
        CHECK(size == (c.result ? c.result : 99));
        CHECK(type == (c.result ? 0 : 99));
    }

    // The sizes that an enumeration lists are reported as well.
    for (const Bytes& storedThen : {Bytes{1, 2, 3}, Bytes{1, 2, 3, 4}}) {
        // Puts back 3 bytes before the enumeration, so that the second pass lists 3 as well and
        // then meets 4.
        PrinterData().Set("QVP_0004_ZdValue", {1, 2, 3});
        ZDPROFQVP store(host);
        uint32_t sizes[2] = {};
        REQUIRE(store.EnumProfileValues("Draft", -1, {}, sizes) == 2);
        PrinterData().Set("QVP_0004_ZdValue", storedThen);
        // The buffer has exactly the listed 3 bytes, so copying the grown value of 4 would run
        // past its end.
        Bytes buffer(3);
        CHECK(store.ReadProfileValue("Draft", -1, "ZdValue", buffer.data(), nullptr, nullptr) ==
              (storedThen.size() == 3 ? 3 : 0));
    }

    // A later query of a value replaces the size remembered for it, and each profile number keeps its own.
    struct Step {
        int number;
        Bytes stored;                 // the value "ZdValue" of that number, as another process leaves it
        std::optional<DWORD> copied;  // none: a size query; else a read into a buffer, and what it copies
    };
    // The first two sequences show that the last size counts, not the first or the largest: after
    // 4 and then 3, a value of 4 bytes is refused. The third interleaves two numbers, and in the
    // fourth the size asked for number 0 does not permit a read of number 4.
    const std::vector<Step> sequences[] = {
        {{4, {1, 2, 3}}, {4, {1, 2, 3, 4}}, {4, {1, 2, 3, 4}, 4}},
        {{4, {1, 2, 3, 4}}, {4, {1, 2, 3}}, {4, {1, 2, 3, 4}, 0}},
        {{0, {1, 2, 3}}, {4, {5, 6, 7, 8}}, {0, {1, 2, 3}, 3}, {4, {5, 6, 7, 8}, 4}},
        {{0, {1, 2, 3}}, {4, {5, 6, 7}, 0}},
    };
    for (const std::vector<Step>& steps : sequences) {
        CAPTURE(&steps - sequences);
        ZDPROFQVP store(host);
        for (const Step& step : steps) {
            CAPTURE(&step - steps.data());
            // Stored before the query or read of the same step, so a size query sees this step's
            // value and a read meets a value that may have changed since.
            PrinterData().Set(step.number ? "QVP_0004_ZdValue" : "QVP_0000_ZdValue", step.stored);
            if (!step.copied) {
                CHECK(store.ReadProfileValue("", step.number, "ZdValue", nullptr, nullptr, nullptr) ==
                      step.stored.size());
                continue;
            }
            Bytes buffer(7, 0xEE);
            CHECK(store.ReadProfileValue("", step.number, "ZdValue", buffer.data(), nullptr, nullptr) ==
                  *step.copied);
            const Bytes copied(step.stored.begin(), step.stored.begin() + *step.copied);
            CHECK(buffer == copied + Bytes(7 - *step.copied, 0xEE));
        }
    }
}

TEST_CASE_FIXTURE(HostFixture, "the index keeps one entry for a value: its first type and its last size")
{
    ZDPROFQVP store(host);
    Write(store, 3, "ZdWMarkData", Bytes(948, 1), REG_DWORD);
    Write(store, 3, "ZdFontSub", {5});
    // The second write changes the size and the type together. The index entry keeps its place
    // before "ZdFontSub" and its type REG_DWORD, and takes the new size 1896.
    Write(store, 3, "ZdWMarkData", Bytes(1896, 2), REG_BINARY);

    CHECK(PrinterData().Get("QVP_0003") ==
          IndexEntryBytes("ZdWMarkData", 1896, REG_DWORD) + IndexEntryBytes("ZdFontSub", 1));
    CHECK(PrinterData().Get("QVP_0003_ZdWMarkData") == Bytes(1896, 2));
}

TEST_CASE_FIXTURE(HostFixture, "a host that answers more bytes than the buffer holds has read nothing")
{
    PrinterData().Set("ZdX", Bytes(20, 7));
    const auto overstating = SUBSTITUTE(GetPrinterDataA,
                                        [](auto real, HANDLE printer, char* name, DWORD* type, BYTE* data,
                                           DWORD room, DWORD* needed) -> DWORD {
                                            // Size queries and other values go to the real
                                            // function, so the false answer is limited to the read
                                            // that fills the buffer.
                                            if (!data || name != "ZdX"s)
                                                return real(printer, name, type, data, room, needed);
                                            // Fills just the room given, so the test itself does
                                            // not overrun, while reporting success and 20 bytes
                                            // for a buffer of 10.
                                            std::fill_n(data, room, 7);
                                            *needed = 20;
                                            return ERROR_SUCCESS;
                                        });
    ZDPROFQVP store(host);

    Bytes buffer(10);
    // Passing on 20 would make a caller read past its 10 bytes, so the answer counts as no data at
    // all.
    CHECK(store.ReadPrinterData("ZdX", buffer) == 0);
}

TEST_CASE_FIXTURE(HostFixture, "a profile is found by its exact name, and an unknown name means number 0")
{
    PrinterData().SeedProfiles({{"Standard", 0, {{"ZdX", {0}}}}, {"Draft", 4, {{"ZdX", {4}}}, "Quick"}});
    ZDPROFQVP store(host);

    // A number of -1 lets the name decide. With "draft" no name matches, as case counts, and the
    // read falls back to the value of number 0.
    CHECK(Read(store, "Draft", -1, "ZdX") == Bytes{4});
    CHECK(Read(store, "draft", -1, "ZdX") == Bytes{0});
    // Two profiles for three slots: the third keeps its text, which shows that slots past the end
    // of the list are left alone.
    NameSlot names[3] = {"", "", "untouched"};
    CommentSlot comments[2] = {};
    store.GetFactoryDefaultName(names[0]);
    CHECK(names[0] == "Standard"s);
    CHECK(store.GetProfileList(names, comments) == 2);
    CHECK((names[1] == "Draft"s && comments[1] == "Quick"s && names[2] == "untouched"s));
    CHECK(store.FindProfileRecord("Draft")->nProfRegNum == 4);
    // The record lookup gives null for an unknown name; it does not fall back to number 0 as the
    // reads do.
    CHECK_FALSE(store.FindProfileRecord("DRAFT"));
}

// Sixteen double-byte characters of code page 932 fill each name's 32 bytes. The dialogs' list ends such a
// name at its last whole character in the code page of the language that its texts are in, which keeps
// fifteen of them; cut by bytes, a name keeps a lone lead byte after them.
TEST_CASE_FIXTURE(HostFixture, "the store ends a name that fills its field as the dialogs' list does")
{
    // Both names must still differ after the cut to 30 bytes, since the shortened second name has
    // to lead to number 3 and not to the factory default.
    const std::string factoryDefault = FieldFillingKana();
    const std::string draft = FieldFillingKana('\x42');
    PrinterData().SeedProfiles({{factoryDefault, 0}, {draft, 3, {}, "Quick"}});
    const struct {
        std::string name;
        uint16_t language;
        std::optional<uint16_t> overriding;
        // The length left of a 32-byte name. A terminator leaves room for 31 bytes; under Japanese
        // the 31st would be half of the sixteenth character, so 30 remain, while under English all
        // 31 stay.
        size_t kept;
    } cases[] = {
        {"Japanese", 0x0411, std::nullopt, 30},
        {"English, overridden by Japanese", 0x0409, 0x0411, 30},
        {"Japanese, which takes no override", 0x0411, 0x0409, 30},
        {"English", 0x0409, std::nullopt, 31},
    };
    for (const auto& c : cases) {
        CAPTURE(c.name);
        host.answers.language = c.language;
        // The byte says whether an override is present and the word at 256 holds its language.
        // Both are set before the store is built, as is the host's language.
        Poke8(&host.config, 252, c.overriding.has_value());
        Poke16(&host.config, 256, c.overriding.value_or(0));
        ZDPROFQVP store(host);
        const std::string kept = draft.substr(0, c.kept);

        NameSlot names[2] = {};
        CHECK(store.GetProfileList(names) == 2);
        CHECK(names[1] == kept);
        // Stops the test on a null record, which the next line would dereference.
        REQUIRE(store.FindProfileRecord(kept.c_str()));
        CHECK(store.FindProfileRecord(kept.c_str())->nProfRegNum == 3);
        // The shortened name that the list hands out must work as a key in the lookups, or a
        // caller could not find the profile it was just shown.
        CHECK(store.GetProfileIndex(kept.c_str()) == 3);
        CHECK(store.GetProfileListData()[1].strProfileName == kept);
        NameSlot name = {};
        store.GetFactoryDefaultName(name);
        CHECK(name == factoryDefault.substr(0, c.kept));
        // The store leaves the host's record as it is.
        CHECK(Peek8(&host.config, 252) == c.overriding.has_value());
    }
}

TEST_CASE_FIXTURE(HostFixture, "a damaged list yields its whole records, terminated, and invents none")
{
    PrinterData().SetDword("QvProfileCount", 1000);
    // One whole record of 556 bytes and 100 bytes of a second, against a count of 1000. No byte is
    // zero, so the terminators expected below must come from the store: 31 characters of name and
    // 511 of comment.
    PrinterData().Set("QvProfileData", Bytes(556 + 100, 'x'));
    ZDPROFQVP store(host);

    NameSlot names[2] = {};
    CommentSlot comments[2] = {};
    CHECK(store.GetProfileList(names, comments) == 1);
    CHECK(names[0] == std::string(31, 'x'));
    CHECK(comments[0] == std::string(511, 'x'));
    CHECK(store.GetProfileListData().size() == 1);

    // Without its count the list is as long as its whole records, up to 26.
    PrinterData().Delete("QvProfileCount");
    // 656 bytes hold one whole record. Likewise 27 records are capped at 26, and 555 bytes, one
    // short of a record, give none. Each check builds a new store so that it sees the data just
    // set.
    CHECK(ZDPROFQVP(host).GetProfileList() == 1);
    PrinterData().Set("QvProfileData", Bytes(27 * 556, 'x'));
    CHECK(ZDPROFQVP(host).GetProfileList() == 26);
    PrinterData().Set("QvProfileData", Bytes(555, 'x'));
    CHECK(ZDPROFQVP(host).GetProfileList() == 0);
}

TEST_CASE_FIXTURE(HostFixture, "a write that fails says so and leaves nothing half stored")
{
    ZDPROFQVP store(host);
    // Gives number 2 an index beforehand, so a failed write has to leave the existing entry intact
    // and not merely remove a new index.
    REQUIRE(Write(store, 2, "ZdOld", {1}) == 0);
    const auto before = PrinterData().Snapshot();

    // Storing a value takes a write for the value and one for its index. Whichever is refused, the
    // snapshot must match, so a first write that went through has to be undone.
    for (const size_t refused : {1, 2}) {
        host.RefuseWrite(refused);
        CHECK(Write(store, 2, "ZdNew", {2}) == -1);
        CHECK(PrinterData().Snapshot() == before);
    }
    // Names that contain the store's own prefix are refused, in either case and also in mid-name,
    // as they could be mistaken for an index or another profile's value. So is a name of 260
    // characters.
    for (const std::string& name : {"QVP_0001"s, "xqvp_0001"s, std::string(260, 'n')})
        CHECK(Write(store, 2, name, {2}) == -1);
    CHECK(PrinterData().Snapshot() == before);
}

TEST_CASE_FIXTURE(HostFixture, "a refused per-user write is tried again, but not for ever")
{
    KeepProfilesInUserStore();
    ZDPROFQVP store(host);

    // On this route the write outlasts the refusals, whereas on the printer route of the previous
    // test a single one makes it fail.
    host.RefuseWrite(1, 2);
    CHECK(Write(store, 1, "ZdA", {1}) == 0);
    // With the refusals lasting, the store must give up and return -1; endless retries would hang
    // here.
    host.RefuseWritesFrom(1);
    CHECK(Write(store, 1, "ZdB", {1}) == -1);
    CHECK(UserValues().Names("QVP_") == Names{"QVP_0001", "QVP_0001_ZdA"});
}

TEST_CASE_FIXTURE(HostFixture, "a long-named value is cut in the listing, but still deleted")
{
    // 52 characters, while a listed name keeps 31 and a terminator. A delete that relied on the
    // listed name would miss the value, so it has to work from the full one.
    const std::string name = "Zd" + std::string(50, 'L');
    PrinterData().SeedProfiles({{"One", 1, {{name, {1, 2, 3}}}}, {"Two", 2, {{"ZdX", {9}}}}});
    ZDPROFQVP store(host);

    NameSlot names[1];
    uint32_t sizes[1];
    CHECK(store.EnumProfileValues("One", -1, names, sizes) == 1);
    CHECK(names[0] == name.substr(0, 31));
    CHECK(sizes[0] == 3);
    store.DeleteProfileValues("One", -1);
    CHECK(PrinterData().Names("QVP_") == Names{"QVP_0002", "QVP_0002_ZdX"});
}

TEST_CASE_FIXTURE(HostFixture, "a delete that cannot read the index fails, and leaves it for the next try")
{
    PrinterData().SeedProfiles({{"One", 1, {{"ZdX", {1}}}}});
    ZDPROFQVP store(host);
    {
        const auto outage = SUBSTITUTE(
            GetPrinterDataA,
            [](auto real, HANDLE printer, char* name, DWORD* type, BYTE* data, auto... rest) -> DWORD {
                // The size query still succeeds and just the read of the data fails, so the store
                // knows that an index exists but not what it lists.
                return data ? ERROR_BUSY : real(printer, name, type, data, rest...);
            });
        CHECK_FALSE(store.DeleteProfileValues("One", 1));
    }
    // The substitution ended with its block. The retry can find "ZdX" because the failed delete
    // left the index; without it the value would be orphaned.
    CHECK(store.DeleteProfileValues("One", 1));
    CHECK(PrinterData().Names("QVP_").empty());
}

TEST_CASE_FIXTURE(HostFixture, "the default device mode is the factory default's, else the spooler's")
{
    DeviceMode stored = host.factoryDefault;
    stored.dmCopies = 9;
    // The stored mode is 220 bytes of public fields and 6000 of driver data, 6220 in all. The
    // value of 6219 bytes further down is one short of what its own header claims and is rejected.
    stored.dmDriverExtra = 6000;
    const auto copiesAndSize = [&](ZDPROFQVP& store) {
        Bytes buffer(20000);
        const size_t size = store.LoadDefaultDevMode(buffer);
        CHECK(store.GetDevModeSize() == size);
        // Offset 86 is dmCopies in the wide device mode: 9 marks the stored mode and 1 the
        // spooler's.
        return std::pair<uint32_t, size_t>(Peek16(buffer, 86), size);
    };
    const std::pair<uint32_t, size_t> spoolers(1, 10392);

    // The three stores are built around the changes and checked afterwards. This one was built
    // before the value existed and must still give the spooler's mode, so the choice is made at
    // construction.
    ZDPROFQVP earlier(host);
    PrinterData().Set("QVP_0000_Default DevMode", PeekBytes(&stored, 0, 6220));
    ZDPROFQVP later(host);
    PrinterData().Set("QVP_0000_Default DevMode", PeekBytes(&stored, 0, 6219));
    ZDPROFQVP damaged(host);

    CHECK(copiesAndSize(earlier) == spoolers);
    CHECK(copiesAndSize(later) == std::pair<uint32_t, size_t>(9, 6220));
    // By now the printer data holds the damaged value. The clone still answers 9 and 6220, so it
    // carries its source's mode over and does not load it again.
    CHECK(copiesAndSize(*later.Clone()) == copiesAndSize(later));
    CHECK(copiesAndSize(damaged) == spoolers);
}

TEST_CASE("without a printer the store waits five seconds, assumes a size and stores nothing")
{
    DWORD waited = 0;
    // Adds up the requested waits without sleeping, so the test can check the five seconds without
    // taking them.
    const auto clock = SUBSTITUTE(Sleep, [&](auto /*real*/, DWORD ms) { waited += ms; });
    ZDPROFQVP store(nullptr, L"No Such Printer", INVALID_HANDLE_VALUE, nullptr);

    CHECK(store.GetDevModeSize() == 2268);
    CHECK(waited == 5000);
    CHECK(Write(store, 1, "ZdX", {1}) == -1);
}

TEST_CASE_FIXTURE(HostFixture, "a store closes the printer that it opened, once, and no other")
{
    std::vector<HANDLE> closed;
    PrinterData().SeedProfiles({FactoryDefault()});
    const auto watch = SUBSTITUTE(ClosePrinter, [&](auto real, HANDLE handle) {
        closed.push_back(handle);
        return real(handle);
    });

    // A handle passed in stays the caller's: neither the store nor its clone may close it.
    CHECK(ZDPROFQVP(host, printer.Handle()).Clone());
    CHECK(closed.empty());
    CHECK(ZDPROFQVP(host).Clone());
    // The store and its clone are gone by the end of the line before, yet one close is recorded. A
    // second would hit a handle that is no longer valid.
    CHECK(closed.size() == 1);
}

TEST_CASE_FIXTURE(HostFixture, "the user's language becomes a one-byte code")
{
    // Mostly the code is the primary language, the low ten bits: 0x0409 gives 9 and 0x0411 gives
    // 17. The Chinese ids share primary language 4, so they get codes of their own: 193 for the
    // traditional script and 192 for the simplified. An empty text gives 0.
    const std::pair<const char*, int> cases[] = {{"0409", 9},   {"0411", 17},  {"0c04", 193}, {"0404", 193},
                                                 {"1404", 193}, {"0804", 192}, {"1004", 192}, {"", 0}};
    for (const auto& [langId, code] : cases) {
        const auto locale =
            SUBSTITUTE(GetLocaleInfoA, [text = langId](auto, LCID, LCTYPE, char* buffer, int) {
                // GetLocaleInfoA counts the terminator in its result, so the empty text returns 1
                // and not 0, which would mean failure.
                return static_cast<int>(std::strlen(std::strcpy(buffer, text))) + 1;
            });
        CHECK(ZDPROFQVP(host).LanguageCode() == code);
    }
}

TEST_CASE("a connection's values are deleted under the key name that its port calls for")
{
    // A key name cannot contain a backslash, so the server part "\\\\server\\" appears with commas
    // in its place. A port of just "HTTP:" calls for the plain printer name.
    const std::pair<const char*, const wchar_t*> cases[] = {{"\\\\server\\queue", L",,server,"},
                                                            {"http://x", L",,server,"},
                                                            {"ipp://x", L",,server,"},
                                                            {"HTTP:", L""}};
    for (const auto& [port, keyPrefix] : cases) {
        HostFixture f;
        const NetworkPrinter connection(f, port);
        ZDPROFQVP store(f.host);
        f.PrinterData().Set("ZdX", {1});
        std::wstring opened;
        // Notes the path and still calls the real function, so the value is really deleted, as the
        // last check of the loop expects.
        const auto watch = SUBSTITUTE(RegCreateKeyExW, [&](auto real, HKEY root, LPCWSTR path, auto... rest) {
            opened = path;
            return real(root, path, rest...);
        });

        CHECK(store.DeletePrinterData("PrinterDriverData", "ZdX"));
        CHECK(opened == L"SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\" +
                            (keyPrefix + f.printer.Name()) + L"\\PrinterDriverData");
        CHECK_FALSE(f.PrinterData().Has("ZdX"));
    }
}

TEST_CASE_FIXTURE(HostFixture, "when the printer's key is closed, the spooler deletes from Vista on")
{
    PrinterData().SeedProfiles({{"One", 1, {{"ZdX", {1}}}}});
    ZDPROFQVP store(host);
    Names askedOfSpooler;
    {
        // Refusing the key blocks the direct way of deleting, which leaves the spooler as the
        // alternative.
        const auto closedKey =
            SUBSTITUTE(RegCreateKeyExW, [](auto...) -> LSTATUS { return ERROR_ACCESS_DENIED; });
        const auto spooler = SUBSTITUTE(DeletePrinterDataA, [&](auto, HANDLE, char* name) -> DWORD {
            askedOfSpooler.emplace_back(name);
            return ERROR_SUCCESS;
        });
        CHECK(store.DeletePrinterData("PrinterDriverData", "ZdY"));

        // Version 5.1 comes before Vista, so the delete fails without asking the spooler; "ZdZ" is
        // therefore absent from the list checked below.
        const auto xp = PretendWindows(5, 1);
        CHECK_FALSE(store.DeletePrinterData("PrinterDriverData", "ZdZ"));
        // Succeeds although the value itself cannot be removed: its index is emptied, which is
        // enough to detach it from the profile.
        CHECK(store.DeleteProfileValues("One", 1));
    }
    CHECK(askedOfSpooler == Names{"ZdY"});
    CHECK(PrinterData().Get("QVP_0001").empty());  // what could not be deleted is no longer the profile's
}

TEST_CASE_FIXTURE(HostFixture, "a store that has a handle but no printer name deletes through the spooler")
{
    PrinterData().SeedProfiles({FactoryDefault()});
    // The registry path is built from the printer's name. Without one there is no key to open, and
    // the handle is all that the delete can go by.
    ZDPROFQVP store(nullptr, nullptr, printer.Handle(), &host);
    Names askedOfSpooler;
    const auto spooler = SUBSTITUTE(DeletePrinterDataA, [&](auto, HANDLE, char* name) -> DWORD {
        askedOfSpooler.emplace_back(name);
        return ERROR_SUCCESS;
    });

    CHECK(store.DeletePrinterData("PrinterDriverData", "ZdX"));
    CHECK(askedOfSpooler == Names{"ZdX"});
}

TEST_CASE_FIXTURE(HostFixture, "on the ANSI platform a profile's values are files in the driver's folder")
{
    const TempFolder folder;
    const std::string driverPath = (folder / "driver.drv").string();
    const auto os = PretendWindows98();
    const auto driver =
        SUBSTITUTE(GetPrinterDriverA,
                   [&](auto, HANDLE, char* environment, DWORD, BYTE* buffer, DWORD, DWORD* needed) -> BOOL {
                       *needed = sizeof(DRIVER_INFO_2A);
                       // A call without a buffer reports the size and fails, as the real function
                       // does. The one with a buffer succeeds for "Windows 4.0" alone, so asking
                       // for another environment gives no folder.
                       if (buffer)
                           reinterpret_cast<DRIVER_INFO_2A*>(buffer)->pDriverPath =
                               const_cast<char*>(driverPath.c_str());
                       return buffer && environment == "Windows 4.0"s;
                   });
    ZDPROFQVP store(host);
    const std::string prefix = refhost::Narrow(printer.Name()) + "_QVP_0002_";

    CHECK(Write(store, 2, "a|b", {1, 2}) == 0);
    // Backslashes and the colon become underscores while the dots stay, giving "_.._.._c_d". Kept
    // as they are, the separators would lead out of the folder.
    CHECK(Write(store, 2, "\\..\\..\\c:d", {3}) == 0);
    // Number 0 is the exception: its value stays in the printer data and makes no file. For number
    // 2 just the index is kept there.
    CHECK(Write(store, 0, "ZdX", {4}) == 0);
    // With the printer name and the prefix in front, 250 characters are too long for a file name,
    // so the write is refused.
    CHECK(Write(store, 2, std::string(250, 'n'), {5}) == -1);
    CHECK(folder.FileNames() == Names{prefix + "_.._.._c_d", prefix + "a_b"});
    CHECK(PrinterData().Names("QVP_") == Names{"QVP_0000", "QVP_0000_ZdX", "QVP_0002"});
    CHECK(Read(store, "", 2, "a|b") == Bytes{1, 2});
    CHECK(Read(store, "", 2, "missing").empty());

    store.DeleteProfileValues("", 2);
    CHECK(folder.FileNames().empty());
    CHECK_FALSE(PrinterData().Has("QVP_0002"));

    // A shorter value replaces a longer one whole.
    CHECK(Write(store, 3, "ZdWMarkData", Bytes(1896, 1)) == 0);
    CHECK(Write(store, 3, "ZdWMarkData", Bytes(948, 2)) == 0);
    CHECK(Read(store, "", 3, "ZdWMarkData") == Bytes(948, 2));
}

TEST_CASE_FIXTURE(HostFixture, "the store can start a list and add to it by itself")
{
    ZDPROFQVP store(host);
    // Even with an empty list the first free number is 1, because 0 belongs to the factory
    // default.
    CHECK(store.GetFreeProfileIndex() == 1);
    CHECK(store.AddProfileRecord({"One", "First", 2, 3, 1}));
    CHECK(store.AddProfileRecord({"Three", "", 0, 0, 3}));
    // Number 2 is free, so it is the repeated name that gets this record refused.
    CHECK_FALSE(store.AddProfileRecord({"One", "", 0, 0, 2}));

    // The first addition also put a "Factory Default" record with number 0 in front, which is why
    // two additions give a count of 3.
    CHECK(PrinterData().Get("QvProfileData") == ProfileRecordBytes({"Factory Default"}) +
                                                    ProfileRecordBytes({"One", 1, {}, "First", 2, 3}) +
                                                    ProfileRecordBytes({"Three", 3}));
    CHECK(PrinterData().GetDword("QvProfileCount") == 3);
    // The lowest gap is reused: 0, 1 and 3 are taken, so the answer is 2 and not 4.
    CHECK(store.GetFreeProfileIndex() == 2);
}

TEST_CASE_FIXTURE(HostFixture, "the store adds to the list by the names that the dialogs' list keeps")
{
    const std::string taken = FieldFillingKana();
    const std::string added = FieldFillingKana('\x42');
    PrinterData().SeedProfiles({FactoryDefault(), {taken, 1}});
    host.answers.language = 0x0411;
    ZDPROFQVP store(host);
    ProfileListRecord record{{}, {}, 0, 0, 2};
    // Copies 32 bytes and no terminator, so the field is full. The store must bound its reading by
    // the field's size.
    taken.copy(record.strProfileName, 32);
    // Both names are cut to 30 bytes before they are compared. Compared with its full 32 bytes,
    // the new name would not match the shortened one in the list and a duplicate would get in.
    CHECK_FALSE(store.AddProfileRecord(record));
    added.copy(record.strProfileName, 32);
    CHECK(store.AddProfileRecord(record));
    // The new record is the third, at 2 * 556 = 1112, and it holds the shortened name, not the 32
    // bytes passed in.
    CHECK(PeekText(PrinterData().Get("QvProfileData"), 2 * 556) == added.substr(0, 30));
}
