// Installing the aggregation screen into a view.
#pragma once

namespace ledgora {

class CLedgoraView;

// Installs the aggregation screen (mode 2). The screen is not built yet, so the view keeps
// no display for the mode and the buttons that would open it say so.
void InstallAggregationScreen(CLedgoraView& view);

}  // namespace ledgora
