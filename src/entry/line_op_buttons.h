// Installing the line, month and year buttons into the entry screen's input.
#pragma once

namespace ledgora {

class InputDispatch;

// Puts the handlers of the line operations and of the month and year navigation into
// the dispatch's button slots.
void InstallLineAndMonthButtons(InputDispatch& input);

}  // namespace ledgora
