// ファイル → 明細の取り込み: choosing a statement file and showing the import window on the
// active document.
#pragma once

#include <string>

#include "view/view_command.h"

namespace ledgora {

class CLedgoraApp;
class CMainFrame;
class SettingsStore;

class ImportCommands {
public:
    ImportCommands(CLedgoraApp& app, CMainFrame& frame, SettingsStore& settings);

    // Enabled while a book window shows its entry screen.
    CommandState State() const;
    // The file dialog, then the import window.
    void Run();
    // The import window for a file chosen elsewhere (a file dropped on the window).
    void ImportFile(const std::string& path);

private:
    CLedgoraApp& app_;
    CMainFrame& frame_;
    SettingsStore& settings_;
};

}  // namespace ledgora
