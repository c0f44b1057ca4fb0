// Removing the blank lines of the shown month.
#pragma once

namespace ledgora {

class CLedgoraView;

// Removes every empty line but the last, keeping the top row and the cursor on their lines,
// then keeps the trailing blank line and asks for the month range check; true when a line
// was removed.
bool RemoveBlankLines(CLedgoraView& view);

}  // namespace ledgora
