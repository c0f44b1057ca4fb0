// Line height and character unit from the screen font and the client height.
#include "view/screen_metrics.h"

#include <algorithm>

namespace ledgora {
namespace {

// Lines of that height that fit the client height; a zero height fits none.
int LinesFitting(int clientHeight, int lineHeight) {
    return lineHeight > 0 ? clientHeight / lineHeight : 0;
}

}  // namespace

int LineHeightFor(int fontHeight, int clientHeight) {
    int lineHeight = fontHeight * 18 / 12;
    if (LinesFitting(clientHeight, lineHeight) < 26) {
        lineHeight = fontHeight * 17 / 12;
        if (LinesFitting(clientHeight, lineHeight) < 19) {
            lineHeight = fontHeight + 5;
        }
    }
    // Every row and book line is a multiple of it, so it must never be zero.
    return std::max(1, lineHeight);
}

ScreenMetrics MetricsFor(const FontMetrics& font, int clientHeight) {
    ScreenMetrics metrics;
    metrics.charHeight = font.height;
    metrics.averageCharWidth = font.averageCharWidth;
    metrics.charUnit = font.averageCharWidth + 3;
    metrics.lineHeight = LineHeightFor(font.height, clientHeight);
    return metrics;
}

}  // namespace ledgora
