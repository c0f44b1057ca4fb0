// Driving the print dialogs of the real window: a modal dialog once it shows, the pages of the
// preview, its print button, and the text of the PDF file printed.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>

#include "support/bytes.h"
#include "support/temp_dir.h"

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

// Opens the preview by the trigger, saves it as the artifact named shot, prints it to the PDF
// file and gives the preview's page count.
inline int PreviewAndPrintToPdf(QPrinter& printer, const std::string& pdf, const QString& shot,
                                const std::function<void()>& trigger) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    int pages = 0;
    WhenModal<QPrintPreviewDialog>([&pages, shot](QPrintPreviewDialog& dialog) {
        pages = PreviewPageCount(dialog);
        dialog.grab().save(QString(LEDGORA_ARTIFACT_DIR) + "/" + shot + ".png");
        PrintFromPreview(dialog);
    });
    trigger();
    return pages;
}

// The text of a PDF file read back, without the blanks the reading puts between characters.
inline std::string PdfText(const std::string& pdf, const TempDir& dir) {
    std::string text = dir.File("pdf.txt");
    EXPECT_EQ(std::system(("pdftotext '" + pdf + "' '" + text + "'").c_str()), 0);
    std::string printed = ReadFileBytes(text);
    std::erase(printed, ' ');
    return printed;
}

// What pdfinfo reads of a PDF file's properties.
inline std::string PdfProperties(const std::string& pdf, const TempDir& dir) {
    std::string text = dir.File("pdfinfo.txt");
    EXPECT_EQ(std::system(("pdfinfo '" + pdf + "' > '" + text + "'").c_str()), 0);
    return ReadFileBytes(text);
}

}  // namespace ledgora::testing
