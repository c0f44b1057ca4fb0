// The consumption tax commands of the menus: the 消費税集計表's print, CSV export and window,
// and the document's tax settings.
#pragma once

#include "view/view_command.h"

namespace ledgora {

class CLedgoraApp;
class CMainFrame;
class PrintCommands;

class TaxCommands {
public:
    TaxCommands(CLedgoraApp& app, CMainFrame& frame, PrintCommands& print);

    bool Handles(int command) const;
    // The print and the export from the book screens, as the statements; the window and the
    // settings from any book window, the aggregation screen's included.
    CommandState State(int command) const;
    void Run(int command);

private:
    void Print();
    void Export();
    void Settings();
    void ShowWindow();

    CLedgoraApp& app_;
    CMainFrame& frame_;
    PrintCommands& print_;
};

}  // namespace ledgora
