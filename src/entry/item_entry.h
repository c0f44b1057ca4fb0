// Wiring account and description entry into the entry screen's input: commits, panel clicks
// and the right-click menu; the group button's handler.
#pragma once

namespace ledgora {

class CLedgoraView;
class InputDispatch;

void InstallItemEntry(InputDispatch& input);

// The panel title names the shown group; below the root it leads back up.
void UpGroupButton(CLedgoraView& view);

}  // namespace ledgora
