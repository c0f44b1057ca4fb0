// Moving the cursor cell and redrawing the cells it leaves and enters.
#pragma once

namespace ledgora {

class CLedgoraView;

// Requests the cursor cell, or in an amount column its whole line.
void RedrawCursorCell(CLedgoraView& view);

// Puts the cursor on (row, column), redrawing the old and the new cursor cell.
void MoveCursorTo(CLedgoraView& view, int row, int column);

}  // namespace ledgora
