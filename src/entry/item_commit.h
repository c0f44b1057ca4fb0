// CommitItem: the typed or clicked choice of an account or description column.
#pragma once

namespace ledgora {

class InputDispatch;

// Takes the input buffer (a position, or an associative code when associative input is on
// for the shown dictionary and the number flag is clear) and acts on the item it names: a
// group opens, a template is entered, a search takes it, a heading scrolls to the top, any
// other item is written. True only when an item was written into the cursor cell; the
// buffer and the number flag are cleared in every case.
bool CommitItem(InputDispatch& input);

}  // namespace ledgora
