// Help: the topics in information boxes, the help page F1 opens and the about box.
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "app/about_dialog.h"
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

TEST_F(HelpTest, F1OpensTheHelpPageWithoutAndWithADocument) {
    UrlCatcher catcher;
    ASSERT_TRUE(Start());
    QTest::keyClick(&Frame(), Qt::Key_F1);
    Trigger(command::kFileNew);
    Trigger(command::kHelpIndex);
    ASSERT_EQ(catcher.urls.size(), 2u);
    for (const QUrl& url : catcher.urls) {
        EXPECT_EQ(url, QUrl::fromLocalFile(LEDGORA_HELP_PAGE));
    }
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
    EXPECT_EQ(line, "Ledgora帳 Ver.8.0");
    Screenshot();
}

}  // namespace
}  // namespace ledgora::testing

#include "help_test.moc"
