// The amount concern of the entry screen's input.
#include "entry/amount_entry.h"

#include "entry/amount_commit.h"
#include "entry/amount_operator.h"
#include "entry/input_dispatch.h"
#include "entry/keypad_input.h"

namespace ledgora {

// Stores the commit, operator and keypad handlers in the dispatcher. The lambdas hold the
// dispatcher and its view by reference, so both must still exist when a handler is called.
void InstallAmountEntry(InputDispatch& input) {
    KinyuHandlers& handlers = input.Handlers();
    CLedgoraView& view = input.View();
    handlers.commitAmount = [&view] { return CommitAmount(view); };
    handlers.operatorKey = [&view](int op) { OperatorKey(view, op); };
    handlers.keypadClick = [&input](Point point) { KeypadClick(input, point); };
}

}  // namespace ledgora
