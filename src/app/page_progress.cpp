// The progress box moves before each page, so its button answers between pages.
#include "app/page_progress.h"

#include <QCoreApplication>
#include <string>

#include "app/qt_text.h"
#include "text/cp932.h"

namespace ledgora {

// Shows a cancellable progress box during a page loop. The function from BeforeEachPage creates
// the box once the page count exceeds the limit and then updates it; without a box it lets the
// page through. It captures this, so the object must outlive the loop.
PageProgress::PageProgress(QWidget* parent, int shownAbovePages)
    : parent_(parent), shownAbovePages_(shownAbovePages) {}

void PageProgress::Show(int lastPage) {
    dialog_ = std::make_unique<QProgressDialog>(parent_);
    dialog_->setObjectName("printProgress");
    dialog_->setWindowTitle(ToQString("印刷中"_j));
    dialog_->setCancelButtonText(ToQString("ｷｬﾝｾﾙ"_j));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    dialog_->setMaximum(lastPage);
}

BeforePage PageProgress::BeforeEachPage() {
    return [this](int page, int lastPage) {
        if (!dialog_ && lastPage > shownAbovePages_) {
            Show(lastPage);
        }
        if (!dialog_) {
            return true;
        }
        dialog_->setMaximum(lastPage);
        // Counts finished pages: of 5, page 5 sets 4, so the bar stays below the maximum, where
        // QProgressDialog would reset itself.
        dialog_->setValue(page - 1);
        dialog_->setLabelText(ToQString(std::to_string(page) + " / " + std::to_string(lastPage)));
        QCoreApplication::processEvents();
        return !dialog_->wasCanceled();
    };
}

}  // namespace ledgora
