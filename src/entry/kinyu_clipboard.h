// The edit menu of the entry screen: copy, cut, copy-all and paste of book lines.
#pragma once

#include <optional>

#include "view/view_command.h"

namespace ledgora {

class CLedgoraView;

// Runs a clipboard command on the shown month; false for any other command.
bool RunClipboardCommand(CLedgoraView& view, ViewCommand command);

// Copy and cut need a line selection; copy-all needs none; paste needs none and text on the
// clipboard. Nothing for any other command.
std::optional<CommandState> ClipboardCommandState(const CLedgoraView& view, ViewCommand command);

}  // namespace ledgora
