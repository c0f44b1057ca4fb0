// The program under test and the helpers the GUI tests share.
#include "app_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <filesystem>

#include "app/main_frame.h"

namespace ledgora::testing {

// Builds the real application object over the fixture's doubles and drives it through its menu
// actions. The constructor points user-scope INI settings into the temporary folder, so the
// program, Setting and SetSetting share one file there. Start copies the fixture's members into
// the services, so a test changes them beforehand; Frame, Trigger and Screenshot dereference the
// program and need Start to have run. Event flushing ties the steps together: a check made after
// one sees its posted work and deferred deletions done.
AppFixture::AppFixture() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(dir.File("settings")));
    std::filesystem::create_directory(dir.File("instance"));
}

AppFixture::~AppFixture() {
    // Ending the program here, before members are destroyed, keeps the dialogs, clock and
    // clipboard it points to alive; the flush then runs deletions it left queued.
    app_.reset();
    Flush();
}

bool AppFixture::Start(const QStringList& arguments) {
    AppServices services;
    services.prompter = shownPrompter;
    services.dialogs = &dialogs;
    services.clock = &clock;
    services.clipboard = systemClipboard ? nullptr : &clipboard;
    services.instanceFolder = QString::fromStdString(dir.File("instance"));
    services.helpPage = helpPage;
    services.starterFolder = LEDGORA_STARTER_DIR;
    // The lambda reads the member at each call, so unlike the fields copied above, a change after
    // Start still takes effect.
    services.japaneseFontInstalled = [this] { return japaneseFont; };
    app_ = std::make_unique<CLedgoraApp>(services);
    auto parsed = ParseProgramCommandLine(QStringList{"ledgora"} + arguments);
    auto* options = std::get_if<ProgramOptions>(&parsed);
    EXPECT_NE(options, nullptr) << arguments.join(' ').toStdString();
    if (options == nullptr || !app_->InitInstance(*options)) {
        return false;
    }
    Frame().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    Flush();
    return true;
}

CMainFrame& AppFixture::Frame() {
    return app_->MainFrame();
}

void AppFixture::Flush() {
    FlushEvents();
}

void FlushEvents() {
    // Handling one event can post another, hence several rounds; deferred deletions are sent
    // explicitly because processEvents outside a running event loop leaves them queued.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void AppFixture::Screenshot(const std::string& suffix) {
    Flush();
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    if (!suffix.empty()) {
        name += "-" + suffix;
    }
    QString path = QDir(LEDGORA_ARTIFACT_DIR).filePath(QString::fromStdString(name) + ".png");
    EXPECT_TRUE(Frame().grab().save(path)) << path.toStdString();
}

void AppFixture::Trigger(int command) {
    QAction* action = Frame().Action(command);
    ASSERT_NE(action, nullptr) << command;
    // QAction::trigger does nothing on a disabled action, so the states are refreshed and asserted
    // first; otherwise a test could pass without the command having run.
    Frame().UpdateCommandStates();
    ASSERT_TRUE(action->isEnabled()) << command;
    action->trigger();
    Flush();
}

std::string AppFixture::SampleCopy(const std::string& name) {
    std::string copy = dir.File(name);
    // copy_file throws when the target exists, so a test can copy each sample once under its own
    // name.
    std::filesystem::copy_file(std::string(LEDGORA_SOURCE_DIR) + "/samples/" + name, copy);
    return copy;
}

std::optional<std::string> AppFixture::Setting(const std::string& section, const std::string& key) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "kazetoko", "Ledgora");
    QVariant value = settings.value(QString::fromStdString(section + "/" + key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

void AppFixture::SetSetting(const std::string& section, const std::string& key,
                            const std::string& value) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "kazetoko", "Ledgora");
    settings.setValue(QString::fromStdString(section + "/" + key), QString::fromStdString(value));
}

std::vector<std::string> MenuOutline(const QMenuBar& bar) {
    std::vector<std::string> lines;
    for (QAction* title : bar.actions()) {
        lines.push_back(title->text().toStdString());
        for (QAction* item : title->menu()->actions()) {
            if (item->isSeparator()) {
                lines.push_back("  -");
            } else {
                lines.push_back("  " + item->text().toStdString() +
                                (item->isCheckable() ? " *" : ""));
            }
        }
    }
    return lines;
}

}  // namespace ledgora::testing
