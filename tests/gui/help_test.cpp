// Help: the topics in information boxes, the help page F1 opens and the about box.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <string>
#include <vector>

#include "app/about_dialog.h"
#include "app/help_window.h"
#include "app/main_frame.h"
#include "app_fixture.h"
#include "shell/command_ids.h"
#include "shell/help_topics.h"
#include "support/bytes.h"
#include "text/cp932.h"

namespace ledgora::testing {
namespace {

// A desktop opener on PATH for the test: it writes the path it is given into a file of the
// folder and exits with the status; restored when the test ends.
class FakeOpener {
public:
    FakeOpener(const TempDir& dir, int status) : path_(qgetenv("PATH")), log_(dir.File("opened")) {
        std::string bin = dir.File("bin");
        std::filesystem::create_directories(bin);
        std::string script = bin + "/xdg-open";
        WriteFileBytes(script, "#!/bin/sh\nprintf '%s' \"$1\" > '" + log_ + "'\nexit " +
                                   std::to_string(status) + "\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(bin));
    }
    ~FakeOpener() { qputenv("PATH", path_); }
    std::string Opened() const {
        return std::filesystem::exists(log_) ? ReadFileBytes(log_) : std::string();
    }

private:
    QByteArray path_;
    std::string log_;
};

using HelpTest = AppFixture;

TEST_F(HelpTest, F1ShowsTheHelpPageInTheProgramsOwnWindowWithWorkingLinks) {
    FakeOpener opener(dir, 0);
    ASSERT_TRUE(Start());
    QApplication::setActiveWindow(&Frame());
    QTest::keyClick(&Frame(), Qt::Key_F1);
    Flush();
    HelpWindow* help = App().Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle().toStdString(), "Ledgora ヘルプ");
    QTextBrowser& browser = help->Browser();
    EXPECT_EQ(browser.source(), QUrl::fromLocalFile(LEDGORA_HELP_PAGE));
    EXPECT_TRUE(browser.toPlainText().contains(QString::fromUtf8("このソフトの概要")));
    EXPECT_EQ(opener.Opened(), "");

    // A link to a topic further down moves the page there.
    help->resize(600, 400);
    Flush();
    ASSERT_EQ(browser.verticalScrollBar()->value(), 0);
    browser.setSource(QUrl::fromLocalFile(LEDGORA_HELP_PAGE).resolved(QUrl("#t32902")));
    Flush();
    EXPECT_GT(browser.verticalScrollBar()->value(), 0);
    help->grab().save(QString(LEDGORA_ARTIFACT_DIR) + "/HelpWindow.png");

    // The desktop's browser is an extra; 目次 with a document open shows the same window.
    help->findChild<QPushButton*>("helpInBrowser")->click();
    QTRY_COMPARE(opener.Opened(), std::string(LEDGORA_HELP_PAGE));
    help->close();
    Trigger(command::kFileNew);
    Trigger(command::kHelpIndex);
    EXPECT_EQ(App().Help(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(prompter.shown().empty());
    Screenshot();
}

// No opener at all, and an opener that starts but finds no browser (xdg-open's status 3),
// are both told; only a notice, the help window stays.
TEST_F(HelpTest, ABrowserThatCannotStartIsReported) {
    const std::vector<std::string> noBrowser{
        "ブラウザを開けませんでした。ヘルプはこのウィンドウでお読みください。"};
    ASSERT_TRUE(Start());
    Trigger(command::kHelpIndex);
    ASSERT_NE(App().Help(), nullptr);
    {
        QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(dir.File("no-such-folder")));
        App().Help()->findChild<QPushButton*>("helpInBrowser")->click();
        QTRY_COMPARE(prompter.Texts(), noBrowser);
        qputenv("PATH", path);
    }
    FakeOpener opener(dir, 3);
    App().Help()->findChild<QPushButton*>("helpInBrowser")->click();
    QTRY_COMPARE(prompter.Texts().size(), 2u);
    EXPECT_EQ(prompter.Texts()[1], noBrowser[0]);
    EXPECT_EQ(opener.Opened(), std::string(LEDGORA_HELP_PAGE));
    EXPECT_TRUE(App().Help()->isVisible());
}

TEST_F(HelpTest, AMissingHelpPageIsReported) {
    // Set before the start and names a file the test does not create, so no help window comes up
    // and Help() stays null.
    helpPage = QString::fromStdString(dir.File("none.html"));
    ASSERT_TRUE(Start());
    Trigger(command::kHelpIndex);
    EXPECT_EQ(App().Help(), nullptr);
    EXPECT_EQ(
        prompter.Texts(),
        std::vector<std::string>{
            "ヘルプのページ ledgora-help.html が見つかりません。プログラムを入れ直してください。"});
}

TEST_F(HelpTest, TopicsShowTheirTextsFromBothMenus) {
    ASSERT_TRUE(Start());
    // Runs before a document is open, the next two topics after one is, so the menus of both
    // states are used.
    Trigger(command::kTopicReadFirst);
    Trigger(command::kFileNew);
    Trigger(command::kTopicOverview);
    Trigger(32798);
    std::vector<std::string> texts = prompter.Texts();
    // Must hold before the entries below are indexed.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], ToUtf8(FindHelpTopic(command::kTopicReadFirst)->message));
    EXPECT_TRUE(texts[0].starts_with("データファイルを読み込んでください。\n\n解説："));
    EXPECT_TRUE(texts[1].starts_with("このソフトの概要"));
    EXPECT_TRUE(texts[2].starts_with("データのバックアップは"));
    Screenshot();
}

TEST_F(HelpTest, AboutBoxShowsTheVersionLine) {
    ASSERT_TRUE(Start());
    std::string title;
    std::string line;
    // The about box is modal and holds up the Trigger below until it closes. The callback is
    // therefore queued first, runs inside the box's event loop, fills title and line, and ends the
    // loop with accept().
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle().toStdString();
        line = box->findChild<QLabel*>("aboutLine")->text().toStdString();
        QString path = QString(LEDGORA_ARTIFACT_DIR) + "/AboutBoxShowsTheVersionLine-box.png";
        box->grab().save(path);
        box->accept();
    });
    Trigger(command::kAppAbout);
    EXPECT_EQ(title, "ﾊﾞｰｼﾞｮﾝ情報(Ledgora)");
    EXPECT_EQ(line, "Ledgora帳 Ver.8.0");
    Screenshot();
}

}  // namespace
}  // namespace ledgora::testing
