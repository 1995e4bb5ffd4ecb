// The questions about a profile that several of the summary's rows ask.
#include "summary/comparison.h"

// Collects once what the summary's rows ask about, and answers their questions from those views.
// Members are initialised in the order of their declaration, so `data` must stay ahead of the
// configuration, options, device and papers that are read through it, and `defaults` ahead of
// `defaultMain`. The host and its data are held by reference and must outlive the object.
Comparison::Comparison(CApiCtrlSetCollection& collection, DevModeView profileMode, DevModeView defaultMode)
    : host(collection), data(*collection.GetDataManager()), profile(profileMode),
      defaults(defaultMode.Main() ? defaultMode : profileMode), main(profile.Main()),
      defaultMain(defaults.Main()), configuration(data.GetConfig()), options(data.GetOptions()),
      device(DeviceItem(data)), papers(data, CapabilityKind::PaperSize)
{
}

bool Comparison::Differs(PublicView::Field field) const
{
    return profile.Public().Differs(defaults.Public(), field);
}

CapabilityView Comparison::ListedPaper() const
{
    const auto code = static_cast<uint16_t>(profile.Public().Get(public_part::kPaperSize));
    // Should several papers share a code, the last one in the list counts.
    const std::optional<uint16_t> index = papers.LastIndexOf(paper_item::kCode, code);
    return index ? papers[*index] : CapabilityView();
}

bool Comparison::IsFullColorMode() const
{
    switch (ColorMode()) {
    case color_mode::kAuto:
    case color_mode::kFullColor:
    case color_mode::kEconomy: return true;
    case color_mode::kCustom: return !main.IsSet(main_block::kCustomColorIsGray);
    default: return false;
    }
}

bool Comparison::PrintsInColor() const
{
    // IsFullColorMode looks at the profile alone, so the device is tested here; two-colour counts
    // as colour here too.
    return device.IsSet(device_item::kPrintsColor) &&
           (IsFullColorMode() || ColorMode() == color_mode::kTwoColor);
}

bool Comparison::IsRestrictedMode() const
{
    return main.Get(main_block::kColorProcessing) == color_processing::kInPrinter &&
           main.IsSet(main_block::kRestrictedColor) && !main.IsSet(main_block::kGlossMode) &&
           configuration.IsSet(config::kRestrictedModeOffered) &&
           !configuration.IsSet(config::kHideSpecialRows);
}
