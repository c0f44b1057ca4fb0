// Modal windows give the keyboard back to the window and the widget they were opened from.
#pragma once

#include <QPointer>
#include <QWidget>

class QDialog;

namespace ledgora {

// Remembers the focused widget and its window while it lives; on destruction activates that
// window again and gives the widget its focus back, when both still exist.
class FocusReturn {
public:
    FocusReturn();
    // For a window opened right after another modal one closed, while the keyboard has not yet
    // come back: the widget to give it to.
    explicit FocusReturn(QWidget* widget);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> focus_;
    QPointer<QWidget> window_;
};

// Runs the dialog modally and gives the keyboard back afterwards; the dialog's result.
int ExecModal(QDialog& dialog);

}  // namespace ledgora
