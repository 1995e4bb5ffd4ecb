// The Import and Export commands, through the profile dialog of the built DLL.
#include "dialogs/bindings_support.h"
#include "support/environment.h"
#include "support/profile_file_bytes.h"

#include <commdlg.h>

namespace {

using qvp::Buffer, qvp::Paper, qvp::Scalar, qvp::Value;
using Names = std::vector<std::string>;

constexpr int kImport = 109;
constexpr int kExport = 111;

// A printer, and what a user does in its profile dialog.
struct Printer : HostFixture {
    explicit Printer(const refhost::PrinterModel& model = ColorFinisher()) : HostFixture(model) { Seed({}); }

    // Keeps the profiles and their bindings in the user's own store.
    explicit Printer(bool perUser) : Printer()
    {
        // The delegated constructor has already seeded the printer's store. m_bPerUser must be set
        // before the second Seed, because Store() picks the store by it.
        if (perUser) {
            KeepProfilesInUserStore();
            host.answers.platform = 2;  // on platform 1 a user with a store only applies profiles
            m_bPerUser = true;
            Seed({});
        }
    }

    // The store that holds the profiles.
    [[nodiscard]] StoredValues Store() const { return m_bPerUser ? UserValues() : PrinterData(); }

    // Stores the factory default first and the given profiles after it, so while it is shown a
    // test's own profiles begin at row 1. Each given profile gets the host's factory device mode
    // as its first value.
    void Seed(std::vector<StoredProfile> profiles)
    {
        for (StoredProfile& profile : profiles)
            profile.values.insert(profile.values.begin(), {"Default DevMode", ToBytes(host.factoryDefault)});
        profiles.insert(profiles.begin(), FactoryDefault());
        Store().SeedProfiles(profiles);
    }

    // RunProfile returns only once the dialog closes, so ui::Drive takes the call and the user's
    // part as two functions. The dialog ends with Cancel, so what a test finds in the store
    // afterwards did not need OK.
    void InDialog(const std::function<void()>& script)
    {
        ui::Drive([&] { Module().RunProfile(nullptr, &host, nullptr, nullptr); },
                  [&] {
                      dialog = ui::WaitForDialog(kImport);
                      script();
                      // An open prompt would keep the dialog disabled, so a message that the
                      // script did not expect fails here, and a test need not check for its
                      // absence.
                      REQUIRE(dialog.IsEnabled());  // no prompt is waiting
                      dialog.Item(IDCANCEL).Click();
                  });
    }

    // InDialog sets dialog, so List and the helpers that click work only inside its script.
    [[nodiscard]] ui::ListView List() const { return ui::ListView(dialog.Item(1149)); }

    void Run(int command, const std::filesystem::path& file) const
    {
        dialog.Item(command).Click();
        ui::ChooseFile(file);
    }

    void Import(const Bytes& file) const
    {
        SaveFile(path, file);
        Run(kImport, path);
    }

    void Answer(uint32_t textId, uint32_t captionId, int button) const
    {
        const ui::Message message = ui::AnswerMessage(button);
        CHECK(message.text == host.String(textId));
        CHECK(message.caption == host.String(captionId));
    }

    // Looks the profile up anew at each call, because an import can give it another number. With
    // two of the same name it returns the first. A missing name throws, which fails the test
    // instead of letting it compare an empty profile.
    [[nodiscard]] StoredProfile Stored(const std::string& name) const
    {
        for (const StoredProfile& profile : Store().Profiles()) {
            if (profile.name == name)
                return profile;
        }
        throw std::runtime_error("no profile " + name);
    }

    [[nodiscard]] Bytes ValueOf(const std::string& profile, const std::string& name) const
    {
        // A value's name in the store carries its profile's number: ZdWMarkCount of profile 1 is
        // QVP_0001_ZdWMarkCount.
        return Store().Get(ProfileValueName(Stored(profile).number, name));
    }

    void Bind(const std::string& profile, uint32_t number) const { Bind({{"Editor", profile, number}}); }

    struct Binding {
        std::string program;
        std::string profile;
        uint32_t number;
    };

    // Writes the list of bindings straight to the store, past the DLL. One record is 544 + 32 + 32
    // + 4 + 4 = 616 bytes, with the profile's number at 608, where BoundNumber reads it.
    void Bind(const std::vector<Binding>& bindings) const
    {
        Bytes records;
        for (const Binding& binding : bindings) {
            records = records + qvp::Text(binding.profile, 544) + qvp::Text(binding.program, 32) +
                      qvp::Text(binding.program + ".exe", 32) + Dword(binding.number) + Dword(0);
        }
        Store().SetDword("QvProfileAppCount", static_cast<uint32_t>(bindings.size()));
        Store().Set("QvProfileAppData", records);
    }

    // The profile number of each program's binding.
    [[nodiscard]] std::map<std::string, uint32_t> BoundNumbers() const
    {
        return bindings_support::BoundNumbers(Store());
    }

    // The profile number of the one binding; 0 when there is not exactly one.
    [[nodiscard]] uint32_t BoundNumber() const
    {
        const Bytes bindings = Store().Get("QvProfileAppData");
        return Store().GetDword("QvProfileAppCount") == 1 && bindings.size() == 616 ? Peek32(bindings, 608)
                                                                                    : 0;
    }

    TempFolder folder;
    std::filesystem::path path = folder / "profiles.qvp";
    ui::Window dialog{nullptr};

private:
    bool m_bPerUser = false;
};

Names ValueNames(const StoredProfile& profile)
{
    Names names;
    for (const auto& [name, data] : profile.values)
        names.push_back(name);
    return names;
}

}  // namespace

TEST_CASE_FIXTURE(Printer, "a hand-made file becomes profiles with their settings and values")
{
    SUBCASE("wide") {}
    SUBCASE("ANSI platform")
    {
        host.answers.platform = 3;
    }

    // Draft's record has a watermark count beside it and is expected back with byte 312 cleared
    // and 52 at offset 316. The last entry has the same record but no count, and keeps it
    // unchanged.
    Bytes watermark(948);
    Poke8(watermark, 312, 1);
    Bytes fixedWatermark(948);
    Poke32(fixedWatermark, 316, 52);
    // Two entries bring no profile: the one named like the factory default and the one without a
    // name. The last one tests the limits, with a name of 32 characters, of which the list keeps
    // 31, and a comment of 512, of which 511 are stored.
    const Bytes file = qvp::File({
        {"Factory Default", Scalar(11, 9)},
        {"Draft", Scalar(6, 2) + Scalar(999, 1) + Scalar(70, 1020),
         Buffer(19, qvp::Wide(L"A5")) + Buffer(83, {3, 0}) + Buffer(201, qvp::Block(20000, 304, 7)),
         Value("ZdWMarkCount", Dword(1), 4) + Value("ZdWMarkData", watermark), Value("_Setup", {1}), "Fast",
         12, 0xFF8040},
        {""},
        {std::string(32, 'n'), {}, {}, Value("ZdWMarkData", watermark), {}, std::string(512, 'c')},
    });
    InDialog([&] {
        Import(file);
        CHECK(List().Column() ==
              std::vector<std::wstring>{L"Factory Default", L"Draft", std::wstring(31, L'n')});
        CHECK(List().Selection() == std::vector{2});
    });

    // The expected device mode is the factory default with Draft's settings laid over it. Scalar 6
    // becomes the orientation, scalar 70 the 1020 at offset 404 of block 1, and the bytes {3, 0}
    // of buffer 83 the 3 at offset 436. Scalar 999 leaves no trace.
    DeviceMode mode = host.factoryDefault;
    mode.dmOrientation = 2;
    PokeText(&mode, 102, L"A5"s);
    Poke16(refhost::FindBlock(&mode, 1), 404, 1020);
    Poke16(refhost::FindBlock(&mode, 1), 436, 3);
    PokeBytes(refhost::FindBlock(&mode, 20000), 0, qvp::Block(20000, 304, 7));

    using Values = decltype(StoredProfile::values);
    const std::vector<StoredProfile> profiles = PrinterData().Profiles();
    REQUIRE(profiles.size() == 3);
    CHECK(profiles[0].values == FactoryDefault().values);
    CHECK(ProfileRecordBytes(profiles[1]) == ProfileRecordBytes({"Draft", 1, {}, "Fast", 12, 0xFF8040}));
    // The device mode comes after the file's own values, and _Setup is missing, because it is not
    // a name that an import stores.
    CHECK(profiles[1].values == Values{{"ZdWMarkCount", Dword(1)},
                                       {"ZdWMarkData", fixedWatermark},
                                       {"Default DevMode", ToBytes(mode)}});
    CHECK(PrinterData().TypeOf("QVP_0001_ZdWMarkCount") == REG_BINARY);
    CHECK(profiles[2].comment == std::string(511, 'c'));
    CHECK(profiles[2].values ==
          Values{{"ZdWMarkData", watermark}, {"Default DevMode", ToBytes(host.factoryDefault)}});
}

TEST_CASE_FIXTURE(Printer, "any value named with the watermark count gives the count for the angle fix")
{
    Bytes watermark(948);
    Poke8(watermark, 312, 1);
    Poke32(watermark, 316, 7);
    InDialog([&] {
        // The name only begins with ZdWMarkCount and its value is a single byte, yet the record is
        // changed as it would be beside the count itself: the 7 becomes 52, and byte 312 goes from
        // 1 to 0.
        Import(qvp::File({{"A", {}, {}, Value("ZdWMarkCountOld", {1}) + Value("ZdWMarkData", watermark)}}));
    });
    const Bytes stored = ValueOf("A", "ZdWMarkData");
    CHECK(Peek32(stored, 316) == 52);
    CHECK(Peek8(stored, 312) == 0);
}

TEST_CASE_FIXTURE(Printer, "profiles travel to the other model, with their custom paper merged")
{
    // 541 selects the one custom paper in the profile's own list, the Banner of 1200 by 800 stored
    // below.
    DeviceMode banner = host.factoryDefault;
    banner.dmPaperSize = 541;
    banner.dmPrintQuality = 1200;
    Poke8(refhost::FindBlock(&banner, 60004), 16, 0x5A);
    DeviceMode poster = host.factoryDefault;
    poster.dmPaperSize = DMPAPER_A3;
    PrinterData().SeedProfiles({
        FactoryDefault(),
        {"Banner",
         1,
         {{"Default DevMode", ToBytes(banner)},
          {"ZdCPSData", Paper("Banner", 1200, 800)},
          {"ZdCPSCount", Dword(1)}}},
        {"Stays", 2, {{"Default DevMode", ToBytes(poster)}}},
        {"Poster", 3, {{"Default DevMode", ToBytes(poster)}}},
    });
    InDialog([&] {
        List().SelectRows({1, 3});
        Run(kExport, path);
    });

    // A second fixture with its own host and folder. The path used below is still that of the
    // first, so mono imports what the first one exported.
    Printer mono(PlainMono());
    const Bytes ownPapers = Paper("Banner", 1100, 800) + Paper("Card", 600, 400);
    mono.PrinterData().Set("ZdCPSData", ownPapers);
    mono.PrinterData().SetDword("ZdCPSCount", 2);
    mono.InDialog([&] {
        // The count at the start of each round shows that No and Cancel imported nothing. Yes
        // comes last because it changes the list.
        for (const int answer : {IDNO, IDCANCEL, IDYES}) {
            CHECK(mono.PrinterData().ProfileNames().size() == 1);
            mono.Run(kImport, path);
            mono.Answer(1945, 1936, answer);
        }
    });

    CHECK(mono.PrinterData().ProfileNames() == Names{"Factory Default", "Banner", "Poster"});
    // Mono already has another Banner, of 1100 by 800, so the one that travels is renamed
    // Banner_0. It is second in the merged list, which is why dmPaperSize goes from 541 to 542
    // below.
    CHECK(mono.ValueOf("Banner", "ZdCPSData") ==
          Paper("Banner", 1100, 800) + Paper("Banner_0", 1200, 800) + Paper("Card", 600, 400));
    CHECK(mono.ValueOf("Banner", "ZdCPSCount") == Dword(3));
    CHECK(mono.PrinterData().Get("ZdCPSData") == ownPapers);
    DeviceMode expected = mono.host.factoryDefault;
    CHECK(mono.ValueOf("Poster", "Default DevMode") == ToBytes(expected));  // no A3 here, so Letter
    expected.dmPaperSize = 542;
    Poke8(refhost::FindBlock(&expected, 60004), 16, 0x5A);
    CHECK(mono.ValueOf("Banner", "Default DevMode") == ToBytes(expected));
}

TEST_CASE_FIXTURE(Printer, "a name clash replaces, skips or stops, and the last entry offers no Cancel")
{
    Seed({{"A", 1, {{"ZdOld", {1}}}}, {"C", 2, {{"ZdOld", {1}}}}});
    const Bytes file = qvp::File({{"A", {}, {}, Value("ZdNew", {2})}, {"B"}, {"C"}});
    const auto before = PrinterData().Snapshot();

    InDialog([&] {
        Import(file);
        // Cancel at the first question leaves the store as it was, so the same file can be
        // imported again below.
        const ui::Message first = ui::AnswerMessage(IDCANCEL);
        CHECK(first.buttons == std::vector{IDCANCEL, IDYES, IDNO});
        CHECK(first.caption == host.String(1936));
        CHECK(PrinterData().Snapshot() == before);

        Import(file);
        ui::AnswerMessage(IDYES);
        // Read before the question about C is answered. The replaced A has left its old row for
        // the end of the list, and B follows it.
        CHECK(List().Column() == std::vector<std::wstring>{L"Factory Default", L"C", L"A", L"B"});
        // C is the last entry, so there is nothing left for Cancel to stop.
        CHECK(ui::AnswerMessage(IDNO).buttons == std::vector{IDYES, IDNO});
    });
    CHECK(PrinterData().ProfileNames() == Names{"Factory Default", "C", "A", "B"});
    // A has number 1 again and ZdOld has gone: a replacement does not mix old values with new
    // ones.
    CHECK(PrinterData().Names("QVP_0001") == Names{"QVP_0001", "QVP_0001_Default DevMode", "QVP_0001_ZdNew"});
    CHECK(ValueNames(Stored("B")) == Names{"Default DevMode"});
    CHECK(ValueNames(Stored("C")) == Names{"Default DevMode", "ZdOld"});
}

TEST_CASE_FIXTURE(Printer,
                  "a replaced profile's bindings follow the profile that replaces it, and pass to no other")
{
    uint32_t number = 0;
    SUBCASE("the number stays")
    {
        number = 1;
    }
    SUBCASE("a lower number is free")
    {
        number = 2;
    }
    // Either way A ends at 1 with its binding. From 2 it moves down to the free 1, and B then gets
    // the 2 that A has left, where no binding may be left behind for it.
    Seed({{"A", number}});
    Bind("A", number);

    InDialog([&] {
        Import(qvp::File({{"A"}, {"B"}}));
        ui::AnswerMessage(IDYES);
    });
    CHECK(Stored("A").number == 1);
    CHECK(Stored("B").number == 2);
    CHECK(BoundNumber() == 1);
}

// Whether or not the upkeep before the import can store its work. Where it cannot, no profile takes the
// number that the binding holds, and the next upkeep drops it.
TEST_CASE("a binding that outlived its profile passes to no profile that an import brings")
{
    struct Row {
        uint32_t profile;   // the number of A
        uint32_t gone;      // the number of the binding's profile, which has gone
        size_t refused;     // the write refused, or 0
        std::string entry;  // the file's one entry
        uint32_t imported;  // the number that the entry gets
    };
    // With A at 2 and a stale binding at 1, accepted writes let the upkeep drop the binding, and A
    // moves down to 1. When a write of the upkeep is refused, 1 counts as taken: a replaced A
    // stays at 2, and a new B gets 3. A binding at 9 is out of the way, so A keeps 1.
    const Row rows[] = {
        {2, 1, 0, "A", 1}, {2, 1, 1, "A", 2}, {2, 1, 2, "A", 2}, {2, 1, 1, "B", 3},
        {1, 9, 0, "A", 1}, {1, 9, 1, "A", 1}, {1, 9, 2, "A", 1},
    };
    for (const Row& row : rows) {
        INFO("A at ", row.profile, ", the binding at ", row.gone, ", write ", row.refused, " refused, ",
             row.entry, " imported");
        Printer printer;
        printer.Seed({{"A", row.profile}});
        printer.InDialog([&] {
            // After the dialog's own upkeep, as another window would leave it.
            printer.Bind("Gone", row.gone);
            if (row.refused)
                printer.host.RefuseWrite(row.refused);
            printer.Import(qvp::File({{row.entry}}));
            if (row.entry == "A")
                ui::AnswerMessage(IDYES);
            CHECK_FALSE(ui::MessageIsUp());
        });
        printer.InDialog([] {});
        CHECK(printer.Stored(row.entry).number == row.imported);
        CHECK(printer.PrinterData().GetDword("QvProfileAppCount") == 0);
    }
}

// Under any one refused write, for imports and for captures, which hand out numbers the same way. With none
// refused, the numbers are the lowest free ones.
TEST_CASE("whichever one write is refused, a binding that outlived its profile passes to no profile")
{
    struct Change {
        std::string name;
        std::vector<StoredProfile> profiles;
        uint32_t gone;  // the number of the binding whose profile has gone; another binding is A's
        Names entries;  // the file's, or none for a capture of `captured`
        std::string captured;
        std::map<std::string, uint32_t> numbers;  // where nothing was refused
        bool keepsBinding = true;                 // a replacing capture takes none of A's bindings
    };
    // A replacing capture takes the lowest free number other than its own, so A goes from 2 to 1,
    // but also from 1 to 2. In these rows a replacing import moves A down or not at all. In the
    // last row B gets 1, A goes from 4 to 3 because D holds 2, and C gets the 4 that A left.
    const Change changes[] = {
        {"capture", {{"A", 2}}, 1, {}, "N", {{"A", 2}, {"N", 1}}},
        {"replacing capture, a lower number free", {{"A", 2}}, 1, {}, "A", {{"A", 1}}, false},
        {"replacing capture, a higher number free", {{"A", 1}}, 2, {}, "A", {{"A", 2}}, false},
        {"import", {{"A", 2}}, 1, {"B"}, "", {{"A", 2}, {"B", 1}}},
        {"replacing import, the gone number lower", {{"A", 3}}, 1, {"A"}, "", {{"A", 1}}},
        {"replacing import, the gone number between", {{"A", 3}}, 2, {"A"}, "", {{"A", 1}}},
        {"replacing import, the gone number higher", {{"A", 1}}, 2, {"A"}, "", {{"A", 1}}},
        {"import, the replacement last", {{"A", 3}}, 1, {"B", "C", "A"}, "", {{"A", 3}, {"B", 1}, {"C", 2}}},
        {"import, the replacement first", {{"A", 3}}, 1, {"A", "B"}, "", {{"A", 1}, {"B", 2}}},
        {"import around another profile",
         {{"A", 4}, {"D", 2}},
         1,
         {"B", "A", "C"},
         "",
         {{"A", 3}, {"B", 1}, {"C", 4}, {"D", 2}}},
    };
    for (const bool perUser : {false, true}) {
        for (const Change& change : changes) {
            // Round 0 refuses nothing and shows the numbers handed out undisturbed. Round n
            // refuses the n-th write, and the loop ends with the first round that makes fewer
            // writes than n, so it covers however many writes the change needs.
            for (size_t n = 0, refused = 1; refused; ++n) {
                INFO(change.name, (perUser ? " in the per-user store"s : ""s), ", write ", n, " refused");
                Printer printer(perUser);
                printer.Seed(change.profiles);
                std::vector<qvp::Entry> entries;
                for (const std::string& name : change.entries)
                    entries.push_back({name});
                SaveFile(printer.path, qvp::File(entries));
                // Stands in for the user's choice of a file while it is in scope, so a click on
                // Import needs no ui::ChooseFile.
                const Substitution choice = AlwaysChooseFile(printer.path);
                const auto stored = [&] {
                    std::map<std::string, uint32_t> numbers;
                    for (const StoredProfile& profile : printer.Store().Profiles()) {
                        if (profile.number)
                            numbers[profile.name] = profile.number;
                    }
                    return numbers;
                };
                // True when the stale binding is still there and a profile now has its number. The
                // contains test must come first, because at() throws for a missing program.
                const auto gonePassedOn = [&] {
                    const std::map<std::string, uint32_t> bound = printer.BoundNumbers();
                    return bound.contains("Gone") && std::ranges::any_of(stored(), [&](const auto& profile) {
                               return profile.second == bound.at("Gone");
                           });
                };

                printer.InDialog([&] {
                    // After the dialog's own upkeep, as another window would leave them.
                    printer.Bind(
                        {{"Kept", "A", change.profiles.front().number}, {"Gone", "Gone", change.gone}});
                    if (n)
                        printer.host.RefuseWrite(n);
                    if (change.entries.empty()) {
                        printer.dialog.Item(106).Click();
                        const ui::Window editor = ui::WaitForDialog(1042);
                        editor.Item(1038).Type(refhost::Widen(change.captured));
                        editor.Item(IDOK).Click();
                    } else {
                        printer.dialog.Item(kImport).Click();
                    }
                    // A question with a Yes button is agreed to, so that a replacement goes ahead;
                    // another message, such as the report of a refused write, is closed with OK.
                    while (ui::MessageIsUp())
                        ui::AnswerMessage(ui::WaitForMessage().Has(IDYES) ? IDYES : IDOK);
                    refused = n ? printer.host.log.refusedWrites : 1;
                    // A refusal that has not come up yet must not hit the upkeep of the next
                    // dialog.
                    printer.host.AcceptWrites();
                    // Asked while the dialog is still open, because the next upkeep drops the
                    // stale binding and would hide that it had been passed on.
                    CHECK_FALSE(gonePassedOn());
                });
                printer.InDialog([] {});  // and its own upkeep

                const std::map<std::string, uint32_t> bound = printer.BoundNumbers();
                CHECK_FALSE(bound.contains("Gone"));
                // A replacing capture may lose the binding to A, but one that is still there must
                // hold the number that A has now.
                if (change.keepsBinding || bound.contains("Kept"))
                    CHECK(bound.at("Kept") == printer.Stored("A").number);
                if (n == 0)
                    CHECK(stored() == change.numbers);
            }
        }
    }
}

TEST_CASE_FIXTURE(Printer, "a full list takes no more entries, and says so once")
{
    SUBCASE("factory default shown") {}
    SUBCASE("factory default hidden")
    {
        PokeBit(&host.config, 4448, 0);
    }
    std::vector<StoredProfile> profiles;
    // With 24 profiles there is room for one more, so the first entry fits, and the other two are
    // turned away with a single message.
    for (uint32_t number = 1; number <= 24; ++number)
        profiles.push_back({"P" + std::to_string(number), number});
    Seed(profiles);

    InDialog([&] {
        Import(qvp::File({{"Fits"}, {"Too many"}, {"Far too many"}}));
        CHECK(List().Column().back() == L"Fits");
        // Selected, and scrolled to.
        const int row = List().RowOf(L"Fits");
        CHECK(List().Selection() == std::vector{row});
        CHECK(row < List().Ask(LVM_GETTOPINDEX) + List().Ask(LVM_GETCOUNTPERPAGE));
        std::wstring most = host.String(2122);
        most.replace(most.find(L"%d"), 2, L"25");
        const ui::Message full = ui::AnswerMessage(IDOK);
        CHECK(full.text == most);
        CHECK(full.caption == host.String(1936));
        // A file dialog here would disable the profile dialog and fail the check at the end of
        // InDialog.
        dialog.Send(WM_COMMAND, kImport);  // opens nothing
    });
    CHECK(PrinterData().ProfileNames().size() == 26);
    CHECK(Stored("Fits").number == 25);
}

TEST_CASE_FIXTURE(Printer, "a file brings only the values that a capture stores, each name once")
{
    // clang-format off
    const char* const skipped[] = {
        "IDTPassword", "idtpassword", "QvUserLoginIDClient", "QVUSERLOGINPASSCLIENT", "QvJobAccountClient",
        "QvClientData", "PrinterName", "QvProfileCount", "QvProfileData", "QvProfileAppCount", "QvProfileAppData",
        "QVP_0000", "qvp_0000_Default DevMode", "default devmode", "Default DevMode", "",
        "UniversalModelName", "Setup", "_Setup", "ProfileCustomColor", "QVDuplexDefault",
        "qvcolordata2", "QVColorData", "zdOverlayData", "ZDOverlayData", "Z", "Other", "ZdQVP_0000",
        "Zdcpscount", "ZDCPSData", "Zdcpsdata", "ZdCPSDATA",
    };
    // clang-format on
    Bytes values;
    // The refused names come first in the file. So zdOverlayData, which fails for its small z,
    // must not count as a use of the name ZdOverlayData that follows.
    for (const char* name : skipped)
        values = values + Value(name, {1});
    // Names are compared without regard to case, and the first of equal ones is stored:
    // ZdOverlayData keeps {2} against {5} and {7}, and QVColorData2 keeps {3} against {6}. The
    // distinct bytes show which copy won.
    values = values + Value("ZdOverlayData", {2}) + Value("QVColorData2", {3}) + Value("Zd", {4}) +
             Value("Zdoverlaydata", {5}) + Value("QVColorData2", {6}) + Value("ZDOVERLAYDATA", {7}) +
             Value("Zd\xE9", {8}) + Value("Zd\xC9", {9});  // as the registry sees them, both are one name

    const DebugOutput debug;
    InDialog([&] { Import(qvp::File({{"A", {}, {}, values}})); });
    CHECK(ValueNames(Stored("A")) ==
          Names{"ZdOverlayData", "QVColorData2", "Zd", "Zd\xE9", "Default DevMode"});
    CHECK(ValueOf("A", "Zd\xE9") == Bytes{8});
    CHECK(ValueOf("A", "ZdOverlayData") == Bytes{2});
    CHECK(ValueOf("A", "QVColorData2") == Bytes{3});
    CHECK(debug.Contains("Skipped - UniversalModelName\n"));
    CHECK(debug.Contains("Skipped - Zdoverlaydata\n"));
    CHECK(debug.Contains("Skipped - Zdcpsdata\n"));
}

TEST_CASE_FIXTURE(Printer,
                  "a profile with nonsense in every field and list can be shown, applied and deleted")
{
    // Texts without an end, indexes and counts beyond any list, and floats that are huge or no number.
    const auto nonsense = [&](uint8_t fill) {
        qvp::Entry entry{"A", {}, {}, {}, {}, std::string(512, '%'), fill * 0x01010101U, fill * 0x01010101U};
        for (uint32_t id = 0; id < 220; ++id) {
            entry.scalars = entry.scalars + Scalar(id, fill * 0x01010101U);
            entry.buffers = entry.buffers + Buffer(id, Bytes(1500, fill));
        }
        for (const uint16_t id : {1, 10000, 20000, 30000, 40000, 50000, 60000, 60003, 60004}) {
            Bytes block = qvp::Block(id, Block(id)->dwSize, fill);
            if (id == 20000)
                Poke32(block, 16, 1);  // a text watermark, which is looked up and measured
            entry.buffers = entry.buffers + Buffer(201, block);
        }
        for (const char* name : {"ZdWMarkCount", "ZdCPSCount", "QVDuplexDefault"})
            entry.values = entry.values + Value(name, Bytes(4, fill));
        for (const char* name : {"ZdWMarkData", "ZdCPSData", "QVColorData2", "CustomMediaName"})
            entry.values = entry.values + Value(name, Bytes(2 * 948, fill));
        return qvp::File({entry});
    };

    const Substitution choice = AlwaysChooseFile(path);
    InDialog([&] {
        // Repeated in four bytes, 0xFF reads as -1 or as a float that is no number, 0x7F as a
        // float of about 3.4e38, and 0x80 as a negative integer. 0x25 is the percent sign, which
        // matters wherever a text is taken for a format string.
        for (const uint8_t fill : {0x01, 0x25, 0x7F, 0x80, 0xFF}) {
            INFO("fill ", int{fill});
            SaveFile(path, nonsense(fill));
            dialog.Item(kImport).Click();
            CHECK(ui::ListView(dialog.Item(1074)).RowCount() > 10);
            dialog.Item(110).Click();
            // One byte of the applied data shows that the profile reached the host. The size check
            // after it shows that the fill did not get into dmSize and dmDriverExtra.
            CHECK(Peek8(Main(), 2908) == fill);
            CHECK(host.devMode.dmSize + host.devMode.dmDriverExtra == 10392);
            dialog.Item(107).Click();
            ui::AnswerMessage(IDYES);
            CHECK(PrinterData().Names("QVP_0001").empty());
        }
    });
    // With no block given, this goes through the whole process heap, so damage done to its
    // structures in an earlier round can show up here too.
    CHECK(HeapValidate(GetProcessHeap(), 0, nullptr));
}

TEST_CASE_FIXTURE(Printer, "a file cut at any length, or without entries, changes nothing")
{
    Seed({{"A", 1}});
    const Bytes file = qvp::File(
        {{"A", Scalar(6, 2), Buffer(31, Dword(1)), Value("ZdX", {1, 2, 3})}, {"B", {}, {}, {}, {}}});
    InDialog([&] {
        host.log = {};
        Bytes otherMagic = file;
        otherMagic[3] = '2';
        Import(otherMagic);
        Answer(1789, 1936, IDOK);
        Bytes shortSetup = file;
        Poke32(shortSetup, 144 + 568, 200);  // the next entry would begin inside this one
        Import(shortSetup);
        Answer(1789, 1936, IDOK);
        Import(qvp::File({}));

        List().SelectRows({});  // or every round would fill the summary
        size_t refusals = 0;
        const Substitution choice = AlwaysChooseFile(path);
        const Substitution prompt =
            SUBSTITUTE(MessageBoxW, [&](auto /*real*/, HWND, const wchar_t* text, auto...) {
                refusals += text == host.String(1789);
                return IDOK;
            });
        ui::Perform([&] {
            SaveFile(path, file);
            // The full length is left out: for a file of n bytes the lengths run from n - 1 down
            // to 0, n in all, which is the number of refusals expected.
            for (size_t length = file.size(); length-- > 0;) {
                std::filesystem::resize_file(path, length);
                // SendMessageW returns only when the command has been handled, so the file is not
                // cut again while it is being read.
                SendMessageW(dialog.Handle(), WM_COMMAND, kImport, 0);
            }
        });
        CHECK(refusals == file.size());
        CHECK(host.log.writes.empty());
        CHECK(host.log.deletes == 0);
    });
}

// With A at 2 the replacement could take the free number 1, away from the binding.
TEST_CASE("whichever write is refused, the user is told and every listed profile is whole")
{
    const Bytes file = qvp::File({{"A", {}, {}, Value("ZdNew", {2})}, {"B", {}, {}, Value("ZdNew", {2})}});
    const Names oldValues{"Default DevMode", "ZdOld"};
    const Names newValues{"ZdNew", "Default DevMode"};

    for (const bool perUser : {false, true}) {
        for (const uint32_t number : {1U, 2U}) {
            for (size_t n = 1, refused = 1; refused; ++n) {
                INFO((perUser ? "in the per-user store, "s : ""s), "A at ", number, ", write ", n);
                Printer printer(perUser);
                printer.Seed({{"A", number, {{"ZdOld", {1}}}}});
                printer.Bind("A", number);
                SaveFile(printer.path, file);
                const Substitution choice = AlwaysChooseFile(printer.path);
                bool told = false;
                std::string refusedName;
                printer.InDialog([&] {
                    const size_t writesBefore = printer.host.log.writes.size();
                    printer.host.RefuseWrite(n);
                    printer.dialog.Item(kImport).Click();
                    ui::AnswerMessage(IDYES);
                    refused = printer.host.log.refusedWrites;
                    if (refused)
                        refusedName = printer.host.log.writes.at(writesBefore + n - 1);
                    told = ui::MessageIsUp();
                    if (told)
                        CHECK(Mentions(ui::AnswerMessage(IDOK), SystemText(ERROR_CANTWRITE)));
                    CHECK((refused || !told));
                    // Two rows are the factory default and A; the third is B. Once the user is
                    // told of a failure, the import has stopped without bringing B.
                    CHECK(printer.List().RowCount() == (told ? 2 : 3));
                });
                printer.InDialog([] {});  // and its own upkeep of the bindings

                // A refusal that nobody is told of has been made good.
                CHECK(printer.Store().ProfileNames().size() == (told ? 2 : 3));
                const Names values = ValueNames(printer.Stored("A"));
                CHECK((values == newValues || (told && values == oldValues)));
                // Whichever A is there, old or new, keeps the binding.
                CHECK(printer.BoundNumber() == printer.Stored("A").number);
                // Two of the values belong to the factory default, and three each to A and B: the
                // index, the device mode and one more. A has three whether it is old or new, so 5
                // holds for both.
                CHECK(printer.Store().Names("QVP_").size() == (told ? 5 : 8));  // and nothing is left over

                // Where the binding cannot follow A down to 1, A goes back up to it, and B takes 1.
                if (number == 2 && n == 5) {
                    // Which write is the fifth depends on the order in which the DLL stores
                    // things, so its name is checked first: if that order changes, the test stops
                    // here instead of judging another case.
                    REQUIRE(refusedName == "QvProfileAppData");
                    CHECK_FALSE(told);
                    CHECK(printer.Store().ProfileNames() == Names{"Factory Default", "A", "B"});
                    CHECK(printer.Stored("A").number == 2);
                    CHECK(printer.Stored("B").number == 1);
                    CHECK(printer.BoundNumber() == 2);
                }
            }
        }
    }
}

// The binding's data is refused, so A goes back up from 1 to 2; then the first write of that way back too.
TEST_CASE_FIXTURE(Printer, "a replacement stays whole when its bindings and then its way back are refused")
{
    Seed({{"A", 2, {{"ZdOld", {1}}}}});
    Bind("A", 2);
    InDialog([&] {
        const size_t before = host.log.writes.size();
        // Refuses the fifth write and the one after it. The fifth is the bindings' data, as in the
        // test above; the sixth begins A's return to 2, so this time the refusal cannot be made
        // good unnoticed, and the user is told.
        host.RefuseWrite(5, 2);
        Import(qvp::File({{"A", {}, {}, Value("ZdNew", {2})}, {"B", {}, {}, Value("ZdNew", {2})}}));
        ui::AnswerMessage(IDYES);
        CHECK(Mentions(ui::AnswerMessage(IDOK), SystemText(ERROR_CANTWRITE)));
        REQUIRE(host.log.refusedWrites == 2);
        CHECK(Names(host.log.writes.begin() + before + 4, host.log.writes.begin() + before + 6) ==
              Names{"QvProfileAppData", "QVP_0002_ZdNew"});
    });
    const Names values = ValueNames(Stored("A"));
    CHECK((values == Names{"ZdNew", "Default DevMode"} || values == Names{"Default DevMode", "ZdOld"}));
    InDialog([] {});  // and its own upkeep of the bindings
    CHECK(BoundNumber() == Stored("A").number);
}

// A damaged list may give two profiles one number. The one that is not replaced keeps it, and its values,
// whether the free number lies below the shared one or above it.
TEST_CASE("a replacement leaves alone a profile that shares its number, whichever write is refused")
{
    const struct {
        uint32_t shared;  // A's and C's
        uint32_t free;    // where A goes when nothing is refused
    } rows[] = {{2, 1}, {1, 2}};
    for (const auto& row : rows) {
        for (size_t n = 1, refused = 1; refused; ++n) {
            INFO("A and C at ", row.shared, ", write ", n);
            Printer printer;
            // A and C share the stored names that begin with their number, so clearing away all
            // that A's old number holds would take C's ZdC with it.
            printer.Seed({{"A", row.shared}, {"C", row.shared, {{"ZdC", {3}}}}});
            printer.Bind("A", row.shared);
            SaveFile(printer.path, qvp::File({{"A", {}, {}, Value("ZdNew", {2})}}));
            const Substitution choice = AlwaysChooseFile(printer.path);
            printer.InDialog([&] {
                printer.host.RefuseWrite(n);
                printer.dialog.Item(kImport).Click();
                ui::AnswerMessage(IDYES);
                refused = printer.host.log.refusedWrites;
                // Some refusals are made good without a word, so a message may or may not come
                // here.
                if (ui::MessageIsUp())
                    ui::AnswerMessage(IDOK);
            });
            CHECK(printer.Stored("C").number == row.shared);
            CHECK(printer.ValueOf("C", "ZdC") == Bytes{3});
            // With C still at the shared number A must move, even up from 1 to 2. When a write is
            // refused, A's place is left open and only C is checked.
            if (!refused)
                CHECK(printer.Stored("A").number == row.free);
        }
    }
}

// Each entry stores its values before the list names it; the list that names them all is stored once.
TEST_CASE("whichever write of new entries is refused, those before it stay, and nothing is left over")
{
    const Bytes file = qvp::File({{"A", {}, {}, Value("ZdA", {1})},
                                  {"B", {}, {}, Value("ZdB", {2})},
                                  {"C", {}, {}, Value("ZdC", {3})}});
    for (size_t n = 1, refused = 1; refused; ++n) {
        INFO("write ", n);
        Printer printer;
        SaveFile(printer.path, file);
        const Substitution choice = AlwaysChooseFile(printer.path);
        printer.InDialog([&] {
            printer.host.RefuseWrite(n);
            printer.dialog.Item(kImport).Click();
            refused = printer.host.log.refusedWrites;
            if (refused)
                CHECK(Mentions(ui::AnswerMessage(IDOK), SystemText(ERROR_CANTWRITE)));
        });

        const Names stored = printer.PrinterData().ProfileNames();
        const Names whole{"Factory Default", "A", "B", "C"};
        REQUIRE(stored.size() <= whole.size());
        // What is stored must be a beginning of the whole list. Refusing write 5, the second of
        // B's three, leaves the factory default and A: (5 - 1) / 3 + 1 = 2. Writes 10 and 11
        // belong to the list itself, and refusing either leaves the factory default alone.
        CHECK(std::ranges::equal(stored, std::span(whole).first(stored.size())));
        // Three writes to each entry, then the list's two.
        CHECK(stored.size() == (!refused ? 4 : n <= 9 ? (n - 1) / 3 + 1 : 1));
        // Collects the names that the listed profiles account for, so that the comparison below
        // finds any value left behind by an entry that did not make it into the list.
        Names values;
        for (const std::string& name : Names(stored.begin() + 1, stored.end())) {
            CHECK(ValueNames(printer.Stored(name)) == Names{"Zd" + name, "Default DevMode"});
            for (const std::string& value : {""s, "_Default DevMode"s, "_Zd" + name})
                values.push_back("QVP_000" + std::to_string(printer.Stored(name).number) + value);
        }
        std::ranges::sort(values);
        Names left = printer.PrinterData().Names("QVP_");
        std::erase_if(left, [](const std::string& name) { return name.starts_with("QVP_0000"); });
        CHECK(left == values);
    }
}

TEST_CASE_FIXTURE(Printer, "an import writes each value once, and the list once")
{
    Bytes values;
    for (int i = 0; i < 40; ++i)
        values = values + Value("Zd" + std::to_string(i), {1});
    InDialog([&] {
        // Resets the log after the dialog has opened, so that the import alone is counted: 2 * (40
        // + 2) + 2 = 86 writes. Storing the list again for each entry would give more.
        host.log = {};
        Import(qvp::File({{"A", {}, {}, values}, {"B", {}, {}, values}}));
        // With each one's device mode and index, and the list's two.
        CHECK(host.log.writes.size() == 2 * (40 + 2) + 2);
    });
}

TEST_CASE_FIXTURE(Printer, "an export adds the extension, and asks before it overwrites that file")
{
    Seed({{"A", 1}});
    SaveFile(path, {1});
    // As the system's dialog answers while "all files" is chosen.
    const Substitution choice = SUBSTITUTE(GetSaveFileNameW, [&](auto /*real*/, OPENFILENAMEW* request) {
        // OFN_OVERWRITEPROMPT is not among these flags, and the name goes back without an
        // extension although profiles.qvp exists. So the question about overwriting can come only
        // from the command, once it has added .qvp.
        CHECK(request->Flags == 0x208800);
        CHECK(request->lpstrTitle == host.String(1937));
        CHECK(request->lpstrFilter == host.String(1938) + L" (*.qvp)");
        std::wcscpy(request->lpstrFile, (folder / "profiles").c_str());
        return TRUE;
    });
    InDialog([&] {
        List().Select(L"A");
        dialog.Item(kExport).Click();
        Answer(1947, 1937, IDNO);
        CHECK(LoadFile(path) == Bytes{1});
        dialog.Item(kExport).Click();
        Answer(1947, 1937, IDYES);
    });
    CHECK(PeekText(LoadFile(path), 144) == "A");
    CHECK(folder.FileNames() == Names{"profiles.qvp"});
}

TEST_CASE_FIXTURE(Printer, "whether an export adds the extension goes by the file's name, not its folder's")
{
    Seed({{"A", 1}});
    // The dot in the folder's name must not be taken for the start of an extension: office in the
    // folder j.doe still becomes office.qvp.
    const std::filesystem::path home = folder / "j.doe";
    const struct {
        std::string typed;
        std::string existing;  // already in the folder
        Names after;
        std::string written;
    } cases[] = {
        {"office", "office", {"office", "office.qvp"}, "office.qvp"},
        {"office", "office.qvp", {"office.qvp"}, "office.qvp"},
        {"office.txt", "", {"office.txt"}, "office.txt"},
    };
    // In the first case the file office is not the one written, so it stays and no question comes.
    // In the second, office.qvp exists, and the question must come. The third has an extension of
    // its own and gets no other.
    for (const auto& c : cases) {
        CAPTURE(c.typed);
        CAPTURE(c.existing);
        std::filesystem::remove_all(home);
        std::filesystem::create_directory(home);
        if (!c.existing.empty())
            SaveFile(home / c.existing, {1});
        const Substitution choice = AlwaysChooseFile(home / c.typed);
        InDialog([&] {
            List().Select(L"A");
            dialog.Item(kExport).Click();
            if (c.existing == c.written)
                Answer(1947, 1937, IDYES);
        });
        Names after;
        for (const auto& entry : std::filesystem::directory_iterator(home))
            after.push_back(entry.path().filename().string());
        std::ranges::sort(after);
        CHECK(after == c.after);
        CHECK(PeekText(LoadFile(home / c.written), 144) == "A");
    }
}

TEST_CASE_FIXTURE(Printer, "the factory default is left out of an export, once the user agrees")
{
    Seed({{"A", 1}});
    InDialog([&] {
        List().SelectRows({0, 1});
        for (const int answer : {IDNO, IDYES}) {
            CHECK(folder.FileNames().empty());
            dialog.Send(WM_COMMAND, kExport);  // the button is off for this selection
            ui::ChooseFile(path);
            Answer(1920, 1937, answer);
        }
    });
    // The number of entries lies at offset 12 and the first entry's name at 144, so A is the
    // file's one entry.
    CHECK(Peek16(LoadFile(path), 12) == 1);
    CHECK(PeekText(LoadFile(path), 144) == "A");
}

TEST_CASE_FIXTURE(Printer, "a file that is in use is reported in the system's words, and stays as it is")
{
    Seed({{"A", 1}});
    SaveFile(path, {1});
    // The handle shares the file for reading only, so an open for writing fails with a sharing
    // violation while it is held. The shared_ptr closes it even if a check throws.
    std::shared_ptr<void> holder(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
        CloseHandle);
    InDialog([&] {
        Run(kImport, path);
        const ui::Message notOpened = ui::AnswerMessage(IDOK);
        CHECK(notOpened.caption == host.String(1936));
        CHECK(Mentions(notOpened, SystemText(ERROR_SHARING_VIOLATION)));

        List().Select(L"A");
        Run(kExport, path);
        // The question about overwriting comes before the attempt to write, so it has to be
        // answered even though the export then fails.
        Answer(1947, 1937, IDYES);
        CHECK(ui::AnswerMessage(IDOK).caption == host.String(1937));
    });
    holder.reset();
    CHECK(LoadFile(path) == Bytes{1});
    CHECK(folder.FileNames() == Names{"profiles.qvp"});
}

// Sixteen double-byte characters of code page 932 fill the name's 32 bytes. The list ends the name at its
// last whole character, and the store that writes the file must find the profile by that name.
TEST_CASE_FIXTURE(Printer,
                  "under a double-byte code page an export holds a profile whose name fills its field")
{
    const std::string name = FieldFillingKana();
    Seed({{name, 1, {}, "Glossy"}});
    host.answers.language = 0x0411;
    InDialog([&] {
        List().SelectRows({1});
        Run(kExport, path);
    });
    const Bytes file = LoadFile(path);
    CHECK(Peek16(file, 12) == 1);
    // The 32 bytes leave no room for a terminator. Giving up one byte would split the last
    // character, so the name ends after fifteen characters, at 30 bytes.
    CHECK(PeekText(file, 144) == name.substr(0, 30));
    CHECK(PeekText(file, 144 + 40) == "Glossy");
}

// Another program deletes B at the n-th read of the profile list after the file is chosen: at the compare
// that follows the file dialog, or after it, while the file is written. Either way the user is told that the
// list has changed and is shown it anew, and no file is written.
TEST_CASE_FIXTURE(Printer,
                  "a profile that leaves the list while it is exported is told, and no file is written")
{
    Seed({{"A", 1}, {"B", 2}});
    const Bytes withoutB = PeekBytes(PrinterData().Get("QvProfileData"), 0, 2 * 556);
    const auto before = PrinterData().Snapshot();
    const Substitution choice = AlwaysChooseFile(path);
    // Each round moves the deletion one read later, until an export makes fewer than n reads and
    // finishes undisturbed. The limit of 20 keeps the loop from running forever.
    for (int n = 1;; ++n) {
        CAPTURE(n);
        REQUIRE(n < 20);
        PrinterData().Restore(before);
        bool chosen = false;
        bool deleted = false;
        int reads = 0;
        // Only notes that the file dialog has been reached, so that earlier reads of the list are
        // not counted, and passes the request on.
        const Substitution chooser = SUBSTITUTE(GetSaveFileNameW, [&](auto real, OPENFILENAMEW* request) {
            chosen = true;
            return real(request);
        });
        const Substitution other =
            SUBSTITUTE(GetPrinterDataA, [&](auto real, HANDLE printer, char* name, auto... rest) {
                // The list changes before the read is passed on, so the n-th read is the first to
                // come without B.
                if (chosen && name == "QvProfileData"s && ++reads == n) {
                    PrinterData().Set("QvProfileData", withoutB);
                    PrinterData().SetDword("QvProfileCount", 2);
                    deleted = true;
                }
                return real(printer, name, rest...);
            });
        InDialog([&] {
            List().SelectRows({1, 2});
            dialog.Item(kExport).Click();
            if (!deleted)
                return;
            REQUIRE(ui::MessageIsUp());
            const ui::Message told = ui::AnswerMessage(IDOK);
            CHECK(told.caption == host.String(1937));
            CHECK(Mentions(told, SystemText(ERROR_RETRY)));
            CHECK(List().Column() == std::vector<std::wstring>{L"Factory Default", L"A"});
        });
        // Leaves before the check for an empty folder, because this last round has written the
        // file that is read below.
        if (!deleted)
            break;
        CHECK(folder.FileNames().empty());
    }
    const Bytes file = LoadFile(path);
    CHECK(Peek16(file, 12) == 2);
    CHECK(PeekText(file, 144) == "A");
}

// The file's name fills its 32 bytes with sixteen double-byte characters of code page 932. Ended at its last
// whole character, it is the name of the profile that the list holds already, which the entry replaces.
TEST_CASE_FIXTURE(Printer,
                  "under a double-byte code page an imported name that fills its field is the list's")
{
    const std::string name = FieldFillingKana();
    Seed({{name.substr(0, 30), 1, {}, "Glossy"}});
    host.answers.language = 0x0411;
    InDialog([&] {
        Import(qvp::File({{.name = name, .comment = "Imported"}}));
        // That the question comes at all shows that the two names were found to be equal.
        ui::AnswerMessage(IDYES);
    });
    CHECK(Store().ProfileNames() == Names{"Factory Default", name.substr(0, 30)});
    CHECK(Stored(name.substr(0, 30)).comment == "Imported");
}
