// Choosing a dictionary item in the panel with the mouse.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;
class InputDispatch;

// A click on an item place: its position is committed as a position, even with associative
// input on; a written item moves the cursor right.
void PanelItemClick(InputDispatch& input, Point point);

// Scrolls the panel so that the row of the item at the 1-based position is its first row;
// the template dictionary keeps the row for when it opens again.
void ShowItemRowFirst(CLedgoraView& view, int position);

}  // namespace ledgora
