// Start-up: the empty main window, its menus, its placement, the single instance and reopening.
#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/screen_font.h"
#include "app/single_instance.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "shell/command_ids.h"
#include "shell/menu_table.h"
#include "shell/recent_file_list.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {
namespace {

// The outline the table gives, with the recent files in their place.
std::vector<std::string> TableOutline(const std::vector<MenuEntry>& bar,
                                      const std::vector<std::string>& recent) {
    // Builds the text form that MenuOutline is compared with: a line for each popup, then its
    // entries indented by two spaces, "  -" for a separator and " *" after a checkable entry. Only
    // one level of children is walked.
    std::vector<std::string> lines;
    for (const MenuEntry& popup : bar) {
        lines.push_back(ToUtf8(popup.text));
        for (const MenuEntry& item : popup.children) {
            if (item.kind == MenuEntry::Kind::Separator) {
                lines.push_back("  -");
            } else if (item.kind == MenuEntry::Kind::RecentFiles) {
                // The single table entry for recent files becomes one line for each path, and none
                // when the list is empty. The index passed on starts at 0, while the menu numbers
                // start at 1, as in "&2 " for the second file.
                for (std::size_t i = 0; i < recent.size(); ++i) {
                    lines.push_back("  " + RecentFileMenuText(static_cast<int>(i), recent[i]));
                }
            } else {
                lines.push_back("  " + ToUtf8(item.text) + (item.checkable ? " *" : ""));
            }
        }
    }
    return lines;
}

using StartupTest = AppFixture;

TEST_F(StartupTest, FirstStartShowsTheEmptyMainWindowMaximized) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Frame().isMaximized());
    EXPECT_TRUE(Frame().Frames().empty());
    // "[*]" is Qt's placeholder for the modified mark in a window title. windowTitle() returns it
    // as it stands, so it is taken out before comparing.
    EXPECT_EQ(Frame().windowTitle().remove("[*]").toStdString(), "Ledgora");
    EXPECT_EQ(MenuOutline(*Frame().menuBar()), TableOutline(NoDocumentMenu(), {}));
    EXPECT_TRUE(prompter.shown().empty());
    Screenshot();
}

TEST_F(StartupTest, MenuBarsFollowTheTablesAndLaterFeaturesAreDisabled) {
    // A copy of the sample is opened, so the shared file cannot be changed by the test.
    std::string book = SampleCopy("sole-proprietor.ldg");
    ASSERT_TRUE(Start({QString::fromStdString(book)}));
    ASSERT_EQ(Frame().Frames().size(), 1u);
    EXPECT_EQ(MenuOutline(*Frame().menuBar()), TableOutline(DocumentMenu(), {book}));

    using namespace command;
    // The keys of a command are joined with ", " in the order the action holds them, so the order
    // in this table matters; an empty text means no shortcut.
    struct Case {
        int command;
        bool enabled;
        const char* keys;
    } cases[] = {
        {kFileNew, true, "Ctrl+N"},
        {kFileOpen, true, "Ctrl+O"},
        {kFileSave, true, "Ctrl+S"},
        {kFileClose, true, ""},
        {kFilePrint, true, "Ctrl+P"},
        {kFilePrintSetup, true, ""},
        {kPrintYearBook, true, ""},
        {kEditCut, false, "Ctrl+X, Shift+Del"},
        {kEditCopy, false, "Ctrl+C, Ctrl+Ins"},
        {kEditPaste, false, "Ctrl+V, Shift+Ins"},
        {kEditCopyAll, true, ""},
        {kTopicOverview, true, ""},
        {32799, true, ""},
        {kHelpIndex, true, "F1"},
        {kExportMonth, true, ""},
    };
    // The enabled states are brought up to date by hand, so the checks do not depend on when the
    // window would do it.
    Frame().UpdateCommandStates();
    for (const Case& c : cases) {
        QAction* action = Frame().Action(c.command);
        ASSERT_NE(action, nullptr) << c.command;
        EXPECT_EQ(action->isEnabled(), c.enabled) << c.command;
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts()) {
            // PortableText gives the same names on each platform and in each language, so the
            // table can hold plain texts such as Ctrl+N.
            keys.push_back(key.toString(QKeySequence::PortableText));
        }
        EXPECT_EQ(keys.join(", ").toStdString(), c.keys) << c.command;
    }
    Screenshot();
}

TEST_F(StartupTest, ClosingMaximizedStoresFlags2AndTheNextStartShowsMaximized) {
    ASSERT_TRUE(Start());
    // The placement is read from the settings after the window has closed and the pending events
    // have run.
    Frame().close();
    Flush();
    std::optional<std::string> stored = Setting("Settings", "WindowPos");
    // The optional is dereferenced on the next line, so a missing value has to end the test here.
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->starts_with("2,3,")) << *stored;
    EXPECT_EQ(Setting("Font", "Height"), "0");
    EXPECT_EQ(Setting("PrintFont", "Height"), "0");
    EXPECT_FALSE(Setting("Font", "FaceName").has_value());
}

TEST_F(StartupTest, StoredNormalPlacementIsAppliedAndNineNumbersAreIgnored) {
    // The last four numbers are left, top, right and bottom: 610 - 10 gives the width 600 and 420
    // - 20 the height 400 checked below.
    SetSetting("Settings", "WindowPos", "0,1,-1,-1,-1,-1,10,20,610,420");
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Frame().isMaximized());
    EXPECT_EQ(Frame().geometry().size(), QSize(600, 400));
    Screenshot();
    Frame().close();
    Flush();
    // Only the beginning is compared, which leaves the stored position and size open.
    EXPECT_TRUE(Setting("Settings", "WindowPos")->starts_with("0,1,-1,-1,-1,-1,"));

    // The last number is missing, so the whole value is dropped and the window comes up maximized,
    // as on a first start.
    SetSetting("Settings", "WindowPos", "0,1,-1,-1,-1,-1,10,20,610");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Frame().isMaximized());
}

TEST_F(StartupTest, TheMostRecentFileOpensAtStartAndAMissingOneIsReportedAndDropped) {
    std::string book = SampleCopy("sole-proprietor.ldg");
    std::string gone = dir.File("gone.ldg");
    // File1 exists and File2 does not. Only the first is opened at the start, so the missing one
    // goes unnoticed until its menu entry is chosen.
    SetSetting("Recent File List", "File1", book);
    SetSetting("Recent File List", "File2", gone);
    ASSERT_TRUE(Start());
    ASSERT_EQ(Frame().Frames().size(), 1u);
    EXPECT_EQ(Frame().Frames()[0]->Doc().GetPathName(), book);
    EXPECT_EQ(Frame().windowTitle().remove("[*]").toStdString(), "Ledgora - sole-proprietor.ldg");
    Screenshot();

    QAction* second = nullptr;
    // The recent files are in the first menu of the bar. The entry is found by its full text,
    // number included, and the ASSERT below keeps a null pointer from being triggered.
    for (QAction* item : Frame().menuBar()->actions().front()->menu()->actions()) {
        if (item->text().toStdString() == "&2 " + gone) {
            second = item;
        }
    }
    ASSERT_NE(second, nullptr);
    second->trigger();
    Flush();
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{gone + " が見つかりませんでした。"});
    // The missing file has to go from three places: the list in memory, the stored settings and
    // the menu that is already on screen.
    EXPECT_EQ(App().Recent().Paths(), std::vector<std::string>{book});
    EXPECT_FALSE(Setting("Recent File List", "File2").has_value());
    EXPECT_EQ(MenuOutline(*Frame().menuBar()), TableOutline(DocumentMenu(), {book}));
}

TEST_F(StartupTest, TheMonthOptionOpensTheFileOnThatMonthAtItsEnd) {
    std::string book = SampleCopy("sole-proprietor.ldg");
    // The month may be a word of its own or joined with an equals sign, and may stand before or
    // after the file. Each form gets a fresh start.
    for (const QStringList& words :
         {QStringList{"--month", "2026-11", QString::fromStdString(book)},
          QStringList{QString::fromStdString(book), "--month=2026-11"}}) {
        ASSERT_TRUE(Start(words));
        ASSERT_EQ(Frame().Frames().size(), 1u);
        CLedgoraView& core = Frame().Frames()[0]->View().Core();
        EXPECT_EQ(core.State().year, 2026);
        EXPECT_EQ(core.State().month, 11);
        // A month with several lines is needed here; in an empty one the first and last line would
        // be the same, and the cursor check would prove little.
        EXPECT_GT(core.LastLine(), 5);
        EXPECT_EQ(core.State().cursorRow, core.LastLine());
        EXPECT_TRUE(prompter.shown().empty());
    }
    Screenshot();
}

TEST_F(StartupTest, WithoutAJapaneseFontOneMessageNamesThePackages) {
    EXPECT_TRUE(JapaneseFontInstalled());  // the install script puts them on this machine
    // Makes the start behave as if no such font were installed, although this machine has one. It
    // has to be set before Start, which shows the message.
    japaneseFont = false;
    ASSERT_TRUE(Start({QString::fromStdString(SampleCopy("corporate.ldg"))}));
    EXPECT_EQ(
        prompter.Texts(),
        std::vector<std::string>{
            "日本語を表示できるフォントが見つかりません。このままでは文字が正しく表示されませ"
            "ん。fonts-ipafont-mincho と fonts-ipafont-gothic をインストールしてください。\n\n"
            "No font that covers Japanese was found, so texts will not show correctly. "
            "Install fonts-ipafont-mincho and fonts-ipafont-gothic."});
    // The message is a warning only: the file is opened all the same.
    EXPECT_EQ(Frame().Frames().size(), 1u);
    Screenshot();
}

TEST_F(StartupTest, ASecondCopyEndsWithTheMessageOrHandsItsFileToTheFirst) {
    ASSERT_TRUE(Start());
    // The same folder name as the running application uses; two copies notice each other through
    // this shared folder.
    QString folder = QString::fromStdString(dir.File("instance"));

    // The second copy gets a prompter of its own, so its message is not mixed with those of the
    // first.
    RecordingPrompter secondPrompter;
    AppServices services;
    services.prompter = &secondPrompter;
    services.instanceFolder = folder;
    CLedgoraApp second(services);
    EXPECT_FALSE(second.InitInstance({}));
    EXPECT_EQ(secondPrompter.Texts(),
              std::vector<std::string>{"すでに動いています。同時に二つ動かすことはできません。"});

    std::string book = SampleCopy("corporate.ldg");
    // With a file to pass on, a later copy ends with Forwarded instead of the message shown above.
    SingleInstance third(folder);
    EXPECT_EQ(third.Start(QString::fromStdString(book)), SingleInstance::Outcome::Forwarded);
    // The first copy takes the file in its event loop, so the check is repeated while events run.
    // The size is cast because QCOMPARE wants both sides to have the same type.
    QTRY_COMPARE(Frame().Frames().size(), std::size_t(1));
    EXPECT_EQ(Frame().Frames()[0]->Doc().GetPathName(), book);
    Screenshot();
}

// Opening a forwarded file may show a message box, whose event loop lets the finished
// connection go; the next file of the same start must still arrive.
TEST_F(StartupTest, AFileOpenedWithAMessageBoxLeavesTheConnectionItCameBy) {
    QString folder = QString::fromStdString(dir.File("instance"));
    // The application itself is not started in this test, so the folder is free and this object
    // becomes the first copy.
    SingleInstance first(folder);
    ASSERT_EQ(first.Start(std::nullopt), SingleInstance::Outcome::First);
    QStringList received;
    QObject::connect(&first, &SingleInstance::FileReceived, [&](const QString& path) {
        received << path;
        // Runs events inside the handler, as a message box would, so the sender's connection can
        // end before the handler returns.
        QTest::qWait(100);
    });
    for (const QString& file : {QStringLiteral("/a/notes.txt"), QStringLiteral("/a/b.ldg")}) {
        // The sender is a temporary that is destroyed at the end of the statement, so its
        // connection closes while the first copy may still be handling the file.
        EXPECT_EQ(SingleInstance(folder).Start(file), SingleInstance::Outcome::Forwarded);
        QTRY_VERIFY(received.contains(file));
    }
    // Comparing the whole list also catches a file that arrives twice or out of order.
    EXPECT_EQ(received, (QStringList{"/a/notes.txt", "/a/b.ldg"}));
}

// A path may hold a line feed, and a relative path is the second copy's, not the first's.
TEST_F(StartupTest, ForwardedPathsKeepEveryByteAndAreAbsolute) {
    QString folder = QString::fromStdString(dir.File("instance"));
    SingleInstance first(folder);
    ASSERT_EQ(first.Start(std::nullopt), SingleInstance::Outcome::First);
    QStringList received;
    QObject::connect(&first, &SingleInstance::FileReceived,
                     [&](const QString& path) { received << path; });
    QString strange = QStringLiteral("/a/b\nc.ldg");
    EXPECT_EQ(SingleInstance(folder).Start(strange), SingleInstance::Outcome::Forwarded);
    // One entry is expected with the line feed still inside, not two paths split at it.
    QTRY_COMPARE(received, QStringList{strange});
    // Emptied so that the next comparison sees the second path alone.
    received.clear();
    EXPECT_EQ(SingleInstance(folder).Start(QStringLiteral("relative.ldg")),
              SingleInstance::Outcome::Forwarded);
    // The relative name has to arrive joined to the current directory, so the receiver does not
    // need to know where the sender was started.
    QTRY_COMPARE(received, QStringList{QDir::current().absoluteFilePath("relative.ldg")});
}

TEST_F(StartupTest, TheLockIsFreedAtProgramEnd) {
    QString folder = QString::fromStdString(dir.File("instance"));
    {
        SingleInstance first(folder);
        ASSERT_EQ(first.Start(std::nullopt), SingleInstance::Outcome::First);
        // Without a file there is nothing to forward, so the outcome is AlreadyRunning. The
        // attempt must not take the lock from the first copy or release it.
        EXPECT_EQ(SingleInstance(folder).Start(std::nullopt),
                  SingleInstance::Outcome::AlreadyRunning);
    }
    // The first copy was destroyed at the end of the scope, and that alone has to free the folder
    // for the next one.
    EXPECT_EQ(SingleInstance(folder).Start(std::nullopt), SingleInstance::Outcome::First);
}

}  // namespace
}  // namespace ledgora::testing
