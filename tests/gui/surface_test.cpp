// The view's drawing surface: no paint re-entered by a message box, and the surface and the
// window placement at the screen's pixel ratio.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "entry/kinyu_cells.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {
namespace {

// Shows every notice in a real message box; while it is up the main window is resized and
// painted, as a user does who drags the window's edge, then the box is closed.
class BoxPrompter : public RecordingPrompter {
public:
    explicit BoxPrompter(std::function<QWidget*()> frame) : frame_(std::move(frame)) {}
    void Notice(const std::string& text) override {
        RecordingPrompter::Notice(text);
        QTimer::singleShot(0, [this] {
            QWidget* frame = frame_();
            frame->showNormal();
            for (int width : {500, 700, 620}) {
                frame->resize(width, width * 3 / 4);
                frame->repaint();
                QCoreApplication::processEvents();
            }
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
        });
        QMessageBox::information(frame_(), "Ledgora", QString::fromStdString(ToUtf8(text)));
    }

private:
    std::function<QWidget*()> frame_;
};

class SurfaceTest : public AppFixture {
protected:
    SurfaceTest() { shownPrompter = &boxes; }
    BoxPrompter boxes{[this] { return &Frame(); }};
};

// The month range check runs at the end of a refresh and shows its notice from there.
TEST_F(SurfaceTest, TypingAndResizingWhileTheRefreshShowsABoxPaintsWithoutWarnings) {
    clock.Set({2026, 3, 18});
    ASSERT_TRUE(Start());
    Trigger(command::kFileNew);
    LedgoraViewWidget& view = Frame().Frames()[0]->View();
    Book& book = view.Doc().GetBook();
    ASSERT_TRUE(book.InsertLineAt(2026, 2, 0, 3 * 256 + 25));
    book.SetAmountAt(2026, 2, 0, 500);
    view.setFocus();

    for (int round = 0; round < 3; ++round) {
        Rect button = view.Core().Frame().CellRect(kKinyuPrevMonth);
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier,
                          QPoint(button.left + 4, button.top + 4));
        for (char key : std::string("12345678")) {
            QTest::keyClick(&view, key);
            Frame().resize(560 + 20 * round + (key - '0') * 7, 460);
        }
        Flush();
    }
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(boxes.Texts().front(), "1行目の日付が月の範囲外です。");
    Screenshot();
}

// Runs at every pixel ratio; a second run of the suite under QT_SCALE_FACTOR=2 makes it 2.
TEST_F(SurfaceTest, HiDpiSurfaceAtThePixelRatioAndAPlacementFittedToTheScreen) {
    SetSetting("Settings", "WindowPos", "0,1,-1,-1,-1,-1,-200,-100,5000,4000");
    ASSERT_TRUE(Start());
    QRect available = Frame().screen()->availableGeometry();
    EXPECT_TRUE(available.contains(Frame().frameGeometry()));
    EXPECT_GE(Frame().frameGeometry().width(), available.width() - 1);

    Trigger(command::kFileNew);
    LedgoraViewWidget& view = Frame().Frames()[0]->View();
    Flush();
    qreal ratio = view.devicePixelRatioF();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") {
        EXPECT_EQ(ratio, 2.0);
    }
    EXPECT_EQ(view.Surface().devicePixelRatio(), ratio);
    EXPECT_EQ(view.Surface().size(), (QSizeF(view.size()) * ratio).toSize());
    Screenshot();
}

}  // namespace
}  // namespace ledgora::testing
