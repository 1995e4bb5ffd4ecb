// The blocks of the host's current device mode.
#pragma once

#include "devmode/devmode_view.h"
#include "hostapi/host_services.h"

inline MainView CurrentMain(CApiDataManager& data)
{
    return BlockView(data.GetPrivateMain()).As<MainBlock>();
}

template <class Block>
RecordView<Block> CurrentBlock(CApiDataManager& data)
{
    return BlockView(data.GetPrivateBlock(Block::kId, 0)).As<Block>();
}
