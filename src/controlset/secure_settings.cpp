// The settings that a device under the security lock is held to, whatever a user or a profile asks for.
#include "common/host_access.h"
#include "controlset/profile_control_set.h"
#include "devmode/current.h"
#include "devmode/fixups.h"

namespace {

using namespace main_block;

constexpr uint32_t kSecureDpi = 600;

struct ForcedValue {
    MainView::Field field;
    uint32_t dwValue;  // 0 clears a field of any size
};

constexpr ForcedValue kForcedValues[] = {
    {kEdgeSmoothing, 0},
    {kTonerSaving, 0},
    {kResolution, kSecureDpi},
    {kFixedResolution, 0},
    {kResolutionIndex, 2},
    {kBrightness, 0},
    {kContrast, 0},

    // No colour adjustment.
    {Field<uint32_t>{552, Bits{0, 5}}, 0b00011},
    {Field<uint32_t>{556}, 2},
    {Field<uint32_t>{560}, 0},
    {Field<float[12]>{564}, 0},
    {kColorAdjustment, 0},

    // The standard monitor: its three primaries in thousandths, and its gamma in tenths.
    {Field<uint16_t>{616, Bits{4, 4}}, 3},
    {Field<uint32_t>{620}, 640},
    {Field<uint32_t>{624}, 330},
    {Field<uint32_t>{628}, 300},
    {Field<uint32_t>{632}, 600},
    {Field<uint32_t>{636}, 150},
    {Field<uint32_t>{640}, 60},
    {Field<uint32_t>{644}, 22},

    // No colour matching.
    {kNoColorMatching, 1},
    {kMatchInDriver, 0},
    {kMatchInPrinter, 0},
    {kMatchInSystem, 0},
    {kMatchByProfile, 0},
    {Field<uint16_t>{416, Bits{0, 3}}, 1},
    {Field<uint16_t>{424, Bits{0, 4}}, 1},
};

constexpr ForcedValue kResetRenderMode[] = {
    {kRenderMode, 3},
    {kRenderResolution, kSecureDpi},
    {Field<uint8_t[2]>{548}, 0},
    {kTonerSavingCopy, 0},
};

void Force(MainView main, std::span<const ForcedValue> values)
{
    for (const ForcedValue& forced : values) {
        main.Clear(forced.field);
        main.Set(forced.field, forced.dwValue);
    }
}

// The item of the printer's language, else the first one, else none.
CapabilityView LanguageItem(CApiDataManager& data, ConfigView configuration)
{
    uint8_t code = configuration.Get(config::kPrinterLanguage);
    if (code == printer_language::kStandardAlias)
        code = printer_language::kStandard;
    const CapabilityList languages(data, CapabilityKind::PrinterLanguage);
    return languages.Count() ? languages[languages.IndexOf(language_item::kCode, code).value_or(0)]
                             : CapabilityView();
}

bool MayKeepRenderMode(ConfigView configuration, OptionView device, CapabilityView language)
{
    const bool rendersOnHost = device.IsSet(options::kHostRendering) ||
                               configuration.Get(config::kPrinterLanguage) == printer_language::kNoCovers;
    return rendersOnHost && device.IsSet(options::kMayKeepRenderMode) &&
           language.Get(language_item::kMayKeepRenderMode) == 1;
}

// Moves to the first mode that the language offers, unless it offers the current one.
void ChooseAvailableRenderMode(MainView main, CapabilityView language)
{
    constexpr uint32_t kModeCount = std::size(language_item::kRenderModes);
    const auto isAvailable = [&](uint32_t mode) {
        return mode < kModeCount &&
               language.Get(language_item::kRenderModes[mode]) == language_item::kRenderModeAvailable;
    };
    for (uint32_t mode = 0; mode < kModeCount && !isAvailable(main.Get(kRenderMode)); ++mode) {
        if (isAvailable(mode))
            main.Set(kRenderMode, mode);
    }
}

// An ordinary watermark may stay only beside a security package that prints none of its own.
void SwitchWatermarkOff(CApiDataManager& data)
{
    const auto package = CurrentBlock<SecurityPackageBlock>(data);
    if (!package || package.IsSet(security_package_block::kInUse))
        CurrentBlock<WatermarkBlock>(data).Clear(watermark_block::kInUse);
}

void SetDefaultQuality(PublicView devMode, MainView main, OptionView device)
{
    main.Set(kQualityLevel, device.Get(options::kQualityDefault));
    if (!device.IsSet(options::kQualityByLevel)) {
        devMode.Set(public_part::kPrintQuality, kSecureDpi);
        devMode.Set(public_part::kYResolution, kSecureDpi);
        return;
    }

    // Where several qualities share the level, the first row wins. The level is compared as the block holds
    // it, unsigned, so a negative default level stands for none of them.
    const int32_t level = main.Get(kQualityLevel);
    constexpr std::pair<options::Field<int16_t>, int16_t> kQualities[] = {
        {options::kQualityDraft, DMRES_DRAFT},
        {options::kQualityHigh, DMRES_HIGH},
        {options::kQualityMedium, DMRES_MEDIUM},
        {options::kQualityLow, DMRES_LOW},
    };
    for (const auto& [field, quality] : kQualities) {
        if (device.Get(field) == level)
            return devMode.Set(public_part::kPrintQuality, quality);
    }
}

bool KeepsSecuredJobs(OptionView device)
{
    const uint16_t model = device.Get(options::kModelCode);
    return device.Get(options::kDeviceClass) == 2 && (model == 39 || model >= 42);
}

void DropSecuredJob(MainView main, OptionView device)
{
    if (device.IsSet(options::kJobStorage) && main.Get(kJobStorageMode) == job_storage::kSecured &&
        !KeepsSecuredJobs(device)) {
        main.Set(kJobStorageMode, job_storage::kPlain);
        main.Clear(kJobStorageOn);
    }
}

}  // namespace

void ApiControlSetProfil::FixPrivateForDevice()
{
    const MainView main = m_env.main;
    SwitchWatermarkOff(Data());
    Force(main, kForcedValues);

    const CapabilityView language = LanguageItem(Data(), m_env.config);
    if (MayKeepRenderMode(m_env.config, m_env.options, language))
        ChooseAvailableRenderMode(main, language);
    else
        Force(main, kResetRenderMode);

    SetDefaultQuality(m_env.devMode.Public(), main, m_env.options);
    m_env.devMode.Public().Set(public_part::kICMMethod, DMICMMETHOD_NONE);
    DropUnsupportedReproduction(m_env.options, main);
    DropSecuredJob(main, m_env.options);
}
