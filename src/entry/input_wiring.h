// Installing the entry screen into a view.
#pragma once

namespace ledgora {

class CLedgoraView;
class InputDispatch;

// Installs the entry screen's display, state and input (mode 0) with every concern built so
// far; the returned dispatch stays owned by the view.
InputDispatch& InstallEntryScreen(CLedgoraView& view);

}  // namespace ledgora
