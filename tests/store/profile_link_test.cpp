// The profile list in memory: loading, editing and saving it.
#include "store/profile_link.h"

#include "support/environment.h"

namespace {

using Names = std::vector<std::string>;

struct LinkFixture : HostFixture {
    LinkFixture() { PrinterData().SeedProfiles({{"P", 0}, {"Q", 1, {}, "Second", 7, 0x123456}, {"R", 3}}); }

    bool Load()
    {
        link.Init(Main(), &host.devMode, nullptr, &host, 1252);
        return link.LoadProfileList();
    }

    void Add(const std::string& name)
    {
        ProfileListRecord record{};
        name.copy(record.strProfileName, 31);
        record.nProfRegNum = link.GetAvailableRegNum();
        REQUIRE(link.AddProfile(&record, false));
    }

    // P, Q and R in the printer data, or a copy of them in the user's store that the list then uses.
    [[nodiscard]] StoredValues Store(bool userStore)
    {
        if (!userStore)
            return PrinterData();
        KeepProfilesInUserStore();
        UserValues().SeedProfiles(PrinterData().Profiles());
        return UserValues();
    }

    CProfilLinkFromToReg link;
};

// The count is there, but reading it is refused.
Substitution UnreadableCount()
{
    return SUBSTITUTE(GetPrinterDataA,
                      [](auto real, HANDLE printer, char* name, DWORD* type, BYTE* data, DWORD room,
                         DWORD* needed) -> DWORD {
                          if (data && name == "QvProfileCount"s)
                              return ERROR_ACCESS_DENIED;
                          return real(printer, name, type, data, room, needed);
                      });
}

}  // namespace

TEST_CASE_FIXTURE(LinkFixture, "a save stores the records that the list holds, whatever the modes say")
{
    REQUIRE(Load());
    const Bytes seeded = PrinterData().Get("QvProfileData");
    link.SetPendingAddCount(5);
    CHECK(link.SaveProfileList());
    CHECK(PrinterData().Get("QvProfileData") == seeded);
    CHECK(PrinterData().GetDword("QvProfileCount") == 3);

    CHECK(link.RemoveProfile("Q"));
    CHECK_FALSE(link.RemoveProfile("q"));
    CHECK(link.SaveProfileList());
    CHECK(PrinterData().ProfileNames() == Names{"P", "R"});

    link.SetRemoveMode(true);
    for (int i = 0; i < 30; ++i)
        Add("New " + std::to_string(i));
    CHECK(link.SaveProfileList());
    const auto stored = PrinterData().Profiles();
    REQUIRE(stored.size() == 26);
    CHECK((stored[2].number == 1 && stored[3].number == 2 && stored[4].number == 4));
    CHECK(PrinterData().TypeOf("QvProfileCount") == REG_DWORD);
}

TEST_CASE("a new profile number is the lowest free one from 1, never 0")
{
    const std::pair<std::vector<StoredProfile>, uint32_t> cases[] = {
        {{{"A", 0}, {"B", 1}, {"C", 2}, {"D", 4}}, 3},
        {{{"B", 1}, {"C", 2}}, 3},
    };
    for (const auto& [records, free] : cases) {
        LinkFixture f;
        f.PrinterData().SeedProfiles(records);
        REQUIRE(f.Load());
        CHECK(f.link.GetAvailableRegNum() == free);
    }
}

TEST_CASE("a record moves behind another, or to the front")
{
    struct Move {
        const char* name;
        const char* after;
        bool moved;
        Names order;
    };
    for (const Move& move : {Move{"Q", "", true, {"Q", "P", "R"}}, Move{"P", "R", true, {"Q", "R", "P"}},
                             Move{"R", "Q", true, {"P", "Q", "R"}}, Move{"Q", "Q", false, {"P", "Q", "R"}},
                             Move{"X", "", false, {"P", "Q", "R"}}, Move{"P", "X", false, {"P", "Q", "R"}}}) {
        LinkFixture f;
        f.Load();
        CHECK(f.link.MoveProfile(move.name, move.after) == move.moved);
        f.link.SaveProfileList();
        CHECK(f.PrinterData().ProfileNames() == move.order);
    }
}

TEST_CASE_FIXTURE(LinkFixture, "a save that cannot be made fails and leaves the stored list as it was")
{
    const auto before = PrinterData().Snapshot();
    bool noKey = false;  // then no write may even be tried
    SUBCASE("the list was never loaded")
    {
        link.Init(Main(), &host.devMode, nullptr, &host, 1252);
    }
    SUBCASE("the list could not be read")
    {
        {
            const auto outage = SUBSTITUTE(
                GetPrinterDataA,
                [](auto real, HANDLE printer, char* name, DWORD* type, BYTE* data, auto... rest) -> DWORD {
                    return data && name == "QvProfileData"s ? ERROR_BUSY
                                                            : real(printer, name, type, data, rest...);
                });
            CHECK_FALSE(Load());
        }
        Add("S");
    }
    SUBCASE("a write is not to be had")
    {
        Load();
        link.RemoveProfile("Q");
        // clang-format off
        SUBCASE("first write") { host.RefuseWrite(1); }
        SUBCASE("second write") { host.RefuseWrite(2); }
        SUBCASE("no key") { noKey = true; host.answers.hasWriteKey = false; }
        SUBCASE("a key of all bits set") { noKey = host.answers.keyIsAllBitsSet = true; }
        SUBCASE("the printer's list on a host with a per-user store") { host.answers.hasUserStore = true; }
        // clang-format on
    }
    CHECK_FALSE(link.SaveProfileList());
    CHECK(PrinterData().Snapshot() == before);
    CHECK(UserValues().Names().empty());
    if (noKey)
        CHECK(host.log.writes.empty());
}

TEST_CASE_FIXTURE(LinkFixture, "the main block chooses the store, until the list is told otherwise")
{
    host.answers.hasUserStore = true;
    UserValues().SeedProfiles({{"Mine", 1}});

    Load();
    CHECK(link.GetProfileCount() == 3);
    link.SetStoreByDevMode(false);
    CHECK(link.GetProfileCount() == 1);

    Poke8(Main(), 4635, 1);
    Load();
    Add("More");
    CHECK(link.SaveProfileList());
    CHECK(UserValues().ProfileNames() == Names{"Mine", "More"});
    CHECK(PrinterData().ProfileNames() == Names{"P", "Q", "R"});
}

// A host may keep the object that the class factory gave it, and set it up again for its device mode of now.
TEST_CASE_FIXTURE(LinkFixture, "a list that is set up again goes by the main block that it is given")
{
    host.answers.hasUserStore = true;
    UserValues().SeedProfiles({{"Mine", 1}});
    const auto hosts = Module().Create<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
    hosts->Init(Main(), &host.devMode, &host, &host, 1252);
    REQUIRE(hosts->LoadProfileList());
    CHECK(hosts->GetProfileCount() == 3);

    Poke8(Main(), 4635, 1);
    hosts->Init(Main(), &host.devMode, &host, &host, 1252);
    CHECK(hosts->LoadProfileList());
    CHECK(hosts->GetProfileCount() == 1);
    CHECK(hosts->FindProfile("Mine"));
    CHECK_FALSE(hosts->FindProfile("Q"));
}

TEST_CASE("a count that disagrees with the data invents no record")
{
    // A count that is not 4 bytes long is a lost one: the data's whole records are the list.
    const std::pair<Bytes, uint32_t> cases[] = {{Dword(2), 2}, {Dword(40), 3},   {Dword(0xFFFFFFFF), 0},
                                                {Dword(0), 0}, {Bytes{3, 0}, 3}, {Bytes{}, 3}};
    for (const auto& [count, records] : cases) {
        LinkFixture f;
        f.PrinterData().Set("QvProfileCount", count);
        CHECK(f.Load() == (records > 0));
        CHECK(f.link.GetProfileCount() == records);
        CHECK(f.link.Records().Count() == records);
        CHECK(f.link.GetProfileListHead());
    }
}

TEST_CASE_FIXTURE(LinkFixture, "a list that has lost its count gets it back at the next save")
{
    const Bytes seeded = PrinterData().Get("QvProfileData");
    PrinterData().Delete("QvProfileCount");
    REQUIRE(Load());
    CHECK(link.GetProfileCount() == 3);
    CHECK_FALSE(PrinterData().Has("QvProfileCount"));
    CHECK(link.SaveProfileList());
    CHECK(PrinterData().GetDword("QvProfileCount") == 3);
    CHECK(PrinterData().Get("QvProfileData") == seeded);
}

TEST_CASE_FIXTURE(LinkFixture, "a count that is there but cannot be read is not a lost one")
{
    const auto before = PrinterData().Snapshot();
    const auto unreadable = UnreadableCount();
    CHECK_FALSE(Load());
    CHECK(link.GetProfileCount() == 0);
    CHECK_FALSE(link.SaveProfileList());
    CHECK(PrinterData().Snapshot() == before);
}

TEST_CASE_FIXTURE(LinkFixture, "a double-byte name is cut between characters")
{
    link.Init(Main(), &host.devMode, nullptr, &host, 932);
    link.LoadProfileList();
    ProfileListRecord record{};
    for (size_t i = 0; i < 32; ++i)
        record.strProfileName[i] = i % 2 ? '\xA0' : '\x82';

    CHECK(std::strlen(link.AddProfile(&record, false)->strProfileName) == 30);
}

TEST_CASE_FIXTURE(LinkFixture, "the list backs up a device mode and hands the printer's profiles to the user")
{
    PrinterData().SeedProfiles({FactoryDefault(), {"Ten", 10, {{"Default DevMode", {1, 2}}}}});
    Load();

    CHECK(link.BackUpDevMode<DEVMODEW>("X", host.devMode));
    CHECK(link.CopyToDefaultSetting("ZDBACKUPX"));
    CHECK(PrinterData().Get("DefaultSetting") == ToBytes(host.devMode));

    CHECK(link.CopyProfilesToUserStore());
    CHECK(UserValues().Names("QVP_") == Names{"QVP_0010", "QVP_0010_Default DevMode"});
    CHECK(UserValues().ProfileNames() == Names{"Factory Default", "Ten"});
}

// Other control sets and programs keep the same list, and may have changed it since this one read it.
TEST_CASE("a save does not write over a list that another writer has changed since it was read")
{
    using Change = std::function<void(const StoredValues&)>;
    const std::pair<std::string, Change> changes[] = {
        {"a record added",
         [](const StoredValues& store) {
             store.Set("QvProfileData", store.Get("QvProfileData") + ProfileRecordBytes({"S", 4}));
             store.SetDword("QvProfileCount", 4);
         }},
        {"the count lowered alone", [](const StoredValues& store) { store.SetDword("QvProfileCount", 2); }},
        {"a name changed in place",
         [](const StoredValues& store) {
             Bytes data = store.Get("QvProfileData");
             PokeText(data, 556, "q");
             store.Set("QvProfileData", data);
         }},
        {"the list deleted",
         [](const StoredValues& store) {
             store.Delete("QvProfileCount");
             store.Delete("QvProfileData");
         }},
    };
    for (const bool userStore : {false, true}) {
        for (const auto& [name, change] : changes) {
            CAPTURE(userStore);
            CAPTURE(name);
            LinkFixture f;
            const StoredValues store = f.Store(userStore);
            REQUIRE(f.Load());
            change(store);
            const auto changed = store.Snapshot();
            CHECK(f.link.CompareWithStore() == CProfilLinkFromToReg::StoredList::Changed);
            f.Add("T");
            CHECK(f.link.Save() == WriteOutcome::ListChanged);
            CHECK_FALSE(f.link.SaveProfileList());
            CHECK(store.Snapshot() == changed);

            f.link.LoadProfileList();
            CHECK(f.link.CompareWithStore() == CProfilLinkFromToReg::StoredList::Same);
            f.Add("T");
            CHECK(f.link.SaveProfileList());
            CHECK(store.ProfileNames().back() == "T");
            // Its own save is no change, and the same bytes written again are none either.
            store.Set("QvProfileData", store.Get("QvProfileData"));
            CHECK(f.link.CompareWithStore() == CProfilLinkFromToReg::StoredList::Same);
            CHECK(f.link.Save() == WriteOutcome::Done);
        }
    }
}

// The records that the list read are all that is known of the stored ones until they can be read again.
TEST_CASE_FIXTURE(LinkFixture, "a list that cannot be read has not changed for that, and is kept as it was")
{
    using enum CProfilLinkFromToReg::StoredList;
    REQUIRE(Load());
    const auto stored = PrinterData().Snapshot();
    {
        const auto unreadable = UnreadableCount();
        CHECK(link.CompareWithStore() == Unreadable);
        Add("T");
        CHECK(link.Save() == WriteOutcome::Refused);
        CHECK(PrinterData().Snapshot() == stored);

        link.ReadAgain();
        Names kept;
        for (const ProfileListNode& node : link.Records())
            kept.emplace_back(node.strProfileName);
        CHECK(kept == Names{"P", "Q", "R"});
        CHECK_FALSE(link.WasRead());
        CHECK(link.IsLoaded());
        CHECK(link.CompareWithStore() == Unreadable);
    }
    CHECK(link.CompareWithStore() == Same);
    CHECK(link.ReadAgain());
    CHECK(link.WasRead());
    {
        // Read while it could not be, the list knows nothing to keep.
        const auto unreadable = UnreadableCount();
        CHECK_FALSE(Load());
        CHECK(link.CompareWithStore() == Unreadable);
    }
    CHECK(link.CompareWithStore() == Changed);
}

// Other writers may leave bytes behind a name's or a comment's end, where this list stores none.
TEST_CASE("a list stored again with the same profiles is no change, and a change of any of their fields is")
{
    using Change = std::function<void(Bytes&)>;
    const std::pair<std::string, Change> rows[] = {
        {"none", nullptr},
        {"a name", [](Bytes& data) { PokeText(data, 556, "q"); }},
        {"a comment", [](Bytes& data) { PokeText(data, 588, "Secone"); }},
        {"an icon", [](Bytes& data) { Poke32(data, 1100, 8); }},
        {"a colour", [](Bytes& data) { Poke32(data, 1104, 0x123457); }},
        {"a number", [](Bytes& data) { Poke32(data, 1108, 2); }},
    };
    for (const bool userStore : {false, true}) {
        for (const auto& [name, change] : rows) {
            CAPTURE(userStore);
            CAPTURE(name);
            LinkFixture f;
            const StoredValues store = f.Store(userStore);
            // Q's record: a byte at offset 10 of its name, and one past its comment's end.
            Bytes data = store.Get("QvProfileData");
            Poke8(data, 566, 'x');
            Poke8(data, 595, 'y');
            store.Set("QvProfileData", data);
            REQUIRE(f.Load());

            CProfilLinkFromToReg other;
            other.Init(f.Main(), &f.host.devMode, nullptr, &f.host, 1252);
            REQUIRE(other.LoadProfileList());
            REQUIRE(other.Save() == WriteOutcome::Done);
            REQUIRE(store.Get("QvProfileData") != data);
            if (change) {
                Bytes stored = store.Get("QvProfileData");
                change(stored);
                store.Set("QvProfileData", stored);
            }
            CHECK((f.link.CompareWithStore() == CProfilLinkFromToReg::StoredList::Changed) ==
                  static_cast<bool>(change));
            CHECK(f.link.Save() == (change ? WriteOutcome::ListChanged : WriteOutcome::Done));
        }
    }
}

TEST_CASE_FIXTURE(LinkFixture, "a refused save is told by its own cause, not by a change found before")
{
    REQUIRE(Load());
    PrinterData().SetDword("QvProfileCount", 2);
    CHECK(link.Save() == WriteOutcome::ListChanged);
    link.LoadProfileList();
    host.RefuseWritesFrom(1);
    CHECK(link.Save() == WriteOutcome::Refused);
}

// The name fills its field and ends in a lead byte's pair, so that a save under code page 932 cuts it before
// the pair, where one under 1252 would cut it inside.
TEST_CASE_FIXTURE(LinkFixture, "a double-byte name stored again cut between characters is no change")
{
    Bytes data = PrinterData().Get("QvProfileData");
    PokeBytes(data, 556, Bytes(30, 'a') + Bytes{0x82, 0xA0});
    PrinterData().Set("QvProfileData", data);
    link.Init(Main(), &host.devMode, nullptr, &host, 932);
    REQUIRE(link.LoadProfileList());

    CProfilLinkFromToReg other;
    other.Init(Main(), &host.devMode, nullptr, &host, 932);
    REQUIRE(other.LoadProfileList());
    REQUIRE(other.Save() == WriteOutcome::Done);
    REQUIRE(PrinterData().ProfileNames()[1] == std::string(30, 'a'));
    CHECK(link.CompareWithStore() == CProfilLinkFromToReg::StoredList::Same);
}
