// The number dialog: a prompt line and one box that takes only a whole number.
#pragma once

#include <optional>

#include "platform/dialogs.h"

class QWidget;

namespace ledgora {

class Prompter;

// The number typed, or nothing on Cancel; OK on text that is not an integer shows the
// request's message and keeps the dialog open.
std::optional<int> RunNumberDialog(const NumberDialogRequest& request, Prompter& prompter,
                                   QWidget* parent);

}  // namespace ledgora
