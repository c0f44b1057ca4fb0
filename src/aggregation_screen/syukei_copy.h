// The edit menu of an aggregation window: copying table rows as text.
#pragma once

#include <optional>

#include "view/view_command.h"

namespace ledgora {

class CLedgoraView;

// Copies the selected table rows, or all of them, with the title, heading and totals
// lines; false for any other command.
bool RunSyukeiCopyCommand(CLedgoraView& view, ViewCommand command);

// Copy needs a row selection; copy-all needs none and a table with rows. Nothing for any
// other command.
std::optional<CommandState> SyukeiCopyCommandState(const CLedgoraView& view, ViewCommand command);

}  // namespace ledgora
