// The move function of the edit mode: choosing a range of items by dragging, then its target.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;

class DicEditMoveRange {
public:
    // A left-button-down at a panel position (1..count + 1) under the move function: with a
    // range chosen it moves the range there; otherwise an item starts a new range.
    void Press(CLedgoraView& view, int position);
    // The button is held: the range's end follows the item under the pointer, and the panel
    // scrolls a row when the pointer holds in the outer half of its first or last row.
    void Drag(CLedgoraView& view, Point point);
    // The button went up: the range ends at the item under the pointer.
    void Release(CLedgoraView& view, Point point);

private:
    // The panel scrolled one row for a pointer at the edge; the position it now points at.
    int ScrollAtEdge(CLedgoraView& view, Point point, int position);

    bool choosing_ = false;
};

}  // namespace ledgora
