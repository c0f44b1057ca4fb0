// Qt key events in the terms of the views: virtual keys, characters and shortcut keys.
#pragma once

#include <optional>
#include <vector>

class QKeyEvent;
class QString;

namespace ledgora {

// The virtual key (kVk…) of the keys the views handle.
std::optional<int> VirtualKeyOf(const QKeyEvent& event);

// Shift with a letter or a digit and no other modifier: the upper-case letter or the digit.
std::optional<int> ShortcutKeyOf(const QKeyEvent& event);

// The characters a view takes from typed text: ASCII and half-width katakana as their
// code page 932 bytes 0xA1..0xDF; other characters are dropped.
std::vector<int> ViewCharactersOf(const QString& text);

}  // namespace ledgora
