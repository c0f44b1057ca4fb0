// Steps of the refresh cycle shared by the screens that show the book and the panel.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;

// Rebuilds the aggregation order; in the entry and edit screens moves pending book changes
// into the document, closes the document's other windows, and gives an empty month its
// first line.
void UpdateDocumentFromBook(CLedgoraView& view);

// Scrolls the surface by the pending one-line scroll and requests the line that came in.
void ApplyBookScroll(CLedgoraView& view, Canvas& surface);
void ApplyPanelScroll(CLedgoraView& view, Canvas& surface);

// Keeps the top row and the cursor inside the month and the cursor on the screen; sets the
// book's scroll bar.
void ClampBookPosition(CLedgoraView& view);
// Keeps the panel's scroll row inside the shown list; sets the panel's scroll bar.
void ClampPanelScroll(CLedgoraView& view);

// Draws the frame cells outside the book and the panel whose caption or style changed.
void DrawChangedFrameCells(CLedgoraView& view, Canvas& surface);
// Draws the requested book lines and cells that are on the screen.
void DrawRequestedBook(CLedgoraView& view, Canvas& surface);
void DrawRequestedPanel(CLedgoraView& view, Canvas& surface);

// Clears the requests; runs a pending month range check.
void FinishRefresh(CLedgoraView& view);

}  // namespace ledgora
