// Wiring the dictionary edit mode into a view.
#pragma once

namespace ledgora {

class InputDispatch;

// Installs the edit screen (mode 1) into the entry input's view and lets the entry screen's
// "辞書編集" button start it.
void InstallDicEditMode(InputDispatch& entry);

}  // namespace ledgora
