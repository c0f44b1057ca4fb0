// The modal template list window: a table of the templates in two views and three buttons.
#pragma once

#include "platform/siwake_dialogs.h"

class QWidget;

namespace ledgora {

// Opens over the parent window (5 pixels below its top edge, as wide); returns the button
// that closed it (Escape counts as 終了) with the view, first row and selection it closed with.
SiwakeListButton RunSiwakeListDialog(const SiwakeListRequest& request, SiwakeListPlace& place,
                                     QWidget* parent);

}  // namespace ledgora
