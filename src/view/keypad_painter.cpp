// Keypad keys: digits and ">" light green with dark blue captions, the rest white and black.
#include "view/keypad_painter.h"

#include <string>

#include "view/cell_text.h"
#include "view/screen_colors.h"

namespace ledgora {
namespace {

// Draws the keypad as an even grid over one rect, with the key characters read from a table of
// strings. For each position DrawKeypad fetches the character, derives its colours and rect, and
// draws the key before its caption.
constexpr const char* kKeyRows[kKeypadRows] = {"C789>=", "B456-/", "0123+*"};

bool IsGreenKey(char key) {
    return (key >= '0' && key <= '9') || key == '>';
}

}  // namespace

char KeypadKey(int row, int column) {
    return kKeyRows[row][column];
}

// Multiplying before dividing spreads the rounding and lets neighbours share an edge: a width of
// 100 gives column edges 0, 16, 33, 50, 66, 83 and 100, with no gap at the right.
Rect KeypadKeyRect(const Rect& keypad, int row, int column) {
    int width = keypad.Width();
    int height = keypad.Height();
    return {keypad.left + column * width / kKeypadColumns, keypad.top + row * height / kKeypadRows,
            keypad.left + (column + 1) * width / kKeypadColumns,
            keypad.top + (row + 1) * height / kKeypadRows};
}

void DrawKeypad(Canvas& canvas, const Rect& keypad) {
    for (int row = 0; row < kKeypadRows; ++row) {
        for (int column = 0; column < kKeypadColumns; ++column) {
            char key = KeypadKey(row, column);
            bool green = IsGreenKey(key);
            Rect rect = KeypadKeyRect(keypad, row, column);
            canvas.DrawRoundRect(rect, rect.Height() / 4, colors::kDarkGrey,
                                 Fill{green ? colors::kLightGreen : colors::kWhite});
            DrawFittedText(canvas, rect, std::string(1, key),
                           green ? colors::kCaptionBlue : colors::kBlack);
        }
    }
}

}  // namespace ledgora
