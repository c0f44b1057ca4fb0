// The check items of the menus: document settings (the options and the clipboard's text
// form), and the window's own link option.
#pragma once

#include <optional>

#include "view/view_command.h"

namespace ledgora {

class CLedgoraView;

// Inverts the option, or sets the form chosen; false for a command that is neither.
bool ToggleOption(CLedgoraView& view, ViewCommand command);

// The option's check mark; nothing for a command that is no option.
std::optional<CommandState> OptionState(const CLedgoraView& view, ViewCommand command);

}  // namespace ledgora
