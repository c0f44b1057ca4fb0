// The three text exports of the output menu, in the form the entry screen shows.
#pragma once

#include <optional>

#include "view/view_command.h"

namespace ledgora {

class CLedgoraView;

// Exports the shown month, its fiscal year or every year; false for any other command.
bool RunExportCommand(CLedgoraView& view, ViewCommand command);

// The exports are available while the entry screen is shown; nothing for another command.
std::optional<CommandState> ExportCommandState(ViewCommand command);

}  // namespace ledgora
