// MoveItems: moving a range of the shown list before another place of the same list.
#pragma once

#include "dicedit/dic_edit_target.h"

namespace ledgora {

// Moves the members first..last (1-based, first ≤ last) so that they stand, in their order,
// before the member now at place (count + 1: at the end). A place inside or right after
// the range is refused with a notice. True when moved.
bool MoveItems(DicEditTarget& target, int first, int last, int place);

}  // namespace ledgora
