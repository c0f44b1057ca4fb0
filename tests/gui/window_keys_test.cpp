// Keys of the book windows: accelerators after a dialog, window cycling and the mouse wheel.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <set>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "book_window.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {
namespace {

using WindowKeysTest = AppFixture;

// A real message box, closed by its OK button once it shows.
void ShowAndCloseAMessageBox(QWidget* parent) {
    // The timer has to be queued before the box opens, because information() blocks in an event
    // loop of its own. The zero-delay shot runs inside that loop, when the box is already the
    // active modal widget.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Return);
    });
    QMessageBox::information(parent, "Ledgora", "OK");
}

TEST_F(WindowKeysTest, CtrlSAfterAMessageBoxSavesTheCurrentBook) {
    std::string first = SampleCopy("sole-proprietor.ldg");
    std::string second = SampleCopy("corporate.ldg");
    ASSERT_TRUE(Start({QString::fromStdString(first)}));
    App().OpenDocumentFile(second);
    Flush();
    ASSERT_EQ(Frame().Frames().size(), 2u);
    CChildFrame& firstFrame = *Frame().Frames()[0];
    // The book opened first is made the current one, so a save that went to the book opened last
    // would show up in the flags.
    Frame().MdiArea().setActiveSubWindow(&firstFrame);
    Flush();
    // Both books are marked modified, and a save clears the flag of the book it wrote. The pair of
    // flags therefore tells which of the two was saved.
    firstFrame.Doc().SetModifiedFlag(true);
    CChildFrame& secondFrame = *Frame().Frames()[1];
    secondFrame.Doc().SetModifiedFlag(true);

    // The box takes the activation; the window manager gives it back when the box closes.
    ShowAndCloseAMessageBox(&Frame());
    QApplication::setActiveWindow(&Frame());
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
    Flush();
    EXPECT_FALSE(firstFrame.Doc().IsModified());
    EXPECT_TRUE(secondFrame.Doc().IsModified());

    // While the area is inactive it has no active sub-window; the current one still counts.
    firstFrame.Doc().SetModifiedFlag(true);
    ShowAndCloseAMessageBox(&Frame());
    // Clearing the active sub-window by hand brings about the inactive state whatever the closing
    // box did to the activation. The assertion after it confirms this precondition before the save
    // is triggered.
    Frame().MdiArea().setActiveSubWindow(nullptr);
    ASSERT_EQ(Frame().MdiArea().activeSubWindow(), nullptr);
    Trigger(command::kFileSave);
    EXPECT_FALSE(firstFrame.Doc().IsModified());
    EXPECT_TRUE(secondFrame.Doc().IsModified());
    Screenshot();
}

// The undo and redo keys pressed in the window take back a typed line and bring it again; an
// undo puts the cursor back on the blank end line typed into.
TEST_F(WindowKeysTest, UndoAndRedoKeysTakeBackATypedLineAndBringItAgain) {
    ASSERT_TRUE(Start({QString::fromStdString(SampleCopy("sole-proprietor.ldg"))}));
    BookWindow window;
    window.widget = &Frame().Frames()[0]->View();
    QApplication::setActiveWindow(&Frame());
    window.widget->setFocus();
    window.Settle();
    const CLedgoraDoc& doc = window.widget->Doc();
    // The whole file image is compared, so an undo that left any other saved part of the book
    // changed would fail too.
    std::string before = BookFileBytes(doc.GetBook());
    // The index of the blank end line before anything is typed. After each undo both the last line
    // and the cursor must be back at this value.
    int row = window.Core().LastLine();
    window.ClickBook(row, 3);
    window.Type("4321");
    window.Enter();
    std::string typed = BookFileBytes(doc.GetBook());
    ASSERT_NE(typed, before);
    ASSERT_TRUE(doc.IsModified());

    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool undo;
    };
    // The order matters, since every press starts from the document the previous one left. From
    // the typed state Ctrl+Z leads to before, Ctrl+Y to typed, Alt+Backspace to before and
    // Ctrl+Shift+Z to typed.
    const Press presses[] = {
        {Qt::Key_Z, Qt::ControlModifier, true},
        {Qt::Key_Y, Qt::ControlModifier, false},
        {Qt::Key_Backspace, Qt::AltModifier, true},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const Press& press : presses) {
        std::string key = QKeySequence(press.key | press.modifiers).toString().toStdString();
        QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
        window.Settle();
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole files; the key's
        // name tells which press went wrong.
        EXPECT_TRUE(BookFileBytes(doc.GetBook()) == (press.undo ? before : typed)) << key;
        // Undoing the only edit also brings back the unmodified state, and redoing it sets the
        // flag again.
        EXPECT_EQ(doc.IsModified(), !press.undo) << key;
        if (press.undo) {
            EXPECT_EQ(window.Core().LastLine(), row) << key;
            EXPECT_EQ(window.State().cursorRow, row) << key;
        }
    }
    Screenshot();
}

TEST_F(WindowKeysTest, CtrlTabAndCtrlShiftTabCycleThroughTheOpenBooks) {
    ASSERT_TRUE(Start());
    // The third new book ends up current, so the first Ctrl+Tab already wraps round: from 3 to 1,
    // then 2, and backwards 1, 3 (wrapping again) and 2.
    for (int i = 0; i < 3; ++i) {
        Trigger(command::kFileNew);
    }
    QApplication::setActiveWindow(&Frame());
    std::vector<std::string> titles;
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        Flush();
        // windowTitle() returns Qt's "[*]" placeholder for the modified mark literally, so it is
        // cut out before the comparison.
        titles.push_back(Frame().ActiveFrame()->windowTitle().remove("[*]").toStdString());
    };
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Tab, Qt::ControlModifier);
    // Qt reports Tab with Shift held as Key_Backtab, so the backward step is sent as that key with
    // both modifiers.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Ledgor1", "Ledgor2", "Ledgor1", "Ledgor3", "Ledgor2"}));
    EXPECT_EQ(QApplication::focusWidget(), &Frame().ActiveFrame()->View());
    EXPECT_TRUE(Frame().ActiveFrame()->isMaximized());
    Screenshot();
}

// The window menu lists the open books with the current one checked, activates the one
// chosen, steps through them and arranges them.
TEST_F(WindowKeysTest, TheWindowMenuListsArrangesAndStepsThroughTheBooks) {
    ASSERT_TRUE(Start());
    for (int i = 0; i < 3; ++i) {
        Trigger(command::kFileNew);
    }
    QMenu* menu = nullptr;
    for (QAction* title : Frame().menuBar()->actions()) {
        if (title->text() == QString::fromUtf8("ウィンドウ(&I)")) {
            menu = title->menu();
        }
    }
    ASSERT_NE(menu, nullptr);
    // The menu is never opened here, so aboutToShow is emitted by hand to let its entries be
    // brought up to date. Only entries whose text begins with the mnemonic sign count as books,
    // and " *" marks a checked one.
    auto listed = [menu] {
        emit menu->aboutToShow();
        std::vector<std::string> lines;
        for (QAction* item : menu->actions()) {
            if (item->text().startsWith('&')) {
                lines.push_back(item->text().toStdString() + (item->isChecked() ? " *" : ""));
            }
        }
        return lines;
    };
    EXPECT_EQ(listed(), (std::vector<std::string>{"&1 Ledgor1", "&2 Ledgor2", "&3 Ledgor3 *"}));
    for (QAction* item : menu->actions()) {
        if (item->text() == "&1 Ledgor1") {
            item->trigger();
        }
    }
    Flush();
    EXPECT_EQ(Frame().ActiveFrame()->Doc().GetTitle(), "Ledgor1");
    EXPECT_EQ(listed(), (std::vector<std::string>{"&1 Ledgor1 *", "&2 Ledgor2", "&3 Ledgor3"}));
    Trigger(command::kWindowNext);
    EXPECT_EQ(Frame().ActiveFrame()->Doc().GetTitle(), "Ledgor2");
    Trigger(command::kWindowPrevious);
    // Two steps back from the second book pass the first and wrap round to the third.
    Trigger(command::kWindowPrevious);
    EXPECT_EQ(Frame().ActiveFrame()->Doc().GetTitle(), "Ledgor3");

    Trigger(command::kWindowTile);
    Flush();
    // Equal corners collapse in the set, so a size of three proves that no two windows share a
    // position.
    std::set<std::pair<int, int>> corners;
    for (CChildFrame* frame : Frame().Frames()) {
        EXPECT_FALSE(frame->isMaximized());
        corners.insert({frame->x(), frame->y()});
    }
    EXPECT_EQ(corners.size(), 3u);  // side by side, none over another
    Screenshot("tiled");
    Trigger(command::kWindowCascade);
    Flush();
    std::vector<QPoint> cascade;
    // subWindowList() gives creation order by default, so the cascade is expected to run downwards
    // from the oldest book to the newest.
    for (QMdiSubWindow* window : Frame().MdiArea().subWindowList()) {
        cascade.push_back(window->pos());
    }
    ASSERT_EQ(cascade.size(), 3u);
    EXPECT_LT(cascade[0].y(), cascade[1].y());
    EXPECT_LT(cascade[1].y(), cascade[2].y());
    Screenshot("cascaded");
}

// One notch of the wheel moves the scroll bar under the pointer by the lines the desktop
// sets for it, as its arrows would, one line at a time.
TEST_F(WindowKeysTest, TheWheelScrollsTheBookAndTheDictionaryPanelByTheirScrollBarsLines) {
    std::string path = SampleCopy("sole-proprietor.ldg");
    ASSERT_TRUE(Start({QString::fromStdString(path)}));
    LedgoraViewWidget& view = Frame().Frames()[0]->View();
    CLedgoraView& core = view.Core();
    Book& book = view.Doc().GetBook();
    // A reference, so the checks below read the state after each wheel event, while top and cursor
    // are copies taken beforehand.
    const ViewState& state = core.State();
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(book.InsertLineAt(state.year, state.month, 0, 3 * 256 + 1));
        book.SetAmountAt(state.year, state.month, 0, 100);
    }
    core.OnKeyDown(kVkEnd);
    Flush();
    // Sends the event to the view at the middle of the area. Qt counts 120 units to a notch, and a
    // positive count scrolls up.
    auto wheel = [&](const Rect& area, int notches,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QPointF point((area.left + area.right) / 2, (area.top + area.bottom) / 2);
        QWheelEvent event(point, view.mapToGlobal(point), {}, {0, 120 * notches}, Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
        Flush();
    };
    const int lines = QApplication::wheelScrollLines();
    int top = state.topRow;
    int cursor = state.cursorRow;
    // Leaves room above so that the notch up is not cut off at row 0: with 3 lines a notch, top
    // must be at least 7.
    ASSERT_GT(top, 2 * lines);
    wheel(core.BookArea(), 1);
    EXPECT_EQ(state.topRow, top - lines);
    // The cursor stays on its line while that is visible, and otherwise moves up to the last
    // visible row.
    EXPECT_EQ(state.cursorRow, std::min(cursor, core.LastVisibleRow()));
    wheel(core.BookArea(), -1);
    EXPECT_EQ(state.topRow, top);
    Screenshot("book");
    // With Ctrl held a notch is a page, as the scroll bar's trough gives.
    wheel(core.BookArea(), 1, Qt::ControlModifier);
    EXPECT_EQ(state.topRow, std::max(0, top - core.VisibleRows()));
    EXPECT_EQ(state.cursorRow, state.topRow);
    wheel(core.BookArea(), -1, Qt::ControlModifier);
    // The page down starts where the page up ended, which need not lead back to top. With top 12
    // and 20 visible rows the view goes to 0 and then to 20, or to the last line if that is
    // smaller.
    EXPECT_EQ(state.topRow, std::min(core.LastLine(),
                                     std::max(0, top - core.VisibleRows()) + core.VisibleRows()));
    // End brings the book back to its earlier top row, which the last check compares after the
    // panel has scrolled.
    core.OnKeyDown(kVkEnd);
    Flush();

    int panelRow = state.dicScrollRow;
    wheel(core.PanelArea(), -1);
    EXPECT_EQ(state.dicScrollRow, panelRow + lines);
    // Two notches up after one down would pass the start, so the row must stop at 0: from 0 with 3
    // lines it goes to 3, then 0 instead of -3.
    wheel(core.PanelArea(), 2);
    EXPECT_EQ(state.dicScrollRow, 0);
    EXPECT_EQ(state.topRow, top);
    Screenshot();
}

}  // namespace
}  // namespace ledgora::testing
