// The "印刷中" box of a print or preview: a bar over the pages and a button that cancels
// between them.
#pragma once

#include <QProgressDialog>
#include <memory>

#include "app/print_pages.h"

namespace ledgora {

class PageProgress {
public:
    // The box shows from the first page of a job longer than shownAbovePages, and not at all
    // for a shorter one.
    PageProgress(QWidget* parent, int shownAbovePages);

    // What the page loop asks before each page: the bar moves to it, the box's events run, and
    // false once its button was pressed.
    BeforePage BeforeEachPage();

private:
    void Show(int lastPage);

    QWidget* parent_;
    int shownAbovePages_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace ledgora
