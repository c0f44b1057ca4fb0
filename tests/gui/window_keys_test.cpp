// Keys of the book windows: accelerators after a dialog, window cycling and the mouse wheel.
#include <QApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "shell/command_ids.h"
#include "store/ledgora_doc.h"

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

}  // namespace
}  // namespace ledgora::testing
