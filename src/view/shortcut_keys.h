// Key strings, button labels and the click a shortcut key stands for.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "view/shortcut_table.h"

namespace ledgora {

class CLedgoraView;
class Dic;

// The screen's 36-character key string: the stored text padded with blanks and cut at 36,
// or the default keys (padded) while the stored text is empty or blanks only.
std::string GetKeyString(const Dic& dic, const ShortcutTable& table);

// The labels by frame cell: "(" + key + ")" on the cell of each command with a key.
std::array<std::string, kFrameCells> BuildLabels(const ShortcutTable& table,
                                                 const std::string& keys);

// The first command the key stands for, or -1.
int ShortcutCommandOf(const std::string& keys, int key);
// The first command from first to last the key stands for, or -1.
int ShortcutCommandIn(const std::string& keys, int key, int first, int last);

// The click step: a left click at the top-left corner of the command's button, or the
// notice that the key is not used.
void ClickShortcut(CLedgoraView& view, const ShortcutTable& table, int key,
                   const std::function<void(Point)>& click);

const std::string& UnusedShortcutText();

}  // namespace ledgora
