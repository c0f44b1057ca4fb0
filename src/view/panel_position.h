// Which item place of the dictionary panel lies under a point.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;

// Positions above this do not exist.
constexpr int kMaxPanelPosition = 32765;

// The 1-based position of the panel's shown list under the point (places after the last
// item included); 0 outside the five item columns of the panel.
int PanelPositionAt(const CLedgoraView& view, Point point);

}  // namespace ledgora
