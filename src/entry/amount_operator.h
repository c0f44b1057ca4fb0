// An operator key typed in an amount column: "+", "-", "*", "/" or "=".
#pragma once

namespace ledgora {

class CLedgoraView;

// Takes a typed number in with the pending operator and keeps the new operator pending for
// the next number; "=" only ends the calculation. Without a number the operator replaces
// the pending one.
void OperatorKey(CLedgoraView& view, int op);

}  // namespace ledgora
