// Switching the profile dialog between the printer's profiles and the user's own.
#include "controlset/profile_window_support.h"

using namespace profile_window;

namespace {

struct TwoStores : Fixture {
    TwoStores()
    {
        host.answers.hasUserStore = true;
        host.answers.platform = 2;
        Seed({"Shared"});
    }
};

}  // namespace

TEST_CASE_FIXTURE(TwoStores, "list, summary and applied values all come from the store that is shown")
{
    UserValues().SeedProfiles({FactoryDefault(), {"Mine", 1, {{"Default DevMode", WithCopies(77)}}}});
    Open([&](const Dialog& dialog) {
        CHECK(dialog.Item(1010).Text() == host.String(3501));
        dialog.Send(WM_COMMAND, 1017);
        CHECK(dialog.Item(1010).Text() == host.String(3502));
        CHECK(dialog.list.Selection() == std::vector{0});
        dialog.list.Select(L"Mine");
        CHECK(dialog.SummaryShows(L"77"));

        dialog.Send(WM_COMMAND, 1016);
        CHECK(dialog.Item(1010).Text() == host.String(3501));
        dialog.list.Select(L"Shared");
        CHECK(dialog.SummaryShows(L"101"));

        dialog.Send(WM_COMMAND, 1017);
        dialog.list.Select(L"Mine");
        dialog.Item(110).Click();
        CHECK(host.devMode.dmCopies == 77);
    });
}

TEST_CASE_FIXTURE(TwoStores,
                  "an empty store starts afresh, and a profile added there spares the other's values")
{
    UserValues().Set("QvProfileCount", {});
    const auto shared = PrinterData().Snapshot();
    Open([&](const Dialog& dialog) {
        dialog.Send(WM_COMMAND, 1017);
        CHECK(dialog.list.Column() == Texts{host.String(1940)});

        dialog.Item(106).Click();
        const ui::Window add = ui::WaitForDialog(1038);
        add.Item(1038).Type(L"Mine");
        add.Item(IDOK).Click();
    });
    CHECK(UserValues().ProfileNames() == Names{"Factory Default", "Mine"});
    CHECK(UserValues().Has("QVP_0001_Default DevMode"));
    CHECK(PrinterData().Snapshot() == shared);
}

TEST_CASE_FIXTURE(TwoStores, "an export reads the store that is shown")
{
    UserValues().SeedProfiles(
        {FactoryDefault(),
         {"Mine", 1, {{"Default DevMode", WithCopies(77)}, {"ZdX", TextBytes("my value")}}}});
    const TempFolder folder;
    Open([&](const Dialog& dialog) {
        dialog.Send(WM_COMMAND, 1017);
        dialog.list.Select(L"Mine");
        dialog.Item(111).Click();
        ui::ChooseFile(folder / "mine.qvp");
    });
    const Bytes file = LoadFile(folder / "mine.qvp");
    CHECK_FALSE(std::ranges::search(file, TextBytes("my value")).empty());
}

TEST_CASE_FIXTURE(TwoStores, "the host's own switch flips the storage mode")
{
    Open([](const Dialog& dialog) {
        for (const uint32_t position : {0, 2, 1}) {
            const Bytes notification = ToBytes(NMHDR{nullptr, 1063, 0}) + Dword(position);
            dialog.Send(WM_NOTIFY, 1063, reinterpret_cast<LPARAM>(notification.data()));
        }
    });
    CHECK(host.log.storageModes == Bytes{0, 1});
}
