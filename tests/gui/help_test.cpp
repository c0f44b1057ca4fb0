// Help: the topics in information boxes, the help page F1 opens and the about box.
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "app/about_dialog.h"
#include "app/help_window.h"
#include "app/main_frame.h"
#include "app_fixture.h"
#include "shell/command_ids.h"
#include "shell/help_topics.h"
#include "text/cp932.h"

namespace ledgora::testing {
namespace {

// Receives the URLs the program hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
    std::vector<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.push_back(url); }
};

using HelpTest = AppFixture;

TEST_F(HelpTest, F1ShowsTheHelpPageInTheProgramsOwnWindowWithWorkingLinks) {
    UrlCatcher catcher;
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
    EXPECT_TRUE(catcher.urls.empty());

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
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(LEDGORA_HELP_PAGE));
    // Escape closes the window from the page, as it closes a dialog.
    QTest::keyClick(&browser, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    Trigger(command::kFileNew);
    Trigger(command::kHelpIndex);
    EXPECT_EQ(App().Help(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(prompter.shown().empty());
    Screenshot();
}

// The offscreen platform has no browser to start, as a desktop without one.
TEST_F(HelpTest, ABrowserThatCannotStartIsReported) {
    ASSERT_TRUE(Start());
    Trigger(command::kHelpIndex);
    ASSERT_NE(App().Help(), nullptr);
    App().Help()->findChild<QPushButton*>("helpInBrowser")->click();
    EXPECT_EQ(prompter.Texts(),
              std::vector<std::string>{
                  "ブラウザを開けませんでした。ヘルプはこのウィンドウでお読みください。"});
}

TEST_F(HelpTest, AMissingHelpPageIsReported) {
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
    Trigger(command::kTopicReadFirst);
    Trigger(command::kFileNew);
    Trigger(command::kTopicOverview);
    Trigger(32798);
    std::vector<std::string> texts = prompter.Texts();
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
    // The version the build states everywhere, as --version prints it.
    EXPECT_EQ(line, "Ledgora帳 Ver." LEDGORA_VERSION);
    Screenshot();
}

}  // namespace
}  // namespace ledgora::testing

#include "help_test.moc"
