// Drawing one printed cell: its frame and its text by the cell kind.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace ledgora {

// How a printed text is placed in its cell.
enum PrintCellKind : int {
    kCellCentered = 0,
    kCellAmount = 1,  // grouped by three, right-aligned half a character from the edge
    kCellSplit = 2,   // split at the first "/": each part centered in its half
    kCellLeft = 3,
    kCellRight = 4,
};

enum class CellFrame {
    None,
    Plain,              // a white box
    HorizontalHatch,    // a box filled with a horizontal black hatch
    BackDiagonalHatch,  // a box filled with a back-diagonal black hatch
    Double,             // a white box with a second box 3 units inside it
};

// The frame over the cell grown by one unit to the right and the bottom, so that
// neighbouring cells share their border lines.
void DrawCellFrame(Canvas& canvas, const Rect& cell, CellFrame frame);

// The text in one line inside the cell shrunk by 3 units at the left and the right; charWidth
// is the print font's average character width.
void DrawCellText(Canvas& canvas, const Rect& cell, const std::string& text, int kind,
                  int charWidth);

// Centered, or left-aligned when the text is wider than the rectangle.
void DrawCenteredText(Canvas& canvas, const Rect& rect, const std::string& text);

}  // namespace ledgora
