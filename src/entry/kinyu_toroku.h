// Registering an account or a description from the entry screen: the register button
// (科目登録 / 摘要登録) and the right-click "登録" over the account and description dictionaries.
#pragma once

namespace ledgora {

class InputDispatch;

// Registers an item at the 1-based position of the shown list through the item dialogs;
// only in an account or description column, never into the template dictionary. From the
// button (writeIntoCell) a new group opens in the panel and any other item is written into
// the cursor cell, moving the cursor right. The code registered or found, 0 when none.
int TorokuFromKinyu(InputDispatch& input, int position, bool writeIntoCell);

// Cell 61: the cursor line becomes a template while the template dictionary is shown;
// otherwise an item is registered at the first place and written.
void TorokuButton(InputDispatch& input);

}  // namespace ledgora
