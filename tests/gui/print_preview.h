// Driving the print dialogs of the real window: a modal dialog once it shows, the pages of the
// preview, and its print button.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <functional>

namespace ledgora::testing {

// Runs the steps on the first modal dialog of the type once it shows, then closes it.
template <typename DialogType>
void WhenModal(std::function<void(DialogType&)> steps, int triesLeft = 200) {
    QTimer::singleShot(20, [steps, triesLeft] {
        auto* dialog = qobject_cast<DialogType*>(QApplication::activeModalWidget());
        if (dialog == nullptr && triesLeft > 0) {
            WhenModal(steps, triesLeft - 1);
            return;
        }
        ASSERT_NE(dialog, nullptr);
        steps(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}

// Waits until the preview has laid out its pages.
inline int PreviewPageCount(QPrintPreviewDialog& dialog) {
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    for (int wait = 0; preview != nullptr && preview->pageCount() == 0 && wait < 100; ++wait) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return preview == nullptr ? -1 : preview->pageCount();
}

// Presses the preview's print button and accepts the print dialog it opens.
inline void PrintFromPreview(QPrintPreviewDialog& dialog) {
    QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() == print) {
            WhenModal<QPrintDialog>([](QPrintDialog& printDialog) { printDialog.accept(); });
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no print button in the preview";
}

}  // namespace ledgora::testing
