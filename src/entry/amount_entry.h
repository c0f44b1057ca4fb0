// Wiring the amount columns' typing, calculator and keypad into the entry screen's input.
#pragma once

namespace ledgora {

class InputDispatch;

void InstallAmountEntry(InputDispatch& input);

}  // namespace ledgora
