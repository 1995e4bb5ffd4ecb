// What the summary's rows are worked out from: a profile, the driver's defaults, and the printer.
#pragma once

#include "common/host_access.h"
#include "devmode/devmode_view.h"

struct Comparison {
    // Without usable defaults the profile is compared with itself.
    Comparison(CApiCtrlSetCollection& collection, DevModeView profileMode, DevModeView defaultMode);

    [[nodiscard]] bool Differs(MainView::Field field) const { return main.Differs(defaultMain, field); }
    [[nodiscard]] bool Differs(PublicView::Field field) const;
    [[nodiscard]] bool HasDefaults() const { return defaults.Raw() != profile.Raw(); }

    // The printer's entry for the profile's paper; empty for a custom size.
    [[nodiscard]] CapabilityView ListedPaper() const;
    [[nodiscard]] uint16_t ColorMode() const { return main.Get(main_block::kColorMode); }
    // Whether that mode asks for colour in all it prints; a two-colour print does not.
    [[nodiscard]] bool IsFullColorMode() const;
    [[nodiscard]] bool PrintsInColor() const;
    // In this mode the printer chooses the colours, and the settings for them mean nothing.
    [[nodiscard]] bool IsRestrictedMode() const;

    CApiCtrlSetCollection& host;
    CApiDataManager& data;
    DevModeView profile;
    DevModeView defaults;
    MainView main;
    MainView defaultMain;
    ConfigView configuration;
    OptionView options;
    CapabilityView device;
    CapabilityList papers;
};
