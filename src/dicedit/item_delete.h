// DeleteItem and DeleteGroupItems: removing items of the shown list for good.
#pragma once

#include "dicedit/dic_edit_target.h"

namespace ledgora {

// Deletes the item at the 1-based position after two questions, unless it is an open or a
// non-empty group, or the journal or a template uses it.
void DeleteItem(DicEditTarget& target, int position);

// Deletes the unused members of the shown group, after its questions.
void DeleteGroupItems(DicEditTarget& target);

}  // namespace ledgora
