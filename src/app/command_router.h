// Routes menu and accelerator commands to the program, the active document or the active view.
#pragma once

#include <optional>
#include <string>

#include <memory>
#include <string>

#include "view/view_command.h"

namespace ledgora {

class CLedgoraApp;
class CMainFrame;
class FindCommands;
class TaxCommands;
class ImportCommands;
class PrintCommands;

class CommandRouter {
public:
    CommandRouter(CLedgoraApp& app, CMainFrame& frame);
    ~CommandRouter();

    // Enabled when something handles the command now, disabled otherwise.
    CommandState State(int command) const;
    // The menu text of a command whose text follows the document (undo and redo name their
    // step); nothing for the others.
    std::optional<std::string> Text(int command) const;
    void Run(int command);
    FindCommands& Find() { return *find_; }
    ImportCommands& Import() { return *import_; }

private:
    bool RunProgramCommand(int command);
    void RunPrintCommand(int command);
    bool RunDocumentCommand(int command);

    CLedgoraApp& app_;
    CMainFrame& frame_;
    std::unique_ptr<PrintCommands> print_;
    std::unique_ptr<FindCommands> find_;
    std::unique_ptr<TaxCommands> tax_;
    std::unique_ptr<ImportCommands> import_;
};

}  // namespace ledgora
