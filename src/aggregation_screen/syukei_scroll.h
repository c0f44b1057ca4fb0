// Scrolling the body of the aggregation table.
#pragma once

#include "platform/view_host.h"

namespace ledgora {

class CLedgoraView;

// The scroll bar's codes on the table: one line (the surface moves and one line is drawn),
// a page, or the dragged thumb's row.
void ScrollSyukeiTable(CLedgoraView& view, ScrollCode code, int position = 0);

// The first rows of the table; nothing when they are shown.
void ShowSyukeiTableTop(CLedgoraView& view);
// The last page of the table; nothing when every row fits.
void ShowSyukeiTableEnd(CLedgoraView& view);

}  // namespace ledgora
