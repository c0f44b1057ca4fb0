// Wiring the entry screen's input into a view.
#pragma once

namespace ledgora {

class CLedgoraView;
class InputDispatch;

// Installs the entry screen's input (mode 0) with every concern built so far; the returned
// dispatch stays owned by the view.
InputDispatch& InstallEntryInput(CLedgoraView& view);

}  // namespace ledgora
