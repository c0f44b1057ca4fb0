// Wiring account and description entry into the entry screen's input: commits, panel clicks,
// the panel's dictionary, the switch, register and group buttons and the right-click menu.
#pragma once

namespace ledgora {

class InputDispatch;

void InstallItemEntry(InputDispatch& input);

}  // namespace ledgora
