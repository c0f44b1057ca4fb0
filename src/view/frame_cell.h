// One cell of the screen frame: its rectangle, caption, style and what was last drawn.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace ledgora {

struct FrameCell {
    Rect rect;
    std::string caption;
    int style = 0;
    std::string keyLabel;  // "(F)" or empty; appended by the styles that show it

    // True until the cell has been drawn with its current caption, style and label.
    bool NeedsDraw() const {
        return stale || caption != drawnCaption || style != drawnStyle || keyLabel != drawnKeyLabel;
    }
    void MarkDrawn() {
        drawnCaption = caption;
        drawnStyle = style;
        drawnKeyLabel = keyLabel;
        stale = false;
    }
    // The cell's pixels were lost (paint, resize): draw it again whatever its caption.
    void Invalidate() { stale = true; }

    std::string drawnCaption;
    int drawnStyle = 0;
    std::string drawnKeyLabel;
    bool stale = true;
};

}  // namespace ledgora
