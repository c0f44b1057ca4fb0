// Edit → 仕訳の検索: the dialog, one result window per document, and the way back to a line.
#pragma once

#include <map>

#include "store/line_search_form.h"
#include "view/view_command.h"

namespace ledgora {

class CLedgoraApp;
class CLedgoraDoc;
class CMainFrame;
class FindResultWindow;
class FoundLineTable;
class PrintCommands;

class FindCommands {
public:
    FindCommands(CLedgoraApp& app, CMainFrame& frame, PrintCommands& print);
    ~FindCommands();

    // Enabled while a book window is active.
    CommandState State() const;
    // The dialog with the document's last search; its lines in the document's result window.
    void Run();

    // The document's books changed: its result list follows.
    void BooksChanged(CLedgoraDoc& doc);
    // The document closes: its result window and its last search go with it.
    void DocumentClosed(CLedgoraDoc& doc);
    FindResultWindow* ResultWindow(const CLedgoraDoc& doc) const;

private:
    FindResultWindow& WindowFor(CLedgoraDoc& doc);
    void ShowLine(CLedgoraDoc& doc, const FoundLine& found, const LineSearchConditions& conditions);
    void Print(CLedgoraDoc& doc, const FoundLineTable& table, bool preview);

    CLedgoraApp& app_;
    CMainFrame& frame_;
    PrintCommands& print_;
    std::map<const CLedgoraDoc*, LineSearchForm> lastForms_;
    std::map<const CLedgoraDoc*, FindResultWindow*> windows_;
};

}  // namespace ledgora
