// The main block's fields that are kept whenever the device mode is replaced.
#include "controlset/kept_fields.h"

namespace {

using main_block::Field;

constexpr Field<Utf16[322]> kPolicyText{1040};

constexpr MainView::Field kPolicyFields[] = {
    Field<uint8_t[130]>{1684}, Field<uint32_t>{1816, Bits{0, 9}},
    Field<uint16_t>{1820},     Field<uint8_t>{1822},
    Field<uint16_t>{1824},     Field<uint32_t>{1828},
};

constexpr MainView::Field kInstallationFields[] = {
    Field<uint8_t[7]>{1836},
    Field<uint16_t>{1844},
    Field<uint8_t>{1846},
    Field<uint16_t>{1848},
};

}  // namespace

void PutBackSiteFields(KeptMain& main, ConfigView configuration)
{
    if (configuration.IsSet(config::kKeepPolicyFields)) {
        main.PutBackText(kPolicyText);
        main.PutBack(kPolicyFields);
    }
    main.PutBack(kInstallationFields);
}

void PutBackUserSwitch(KeptMain& main)
{
    main.Now().Set(main_block::kUserSwitch, main.Before().IsSet(main_block::kUserSwitch));
}
