// The dialog that assigns a screen's shortcut keys, and the menu commands that open it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "view/shortcut_table.h"
#include "view/view_command.h"

namespace ledgora {

class CLedgoraView;

// The first fault of a key string entered in the dialog ("英字/数字以外の文字(…)があります。"
// or "重複した英字/数字(…)があります。"); empty when every key may be stored. Each element
// is one character, a blank for none.
std::string KeyStringFault(const std::array<std::string, kShortcutCommands>& keys);

// "ショートカットキー指定" for the screen: asks until the keys pass, then stores a changed key
// string in the document; Cancel changes nothing.
void ShortcutDialog(CLedgoraView& view, const ShortcutTable& table);

// The three menu commands of the options menu; false for any other command.
bool RunShortcutDialogCommand(CLedgoraView& view, ViewCommand command);
std::optional<CommandState> ShortcutDialogCommandState(const CLedgoraView& view,
                                                       ViewCommand command);

}  // namespace ledgora
