// The real program object over recorded messages, scripted dialogs and a fixed clock,
// with its settings and single-instance lock in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "app/ledgora_app.h"
#include "support/fixed_clock.h"
#include "support/memory_services.h"
#include "support/recording_prompter.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

class QMenuBar;

namespace ledgora::testing {

class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    // Starts the program with the arguments after the program name; false when it ended.
    bool Start(const QStringList& arguments = {});
    CLedgoraApp& App() { return *app_; }
    CMainFrame& Frame();
    // Runs pending events, deferred deletions included.
    void Flush();
    // Saves the main window as artifacts/<test name>[-suffix].png.
    void Screenshot(const std::string& suffix = "");
    // Triggers a command's action as a menu click does.
    void Trigger(int command);
    // A copy of a sample book in the temporary folder.
    std::string SampleCopy(const std::string& name);
    // The value in the settings file, as a new program would read it.
    std::optional<std::string> Setting(const std::string& section, const std::string& key);
    void SetSetting(const std::string& section, const std::string& key, const std::string& value);

    TempDir dir;
    RecordingPrompter prompter;
    // The message boxes the program shows; the recording prompter unless a test sets another.
    Prompter* shownPrompter = &prompter;
    QString helpPage = LEDGORA_HELP_PAGE;
    bool japaneseFont = true;  // what the font database is made to answer
    ScriptedDialogs dialogs;
    FixedClock clock{{2026, 3, 15}};
    MemoryClipboard clipboard;
    // Set before Start: the program uses the system clipboard instead of the memory one.
    bool systemClipboard = false;

private:
    std::unique_ptr<CLedgoraApp> app_;
};

// Runs pending events, deferred deletions included.
void FlushEvents();

// The menu bar as lines: titles flush left, items indented, "-" separators, "*" check items.
std::vector<std::string> MenuOutline(const QMenuBar& bar);

}  // namespace ledgora::testing
