// The application bindings as a list in memory, read from a store and written back to it.
#include "store/app_bindings.h"

#include "dialogs/bindings_support.h"

using namespace bindings_support;

TEST_CASE_FIXTURE(HostFixture,
                  "bindings are not saved over those that another writer stored since they were read")
{
    const StoredValues store = PrinterData();
    SeedBindings(store, {kEditor});
    const ValueStore route = ValueStore::PrinterData(host);
    AppBindingList bindings;
    REQUIRE(bindings.AddStored(route));
    CHECK_FALSE(bindings.ChangedInStore(route));
    CHECK(bindings.Save(route) == WriteOutcome::Done);
    host.RefuseWritesFrom(1);
    CHECK(bindings.Save(route) == WriteOutcome::Refused);
    host.AcceptWrites();

    SeedBindings(store, {kEditor, kViewer});
    CHECK(bindings.ChangedInStore(route));
    CHECK(bindings.Save(route) == WriteOutcome::ListChanged);
    CheckStored(store, {kEditor, kViewer});
    // A list of another name was not read, so nothing of it has changed since.
    CHECK(bindings.Save(route, {"QvProfileAppCount2", "QvProfileAppData2"}) == WriteOutcome::Done);
    CHECK(store.GetDword("QvProfileAppCount2") == 1);
}
