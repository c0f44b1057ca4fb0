// Edit → 仕訳の検索 in the real window: the dialog's refusals, the result list, the way back to a
// found line in both book forms, the list following an edit, copy, export and print preview.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <string>

#include "app/child_frame.h"
#include "app/find_commands.h"
#include "app/find_result_window.h"
#include "app/found_line_model.h"
#include "app/ledgora_app.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "book_window.h"
#include "cli/cli_run.h"
#include "entry/kinyu_cells.h"
#include "exchange/clipboard_lines.h"
#include "exchange/export_rows.h"
#include "print_preview.h"
#include "shell/command_ids.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "text/cp932.h"
#include "text/text_writer.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {
namespace {

// Fixture for one book window and its result list. OpenSample has to run first, because the other
// helpers reach the document through window_.widget, which it sets.
class LineSearchWindowTest : public AppFixture {
protected:
    void OpenSample() {
        ASSERT_TRUE(Start({QString::fromStdString(SampleCopy("sole-proprietor.ldg"))}));
        window_.widget = &Frame().Frames()[0]->View();
        window_.widget->setFocus();
        window_.Settle();
    }
    CLedgoraDoc& Doc() { return window_.widget->Doc(); }
    // Looked up again on each call, so no pointer to the list is kept across a search or a close.
    // Found, Summary, Press and ShowFirstRow use it unchecked and need a search to have opened the
    // list.
    FindResultWindow* Result() { return Frame().Find().ResultWindow(Doc()); }
    const FoundLineTable& Found() { return Result()->Model().Table(); }
    QString Summary() { return Result()->findChild<QLabel*>("summary")->text(); }
    void Press(const char* button) {
        Result()->findChild<QPushButton*>(button)->click();
        window_.Settle();
    }
    // Row 0 of the list shown on the entry screen by Enter in the list.
    void ShowFirstRow() {
        // The row must be current before the key is sent, as Enter acts on the current row.
        Result()->Table().setCurrentIndex(Result()->Model().index(0, 0));
        QTest::keyClick(&Result()->Table(), Qt::Key_Return);
        window_.Settle();
    }

    BookWindow window_;
};

TEST_F(LineSearchWindowTest, FindsJumpsFollowsAnEditExportsAndPrints) {
    // An ASSERT inside OpenSample only leaves that helper; this wrapper also ends the test, so
    // nothing below runs without a window.
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    bool stayedOpen = false;
    // Registered before the command is triggered, because stayedOpen and the prompter's texts are
    // checked as soon as Trigger returns.
    WhenShown("FindDialog.png", [&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("dateFrom")->setText("2026/6/1");
        dialog.findChild<QLineEdit*>("dateTo")->setText("2026/4/30");
        dialog.findChild<QPushButton*>("findButton")->click();
        stayedOpen = dialog.isVisible();
        EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QLineEdit*>("dateFrom"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>("dateFrom")->selectedText(), "2026/6/1");
        // Only the end date is replaced. The start stays at 2026/6/1, so the accepted range is the
        // one given to the command line search below.
        dialog.findChild<QLineEdit*>("dateTo")->setText("2026/9/30");
        dialog.findChild<QComboBox*>("kamoku")->setEditText(QString::fromUtf8("現金"));
        dialog.findChild<QComboBox*>("kamokuSide")->setCurrentIndex(2);  // credit
        dialog.findChild<QPushButton*>("findButton")->click();
    });
    Trigger(command::kEditFind);
    EXPECT_TRUE(stayedOpen);
    // Exactly one message is expected: the first click was refused and the second raised nothing.
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"開始日が終了日より後になっています。"});
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Result()->isVisible());

    CliRun expected = RunCommand({"find", Doc().GetPathName(), "--from", "2026-06-01", "--to",
                                  "2026-09-30", "--account", "現金", "--side", "credit"});
    // Searching from size() - 2 skips the newline that ends the output. With "ab\n12\n", the
    // search starts at index 4, finds the newline at 2, and substr(3) gives "12\n".
    std::string lastLine =
        expected.out.substr(expected.out.rfind('\n', expected.out.size() - 2) + 1);
    // stoi stops at the first non-digit, so text after the count does no harm.
    int count = std::stoi(lastLine);
    ASSERT_GT(count, 1);
    EXPECT_EQ(Found().RowCount(), count);
    EXPECT_TRUE(Summary().startsWith(QString::number(count) + QString::fromUtf8("件　合計 ")));
    Result()->grab().save(QString(LEDGORA_ARTIFACT_DIR) + "/FindResult.png");

    // Both forms put the cursor on the found credit account.
    for (int form = 0; form < 2; ++form) {
        ShowFirstRow();
        const FoundLine& first = Found().RowAt(0);
        EXPECT_EQ(window_.State().year, first.year);
        EXPECT_EQ(window_.State().month, first.month);
        EXPECT_EQ(window_.State().cursorRow, first.line);
        // Screen columns depend on the form, so the cursor is compared as a book column, which is
        // the same in both.
        EXPECT_EQ(window_.Core().ScreenToBookCol(first.line, window_.State().cursorColumn),
                  kColCreditKamoku)
            << "form " << window_.Core().IsSuitotyoForm();
        Screenshot("shown-" + std::to_string(form));
        // Switching after the checks lets pass 0 test the form the book opened in. The click
        // ending pass 1 switches once more, which decides the form of the export below.
        window_.ClickCell(kKinyuFormSwitch);
    }

    // An amount typed into the found line shows in the list and its total.
    const FoundLine first = Found().RowAt(0);
    // Both old values must be read before typing. If the line held 5,000, the total has to rise by
    // 772,777.
    double before = Found().Total();
    double oldAmount = Doc().GetBook().MonthLines(first.year, first.month)[first.line].amount;
    int amountColumn = window_.Core().BookToScreenCol(first.line, kColAmount);
    window_.ClickBook(first.line, amountColumn);
    // Answers are queued ahead of the typing, so they are ready when the entry asks.
    prompter.AnswerYes();
    prompter.AnswerYes();
    window_.Type("777777");
    window_.Enter();
    EXPECT_EQ(Doc().GetBook().MonthLines(first.year, first.month)[first.line].amount, 777777);
    EXPECT_EQ(Found().Total(), before - oldAmount + 777777);
    EXPECT_EQ(Result()->Model().data(Result()->Model().index(0, 5), Qt::DisplayRole).toString(),
              "777,777");

    Press("copyAll");
    EXPECT_EQ(clipboard.Text().value_or(""),
              FoundLinesClipboardText(Doc().GetBook(), Found().Rows(), '\t'));

    std::string csv = dir.File("found.csv");
    dialogs.AnswerFile(csv);
    prompter.AnswerNo();
    Press("exportCsv");
    std::string rows;
    TextWriter writer(StringSink(rows));
    // The form the book is shown in now, the cash book after the switch above.
    WriteFoundLineRows(Doc().GetBook(), ExportForm::Suitotyo, Found().Rows(), writer);
    writer.Finish();
    // Comparing raw bytes also covers encoding and line ends.
    EXPECT_EQ(ReadFileBytes(csv), rows);

    std::string pdf = dir.File("found.pdf");
    int pages =
        PreviewAndPrintToPdf(App().Printer(), pdf, "FindResultPreview", [&] { Press("preview"); });
    EXPECT_GE(pages, 1);
    std::string printed = PdfText(pdf, dir);
    EXPECT_NE(printed.find("仕訳の検索結果"), std::string::npos);
    // The typed amount on paper shows that printing uses the updated list.
    EXPECT_NE(printed.find("777,777"), std::string::npos);

    prompter.AnswerSave(SaveAnswer::No);
    Trigger(command::kFileClose);
    // Pending events are run first, so window removal that waits in the queue is done before the
    // counts.
    FlushEvents();
    EXPECT_EQ(Frame().Frames().size(), 0u);
    EXPECT_TRUE(Frame().findChildren<FindResultWindow*>().isEmpty());
}

}  // namespace
}  // namespace ledgora::testing
