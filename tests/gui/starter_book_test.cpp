// ファイル → ひな形から新規作成: a starter book opens as an untitled document with its dictionary.
#include <QInputDialog>
#include <QTest>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "dic/dic.h"
#include "gui/print_preview.h"
#include "shell/command_ids.h"
#include "shell/recent_file_list.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"

namespace ledgora::testing {
namespace {

using StarterBookTest = AppFixture;

// True when the account dictionary holds an item of that name (UTF-8).
bool HasItem(const Book& book, const char* name) {
    // Goes through the codes from 1 up to and including the upper bound. Names are compared whole
    // after conversion to UTF-8, so a longer name that contains the wanted one does not count.
    const Dic& dic = book.GetDic();
    for (int code = 1; code <= dic.GetUpperBound(); ++code) {
        if (ToUtf8(dic.GetAtStringByCode(code)) == name) {
            return true;
        }
    }
    return false;
}

TEST_F(StarterBookTest, EachStarterOpensAsAnUntitledDocumentAndCtrlNStaysEmpty) {
    ASSERT_TRUE(Start());
    // Each starter is paired with an item its dictionary must hold, which shows that the right
    // book was opened and not just some book.
    struct Case {
        const char* label;
        const char* item;
    };
    const Case cases[] = {
        {"個人事業（青色申告）", "事業主貸"}, {"法人", "資本金"}, {"家計", "食費"}};
    // Declared outside the loop because the dialog callback fills it. Each round overwrites it, so
    // the check after the loop sees the list offered by the last dialog.
    QStringList offered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The callback is registered before the command is triggered, because the modal dialog
        // does not return until it is accepted or rejected.
        WhenModal<QInputDialog>([&](QInputDialog& dialog) {
            offered = dialog.comboBoxItems();
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("ひな形から新規作成"));
            EXPECT_EQ(dialog.labelText(), QString::fromUtf8("ひな形を選んでください:"));
            dialog.setTextValue(QString::fromUtf8(c.label));
            dialog.accept();
        });
        Trigger(command::kFileNewFromStarter);
        Flush();
        CChildFrame* frame = Frame().ActiveFrame();
        ASSERT_NE(frame, nullptr);
        CLedgoraDoc& doc = frame->Doc();
        // No path and no changes: the document counts as new, although its dictionary is already
        // filled.
        EXPECT_TRUE(doc.GetPathName().empty());
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(HasItem(doc.GetBook(), c.item));
    }
    EXPECT_EQ(offered, (QStringList{QString::fromUtf8("個人事業（青色申告）"),
                                    QString::fromUtf8("法人"), QString::fromUtf8("家計")}));
    ASSERT_EQ(Frame().Frames().size(), 3u);
    // The windows of the earlier rounds stay open, so the third starter is the third untitled
    // document.
    EXPECT_EQ(Frame().Frames()[2]->Doc().GetTitle(), "Ledgor3");
    EXPECT_TRUE(App().Recent().Paths().empty());
    Screenshot();

    // Cancelling opens nothing; Ctrl+N still makes the empty document.
    WhenModal<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    Trigger(command::kFileNewFromStarter);
    EXPECT_EQ(Frame().Frames().size(), 3u);
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    Flush();
    ASSERT_EQ(Frame().Frames().size(), 4u);
    // 食費 belongs to the starter opened last, so finding it here would mean that Ctrl+N had picked
    // up a starter's dictionary.
    EXPECT_FALSE(HasItem(Frame().ActiveFrame()->Doc().GetBook(), "食費"));
    EXPECT_TRUE(prompter.Texts().empty());
}

}  // namespace
}  // namespace ledgora::testing
