// The item name dialogs 130, 134 and 137: class buttons, group box, name and code.
#pragma once

#include "platform/dialogs.h"

class QWidget;

namespace ledgora {

// True on OK, with the values read back; Cancel leaves them as they were.
bool RunItemNameDialog(const ItemNameDialogRequest& request, ItemNameValues& values,
                       QWidget* parent);

}  // namespace ledgora
