// The button "空白": emptying the cursor cell, or a whole cash-book line.
#pragma once

namespace ledgora {

class InputDispatch;

// In the cash-book "科目" holding an account: asks, then empties the line but its date;
// the cursor stays. Elsewhere: an amount is cleared after a question, an account or a
// description is written blank; then the cursor moves right, whatever was answered.
void BlankCell(InputDispatch& input);

}  // namespace ledgora
