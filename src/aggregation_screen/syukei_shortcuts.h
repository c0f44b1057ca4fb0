// The aggregation screen's shortcut keys: its 36 commands, buttons and table scrolling.
#pragma once

namespace ledgora {

class SyukeiInput;
struct ShortcutTable;

const ShortcutTable& SyukeiShortcutTable();

// Shift + a letter or digit: the table scrolling commands, else a click on the key's button.
void SyukeiShortcutKey(SyukeiInput& input, int key);

// The table scrolling commands (22..27) by their place in the key string.
enum SyukeiScrollCommand : int {
    kSyukeiRowUp = 22,     // the table moves one row (the top row grows by 1)
    kSyukeiRowDown = 23,   // one row back
    kSyukeiPageUp = 24,    // a page on
    kSyukeiPageDown = 25,  // a page back
    kSyukeiFirst = 26,     // the first rows
    kSyukeiLast = 27,      // the last rows
};

}  // namespace ledgora
