// Installing the aggregation screen into a view.
#pragma once

#include "aggregation_screen/syukei_settlement.h"

namespace ledgora {

class CLedgoraView;
class SyukeiInput;

// Installs the aggregation screen (mode 2): its display, its input with the settlement
// month dialog it asks through, and its state.
SyukeiInput& InstallAggregationScreen(CLedgoraView& view, AskSettlementMonth askMonth);

}  // namespace ledgora
