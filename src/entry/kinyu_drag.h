// Line selection by dragging over the book with the left button held.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;

class KinyuDragSelection {
public:
    // The button went down: the selection starts unchanged.
    void Begin() { changed_ = false; }
    // KinyuDrag: extends the selection from its anchor to the line under the pointer, or
    // scrolls one line while the pointer holds at the top or bottom edge.
    void Drag(CLedgoraView& view, Point point);
    // The button went up: a drag without a selection leaves no anchor either.
    void End(CLedgoraView& view);

private:
    bool changed_ = false;
};

}  // namespace ledgora
