// The shortcut key dialog: 36 one-character key fields beside their descriptions.
#pragma once

#include <array>
#include <string>

#include "platform/dialogs.h"

class QWidget;

namespace ledgora {

// Shows the rows in three columns of twelve; true on OK, with every key field read back.
bool RunShortcutDialog(const ShortcutDialogRequest& request,
                       std::array<std::string, kShortcutDialogRows>& keys, QWidget* parent);

}  // namespace ledgora
