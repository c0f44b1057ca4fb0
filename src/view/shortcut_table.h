// The 36 shortcut commands of one screen: names, button cells, default keys, dialog order.
#pragma once

#include <array>

#include "view/layout_table.h"

namespace ledgora {

// The screens that own a key string; numbered apart from the screen modes.
enum ShortcutScreen : int {
    kShortcutKinyu = 0,
    kShortcutSyukei = 1,
    kShortcutDicEdit = 2,
};
constexpr int kShortcutScreens = 3;
constexpr int kShortcutCommands = 36;
// A command that scrolls instead of clicking a button.
constexpr int kNoShortcutCell = -1;

struct ShortcutCommand {
    const char* name = nullptr;  // UTF-8; null for an unused command
    int cell = kNoShortcutCell;
};

struct ShortcutTable {
    ShortcutScreen screen;
    int textSetting;          // the document text setting holding the key string
    const char* defaultKeys;  // used while the stored string is empty or blank
    const char* dialogTitle;  // UTF-8, the dialog's title line
    std::array<ShortcutCommand, kShortcutCommands> commands;
    // Dialog row k shows command dialogOrder[k].
    std::array<int, kShortcutCommands> dialogOrder;
};

// The dialog order 0, 1, …, 35.
constexpr std::array<int, kShortcutCommands> IdentityShortcutOrder() {
    std::array<int, kShortcutCommands> order{};
    for (int i = 0; i < kShortcutCommands; ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    return order;
}

}  // namespace ledgora
