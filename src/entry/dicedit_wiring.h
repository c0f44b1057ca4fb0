// Wiring the dictionary edit mode into a view.
#pragma once

namespace ledgora {

class DicEditInput;
class InputDispatch;

// Installs the edit screen (mode 1) into the entry input's view and lets the entry screen's
// "辞書編集" button start it; the returned input stays owned by the view.
DicEditInput& InstallDicEditMode(InputDispatch& entry);

}  // namespace ledgora
