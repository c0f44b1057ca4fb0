// Drawing frame cells: the raised, flat and sunken faces and the caption with its key label.
#pragma once

#include "platform/canvas.h"
#include "view/cell_style.h"
#include "view/frame_cell.h"
#include "view/screen_metrics.h"

namespace ledgora {

// Fills the rect in the look: raised (outlined, white top and left edges), flat (dark right
// and bottom edges) or sunken (dark top and left edges).
void DrawCellFace(Canvas& canvas, const Rect& rect, CellLook look, Rgb fill);

// One frame cell in its style with its caption (an amount text for styles 4 and 9).
void DrawFrameCell(Canvas& canvas, const FrameCell& cell, const ScreenMetrics& metrics);

}  // namespace ledgora
