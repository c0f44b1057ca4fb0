// The button "複写": the item of the line above into the cursor cell.
#pragma once

namespace ledgora {

class InputDispatch;

// In an account or description column: writes the item the line above holds in the same
// screen column and moves right; line 0 has nothing to copy and says so.
void CopyFromAbove(InputDispatch& input);

}  // namespace ledgora
