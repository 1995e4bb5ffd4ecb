// The profile dialog as the host's settings page, its help, and its ways on the ANSI platform.
#include "controlset/profile_window_support.h"
#include "refhost/resources/resource_module.h"

using namespace profile_window;

namespace {

// Files in the system folder whose names start with a word of their own.
struct AnsiFixture : PageFixture {
    AnsiFixture()
    {
        host.answers.platform = 3;
        Seed({"Draft"});
    }

    ~AnsiFixture()
    {
        for (const std::string& owner : {name, former}) {
            for (const std::string& suffix : SuffixesOf(owner))
                std::filesystem::remove(folder / (owner + suffix));
        }
    }

    [[nodiscard]] Names SuffixesOf(const std::string& owner) const
    {
        Names suffixes;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            if (const std::string found = file.path().filename().string(); found.starts_with(owner))
                suffixes.push_back(found.substr(owner.size()));
        }
        std::ranges::sort(suffixes);
        return suffixes;
    }

    void Remember(const std::string& printerName) const
    {
        Bytes value = TextBytes(printerName);
        value.resize(260);
        PrinterData().Set("PrinterName", value);
    }

    const std::filesystem::path folder = "C:\\windows\\system32";
    const std::string name = refhost::Narrow(host.printerName);
    const std::string former = refhost::Narrow(UniqueName(L"Former_"));
};

// Lists the calls that reach the resource module.
class ResourceCalls {
public:
    explicit ResourceCalls(HMODULE resources)
        : m_set(reinterpret_cast<decltype(m_set)>(
              reinterpret_cast<void*>(GetProcAddress(resources, "SetResourceCallObserver"))))
    {
        m_set([](const ResourceCall& call) {
            std::ostringstream line;
            line << call.function << ' ' << GetDlgCtrlID(call.window) << ' ' << call.id << ' '
                 << call.controlId;
            s_calls.push_back(line.str());
        });
    }
    ~ResourceCalls() { m_set(nullptr); }

    static Names Take() { return std::exchange(s_calls, {}); }

private:
    static inline Names s_calls;
    decltype(&SetResourceCallObserver) m_set;
};

void PressF1(const Dialog& dialog, int control)
{
    HELPINFO request{sizeof(request), HELPINFO_WINDOW, control, dialog.Item(control).Handle()};
    dialog.Send(WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
}

bool IsHotKeyFree(char letter)
{
    return RegisterHotKey(nullptr, 1, MOD_ALT, letter) && UnregisterHotKey(nullptr, 1);
}

}  // namespace

TEST_CASE_FIXTURE(PageFixture, "the page lives from its creation to the collection's end")
{
    Seed({"Draft"});
    PokeText(Main(), 906, "Gone");
    bool loaded = false;
    CHECK(page->GetIcon(&loaded) != nullptr);
    CHECK(loaded);
    CHECK(ToBytes(*page->GetDefaultSize(&size)) == Dword(155) + Dword(150));
    page->Activate(0);
    CHECK(page->Deactivate() == 1);
    REQUIRE(pages->GetFeatureChain());

    ui::Drive([] {},
              [&] {
                  const Dialog dialog = CreatePage();
                  CHECK(size.cx == dialog.Bounds().right - dialog.Bounds().left);
                  CHECK(size.cy == dialog.Bounds().bottom - dialog.Bounds().top);
                  page->CreatePageWindow(&size);
                  dialog.Send(WM_INITDIALOG);
                  CHECK(host.log.refreshes == 1);
                  CHECK(dialog.list.Column() == Texts{L"Factory Default", L"Draft"});

                  dialog.Send(WM_COMMAND, 1895);
                  CHECK_FALSE(IsHotKeyFree('A'));
                  CHECK(page->Deactivate() == 1);
                  CHECK(IsHotKeyFree('A'));
                  CHECK(dialog.Buttons() == "A--IP-N");
                  page->Activate(0);
                  CHECK(dialog.Buttons() == "A--I--N");

                  pages.reset();
                  CHECK_FALSE(dialog.IsOpen());
              });
}

TEST_CASE_FIXTURE(PageFixture, "a page whose window the host destroyed can have another")
{
    Seed({"Draft"});
    ui::Drive([] {},
              [&] {
                  DestroyWindow(CreatePage().Handle());
                  page->Activate(0);
                  page->Deactivate();
                  Seed({"Photo"});
                  CHECK(CreatePage().list.Column() == Texts{L"Factory Default", L"Photo"});
              });
}

TEST_CASE_FIXTURE(PageFixture, "a page without the host's records stays empty and harmless")
{
    host.answers.hasDevMode = false;
    ui::Drive([] {},
              [&] {
                  const Dialog dialog = CreatePage();
                  page->Activate(0);
                  for (const int command : {106, 107, 108, 109, 110, 111, 113, 1017, 1895, 5103})
                      dialog.Send(WM_COMMAND, command);
                  dialog.Send(WM_KEYDOWN, 7);
                  CHECK(dialog.list.RowCount() == 0);
              });
    CHECK(host.log.writes.empty());
}

TEST_CASE_FIXTURE(Fixture, "layout and help go through the resource module")
{
    const ResourceCalls calls(host.resourceModule);
    Open([&](const Dialog& dialog) {
        PressF1(dialog, 107);
        dialog.Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(dialog.list.Handle()));
        CHECK(calls.Take() ==
              Names{"ReLayOutDlg_Controls 0 11912 0", "CallBigHelp 0 4287 107", "CallSmallHelp 1149 4287 0"});

        dialog.Item(109).Click();
        const ui::Window fileDialog = ui::WaitForFileDialog();
        PressF1(dialog, 107);
        CHECK(calls.Take().empty());
        fileDialog.Item(IDCANCEL).Click();
    });
}

TEST_CASE_FIXTURE(AnsiFixture,
                  "on the ANSI platform the dialog is narrow, selects the first profile and has no F1")
{
    const ResourceCalls calls(host.resourceModule);
    PokeText(Main(), 906, "Draft");
    Open([&](const Dialog& dialog) {
        CHECK_FALSE(IsWindowUnicode(dialog.Handle()));
        CHECK(dialog.Text() == host.String(8524));
        CHECK(dialog.list.Selection() == std::vector{0});
        dialog.list.Select(1);
        CHECK(dialog.SummaryShows(L"101"));
        calls.Take();
        PressF1(dialog, 107);
        CHECK(calls.Take().empty());
    });
    CHECK(PrinterData().Get("PrinterName").size() == 260);
    CHECK(PeekText(PrinterData().Get("PrinterName"), 0) == name);
}

TEST_CASE_FIXTURE(AnsiFixture, "the profiles' files follow the printer's new name")
{
    for (const char* suffix : {"_QVP_0001_Default DevMode", "_QVP_0002_ZdX", "_other"})
        SaveFile(folder / (former + suffix), {1});
    const auto nothing = [](const Dialog&) {};

    SUBCASE("when the dialog opens")
    {
        std::string unsafe = former;
        unsafe[6] = '|';
        Remember(unsafe);
        Open(nothing);
    }
    SUBCASE("from the model's name, when none is remembered")
    {
        host.modelName = refhost::Widen(former);
        Open(nothing);
    }
    SUBCASE("when the page is activated")
    {
        ui::Drive([] {},
                  [&] {
                      CreatePage();
                      page->Activate(0);
                      Remember(former);
                      page->Activate(0);
                      page->Deactivate();
                  });
    }
    CHECK(SuffixesOf(name) == Names{"_QVP_0001_Default DevMode", "_QVP_0002_ZdX"});
    CHECK(SuffixesOf(former) == Names{"_other"});
    CHECK(PeekText(PrinterData().Get("PrinterName"), 0) == name);
}

TEST_CASE_FIXTURE(AnsiFixture, "a damaged remembered name takes no other printer's files")
{
    SaveFile(folder / (former + "_QVP_0001_ZdX"), {1});
    for (const std::string& damaged : {"*"s, ""s, "..\\system32\\" + former, std::string(260, 'x')}) {
        Remember(damaged);
        Open([](const Dialog&) {});
        CHECK(SuffixesOf(former) == Names{"_QVP_0001_ZdX"});
    }
}
