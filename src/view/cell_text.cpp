// Alignment rules of cell texts.
#include "view/cell_text.h"

#include "text/group_digits.h"

namespace ledgora {

// Both functions measure the text before placing it: a wide name moves to the left edge, a wide
// amount gives up its commas. Empty names draw nothing.
void DrawFittedText(Canvas& canvas, const Rect& rect, const std::string& text, Rgb color) {
    if (text.empty()) {
        return;
    }
    TextAlign align = canvas.TextWidth(text) > rect.Width() ? TextAlign::Left : TextAlign::Center;
    canvas.DrawText(rect, text, align, color);
}

void DrawAmountText(Canvas& canvas, const Rect& rect, const std::string& amount,
                    int averageCharWidth, Rgb color) {
    std::string grouped = GroupDigits(amount);
    // "1234567" needs nine characters grouped and seven plain; the width compared is the full
    // cell, before the inset.
    const std::string& text = canvas.TextWidth(grouped) > rect.Width() ? amount : grouped;
    Rect inset = rect;
    inset.right -= averageCharWidth / 2;
    canvas.DrawText(inset, text, TextAlign::Right, color);
}

}  // namespace ledgora
