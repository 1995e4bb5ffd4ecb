// Making a profile's device mode the current one.
#include "common/host_access.h"
#include "common/text.h"
#include "common/trace.h"
#include "controlset/custom_print_size.h"
#include "controlset/profile_control_set.h"
#include "devmode/current.h"
#include "store/model_name.h"
#include "store/stored_devmode.h"
#include "store/watermark_list.h"

namespace {

constexpr uint32_t kFlaggedResolution = 600;

ByteBuffer LoadListedDevMode(ZDPROFQVP& store, uint32_t number)
{
    for (const ProfileValueEntry& entry : store.ListProfileValues(number)) {
        if (SameText(entry.strName, kDevModeValue))
            return store.LoadProfileValue(number, kDevModeValue, entry.dwSize);
    }
    return {};
}

// Empty unless it passes the size check. One that an older driver saved is given room for today's blocks, or
// the host would get a torn chain.
ByteBuffer LoadDevModeToApply(ZDPROFQVP& store, uint32_t number, DevModeView current)
{
    ByteBuffer bytes = LoadListedDevMode(store, number);
    const DevModeView stored(bytes.Bytes());
    if (!stored.IsComplete())
        return {};
    if (stored.ClaimedSize() < current.ClaimedSize())
        return GrownDevMode(stored, current);
    return bytes;
}

// The watermark that the block selects, with its text as it will be printed; null when it or its text cannot
// be had.
const WatermarkRecord* SelectedWatermark(CApiDataManager& data, CWMarkLinkFromToReg& watermarks,
                                         RecordView<WatermarkBlock> block)
{
    const uint32_t selection = block.Get(watermark_block::kSelection);
    if (selection >= CWMarkLinkFromToReg::kPredefinedCount)
        return watermarks.FindByName(block.GetText(watermark_block::kName));

    // A predefined watermark is printed in the language of the day.
    WMarkNode* node = watermarks.GetAt(selection);
    if (!node)
        return nullptr;
    if (CopyText(node->record.wstrText, HostString<kLongTextCapacity>(data, node->record.dwTextId)) == 0)
        return nullptr;
    return &node->record;
}

// A text that cannot be measured keeps the extent that the device mode holds.
void RestoreWatermarkExtent(CApiDataManager& data, MainView main, RecordView<WatermarkBlock> block)
{
    if (main && block.Get(watermark_block::kKind) == watermark_block::kTextKind) {
        CWMarkLinkFromToReg watermarks(data, main, false);
        watermarks.Load();
        if (const WatermarkRecord* record = SelectedWatermark(data, watermarks, block)) {
            if (const std::optional<SIZE> extent = CWMSettings::GetTextExtent(*record)) {
                main.Set(main_block::kWatermarkWidth, extent->cx);
                main.Set(main_block::kWatermarkHeight, extent->cy);
            }
            return;
        }
    }
    main.Set(main_block::kWatermarkWidth, 0);
    main.Set(main_block::kWatermarkHeight, 0);
}

// Runs `action` and then puts back the bytes of the current main block that no profile may change.
template <class Action>
void KeepingDeviceBytes(CApiDataManager& data, Action action)
{
    uint8_t kept[main_block::kKeptOnRestore.size];
    const size_t size = CopyBytes(kept, CurrentMain(data).Bytes(main_block::kKeptOnRestore));
    action();
    CopyBytes(CurrentMain(data).Bytes(main_block::kKeptOnRestore), {kept, size});
}

}  // namespace

BlockView ApiControlSetProfil::GetPlugInAddr(DevModeView devMode, uint16_t id)
{
    return FindPlugIn(devMode, id);
}

ByteBuffer ApiControlSetProfil::LoadProfileDevMode(const char* profile)
{
    const ProfileListNode* node = FindProfile(profile);
    ZDPROFQVP* store = node ? GetStoreCopy() : nullptr;
    return store ? LoadDevModeToApply(*store, node->nProfRegNum, Data().GetDevMode()) : ByteBuffer();
}

bool ApiControlSetProfil::RestoreProfileDevMode(const char* profile, uint8_t keptUnlocked, bool load)
{
    if (!FindProfile(profile, load))
        return false;
    const ByteBuffer stored = LoadProfileDevMode(profile);
    if (!stored.empty())
        RestoreProfileDevMode(profile, DevModeView(stored.Bytes()), keptUnlocked);
    return true;
}

void ApiControlSetProfil::RestoreProfileDevMode(const char* profile, DevModeView devMode,
                                                uint8_t keptUnlocked)
{
    ZDPROFQVP* store = GetStoreCopy();
    if (!store)
        return;

    const MainView main = GetPlugInAddr(devMode, PRIVATE_DATA_ID_MAIN).As<MainBlock>();
    main.Set(main_block::kUnlocked, keptUnlocked);
    if (main.Get(main_block::kResolution) == kFlaggedResolution && !main.IsSet(main_block::kRenderMode) &&
        Data().WantsResolutionFlag())
        main.Set(main_block::kRenderMode, 1);
    DebugTrace("MediaType = %d\n", devMode.Public().Get(public_part::kPaperSize));
    DebugTrace("MediaTypeIdx = %d\n", main.Get(main_block::kMediaTypeIndex));

    RestoreDevMode(*store, devMode, ProfileNumber(profile));
    if (m_env.text.bAnsi)
        devMode.Public().SetText(public_part::kDeviceName,
                                 ToWide(m_env.strPrinterName, m_env.text.uCodePage));

    KeepingDeviceBytes(Data(), [&] {
        Data().SetDevMode(devMode.Raw());
        CheckCustomPrintSize(Data(), m_env.language);
        Ui().RefreshAll();
    });
    FetchHostRecords();
}

void ApiControlSetProfil::RestoreDevMode(ZDPROFQVP& store, DevModeView devMode, uint32_t number)
{
    RestoreStoredDevMode(store, devMode, number, RestoreFor::Apply);
    const auto watermark = GetPlugInAddr(devMode, PRIVATE_DATA_ID_WATERMARK).As<WatermarkBlock>();
    RestoreWatermarkExtent(Data(), GetPlugInAddr(devMode, PRIVATE_DATA_ID_MAIN).As<MainBlock>(), watermark);
}

bool ApiControlSetProfil::IsOtherModel(const char* model, uint16_t driverVersion)
{
    if (!IsEnvironmentReady())
        return false;
    if (m_env.devMode.Public().Get(public_part::kDriverVersion) != driverVersion)
        return true;

    WideText ownModel;
    if (!Data().UsesModelName())
        CopyText(ownModel, Data().GetModelNameString());
    else if (ownModel = HostModelName(Data()); ownModel.empty())
        return false;  // a universal driver that has not met its printer yet
    return !SameText(ToAnsi(ownModel, m_env.text.uCodePage), model);
}
