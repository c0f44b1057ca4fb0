// A click on a book line: the cursor goes there and a new selection may start.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;

// Moves the cursor to the clicked cell and anchors a selection there; a double-click on an
// item with its account opens the item's ledger. Points past the last line or between the
// column cells are ignored.
void ClickBookLine(CLedgoraView& view, Point point);

}  // namespace ledgora
