// ChangeItem: a new name or associative code for the item at a place of the shown list.
#pragma once

#include "dicedit/dic_edit_target.h"

namespace ledgora {

// Asks before changing an item shown in several lists or used by the journal, then opens the
// name dialog; a template opens the template dialog instead.
void ChangeItem(DicEditTarget& target, int position);

}  // namespace ledgora
