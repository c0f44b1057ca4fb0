// Keys of the book windows: accelerators after a dialog, window cycling and the mouse wheel.
#include <QApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {
namespace {

using WindowKeysTest = AppFixture;

// A real message box, closed by its OK button once it shows.
void ShowAndCloseAMessageBox(QWidget* parent) {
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
    Frame().MdiArea().setActiveSubWindow(&firstFrame);
    Flush();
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
    Frame().MdiArea().setActiveSubWindow(nullptr);
    ASSERT_EQ(Frame().MdiArea().activeSubWindow(), nullptr);
    Trigger(command::kFileSave);
    EXPECT_FALSE(firstFrame.Doc().IsModified());
    EXPECT_TRUE(secondFrame.Doc().IsModified());
    Screenshot();
}

TEST_F(WindowKeysTest, CtrlTabAndCtrlShiftTabCycleThroughTheOpenBooks) {
    ASSERT_TRUE(Start());
    for (int i = 0; i < 3; ++i) {
        Trigger(command::kFileNew);
    }
    QApplication::setActiveWindow(&Frame());
    std::vector<std::string> titles;
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        Flush();
        titles.push_back(Frame().ActiveFrame()->windowTitle().remove("[*]").toStdString());
    };
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Ledgor1", "Ledgor2", "Ledgor1", "Ledgor3", "Ledgor2"}));
    EXPECT_EQ(QApplication::focusWidget(), &Frame().ActiveFrame()->View());
    EXPECT_TRUE(Frame().ActiveFrame()->isMaximized());
    Screenshot();
}

// One notch of the wheel moves the scroll bar under the pointer by the lines the desktop
// sets for it, as its arrows would, one line at a time.
TEST_F(WindowKeysTest, TheWheelScrollsTheBookAndTheDictionaryPanelByTheirScrollBarsLines) {
    ASSERT_TRUE(Start({QString::fromStdString(SampleCopy("sole-proprietor.ldg"))}));
    LedgoraViewWidget& view = Frame().Frames()[0]->View();
    CLedgoraView& core = view.Core();
    Book& book = view.Doc().GetBook();
    const ViewState& state = core.State();
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(book.InsertLineAt(state.year, state.month, 0, 3 * 256 + 1));
        book.SetAmountAt(state.year, state.month, 0, 100);
    }
    core.OnKeyDown(kVkEnd);
    Flush();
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
    ASSERT_GT(top, 2 * lines);
    wheel(core.BookArea(), 1);
    EXPECT_EQ(state.topRow, top - lines);
    EXPECT_EQ(state.cursorRow, std::min(cursor, core.LastVisibleRow()));
    wheel(core.BookArea(), -1);
    EXPECT_EQ(state.topRow, top);
    Screenshot("book");
    // With Ctrl held a notch is a page, as the scroll bar's trough gives.
    wheel(core.BookArea(), 1, Qt::ControlModifier);
    EXPECT_EQ(state.topRow, std::max(0, top - core.VisibleRows()));
    EXPECT_EQ(state.cursorRow, state.topRow);
    wheel(core.BookArea(), -1, Qt::ControlModifier);
    EXPECT_EQ(state.topRow, std::min(core.LastLine(),
                                     std::max(0, top - core.VisibleRows()) + core.VisibleRows()));
    core.OnKeyDown(kVkEnd);
    Flush();

    int panelRow = state.dicScrollRow;
    wheel(core.PanelArea(), -1);
    EXPECT_EQ(state.dicScrollRow, panelRow + lines);
    wheel(core.PanelArea(), 2);
    EXPECT_EQ(state.dicScrollRow, 0);
    EXPECT_EQ(state.topRow, top);
    Screenshot();
}

}  // namespace
}  // namespace ledgora::testing
