// Which settings survive the applying of a profile, and under which lock.
#include "controlset/user_fields.h"

#include "devmode/current.h"

namespace {

using namespace main_block;

// Carries chosen settings of the current device mode across the applying of a profile. The
// constructor sets the main, watermark, security package and poster blocks aside, so it must run
// before the profile's values arrive. PutBackBlocks and PutBackLockedSettings then copy fields
// back by the tables below, as the locks in the configuration call for. Before() is the state set
// aside, Now() the one being corrected. Several steps test Now() after earlier ones have written
// to it, so their order decides the outcome.
template <class T>
using WatermarkField = RecordField<WatermarkBlock, T>;
template <class T>
using PackageField = RecordField<SecurityPackageBlock, T>;
template <class T>
using PosterField = RecordField<PosterBlock, T>;

// clang-format off
constexpr AnyField<WatermarkBlock> kWatermarkFields[] = {
    watermark_block::kKind,
    watermark_block::kInUse,
    watermark_block::kName,
    WatermarkField<char[40]>{104},
    WatermarkField<uint32_t[2]>{144},
    watermark_block::kSelection,
    WatermarkField<Utf16[40]>{156},
    WatermarkField<char[40]>{236},
    WatermarkField<uint32_t[2]>{276},
    WatermarkField<uint16_t[6]>{284},
    WatermarkField<uint8_t[2]>{296},
};

// Not in the table because it goes back through PutBackText. Its 80 bytes fill the gap from 104 to
// 184, between the name and the last row.
constexpr PackageField<char[80]> kPackageText{104};
constexpr AnyField<SecurityPackageBlock> kPackageFields[] = {
    PackageField<uint32_t>{16},
    security_package_block::kInUse,
    security_package_block::kName,
    PackageField<uint32_t[5]>{184},
};

constexpr PosterField<char[260]> kPosterText{36};
constexpr AnyField<PosterBlock> kPosterFields[] = {
    PosterField<uint32_t[3]>{16},
    poster_block::kLayout,
    PosterField<uint16_t[2]>{32},
    PosterField<uint32_t[2]>{296},
};

// The duplex lock: its switches, then one of the two tables.
constexpr Field<uint16_t> kDuplexSwitches{kDuplex.offset, Bits{0, 4}};
constexpr MainView::Field kOneSidedFields[] = {
    Field<uint16_t>{kBooklet.offset, Bits{0, 12}},
    Field<uint32_t>{72},
};
constexpr MainView::Field kTwoSidedFields[] = {
    kCollate,
    Field<uint32_t>{16, Bits{15}},
    Field<uint32_t>{16, Bits{28}},
};

// The layout lock: always, with several pages to a sheet, and when the profile would have changed that to one.
constexpr MainView::Field kLayoutFields[] = {
    Field<uint16_t>{502},
    Field<uint32_t>{504, Bits{0, 4}},
    Field<uint16_t>{508},
    kCollate,
};
constexpr Field<uint16_t[50]> kInsertedPages{2196};
// From the word at 128 just the low three bits are taken: in older blocks the bits above them are
// packed page numbers, and those travel in kInsertedPages.
constexpr MainView::Field kSeveralPagesFields[] = {
    kPageScale,
    Field<uint32_t[2]>{516},
    kPrintSize,
    Field<uint32_t>{kPrintSizeOff.offset},
    Field<uint16_t>{384},
    kZoomPercent,
    Field<uint32_t>{kSlipSheetB.offset, Bits{0, 2}},
    Field<uint16_t[2]>{152},
    Field<uint32_t>{kPageInsertB.offset, Bits{0, 3}},
    kInsertedPages,
    Field<uint16_t[2]>{144},
};
constexpr MainView::Field kCoverFields[] = {
    Field<uint32_t>{kCoverB.offset, Bits{0, 4}},
    Field<uint16_t[2]>{kCoverMedia.offset},
    Field<uint32_t>{124, Bits{0, 7}},
};

// The mode in bits 0 to 19 of the word at 240 is not in this table; PutBackJobStorage writes it
// separately.
constexpr MainView::Field kJobStorageFields[] = {
    Field<uint32_t>{156, Bits{0}},
    kJobStorageOn,
    Field<uint32_t>{240, Bits{22}},
    Field<uint32_t>{252, Bits{0, 31}},
    Field<uint32_t>{268, Bits{0}},
    Field<uint16_t>{848, Bits{1}},
    Field<uint16_t>{898, Bits{0}},
    Field<uint8_t>{938},
};

// Where older main blocks keep the first ten of kInsertedPages.
constexpr Field<uint32_t> kPackedInserts[] = {
    {128, Bits{3, 9}}, {128, Bits{12, 9}}, {128, Bits{21, 9}},
    {132, Bits{0, 9}}, {132, Bits{9, 9}},  {132, Bits{18, 9}},
    {136, Bits{0, 9}}, {136, Bits{9, 9}},  {136, Bits{18, 9}},
    {140, Bits{0, 9}},
};
// clang-format on

// Of these two modes only the low half is kept.
constexpr Field<uint16_t> kKeptRenderMode{kRenderMode.offset};
// Reads 16 of the mode's 20 bits: a stored 0x1000A compares as 10, which is job_storage::kSecured.
constexpr Field<uint16_t> kKeptJobStorageMode{kJobStorageMode.offset};

// Writes through the view into the caller's block. It runs before m_main is built, so that what is
// set aside already has the page numbers where kSeveralPagesFields looks for them.
MainView UpgradeMainBlock(MainView main)
{
    if (main.Get(kVersion) < kFirstVersionWithUnpackedInserts) {
        // Fifty entries, of which the packed form supplies ten; the other forty go out as zero.
        // With 0x9028 in the word at 128, bits 3 to 11 give 5 and bits 12 to 20 give 9.
        uint16_t pages[kInsertedPages.size / sizeof(uint16_t)] = {};
        std::ranges::transform(kPackedInserts, pages,
                               [&](Field<uint32_t> packed) { return main.Get(packed); });
        CopyBytes(main.Bytes(kInsertedPages), BytesOf(pages));
    }
    return main;
}

void DropUnsupportedColorMode(MainView main, OptionView device)
{
    const uint16_t mode = main.Get(kColorMode);
    if ((mode == color_mode::kEconomy && !device.IsSet(options::kColorMode4)) ||
        (mode == color_mode::kTwoColor && !device.IsSet(options::kColorMode5)))
        main.Set(kColorMode, color_mode::kAuto);
}

}  // namespace

UserFields::UserFields(CApiDataManager& data, MainView main, ConfigView configuration)
    : m_config(configuration), m_main(UpgradeMainBlock(main)),
      m_watermark(CurrentBlock<WatermarkBlock>(data)),
      m_securityPackage(CurrentBlock<SecurityPackageBlock>(data)), m_poster(CurrentBlock<PosterBlock>(data))
{
}

bool UserFields::IsSecurityLocked()
{
    // Under the job storage lock a secured job's mode is put back, so its security package has to
    // come back with it, even without kLockSecurity.
    const bool securedJob = m_config.IsSet(config::kLockJobStorage) &&
                            m_main.Before().Get(kKeptJobStorageMode) == job_storage::kSecured;
    return m_securityPackage.Now() && (m_config.IsSet(config::kLockSecurity) || securedJob);
}

bool UserFields::HadPersonalJobStorage()
{
    return m_main.Before().Get(kKeptJobStorageMode) == job_storage::kPersonal;
}

void UserFields::PutBackBlocks()
{
    if (IsSecurityLocked()) {
        m_securityPackage.PutBack(kPackageFields);
        m_securityPackage.PutBackText(kPackageText);
    }
    if (m_config.IsSet(config::kLockWatermark))
        m_watermark.PutBack(kWatermarkFields);
    PutBackSiteFields(m_main, m_config);
}

void UserFields::PutBackLockedSettings(OptionView device, bool extendedModel)
{
    if (m_config.IsSet(config::kLockColor))
        m_main.PutBack(kColorMode);
    // Runs after the put-back and whether or not the colour is locked, so a mode from either side
    // falls back to kAuto when the device lacks it.
    DropUnsupportedColorMode(m_main.Now(), device);
    m_main.PutBack(kColorLockLifted);
    PutBackUserSwitch(m_main);
    if (m_config.IsSet(config::kLockDuplex) || m_main.Now().IsSet(kPolicyKeepsDuplex))
        PutBackDuplex();
    if (m_config.IsSet(config::kLockTonerSaving))
        PutBackTonerSaving();
    if (m_config.IsSet(config::kLockLayout))
        PutBackLayout(extendedModel);
    if (m_config.IsSet(config::kLockJobStorage))
        PutBackJobStorage();
}

void UserFields::PutBackDuplex()
{
    // The switches go first: the test of kDuplex below must see the user's own value, not the
    // profile's.
    m_main.PutBack(kDuplexSwitches);
    // With the user on 2, a profile's 3 stays, while a profile's 1 (simplex) is replaced by 2.
    if (m_main.Now().Get(kDuplexMode) == DMDUP_SIMPLEX)  // else the profile may choose the edge
        m_main.PutBack(kDuplexMode);

    if (m_main.Now().IsSet(kDuplex)) {
        PutBackPoster();
        m_main.PutBack(kTwoSidedFields);
    } else {
        m_main.PutBack(kOneSidedFields);
    }
}

void UserFields::PutBackTonerSaving()
{
    m_main.PutBack(kTonerSaving);
    m_main.PutBack(kTonerSavingCopy);
    // Writes all 32 bits from the 16 that are kept, which leaves the upper half zero.
    m_main.Now().Set(kRenderMode, m_main.Before().Get(kKeptRenderMode));
}

// One page to a sheet stays one; several stay several, but the profile may say how many.
void UserFields::PutBackLayout(bool extendedModel)
{
    if (m_main.Before().Get(kPagesPerSheet) == 1) {
        m_main.PutBack(kPagesPerSheet);
        m_main.PutBack(kLayoutFields);
        return;
    }
    if (m_main.Now().IsSet(kLayoutLockLifted))
        return;

    m_main.PutBack(kLayoutFields);
    m_main.PutBack(kSeveralPagesFields);
    PutBackPoster();
    // The tables put back so far leave kPagesPerSheet alone, so this still sees the profile's
    // count. For a user with 4 pages, a profile's 2 stays, but a profile's 1 goes back to 4 and
    // the user's covers return as well.
    if (m_main.Now().Get(kPagesPerSheet) == 1) {
        m_main.PutBack(kPagesPerSheet);
        m_main.PutBack(kCoverFields);
        if (extendedModel)
            m_main.PutBack(kBackCover);
    }
}

void UserFields::PutBackPoster()
{
    m_poster.PutBack(kPosterFields);
    m_poster.PutBackText(kPosterText);
}

void UserFields::PutBackJobStorage()
{
    const MainView before = m_main.Before();
    const MainView now = m_main.Now();
    m_main.PutBack(kJobStorageFields);
    now.Set(kJobStorageMode, before.Get(kKeptJobStorageMode));

    const auto shortName = before.GetText(kJobName);
    const auto longName = before.GetText(kLongJobName);
    const char* name = shortName.empty() ? longName.data() : shortName.data();
    // The name needs room for its terminator: 79 characters fit the 80-byte field, 80 go to
    // kLongJobName. With neither name set, an empty one is written to kJobName.
    if (std::strlen(name) < kJobName.size)
        now.SetText(kJobName, name);
    else
        now.SetText(kLongJobName, name);
}
