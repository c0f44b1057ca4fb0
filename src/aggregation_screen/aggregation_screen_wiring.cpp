// The aggregation screen's display, input and state join the view here.
#include "aggregation_screen/aggregation_screen_wiring.h"

namespace ledgora {

void InstallAggregationScreen(CLedgoraView&) {}

}  // namespace ledgora
