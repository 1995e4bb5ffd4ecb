// What most tests start from: a printer of their own, a host for it, and the built DLL.
#pragma once

#include "support/doctest.h"

#include "refhost/automation/controls.h"
#include "refhost/reference_host.h"
#include "support/stored_values.h"

inline namespace test_support {

using refhost::ColorFinisher;
using refhost::DeviceMode;
using refhost::PlainMono;

// The built DLL, loaded once.
const refhost::ProfileModule& Module();

// A name that no other test uses, in this run or an earlier one.
std::wstring UniqueName(const std::wstring& prefix);

struct HostFixture {
    explicit HostFixture(const refhost::PrinterModel& model = ColorFinisher());

    [[nodiscard]] StoredValues PrinterData() const;
    [[nodiscard]] StoredValues UserValues() const;

    // Blocks of the current device mode. For those of another one there is refhost::FindBlock.
    PrivateDataBlockHeader* Block(uint32_t id) { return refhost::FindBlock(&host.devMode, id); }
    PrivateDataBlockHeader* Main() { return Block(1); }

    // Gives the host a per-user store and has the current device mode keep its profiles there.
    void KeepProfilesInUserStore();

    // The factory default's record, with the host's default device mode as its only value.
    [[nodiscard]] StoredProfile FactoryDefault() const;

    refhost::SamplePrinter printer;
    refhost::ReferenceHost host;
};

struct MonoFixture : HostFixture {
    MonoFixture() : HostFixture(PlainMono()) {}
};

}  // namespace test_support
