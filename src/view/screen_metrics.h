// Sizes taken from the screen font: line height, character unit, average character width.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

struct ScreenMetrics {
    int charHeight = 0;
    int averageCharWidth = 0;
    int charUnit = 0;    // average character width + 3; the width unit of the frame
    int lineHeight = 1;  // the height unit of the frame and the height of a book line; never 0
};

// The line height for a font of that height in a client area of that height: as tall as
// fits 26 lines, else 19, else the font height + 5.
int LineHeightFor(int fontHeight, int clientHeight);

ScreenMetrics MetricsFor(const FontMetrics& font, int clientHeight);

}  // namespace ledgora
