// Documents with windows: new, save and reopen, the save question, several windows, the notice.
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>

#include "app/child_frame.h"
#include "app/import_window.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "book_window.h"
#include "shell/command_ids.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {
namespace {

using DocumentWindowTest = AppFixture;

// The title as the window shows it: Qt's unsaved mark "[*]" is "*" on a modified document.
std::string Title(QWidget& widget) {
    // Qt keeps the placeholder in windowTitle() itself, so the raw text would be the same for a
    // clean and a modified document. Replacing it by hand makes "Ledgor1[*]" compare as "Ledgor1*"
    // or "Ledgor1", whichever the flag calls for.
    return widget.windowTitle().replace("[*]", widget.isWindowModified() ? "*" : "").toStdString();
}

TEST_F(DocumentWindowTest, NewDocumentsOpenMaximizedAsLedgor1AndLedgor2) {
    ASSERT_TRUE(Start());
    // The first document comes from the real key shortcut, the second from the command, so both
    // routes are covered.
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    Flush();
    // ASSERT rather than EXPECT, because the next line indexes the list and must not run when it
    // is empty.
    ASSERT_EQ(Frame().Frames().size(), 1u);
    CChildFrame& first = *Frame().Frames()[0];
    EXPECT_EQ(Title(first), "Ledgor1");
    EXPECT_TRUE(first.isMaximized());
    EXPECT_EQ(Title(Frame()), "Ledgora - Ledgor1");
    EXPECT_FALSE(first.Doc().IsModified());
    // The entry screen shows today's month of the fixed clock.
    EXPECT_EQ(first.View().Core().State().year, 2026);
    EXPECT_EQ(first.View().Core().State().month, 3);
    Screenshot();

    Trigger(command::kFileNew);
    ASSERT_EQ(Frame().Frames().size(), 2u);
    EXPECT_EQ(Title(*Frame().Frames()[1]), "Ledgor2");
    EXPECT_EQ(Title(Frame()), "Ledgora - Ledgor2");
}

TEST_F(DocumentWindowTest, SaveAsAndReopenKeepTheBytes) {
    std::string book = SampleCopy("sole-proprietor.ldg");
    ASSERT_TRUE(Start({QString::fromStdString(book)}));
    // The answer is queued before the command, since the dialog asks for it while Trigger is still
    // running.
    dialogs.AnswerFile(dir.File("copy"));
    Trigger(command::kFileSaveAs);
    const FileDialogRequest& request = dialogs.fileRequests.at(0).request;
    EXPECT_EQ(ToUtf8(request.title), "名前を付けて保存");
    EXPECT_EQ(request.proposedName, book);
    // The answer was "copy" without an extension, so finding the file here proves that saving
    // appended ".LDG".
    std::string saved = ReadFileBytes(dir.File("copy.LDG"));
    EXPECT_EQ(Title(*Frame().Frames()[0]), "copy.LDG");

    Trigger(command::kFileClose);
    EXPECT_TRUE(Frame().Frames().empty());
    dialogs.AnswerFile(dir.File("copy.LDG"));
    Trigger(command::kFileOpen);
    ASSERT_EQ(Frame().Frames().size(), 1u);
    EXPECT_EQ(ToUtf8(dialogs.fileRequests.at(1).request.title), "開く");
    // Nothing was edited since reopening, so this save must write the same bytes again. Anything
    // the loader dropped or changed would show up as a difference.
    Trigger(command::kFileSave);
    EXPECT_EQ(ReadFileBytes(dir.File("copy.LDG")), saved);
    // Serialising the book in memory as well rules out a pass that comes merely from the file on
    // disk being left untouched.
    EXPECT_EQ(BookFileBytes(Frame().Frames()[0]->Doc().GetBook()), saved);
    EXPECT_TRUE(prompter.shown().empty());
    Screenshot();
}

TEST_F(DocumentWindowTest, ClosingAModifiedDocumentAsksTheSaveQuestion) {
    ASSERT_TRUE(Start());
    Trigger(command::kFileNew);
    CLedgoraDoc& doc = Frame().Frames()[0]->Doc();
    // Only the flag is set; the content stays empty. The question therefore depends on the flag
    // and not on a comparison of contents.
    doc.SetModifiedFlag(true);

    prompter.AnswerSave(SaveAnswer::Cancel);
    Trigger(command::kFileClose);
    EXPECT_EQ(Frame().Frames().size(), 1u);

    // The document has never been saved and has no path, so Yes leads on to the file dialog. Both
    // answers must be waiting before the window closes.
    prompter.AnswerSave(SaveAnswer::Yes);
    dialogs.AnswerFile(dir.File("answered.ldg"));
    // The first attempt used the menu command; this one closes the window directly. Both must ask
    // the same question.
    Frame().Frames()[0]->close();
    Flush();
    EXPECT_TRUE(Frame().Frames().empty());
    EXPECT_TRUE(std::filesystem::exists(dir.File("answered.ldg")));
    // One text for each attempt: the cancelled close and the answered one.
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"Ledgor1 への変更を保存しますか?",
                                                          "Ledgor1 への変更を保存しますか?"}));
    EXPECT_EQ(dialogs.fileRequests.at(0).request.proposedName, "Ledgor1.LDG");
    Screenshot();
}

TEST_F(DocumentWindowTest, ADocumentOnlyLookedAtClosesWithoutTheQuestion) {
    ASSERT_TRUE(Start());
    Trigger(command::kFileNew);
    CChildFrame& frame = *Frame().Frames()[0];
    // Painting runs the view's drawing code at once. Were that to touch the book in a way that
    // counts as a change, the checks below would fail.
    frame.View().repaint();
    Screenshot("looked-at");
    EXPECT_FALSE(frame.Doc().IsModified());
    Trigger(command::kFileClose);
    EXPECT_TRUE(Frame().Frames().empty());
    // Closing the last window must also release its document, not just remove the frame.
    EXPECT_EQ(App().DocumentCount(), 0u);
    EXPECT_TRUE(prompter.shown().empty());
    Screenshot();
}

TEST_F(DocumentWindowTest, ExitAsksForEachModifiedDocumentAndCancelKeepsTheProgram) {
    ASSERT_TRUE(Start());
    Trigger(command::kFileNew);
    Trigger(command::kFileNew);
    // Only the second document is modified, so each exit has one question to ask and "Ledgor1"
    // must not appear in the texts.
    Frame().Frames()[1]->Doc().SetModifiedFlag(true);
    prompter.AnswerSave(SaveAnswer::Cancel);
    Trigger(command::kAppExit);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().Frames().size(), 2u);
    prompter.AnswerSave(SaveAnswer::No);
    Trigger(command::kAppExit);
    EXPECT_FALSE(Frame().isVisible());
    // The two equal texts come from the two exits, the first cancelled and the second answered No.
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"Ledgor2 への変更を保存しますか?",
                                                          "Ledgor2 への変更を保存しますか?"}));
    EXPECT_EQ(App().DocumentCount(), 0u);
}

TEST_F(DocumentWindowTest, AChangeInOneWindowClosesTheDocumentsOtherWindows) {
    ASSERT_TRUE(Start());
    Trigger(command::kFileNew);
    CLedgoraDoc& doc = Frame().Frames()[0]->Doc();
    // This opens a second window on the same document, not a second document. That is why the
    // titles gain ":1" and ":2" while the name stays "Ledgor1".
    App().OpenWindow(doc);
    Flush();
    ASSERT_EQ(Frame().Frames().size(), 2u);
    EXPECT_EQ(Title(*Frame().Frames()[0]), "Ledgor1:1");
    EXPECT_EQ(Title(*Frame().Frames()[1]), "Ledgor1:2");
    Screenshot("two-windows");

    LedgoraViewWidget& second = Frame().Frames()[1]->View();
    CLedgoraView& core = second.Core();
    // The amount is written straight into the book, past the view's own input handling. Nothing is
    // expected to happen until the second view is invalidated and the events are flushed.
    doc.GetBook().SetAmountAt(core.State().year, core.State().month, 0, 1000);
    second.Invalidate();
    Flush();
    ASSERT_EQ(Frame().Frames().size(), 1u);
    // Comparing addresses shows that the window where the change appeared survives. It was at
    // index 1 and moves to 0 once the other is gone.
    EXPECT_EQ(&Frame().Frames()[0]->View(), &second);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Title(*Frame().Frames()[0]), "Ledgor1*");
    // The document stays open in the remaining window, so closing the other one loses nothing and
    // must not ask, although the document is modified.
    EXPECT_TRUE(prompter.shown().empty());
    Screenshot();
}

TEST_F(DocumentWindowTest, TypingIntoTheBookReachesTheViewAndMarksTheDocumentModified) {
    std::string book = SampleCopy("sole-proprietor.ldg");
    ASSERT_TRUE(Start({QString::fromStdString(book)}));
    CChildFrame& frame = *Frame().Frames()[0];
    LedgoraViewWidget& view = frame.View();
    const ViewState& state = view.Core().State();
    // Copied by value, because state is a reference to the live view and the cursor may move while
    // the keys are handled.
    int row = state.cursorRow;
    ASSERT_EQ(state.cursorColumn, 1);
    // The cursor starts in column 1, so one step left reaches column 0, where the date is entered.
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClicks(&view, "20");
    QTest::keyClick(&view, Qt::Key_Return);
    view.repaint();
    Flush();
    CLedgoraDoc& doc = frame.Doc();
    // A date is stored as month * 256 + day. Typing only "20" in the month shown, March, gives 3 *
    // 256 + 20 = 788.
    EXPECT_EQ(doc.GetBook().GetAt(2026, 3, row, 0), 3 * 256 + 20);
    EXPECT_TRUE(doc.IsModified());
    Screenshot();

    prompter.AnswerSave(SaveAnswer::No);
    Trigger(command::kFileClose);
    EXPECT_EQ(prompter.Texts(),
              std::vector<std::string>{"sole-proprietor.ldg への変更を保存しますか?"});
    EXPECT_TRUE(Frame().Frames().empty());
}

TEST_F(DocumentWindowTest, OptionItemsShowTheViewsCheckStateAndToggleIt) {
    ASSERT_TRUE(Start());
    Trigger(command::kFileNew);
    QAction* era = Frame().Action(command::kOptionEra);
    EXPECT_TRUE(era->isCheckable());
    EXPECT_TRUE(era->isChecked());
    Trigger(command::kOptionEra);
    // The action's check mark is a copy of the view's state, so it is refreshed before being read.
    Frame().UpdateCommandStates();
    EXPECT_FALSE(era->isChecked());
    EXPECT_TRUE(Frame().Frames()[0]->Doc().IsModified());
    Screenshot();
}

TEST_F(DocumentWindowTest, OpeningAnOpenFileActivatesItsWindow) {
    std::string book = SampleCopy("corporate.ldg");
    ASSERT_TRUE(Start({QString::fromStdString(book)}));
    Trigger(command::kFileNew);
    dialogs.AnswerFile(book);
    Trigger(command::kFileOpen);
    ASSERT_EQ(Frame().Frames().size(), 2u);
    // The new document was active before the open command. The count staying at 2 and the focus
    // going back to index 0 show that the path was matched to its open window.
    EXPECT_EQ(Frame().ActiveFrame(), Frame().Frames()[0]);
    EXPECT_EQ(Title(Frame()), "Ledgora - corporate.ldg");
}

// A file whose dictionary the aggregation order cannot number is refused with its tag; the
// program and the documents already open, unsaved changes included, go on.
TEST_F(DocumentWindowTest, ABrokenDictionaryIsRefusedAndTheOtherDocumentsGoOn) {
    std::string sample = SampleCopy("corporate.ldg");
    ASSERT_TRUE(Start({QString::fromStdString(sample)}));
    Trigger(command::kFileNew);
    ASSERT_EQ(Frame().Frames().size(), 2u);
    CLedgoraDoc& unsaved = Frame().Frames()[1]->Doc();
    // A real line makes these bytes differ from an empty book's, so the later comparison would
    // notice lost content as well as a lost flag.
    unsaved.GetBook().InsertLineAt(2026, 3, 0, LineRecord::MakeDate(3, 15));
    unsaved.SetModifiedFlag(true);
    const std::string unsavedBytes = BookFileBytes(unsaved.GetBook());
    const std::string sampleBytes = BookFileBytes(Frame().Frames()[0]->Doc().GetBook());

    Book broken;  // 純損益, a built-in of class 0, shown in the description dictionary
    // Writing the file does not object to the misplaced code; the refusal comes when the file is
    // opened.
    broken.GetDic().GetAtCObByCode(kCodeTekiyoRoot)->push_back(kCodeJunsoneki);
    WriteFileBytes(dir.File("broken.ldg"), BookFileBytes(broken));
    dialogs.AnswerFile(dir.File("broken.ldg"));
    Trigger(command::kFileOpen);

    // The tag and the message for the user arrive as one prompt, separated by a line break.
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Book:SetSyukeiSequence:1:ClassInvalid\n"
                                                         "予期しないﾌｧｲﾙ形式です。"});
    ASSERT_EQ(Frame().Frames().size(), 2u);
    EXPECT_TRUE(unsaved.IsModified());
    EXPECT_EQ(BookFileBytes(unsaved.GetBook()), unsavedBytes);
    EXPECT_EQ(BookFileBytes(Frame().Frames()[0]->Doc().GetBook()), sampleBytes);
    Screenshot();
}

// Drops the files on the main window as a file manager does.
void DropFiles(QWidget& window, const std::vector<std::string>& paths) {
    // Both events hold only a pointer to this object, so it must outlive them. sendEvent delivers
    // synchronously, which makes a local sufficient.
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths) {
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    }
    data.setUrls(urls);
    QPoint centre = window.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // A fatal failure returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_TRUE(drop.isAccepted());
    FlushEvents();
}

TEST_F(DocumentWindowTest, DroppedDataFilesOpenAsDocumentsAndOtherFilesAreNamed) {
    ASSERT_TRUE(Start());
    std::string sole = SampleCopy("sole-proprietor.ldg");
    std::string corporate = SampleCopy("corporate.ldg");
    std::string statement = dir.File("明細.pdf");
    WriteFileBytes(statement, "%PDF-1.4\n");
    // The PDF sits between the two books to show that a refused file does not keep the next one
    // from opening.
    ASSERT_NO_FATAL_FAILURE(DropFiles(Frame(), {sole, statement, corporate}));
    ASSERT_EQ(Frame().Frames().size(), 2u);
    EXPECT_EQ(Frame().Frames()[0]->Doc().GetPathName(), sole);
    EXPECT_EQ(Frame().Frames()[1]->Doc().GetPathName(), corporate);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{
                                    "明細.pdf は帳簿のファイル (*.ldg) ではないので開けません。"});
    Screenshot();

    // A file already open is shown again, not opened twice.
    ASSERT_NO_FATAL_FAILURE(DropFiles(Frame(), {sole}));
    EXPECT_EQ(Frame().Frames().size(), 2u);

    // A bank statement goes to the import window of the book shown.
    std::string bank = dir.File("bank.csv");
    WriteFileBytes(bank, "日付,摘要,出金,入金\n2026/11/5,コーヒー,500,\n");
    bool imported = false;
    // The timer is armed before the drop because the import window has to be met while DropFiles
    // is still running; the result is checked as soon as it returns.
    QTimer::singleShot(200, [&imported] {
        WhenShown("DroppedStatement.png", [&imported](QDialog& dialog) {
            // The cast yields null for any other dialog, so a message box popping up instead would
            // leave the flag false.
            imported = qobject_cast<ImportWindow*>(&dialog) != nullptr;
        });
    });
    ASSERT_NO_FATAL_FAILURE(DropFiles(Frame(), {bank}));
    EXPECT_TRUE(imported);
    // The statement is imported into an open book, so the number of windows must not grow.
    EXPECT_EQ(Frame().Frames().size(), 2u);
}

}  // namespace
}  // namespace ledgora::testing
