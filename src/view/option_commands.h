// The check items of the options menu: document settings, and the window's own link option.
#pragma once

#include <optional>

#include "view/view_command.h"

namespace ledgora {

class CLedgoraView;

// Inverts the option; false for a command that is no option.
bool ToggleOption(CLedgoraView& view, ViewCommand command);

// The option's check mark; nothing for a command that is no option.
std::optional<CommandState> OptionState(const CLedgoraView& view, ViewCommand command);

}  // namespace ledgora
