// The aggregation screen's display, input and state join the view here.
#include "aggregation_screen/aggregation_screen_wiring.h"

#include <memory>
#include <utility>

#include "aggregation_screen/syukei_input.h"
#include "aggregation_screen/syukei_screen.h"
#include "aggregation_screen/syukei_state.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Registers the display, state and input of the aggregation screen under one screen mode. The
// input's reference is taken before its unique_ptr is moved into the view; the move leaves the
// object where it is, so the caller can still use it.
SyukeiInput& InstallAggregationScreen(CLedgoraView& view, AskSettlementMonth askMonth) {
    view.SetDisplay(kScreenSyukei, std::make_unique<SyukeiScreen>(view));
    view.SetScreenState(kScreenSyukei, std::make_unique<SyukeiState>());
    auto input = std::make_unique<SyukeiInput>(view, std::move(askMonth));
    SyukeiInput& installed = *input;
    view.SetInput(kScreenSyukei, std::move(input));
    return installed;
}

}  // namespace ledgora
