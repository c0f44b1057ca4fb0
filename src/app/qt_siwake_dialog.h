// Dialog 132: a template's items, its 記入 boxes, amount, name, code and explanation.
#pragma once

#include "platform/siwake_dialogs.h"

class QWidget;

namespace ledgora {

class Prompter;

// True on OK, with the values read back; an amount that is no number or out of range is
// refused through the prompter and the dialog stays open.
bool RunSiwakeDialog(const SiwakeDialogRequest& request, SiwakeDialogValues& values,
                     Prompter& prompter, QWidget* parent);

}  // namespace ledgora
