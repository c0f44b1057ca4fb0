// The calculator keypad of the amount columns: 3 rows of 6 keys.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

constexpr int kKeypadRows = 3;
constexpr int kKeypadColumns = 6;

// The key character at row 0..2, column 0..5.
char KeypadKey(int row, int column);
Rect KeypadKeyRect(const Rect& keypad, int row, int column);

void DrawKeypad(Canvas& canvas, const Rect& keypad);

}  // namespace ledgora
