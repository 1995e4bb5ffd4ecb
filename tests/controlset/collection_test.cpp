// CControlSetProfil, as the built DLL hands it out.
#include "support/environment.h"

#include "controlset/collection.h"

namespace {

struct CollectionFixture : HostFixture {
    const refhost::ModuleObject<CApiCtrlSetCollection> collection =
        Module().Create<CApiCtrlSetCollection>("CControlSetProfil");
};

// A host whose finders can be watched and overruled.
struct WatchedHost : refhost::ReferenceHost {
    using ReferenceHost::ReferenceHost;

    PrivateDataBlockHeader* FindPrivateBlock(DEVMODEW* /*mode*/, uint32_t /*id*/) override
    {
        return onFind();
    }
    void ResetPrivateBlock(uint32_t /*id*/, uint32_t /*reserved*/) override { onReset(); }

    std::function<PrivateDataBlockHeader*()> onFind;
    std::function<void()> onReset;
};

}  // namespace

TEST_CASE_FIXTURE(CollectionFixture, "the collection offers one page, which reaches the host through it")
{
    CHECK(collection->GetControlSetCount(0x10003) == 1);
    CHECK(collection->GetControlSetCount(1) == 0);
    CHECK(collection->GetControlSetCount(2) == 0);
    CHECK(collection->GetControlSetCount(4) == 0xFFFFFFFF);
    CHECK_FALSE(collection->GetControlSet(1, 0x10000));
    CHECK_FALSE(collection->GetControlSet(0, 3));

    CApiControlSet* page = collection->GetControlSet(0, 0x10000);
    REQUIRE(page);
    CHECK(page->GetHost() == collection.get());
    page->SetHost(nullptr);
    collection->SetDataManager(&host);
    CHECK(page->GetHost() == collection.get());
}

TEST_CASE_FIXTURE(CollectionFixture, "the host is asked to reset block 40000 unless it is exactly right")
{
    const struct {
        std::string state;
        size_t offset;
        uint32_t value;
        bool reset;
    } cases[] = {
        {"sound", 8, 256, false},       {"another version", 8, 257, true},
        {"another size", 12, 20, true}, {"another signature", 0, 0x6450645A, true},
        {"absent", 4, 40001, false},
    };
    for (const auto& row : cases) {
        CAPTURE(row.state);
        host.log = {};
        host.devMode = host.factoryDefault;
        Poke32(Block(40000), row.offset, row.value);
        collection->CheckPrivateData(&host);
        CHECK(host.log.resetBlocks == (row.reset ? std::vector{40000U} : std::vector<uint32_t>{}));
    }
}

TEST_CASE_FIXTURE(CollectionFixture, "the block is not fetched while the host is resetting it")
{
    int fetches = 0;
    WatchedHost watched(printer, Module());
    watched.onFind = [&] { return ++fetches, Block(40000); };
    watched.onReset = [&] { collection->InvalidateDevMode(); };
    Poke16(Block(40000), 8, 257);

    collection->InvalidateDevMode();  // no data manager yet
    collection->SetDataManager(&watched);
    const DebugOutput debug;
    collection->CheckPrivateData(&watched);
    CHECK(fetches == 1);
    CHECK(debug.Contains("Enter  -->> CControlSetProfil::InvalidateDevMode()"));
    collection->InvalidateDevMode();
    collection->DevModeChanged(&watched);
    CHECK(fetches == 3);
}

TEST_CASE_FIXTURE(HostFixture, "a device mode is convertible when its size suits its block's version")
{
    const struct {
        uint16_t extra;
        uint16_t version;
        bool convertible;
    } cases[] = {
        {10172, 283, false}, {10172, 284, true}, {10172, 346, true}, {10172, 347, false}, {9216, 323, true},
        {9216, 324, true},   {2048, 323, true},  {2048, 324, false}, {5000, 300, false},  {0, 324, true},
    };
    PrivateDataBlockHeader* block = Block(40000);
    WatchedHost watched(printer, Module());
    watched.onFind = [&] { return block; };
    DEVMODEW mode{};
    for (const auto& row : cases) {
        CAPTURE(row.extra);
        CAPTURE(row.version);
        mode.dmDriverExtra = row.extra;
        Poke16(block, 8, row.version);
        CHECK(IsPrivateDataConvertible(&watched, &mode) == row.convertible);
    }

    for (const size_t offset : {0, 6, 12}) {
        PokeBit(block, offset, 0);
        CHECK_FALSE(IsPrivateDataConvertible(&watched, &mode));
        PokeBit(block, offset, 0, false);
    }
    block = nullptr;
    CHECK(IsPrivateDataConvertible(&watched, &mode));
    CHECK_FALSE(IsPrivateDataConvertible(&watched, nullptr));
    CHECK_FALSE(IsPrivateDataConvertible(nullptr, &mode));
}

TEST_CASE_FIXTURE(CollectionFixture,
                  "a conversion leaves the new device mode as it is, and lets no exception out")
{
    Poke16(Block(40000), 8, 300);
    DeviceMode converted = host.factoryDefault;
    collection->ConvertPrivateData(&host, &host.devMode, &converted);
    CHECK(ToBytes(converted) == ToBytes(host.factoryDefault));

    WatchedHost failing(printer, Module());
    failing.onFind = []() -> PrivateDataBlockHeader* { throw 1; };
    const DebugOutput debug;
    collection->ConvertPrivateData(&failing, &host.devMode, &converted);
    CHECK(debug.Contains(" *** CControlSetProfil::ConvertPrivateData() Caught any exception! \n"));
}
