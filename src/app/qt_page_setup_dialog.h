// The page setup dialog (135): company name, graph option and the four margins.
#pragma once

#include "platform/dialogs.h"

class QWidget;

namespace ledgora {

class Prompter;

// True on OK with the values read back; a margin that is not a whole number from 0 to 30
// shows the range message and keeps the dialog open at that box.
bool RunPageSetupDialog(PageSetupValues& values, Prompter& prompter, QWidget* parent);

// The range message of the margin boxes.
std::string MarginRangeMessage();

}  // namespace ledgora
