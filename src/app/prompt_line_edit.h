// The read-only line at the top of a dialog that tells the user what to enter.
#pragma once

#include <string>

class QLineEdit;
class QWidget;

namespace ledgora {

// A read-only, unfocusable line holding the text, wide enough to show it whole.
QLineEdit* PromptLineEdit(const std::string& text, QWidget* parent);

}  // namespace ledgora
