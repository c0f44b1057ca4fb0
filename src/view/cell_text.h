// Single-line texts of cells: centred unless too wide, and right-aligned amounts.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace ledgora {

// Centred in the rect; left-aligned when the text is wider than the rect.
void DrawFittedText(Canvas& canvas, const Rect& rect, const std::string& text, Rgb color);

// An amount ("-1234") right-aligned half an average character width from the right edge,
// grouped by three, or ungrouped when the grouped text is wider than the rect.
void DrawAmountText(Canvas& canvas, const Rect& rect, const std::string& amount,
                    int averageCharWidth, Rgb color);

}  // namespace ledgora
