// Refuses the n-th store write of each change, for every n: nothing is lost, and every failure is told as a
// refused write.
#include "controlset/commands_support.h"
#include "controlset/profile_window_support.h"
#include "dialogs/bindings_support.h"
#include "support/profile_file_bytes.h"

namespace {

using namespace profile_window;
using bindings_support::kEditor, bindings_support::kViewer, command_tests::EnterName;

using Values = std::vector<std::pair<std::string, Bytes>>;

// What a store holds for its user, whatever numbers the profiles have.
struct Contents {
    Names order;
    std::map<std::string, Values> values;         // by profile
    std::map<std::string, std::string> bindings;  // the profile of each program

    bool operator==(const Contents&) const = default;

    // Whether a profile is still there, under whatever name.
    [[nodiscard]] bool Holds(const Values& profile) const
    {
        return std::ranges::any_of(values, [&](const auto& other) { return other.second == profile; });
    }
};

// A refusal can leave a list's count and data at odds. Its readers then go by the smaller of the two.
Bytes CountedRecords(const StoredValues& store, const std::string& list, size_t recordSize)
{
    Bytes records = store.Get(list + "Data");
    records.resize(std::min(records.size(), store.GetDword(list + "Count") * recordSize));
    return records;
}

Contents ContentsOf(const StoredValues& store)
{
    Contents contents;
    const Bytes profiles = CountedRecords(store, "QvProfile", 556);
    for (size_t at = 0; at < profiles.size(); at += 556) {
        const std::string name = PeekText(profiles, at);
        contents.order.push_back(name);
        contents.values[name] = store.ProfileValues(Peek32(profiles, at + 552));
    }
    const Bytes bindings = CountedRecords(store, "QvProfileApp", 616);
    for (size_t at = 0; at < bindings.size(); at += 616)
        contents.bindings[PeekText(bindings, at + 576)] = PeekText(bindings, at);
    return contents;
}

struct Outcome {
    Contents stored;
    bool refused = false;
    std::vector<ui::Message> told;
};

struct Change {
    std::string name;
    std::function<void(const Dialog&)> make;
    Names profiles;  // once it is made
    std::map<std::string, std::string> bindings = {{"edit.exe", "Draft"}, {"view.exe", "Photo"}};
};

class Printer : public Fixture {
public:
    explicit Printer(bool perUser) : m_store(perUser ? UserValues() : PrinterData())
    {
        if (perUser)
            KeepProfilesInUserStore();
        host.answers.platform = 2;       // on platform 1 a user with a store only applies profiles
        PokeBit(&host.config, 4448, 1);  // and has no bindings without this
    }

    // Starts from the same two profiles and bindings each time, and refuses `count` writes from the n-th.
    Outcome Make(const std::function<void(const Dialog&)>& change, size_t n = 1, size_t count = 0)
    {
        Reset();
        Outcome outcome;
        Open([&](const Dialog& dialog) {
            host.log = {};
            host.RefuseWrite(n, count);
            change(dialog);
            while (ui::MessageIsUp())
                outcome.told.push_back(ui::AnswerMessage(IDOK));
            host.AcceptWrites();
            outcome.refused = host.log.refusedWrites > 0;
            outcome.stored = ContentsOf(m_store);

            Names shown;
            for (const std::wstring& row : dialog.list.Column())
                shown.push_back(refhost::Narrow(row));
            CHECK(shown == outcome.stored.order);
        });
        return outcome;
    }

private:
    void Reset() const
    {
        std::vector<StoredProfile> profiles = Profiles({"Draft", "Photo"});
        profiles[1].values.emplace_back("ZdDraft", Bytes{1});
        profiles[2].values.emplace_back("ZdPhoto", Bytes{2});
        m_store.Restore({{"ZdFontSub", {3}}});
        m_store.SeedProfiles(profiles);
        bindings_support::SeedBindings(m_store, {kEditor, kViewer});
    }

    StoredValues m_store;
};

// A change that failed may have got part of the way, but never to anything between two whole profiles.
void CheckNothingLost(const Contents& found, const Contents& before, const Contents& after)
{
    for (const auto& [profile, values] : found.values) {
        CAPTURE(profile);
        const auto isAsIn = [&](const Contents& whole) {
            return whole.values.contains(profile) && whole.values.at(profile) == values;
        };
        CHECK((isAsIn(before) || isAsIn(after)));
    }
    CHECK(found.values.size() == found.order.size());
    CHECK(found.order.size() >= std::min(before.order.size(), after.order.size()));
    for (const std::string& profile : before.order) {
        CAPTURE(profile);
        CHECK((found.values.contains(profile) || !after.values.contains(profile)));
    }
    for (const auto& [program, profile] : before.bindings) {
        CAPTURE(program);
        CHECK((found.bindings.contains(program) || !found.Holds(before.values.at(profile))));
    }
}

void Capture(const Dialog& dialog, const std::wstring& name)
{
    dialog.Item(106).Click();
    EnterName(name);
}

void Rename(const Dialog& dialog, const std::wstring& from, const std::wstring& to)
{
    dialog.list.Select(from);
    dialog.Send(WM_COMMAND, 108);
    EnterName(to);
}

void Delete(const Dialog& dialog)
{
    dialog.list.Select(L"Draft");
    dialog.Item(107).Click();
}

void Reorder(const Dialog& dialog)
{
    BeginDrag(dialog, {1});
    DropOn(dialog, 2);
}

// The comment is new to the bindings, so a replacement's upkeep has them to store.
void Import(const Dialog& dialog, const std::string& name, const std::filesystem::path& file)
{
    SaveFile(file,
             qvp::File({{.name = name, .values = qvp::Value("ZdImported", {4}), .comment = "Imported"}}));
    dialog.Item(109).Click();
}

// The list is sorted, so this binding moves the others along.
void Bind(const Dialog& dialog)
{
    dialog.Item(5103).Click();
    const ui::Window list = ui::WaitForDialog(1069);
    list.Item(106).Click();
    bindings_support::EnterBinding(L"Browser", L"browse.exe", L"Photo");
    list.Item(IDOK).Click();
}

auto Confirmed(auto command)
{
    return [=](const Dialog& dialog) {
        command(dialog);
        ui::AnswerMessage(IDYES);
    };
}

std::vector<Change> Changes(const std::filesystem::path& file)
{
    const std::string factory = "Factory Default";
    return {
        {"capture", [](auto& d) { Capture(d, L"New"); }, {factory, "Draft", "Photo", "New"}},
        {"replacing capture",
         Confirmed([](auto& d) { Capture(d, L"Draft"); }),
         {factory, "Photo", "Draft"},
         {{"view.exe", "Photo"}}},
        {"rename",
         [](auto& d) { Rename(d, L"Draft", L"Quick"); },
         {factory, "Quick", "Photo"},
         {{"edit.exe", "Quick"}, {"view.exe", "Photo"}}},
        {"replacing rename",
         Confirmed([](auto& d) { Rename(d, L"Photo", L"Draft"); }),
         {factory, "Draft"},
         {{"view.exe", "Draft"}}},
        {"delete", Confirmed(Delete), {factory, "Photo"}, {{"view.exe", "Photo"}}},
        {"reorder", Reorder, {factory, "Photo", "Draft"}},
        {"import", [=](auto& d) { Import(d, "New", file); }, {factory, "Draft", "Photo", "New"}},
        {"replacing import",
         Confirmed([=](auto& d) { Import(d, "Draft", file); }),
         {factory, "Photo", "Draft"}},
        {"save of bindings",
         Bind,
         {factory, "Draft", "Photo"},
         {{"browse.exe", "Photo"}, {"edit.exe", "Draft"}, {"view.exe", "Photo"}}},
    };
}

void RefuseEachWrite(Printer& printer, const Change& change, const Contents& before)
{
    const Outcome whole = printer.Make(change.make);
    const size_t writes = printer.host.log.writes.size();
    REQUIRE(whole.told.empty());
    REQUIRE(whole.stored.order == change.profiles);
    REQUIRE((whole.stored.bindings == change.bindings));
    REQUIRE(writes > 0);

    for (size_t n = 1; n <= writes; ++n) {
        for (const size_t count : {size_t{1}, SIZE_MAX}) {
            INFO("write ", n, count == 1 ? " refused"s : " and all after it refused"s);
            const Outcome outcome = printer.Make(change.make, n, count);
            CHECK(outcome.refused);
            CHECK(outcome.told.size() <= 1);
            // Nothing else writes to the store meanwhile, so no refusal here is of a changed list.
            for (const ui::Message& told : outcome.told) {
                CHECK(Mentions(told, SystemText(ERROR_CANTWRITE)));
                CHECK_FALSE(Mentions(told, SystemText(ERROR_RETRY)));
            }
            if (outcome.told.empty())  // the write was tried again
                CHECK((outcome.stored == whole.stored));
            else
                CheckNothingLost(outcome.stored, before, whole.stored);
        }
    }
}

}  // namespace

TEST_CASE("whichever write of a change is refused, nothing is lost and the user is told")
{
    const TempFolder folder;
    const Substitution choice = AlwaysChooseFile(folder / "profiles.qvp");
    for (const bool perUser : {false, true}) {
        Printer printer(perUser);
        const Contents before = printer.Make([](const Dialog&) {}).stored;
        for (const Change& change : Changes(folder / "profiles.qvp")) {
            INFO(change.name, perUser ? " in the per-user store"s : " in the printer data"s);
            RefuseEachWrite(printer, change, before);
        }
    }
}
