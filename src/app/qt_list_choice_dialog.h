// The list dialog: a prompt over a table of rows, one of which the user chooses.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/dialogs.h"

class QWidget;

namespace ledgora {

// The chosen row (the first is selected at the start; a double click chooses), or nothing on
// Cancel.
std::optional<std::size_t> RunListChoiceDialog(const ListChoiceRequest& request, QWidget* parent);

}  // namespace ledgora
