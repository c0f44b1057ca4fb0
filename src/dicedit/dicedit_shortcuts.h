// The dictionary edit screen's shortcut keys: eight buttons, each clicked by its key.
#pragma once

namespace ledgora {

class DicEditInput;
struct ShortcutTable;

const ShortcutTable& DicEditShortcutTable();

// Installs the edit screen's shortcut handler: a key clicks its button.
void InstallDicEditShortcuts(DicEditInput& input);

}  // namespace ledgora
