// A screen's key string decides its labels and which button a key clicks.
#include "view/shortcut_keys.h"

#include <algorithm>

#include "dic/dic.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// True for an empty string as well, so a text that was never stored leads to the default keys.
bool IsBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// One resize does both jobs: "AB" gains 34 blanks, and a text of 40 characters loses its last 4.
std::string Fitted(std::string keys) {
    keys.resize(kShortcutCommands, ' ');
    return keys;
}

}  // namespace

std::string GetKeyString(const Dic& dic, const ShortcutTable& table) {
    std::string stored = dic.GetStringSetting(table.textSetting);
    return Fitted(IsBlankText(stored) ? std::string(table.defaultKeys) : stored);
}

std::array<std::string, kFrameCells> BuildLabels(const ShortcutTable& table,
                                                 const std::string& keys) {
    std::array<std::string, kFrameCells> labels;
    for (int i = 0; i < kShortcutCommands && i < static_cast<int>(keys.size()); ++i) {
        int cell = table.commands[static_cast<std::size_t>(i)].cell;
        char key = keys[static_cast<std::size_t>(i)];
        // A command without a button or without a key adds no label, so its cell's text stays
        // empty.
        if (cell >= 0 && cell < kFrameCells && key != ' ') {
            labels[static_cast<std::size_t>(cell)] = std::string("(") + key + ")";
        }
    }
    return labels;
}

int ShortcutCommandOf(const std::string& keys, int key) {
    return ShortcutCommandIn(keys, key, 0, kShortcutCommands - 1);
}

// Both first and last belong to the range, and the result is the command's number in the whole
// string, not its offset from first.
int ShortcutCommandIn(const std::string& keys, int key, int first, int last) {
    // Blanks mark commands without a key, so a blank must never be looked up: it would match the
    // first unassigned command.
    if (key <= ' ' || key > 0x7F) {
        return -1;
    }
    int end = std::min(last + 1, static_cast<int>(keys.size()));
    for (int command = first; command < end; ++command) {
        if (keys[static_cast<std::size_t>(command)] == static_cast<char>(key)) {
            return command;
        }
    }
    return -1;
}

const std::string& UnusedShortcutText() {
    return "このショートカットキーは使われていません。"_j;
}

// Goes from key to command to cell to rectangle, and hands the caller's click function a point, as
// if the button had been pressed.
void ClickShortcut(CLedgoraView& view, const ShortcutTable& table, int key,
                   const std::function<void(Point)>& click) {
    int command = ShortcutCommandOf(GetKeyString(view.GetBook().GetDic(), table), key);
    int cell =
        command < 0 ? kNoShortcutCell : table.commands[static_cast<std::size_t>(command)].cell;
    // Reached by an unassigned key and also by a command that has no button; this function does no
    // scrolling itself.
    if (cell == kNoShortcutCell) {
        view.Services().prompter.Notice(UnusedShortcutText());
        return;
    }
    const Rect& rect = view.Frame().CellRect(cell);
    click(Point{rect.left, rect.top});
}

}  // namespace ledgora
