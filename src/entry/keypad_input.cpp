// The keypad sends the same keys the keyboard does.
#include "entry/keypad_input.h"

#include "entry/input_dispatch.h"
#include "platform/view_host.h"
#include "view/keypad_painter.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Turns a click on the keypad into a key press: the point gives a row and column, these give a key
// character, and the matching key code goes to the same input the keyboard uses.
int KeyPressOf(char key) {
    switch (key) {
        case '>':
            return kVkRight;
        case 'B':
            return kVkBack;
        case 'C':
            return kVkEscape;
        default:
            return static_cast<unsigned char>(key);
    }
}

}  // namespace

char KeypadKeyAt(const Rect& keypad, Point point) {
    int keyWidth = keypad.Width() / kKeypadColumns;
    int keyHeight = keypad.Height() / kKeypadRows;
    // Rejects sizes that would divide by zero. Points left of or above the keypad must go too,
    // since integer division rounds toward zero and one pixel outside would count as column or row
    // 0.
    if (keyWidth <= 0 || keyHeight <= 0 || point.x < keypad.left || point.y < keypad.top) {
        return 0;
    }
    int column = (point.x - keypad.left) / keyWidth;
    int row = (point.y - keypad.top) / keyHeight;
    if (row >= kKeypadRows || column >= kKeypadColumns) {
        return 0;
    }
    return KeypadKey(row, column);
}

void KeypadClick(InputDispatch& input, Point point) {
    char key = KeypadKeyAt(input.View().KeypadRect(), point);
    if (key != 0) {
        input.KinyuInput(KeyPressOf(key));
    }
}

}  // namespace ledgora
