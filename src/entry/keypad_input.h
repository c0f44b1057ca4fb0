// Clicks on the calculator keypad of the amount columns.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class InputDispatch;

// The key character under the point, or 0 outside the keys (also in the remainder the
// division into equal keys leaves at the right and bottom edges).
char KeypadKeyAt(const Rect& keypad, Point point);

// The clicked key acts as its key press: ">" Right, "B" Backspace, "C" Esc, digits and
// operators as typed characters.
void KeypadClick(InputDispatch& input, Point point);

}  // namespace ledgora
