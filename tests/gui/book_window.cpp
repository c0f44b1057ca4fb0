// The user's steps on a book window, over QTest events and the core view's geometry.
#include "book_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "app/view_widget.h"
#include "app_fixture.h"
#include "entry/view_cells.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/calendar_painter.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"

namespace ledgora::testing {
namespace {

// Turns a user's steps into QTest mouse and key events, aimed at points taken from the view's own
// geometry rather than fixed pixels. The widget must be set before any step, and a test may point
// it at another window later. Clicks and keys end in Settle, so state read afterwards reflects
// them. The constant is the cell number of the panel's first column.
constexpr int kPanelFirst = 80;

}  // namespace

QPoint Center(const Rect& rect) {
    Point middle = MiddleOf(rect);
    return {middle.x, middle.y};
}

// Call this before the code that opens the dialog: the zero timer fires inside the dialog's own
// event loop, while the opening call is still blocked. The steps are copied, but locals they
// capture by reference must live until then.
void WhenShown(const std::string& shot, std::function<void(QDialog&)> steps) {
    QTimer::singleShot(0, [shot, steps] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->grab().save(QDir(LEDGORA_ARTIFACT_DIR).filePath(QString::fromStdString(shot)));
        steps(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}

CLedgoraView& BookWindow::Core() {
    return widget->Core();
}

const ViewState& BookWindow::State() {
    return Core().State();
}

Dic& BookWindow::GetDic() {
    return widget->Doc().GetBook().GetDic();
}

std::string BookWindow::Caption(int cell) {
    return CaptionOf(Core(), cell);
}

void BookWindow::Settle() {
    widget->repaint();
    FlushEvents();
}

void BookWindow::Click(QPoint point) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    Settle();
}

void BookWindow::ClickCell(int cell) {
    QPoint center = Center(Core().Frame().CellRect(cell));
    ASSERT_TRUE(Core().IsCellHit(cell, {center.x(), center.y()})) << cell << " " << Caption(cell);
    Click(center);
}

void BookWindow::ClickBook(int row, int column) {
    Click(Center(Core().BookCellRect(row, column)));
}

void BookWindow::ClickCalendar(int cell) {
    Click(Center(CalendarCellRect(Core().PanelArea(), Core().Metrics().lineHeight, cell)));
}

QPoint BookWindow::PanelPoint(int position) {
    int index = position - 1;
    // Position 1 has index 0 and lies in column cell 80. With dicScrollRow at 1 its row becomes
    // -1, above the panel, which is why the place must be on screen.
    int row = index / kPanelColumns - State().dicScrollRow;
    const Rect& cell = Core().Frame().CellRect(kPanelFirst + index % kPanelColumns);
    int lineHeight = Core().Metrics().lineHeight;
    return {(cell.left + cell.right) / 2, cell.top + row * lineHeight + lineHeight / 2};
}

void BookWindow::ClickItem(const char* name) {
    const Dic& dic = GetDic();
    int list = State().dicPath.Current();
    // Positions count from 1, and the first matching name wins.
    for (int position = 1; position <= dic.GetShowUpperBound(list); ++position) {
        if (ToUtf8(dic.GetAtStringByCode(dic.GetShowAt(list, position))) == name) {
            Click(PanelPoint(position));
            return;
        }
    }
    FAIL() << name << " is not in the panel";
}

void BookWindow::Type(const char* text) {
    QTest::keyClicks(widget, text);
    Settle();
}

void BookWindow::Enter() {
    QTest::keyClick(widget, Qt::Key_Return);
    Settle();
}

void BookWindow::Key(Qt::Key key) {
    QTest::keyClick(widget, key);
    Settle();
}

void BookWindow::Shift(Qt::Key key) {
    QTest::keyClick(widget, key, Qt::ShiftModifier);
    Settle();
}

}  // namespace ledgora::testing
