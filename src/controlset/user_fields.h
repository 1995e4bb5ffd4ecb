// The settings that belong to the user or the administrator, and so survive the applying of a profile.
#pragma once

#include "controlset/kept_fields.h"
#include "hostapi/host_services.h"

// Sets them aside from the current device mode, to be put back once the profile's has taken its place.
class UserFields {
public:
    UserFields(CApiDataManager& data, MainView main, ConfigView configuration);

    // Whether the security package, and the driver values that go with it, are not the profile's to change.
    [[nodiscard]] bool IsSecurityLocked();

    // What the host must have back before it takes note of the new device mode.
    void PutBackBlocks();
    // The main block's groups, each under its lock. An extended model has a back cover to keep.
    void PutBackLockedSettings(OptionView device, bool extendedModel);
    // Only the user can have chosen job_storage::kPersonal.
    [[nodiscard]] bool HadPersonalJobStorage();

private:
    static constexpr size_t kSmallBlockReach = 304;

    void PutBackDuplex();
    void PutBackTonerSaving();
    void PutBackLayout(bool extendedModel);
    void PutBackPoster();
    void PutBackJobStorage();

    ConfigView m_config;
    KeptMain m_main;
    KeptBlock<WatermarkBlock, kSmallBlockReach> m_watermark;
    KeptBlock<SecurityPackageBlock, kSmallBlockReach> m_securityPackage;
    KeptBlock<PosterBlock, kSmallBlockReach> m_poster;
};
