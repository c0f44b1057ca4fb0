// The progress box of a long preview in the real window: its bar over the pages, and its
// button, which stops the drawing and closes the preview.
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QTimer>
#include <string>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "gui/app_fixture.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Presses the box's button when it first shows, noting its label; a preview still open after
// that is closed, so that a fault fails the test rather than holding it.
class CancelAtProgress {
public:
    CancelAtProgress() { Poll(500); }

    std::string label;
    bool previewLeftOpen = false;

private:
    void Poll(int triesLeft) {
        QTimer::singleShot(20, [this, triesLeft] {
            auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (box != nullptr && box->objectName() == "printProgress" && label.empty()) {
                label = box->labelText().toStdString();
                box->cancel();
                QTimer::singleShot(5000, [this] { CloseOpenPreview(); });
                return;
            }
            if (triesLeft > 0) {
                Poll(triesLeft - 1);
            } else {
                CloseOpenPreview();
            }
        });
    }

    void CloseOpenPreview() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(widget);
            if (preview != nullptr && preview->isVisible()) {
                previewLeftOpen = true;
                preview->reject();
            }
        }
    }
};

class PrintProgressTest : public testing::AppFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start({QString::fromStdString(SampleCopy("sole-proprietor.ldg"))}));
        Flush();
    }

    // Twelve full months in the year shown: a year book of some three hundred pages.
    void FillTheYear(int year) {
        Book& book = Frame().ActiveView()->Core().GetBook();
        int cash = book.GetDic().FindCodeByNameAndClass("現金"_j, kClassAsset);
        for (int month = 1; month <= 12; ++month) {
            for (int line = book.GetLineUpperBound(year, month) + 1; line < kMaxLinesPerMonth;
                 ++line) {
                book.InsertLineAt(year, month, line, LineRecord::MakeDate(month, 1));
                book.SetAt(year, month, line, kColDebitKamoku, cash);
                book.SetAmountAt(year, month, line, 1000);
            }
        }
        Frame().ActiveView()->Core().State().year = year;
    }
};

TEST_F(PrintProgressTest, TheBoxOfALongPreviewCancelsItsDrawingAndClosesIt) {
    FillTheYear(2026);
    CancelAtProgress cancel;
    Trigger(command::kPrintYearBook);
    Flush();
    EXPECT_NE(cancel.label.find(" / "), std::string::npos) << cancel.label;
    EXPECT_FALSE(cancel.previewLeftOpen);
    EXPECT_EQ(qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()), nullptr);
    EXPECT_TRUE(prompter.Texts().empty());
}

}  // namespace
}  // namespace ledgora
