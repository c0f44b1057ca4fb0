// Getting lines out of the window and back as a new user does: dragging a selection, the
// edit menu's keys on the system clipboard, pasting into another month and another
// document, both text forms, and exporting a month through the save dialog.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "aggregation_screen/syukei_state.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "book_window.h"
#include "cli/cli_commands.h"
#include "entry/kinyu_cells.h"
#include "exchange/clipboard_lines.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;

// Moves journal lines between months, documents, the clipboard and files through the real window,
// and compares the text at both ends. OpenSample starts the program on a fresh sample copy, and
// Use chooses the window that the helpers act on; after a step opens another window, they stay
// with the old one until Use is called again. Rows are zero-based within the shown month. The
// constant is the cell whose click moves the book one month on, from March to April on the first
// click.
constexpr int kNextMonth = 11;
constexpr int kYear = 2026;

// The sample book in a window on its March 2026, with the system clipboard.
class DataExchangeTest : public AppFixture {
protected:
    void OpenSample() {
        // Start reads this flag while building the services, so it has to be set first. The system
        // clipboard outlives a test, and clearing it keeps text from an earlier one from enabling
        // the paste command.
        systemClipboard = true;
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(Start({QString::fromStdString(SampleCopy("sole-proprietor.ldg"))}));
        ASSERT_EQ(Frame().Frames().size(), 1u);
        Use(Frame().Frames()[0]->View());
    }
    // Core, State, GetBook and Doc all go through window_.widget, so this one assignment redirects
    // every helper to the given view.
    void Use(LedgoraViewWidget& view) {
        window_.widget = &view;
        view.setFocus();
        window_.Settle();
    }

    CLedgoraView& Core() { return window_.Core(); }
    const ViewState& State() { return window_.State(); }
    Book& GetBook() { return window_.widget->Doc().GetBook(); }
    CLedgoraDoc& Doc() { return window_.widget->Doc(); }
    // Lines first to last of the shown month in the tab form, as UTF-8.
    std::string LinesText(int first, int last) {
        // Both ends are included: rows 0 to 2 give three lines, each ending in CR LF.
        return ToUtf8(
            ClipboardLinesText(GetBook(), State().year, State().month, first, last, '\t'));
    }
    std::string SystemClipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

    QPoint BookPoint(int row) { return Center(Core().BookCellRect(row, 1)); }
    void ClickBook(int row) { window_.ClickBook(row, 1); }
    // Presses on the first row, moves line by line to the last and lets go.
    void Drag(int first, int last) {
        QWidget* view = window_.widget;
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, BookPoint(first));
        // Drag(0, 2) presses on row 0, moves over rows 1 and 2 and releases on row 2. With equal
        // rows the loop does not run and the drag is a plain click.
        for (int row = first + 1; row <= last; ++row) {
            QTest::mouseMove(view, BookPoint(row));
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, BookPoint(last));
        window_.Settle();
    }
    void Keys(Qt::Key key) {
        QTest::keyClick(window_.widget, key, Qt::ControlModifier);
        window_.Settle();
    }
    bool Enabled(int command) {
        // The refresh comes first so that the answer reflects the present selection and clipboard,
        // not the state at an earlier update.
        Frame().UpdateCommandStates();
        return Frame().Action(command)->isEnabled();
    }
    bool Checked(int command) {
        Frame().UpdateCommandStates();
        return Frame().Action(command)->isChecked();
    }

    BookWindow window_;
};

TEST_F(DataExchangeTest, LinesTravelThroughTheSystemClipboardToAnotherMonthAndDocument) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    window_.ClickCell(kNextMonth);
    ASSERT_EQ(State().month, 4);
    EXPECT_FALSE(Enabled(command::kEditCopy));
    EXPECT_FALSE(Enabled(command::kEditPaste));

    Drag(0, 2);
    EXPECT_EQ(State().selectionEnd, 2);
    EXPECT_TRUE(Enabled(command::kEditCopy));
    EXPECT_TRUE(Enabled(command::kEditCut));
    Screenshot("selected");
    Keys(Qt::Key_C);
    const std::string copied = SystemClipboard();
    // Each line has nine fields. The last one is empty here, which leaves a tab directly before
    // the CR LF.
    EXPECT_EQ(copied,
              "4\t5\t資産\t売掛金\t山田商店\t348000\t収益\t売上\t\r\n"
              "4\t8\t費用\t仕入\t鈴木物産\t140000\t負債\t買掛金\t\r\n"
              "4\t10\t費用\t消耗品費\t文具\t1240\t資産\t現金\t\r\n");
    EXPECT_EQ(State().selectionEnd, kNoSelection);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(Enabled(command::kEditPaste));

    std::size_t lines = GetBook().MonthLines(kYear, 4).size();
    // Row 3 is remembered because cutting rows 0 to 2 must close the gap and bring it up to row 0.
    std::string fourth = LinesText(3, 3);
    Drag(0, 2);
    Keys(Qt::Key_X);
    EXPECT_EQ(SystemClipboard(), copied);
    EXPECT_EQ(GetBook().MonthLines(kYear, 4).size(), lines - 3);
    EXPECT_EQ(LinesText(0, 0), fourth);
    EXPECT_TRUE(Doc().IsModified());

    window_.ClickCell(kNextMonth);
    ClickBook(1);
    Keys(Qt::Key_V);
    EXPECT_EQ(State().month, 5);
    EXPECT_EQ(State().cursorRow, 1);
    // The window shows May, yet the text equals the copy exactly: pasted lines keep their leading
    // 4 instead of taking the month shown.
    EXPECT_EQ(LinesText(1, 3), copied);
    Screenshot("pasted");

    // SampleCopy would reuse the first book's name in the same folder, so the second document
    // needs a copy under another name.
    std::string other = dir.File("other.ldg");
    std::filesystem::copy_file(std::string(LEDGORA_SOURCE_DIR) + "/samples/sole-proprietor.ldg",
                               other);
    // The file answer is queued before the trigger because the open dialog is asked for while the
    // command runs.
    dialogs.AnswerFile(other);
    Trigger(command::kFileOpen);
    ASSERT_EQ(Frame().Frames().size(), 2u);
    Use(Frame().Frames()[1]->View());
    int top = State().topRow;
    ClickBook(top);
    Keys(Qt::Key_V);
    EXPECT_EQ(LinesText(top, top + 2), copied);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(prompter.shown().empty());
}

// Ten megabytes of text from another program, most of it outside the code page.
TEST_F(DataExchangeTest, ALargeForeignTextOnTheClipboardIsRefusedAtItsFirstLine) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    window_.ClickCell(kNextMonth);
    std::string before = LinesText(0, Core().LastLine());
    QString text;
    // The fixed seed gives the same text on every run. Values run from 0x20 to 0xD01F, so the text
    // holds no tab or line break and no half of a surrogate pair.
    std::mt19937 random(7);
    while (text.size() < 4 * 1024 * 1024) {
        text.push_back(QChar(static_cast<char16_t>(0x20 + random() % 0xD000)));
    }
    QGuiApplication::clipboard()->setText(text);
    ClickBook(0);
    Keys(Qt::Key_V);
    EXPECT_EQ(prompter.Texts(),
              Texts{"クリップボードのデータが不正です。2番目の指定が不正または存在しません。"
                    "貼り付けを中断します。"});
    // After the refused paste row 0 is blank and the former lines stand one row lower, so the
    // comparison starts at row 1.
    EXPECT_EQ(LinesText(1, Core().LastLine()), before);
    EXPECT_TRUE(GetBook().IsLineEmpty(kYear, 4, 0));
}

TEST_F(DataExchangeTest, AnAggregationTableIsCopiedWhole) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    window_.ClickCell(kKinyuSyukei);
    ASSERT_EQ(Frame().Frames().size(), 2u);
    Use(Frame().Frames()[1]->View());
    ASSERT_EQ(Core().ScreenModeNow(), kScreenSyukei);
    EXPECT_FALSE(Enabled(command::kEditCopy));
    EXPECT_FALSE(Enabled(command::kEditCut));
    EXPECT_FALSE(Enabled(command::kExportMonth));
    Trigger(command::kEditCopyAll);
    const SyukeiTable& table = SyukeiStateOf(Core()).table;
    QStringList lines = QGuiApplication::clipboard()->text().split("\r\n");
    // The title, the headings and the first row take indexes 0 to 2, and the closing CR LF makes
    // split return an empty last piece. A table of 10 rows gives 14 pieces.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(table.rows.size()) + 4);
    EXPECT_EQ(lines[0].toStdString(),
              ToUtf8(table.layout.period) + "：" + ToUtf8(table.layout.title));
    EXPECT_EQ(lines[1].toStdString(), "科目\t費用\t収益");
    EXPECT_EQ(lines[2].toStdString(),
              ToUtf8(table.rows[0].cells[0].text + "\t" + table.rows[0].cells[1].text + "\t" +
                     table.rows[0].cells[2].text));
    EXPECT_TRUE(lines.back().isEmpty());
    EXPECT_TRUE(prompter.shown().empty());
    Screenshot();
}

TEST_F(DataExchangeTest, TheCommaFormIsAMenuCheckItemOfTheDocument) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    window_.ClickCell(kNextMonth);
    EXPECT_TRUE(Checked(command::kEditTabForm));
    EXPECT_FALSE(Checked(command::kEditCsvForm));
    Trigger(command::kEditCsvForm);
    EXPECT_FALSE(Checked(command::kEditTabForm));
    EXPECT_TRUE(Checked(command::kEditCsvForm));
    EXPECT_TRUE(Doc().IsModified());
    Drag(1, 2);
    Keys(Qt::Key_C);
    // Numbers stand bare and texts are quoted, so an empty text appears as a pair of quotes rather
    // than as nothing.
    EXPECT_EQ(SystemClipboard(),
              "4,8,\"費用\",\"仕入\",\"鈴木物産\",140000,\"負債\",\"買掛金\",\"\"\r\n"
              "4,10,\"費用\",\"消耗品費\",\"文具\",1240,\"資産\",\"現金\",\"\"\r\n");
    Trigger(command::kEditTabForm);
    // Copying clears the selection, so the rows have to be dragged over again before the second
    // copy.
    Drag(1, 2);
    Keys(Qt::Key_C);
    EXPECT_EQ(SystemClipboard(), LinesText(1, 2));
    Screenshot();
}

TEST_F(DataExchangeTest, AMonthExportedThroughTheSaveDialogEqualsTheCommandLineExport) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    std::string path = dir.File("march.csv");
    dialogs.AnswerFile(path);
    prompter.AnswerYes();
    Trigger(command::kExportMonth);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& asked = dialogs.fileRequests[0].request;
    // The form the book opens in decides both the expected file name and the form asked of the
    // command line, so the test holds for either. The name ends in year and month, 202603.
    bool cashBook = Core().IsSuitotyoForm();
    EXPECT_EQ(asked.proposedName, cashBook ? "出納帳M202603" : "仕訳帳M202603");
    EXPECT_EQ(prompter.Texts(),
              Texts{"次からはこのフォルダ(" + dir.File("") + ")へエクスポートしますか？"});
    EXPECT_TRUE(Doc().IsModified());

    std::string cli = dir.File("cli.csv");
    std::ostringstream out;
    std::ostringstream err;
    // The command line gets the book's path, not the open document. No step here edits a line, so
    // both exports work from the same journal.
    ASSERT_EQ(RunCli({"export", Doc().GetPathName(), "--period", "month", "--year", "2026",
                      "--month", "3", "--form", cashBook ? "cash" : "journal", "--out", cli},
                     out, err),
              0)
        << err.str();
    EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(cli));
    // Two empty files would also compare equal, so the content is checked as well.
    EXPECT_FALSE(ReadFileBytes(path).empty());

    // The next export starts in the folder kept in the document and asks nothing.
    dialogs.AnswerFile(dir.File("year.csv"));
    Trigger(command::kExportYear);
    EXPECT_EQ(dialogs.fileRequests[1].request.folder, dir.File(""));
    EXPECT_EQ(prompter.Texts().size(), 1u);
}

}  // namespace
}  // namespace ledgora::testing
