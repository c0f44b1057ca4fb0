// Drawing a ratio bar of an aggregation table cell.
#pragma once

#include "aggregation/syukei_table_bar.h"
#include "platform/canvas.h"

namespace ledgora {

// The bar over the lower half of the cell from its left edge, its label (when asked for)
// centred above it; nothing for a share of zero or none.
void DrawRatioBar(Canvas& canvas, const Rect& cell, const RatioBar& bar);

}  // namespace ledgora
