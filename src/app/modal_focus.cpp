// Modal windows give the keyboard back to the window and the widget they were opened from.
#include "app/modal_focus.h"

#include <QApplication>
#include <QDialog>

namespace ledgora {

FocusReturn::FocusReturn()
    : focus_(QApplication::focusWidget()), window_(QApplication::activeWindow()) {}

FocusReturn::FocusReturn(QWidget* widget)
    : focus_(widget), window_(widget != nullptr ? widget->window() : nullptr) {}

FocusReturn::~FocusReturn() {
    if (window_ != nullptr && window_->isVisible()) {
        window_->activateWindow();
    }
    if (focus_ != nullptr && focus_->isVisible()) {
        focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

int ExecModal(QDialog& dialog) {
    FocusReturn focus;
    return dialog.exec();
}

}  // namespace ledgora
