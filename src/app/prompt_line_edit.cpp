// The prompt line shared by the program's dialogs.
#include "app/prompt_line_edit.h"

#include <QLineEdit>

#include "app/qt_text.h"

namespace ledgora {

QLineEdit* PromptLineEdit(const std::string& text, QWidget* parent) {
    auto* line = new QLineEdit(ToQString(text), parent);
    line->setReadOnly(true);
    line->setFocusPolicy(Qt::NoFocus);
    line->setMinimumWidth(line->fontMetrics().horizontalAdvance(line->text()) + 16);
    return line;
}

}  // namespace ledgora
