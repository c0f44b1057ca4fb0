// The entry screen's shortcut keys: its 36 commands and what a key does there.
#pragma once

namespace ledgora {

class InputDispatch;
struct ShortcutTable;

const ShortcutTable& KinyuShortcutTable();

// Shift + a letter or digit: the panel scrolling commands, else a click on the key's button.
void KinyuShortcutKey(InputDispatch& input, int key);

// Installs the shortcut handler of the entry screen.
void InstallKinyuShortcuts(InputDispatch& input);

}  // namespace ledgora
