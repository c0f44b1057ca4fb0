// Creation and closing of the book windows.
#include "app/child_frame.h"

#include <QCloseEvent>

#include "app/ledgora_app.h"
#include "app/program_icon.h"
#include "app/view_widget.h"

namespace ledgora {

// Ties one view to one document and passes the view's close and maximize requests to the window.
// Closing asks the app first unless the question is skipped, and an accepted close deletes the
// window.
CChildFrame::CChildFrame(CLedgoraApp& app, CLedgoraDoc& doc)
    : app_(app), doc_(doc), view_(new LedgoraViewWidget(doc, app)) {
    // Title bar, sizing border, minimize and maximize boxes, no system menu.
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ProgramIcon());
    setWidget(view_);
    connect(view_, &LedgoraViewWidget::CloseRequested, this, &QWidget::close);
    connect(view_, &LedgoraViewWidget::MaximizeRequested, this, &QWidget::showMaximized);
}

CChildFrame::~CChildFrame() {
    // Deleted by hand because the base class would free it only after the app has been told.
    delete view_;
    app_.OnWindowDestroyed(*this);
}

void CChildFrame::CloseWithoutQuestion() {
    skipQuestion_ = true;
    close();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (!skipQuestion_ && !app_.CanCloseWindow(*this)) {
        event->ignore();
        return;
    }
    // Emitted only once the close can no longer be refused here.
    emit Closing();
    QMdiSubWindow::closeEvent(event);
}

}  // namespace ledgora
