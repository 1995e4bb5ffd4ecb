// The fix-up that gives a stored device mode the block chain of the current one.
#include "common/trace.h"
#include "devmode/current.h"
#include "devmode/fixups.h"

namespace {

// Fills a block that the profile lacks with the host's default for it. Without one, the block keeps the
// current contents.
void TakeDefaultBlock(CApiCtrlSetCollection& host, BlockView block, DevModeView work)
{
    DebugTrace("Set the new default plugin data\n");
    CApiUIManager& ui = *host.GetUIManager();
    const int32_t size = ui.QueryCapability(block.Id(), nullptr, kQueryDefaultBlock);
    if (size <= 0)
        return;
    const ByteBuffer fresh(std::max<size_t>(size, sizeof(PrivateDataBlockHeader)));
    if (fresh.empty())
        return;

    ui.QueryCapability(block.Id(), fresh.data(), kQueryDefaultBlock);
    if (static_cast<size_t>(size) == block.Size())
        CopyBytes(block.Bytes(), fresh);
    else
        host.GetDataManager()->ConvertPlugInBlock(reinterpret_cast<PrivateDataBlockHeader*>(fresh.data()),
                                                  work.Raw());
}

// Fills the blocks of `work` from the stored ones. True when the stored device mode lacked one of them.
bool TakeOverBlocks(CApiCtrlSetCollection& host, DevModeView stored, DevModeView work)
{
    bool gainedBlock = false;
    for (const BlockView block : work.Blocks()) {
        const BlockView source = FindPlugIn(stored, block.Id());
        if (!source) {
            TakeDefaultBlock(host, block, work);
            gainedBlock = true;
        } else if (source.Size() != block.Size()) {
            host.GetDataManager()->ConvertProfileBlock(stored.Raw(), work.Raw(), block.Id());
        } else {
            CopyBytes(block.Bytes(), source.Bytes());
        }
    }
    return gainedBlock;
}

void SwitchOffCurrentPlugIns(CApiDataManager& data)
{
    CurrentBlock<PrologEpilogBlock>(data).Clear(prolog_block::kInUse);
    CurrentBlock<SecurityWatermarkBlock>(data).Clear(security_watermark_block::kInUse);
    CurrentBlock<SecurityPackageBlock>(data).Clear(security_package_block::kInUse);
}

}  // namespace

bool RestorePlugIns(CApiCtrlSetCollection& host, DevModeView devMode, RestoreFor purpose)
{
    DebugTrace("RestorePlugIns\n");
    CApiDataManager& data = *host.GetDataManager();
    const DevModeView current = data.GetDevMode();
    const ByteBuffer buffer = ByteBuffer::FromBytes(current.Bytes());
    const DevModeView work(buffer.Bytes());
    if (!work.IsComplete())
        return false;

    // The profile's public part in front of the current private part.
    const size_t publicSize = current.Public().Bytes().size();
    CopyBytes(work.Public().Bytes(), devMode.Public().Bytes());
    work.SetSizes(publicSize, buffer.size());
    const bool gainedBlock = TakeOverBlocks(host, devMode, work);

    const size_t copied = CopyBytes(devMode.Bytes(), buffer);
    devMode.SetSizes(std::min(publicSize, copied), copied);
    const bool whole = copied == buffer.size();
    if (!whole)
        DebugTrace(purpose == RestoreFor::Apply
                       ? "ApiControlSetProfil::RestorePlugIns() - avoid ERROR - not enough devmode space!\n"
                       : "CDisplayProfile::RestorePlugIns() - ERROR - not enough devmode space!\n");

    if (ConfigView(data.GetConfig()).Get(config::kPrinterLanguage) == printer_language::kNoPlugIns)
        SwitchOffCurrentPlugIns(data);
    DebugTrace("RestorePlugIns end\n");
    return gainedBlock && whole;
}
