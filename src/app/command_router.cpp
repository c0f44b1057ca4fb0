// Which commands the program, the document and the view handle, and running them.
#include "app/command_router.h"

#include <map>
#include <optional>

#include "app/child_frame.h"
#include "app/find_commands.h"
#include "app/import_commands.h"
#include "app/ledgora_app.h"
#include "app/main_frame.h"
#include "app/print_commands.h"
#include "app/tax_commands.h"
#include "app/view_widget.h"
#include "shell/command_ids.h"
#include "shell/help_topics.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"
#include "view/undo_command.h"

namespace ledgora {
namespace {

// The menu commands the views handle.
std::optional<ViewCommand> ViewCommandOf(int command) {
    using namespace command;
    // Built once, at the first call, and used by both State and Run. A view command without a row
    // here stays disabled and never reaches the view.
    static const std::map<int, ViewCommand> table = {
        {kOptionSkipDate, ViewCommand::OptionSkipDate},
        {kOptionSkipTekiyo, ViewCommand::OptionSkipTekiyo},
        {kOptionEra, ViewCommand::OptionEraDisplay},
        {kOptionSiwakeRenso, ViewCommand::OptionRensoSiwake},
        {kOptionKamokuRenso, ViewCommand::OptionRensoKamokuTekiyo},
        {kOptionSiwakeAtEnd, ViewCommand::OptionRegisterAtEnd},
        {kOptionAutoSiwake, ViewCommand::OptionAutoRegister},
        {kOptionKanrenKyoka, ViewCommand::OptionKanrenKyoka},
        {kOptionKinyuShortcuts, ViewCommand::ShortcutKeysKinyu},
        {kOptionSyukeiShortcuts, ViewCommand::ShortcutKeysSyukei},
        {kOptionEditShortcuts, ViewCommand::ShortcutKeysDicEdit},
        {kEditUndo, ViewCommand::EditUndo},
        {kEditRedo, ViewCommand::EditRedo},
        {kEditCut, ViewCommand::EditCut},
        {kEditCopy, ViewCommand::EditCopy},
        {kEditPaste, ViewCommand::EditPaste},
        {kEditCopyAll, ViewCommand::EditCopyAll},
        {kEditTabForm, ViewCommand::EditTabForm},
        {kEditCsvForm, ViewCommand::EditCsvForm},
        {kExportMonth, ViewCommand::ExportMonth},
        {kExportYear, ViewCommand::ExportYear},
        {kExportAll, ViewCommand::ExportAll},
    };
    auto found = table.find(command);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

bool IsProgramCommand(int command) {
    using namespace command;
    // Must list the same commands as RunProgramCommand. State enables whatever is accepted here,
    // so a command missing there would look enabled and be passed on by Run without being handled.
    switch (command) {
        case kFileNew:
        case kFileOpen:
        case kAppExit:
        case kAppAbout:
        case kHelpIndex:
        case kContextHelp:
        // The framework's pane commands have no action here; their keys are taken.
        case kNextPane:
        case kPrevPane:
            return true;
        default:
            // Ten entries, kRecentFirst + 0 to kRecentFirst + 9; kRecentFirst + 10 is no longer
            // one of them.
            return command >= kRecentFirst && command < kRecentFirst + 10;
    }
}

bool IsDocumentCommand(int command) {
    using namespace command;
    // RunDocumentCommand treats the last of these without its own case as Save As, so a command
    // added here needs a case there too.
    return command == kFileClose || command == kFileSave || command == kFileSaveAs ||
           command == kFileOpenBackup;
}

}  // namespace

// The search and tax commands keep using the print commands they are given here, so print_ must be
// made first. That order comes from the member declarations in the header, not from this list, and
// it also makes print_ the last of the three to be destroyed.
CommandRouter::CommandRouter(CLedgoraApp& app, CMainFrame& frame)
    : app_(app),
      frame_(frame),
      print_(std::make_unique<PrintCommands>(app, frame)),
      find_(std::make_unique<FindCommands>(app, frame, *print_)),
      tax_(std::make_unique<TaxCommands>(app, frame, *print_)),
      import_(std::make_unique<ImportCommands>(app, frame, app.Settings())) {}

// Defined here because the header only forward-declares the command classes, and unique_ptr needs
// the complete types to delete them.
CommandRouter::~CommandRouter() = default;

CommandState CommandRouter::State(int command) const {
    // The first group that claims a command decides its state, and Run tests the groups in the
    // same order. Program and help commands need no open document.
    if (IsProgramCommand(command) || FindHelpTopic(command) != nullptr) {
        return {true, false};
    }
    if (IsDocumentCommand(command)) {
        CChildFrame* frame = frame_.ActiveFrame();
        // A document without a file has no backups.
        bool backups = command != command::kFileOpenBackup ||
                       (frame != nullptr && !frame->Doc().GetPathName().empty());
        // Without an active window all four document commands are disabled. RunDocumentCommand
        // relies on this when it takes the active frame.
        return {frame != nullptr && backups, false};
    }
    if (print_->Handles(command)) {
        return print_->State(command);
    }
    if (tax_->Handles(command)) {
        return tax_->State(command);
    }
    if (command == command::kEditFind) {
        return find_->State();
    }
    if (command == command::kFileImport) {
        return import_->State();
    }
    std::optional<ViewCommand> viewCommand = ViewCommandOf(command);
    LedgoraViewWidget* view = frame_.ActiveView();
    // A view command with no active view falls through to the disabled state, which is what lets
    // Run use the view without a test.
    if (viewCommand && view != nullptr) {
        return view->Core().QueryCommand(*viewCommand);
    }
    return {false, false};
}

std::optional<std::string> CommandRouter::Text(int command) const {
    if (command != command::kEditUndo && command != command::kEditRedo) {
        return std::nullopt;
    }
    // Stands for the history when no window is open, so the menu text is still built the same way
    // from an empty history.
    static const EditHistory kNoHistory;
    CChildFrame* frame = frame_.ActiveFrame();
    return UndoMenuText(frame != nullptr ? frame->Doc().History() : kNoHistory,
                        command == command::kEditRedo);
}

void CommandRouter::Run(int command) {
    // Testing the state first stops an accelerator from running a disabled command, and it
    // guarantees the active frame or view that the steps below need. The two calls after it do
    // their work inside the condition: each returns true when it has handled the command, which
    // ends the run here.
    if (!State(command).enabled || RunProgramCommand(command) || RunDocumentCommand(command)) {
        return;
    }
    if (FindHelpTopic(command) != nullptr) {
        app_.ShowHelpTopic(command);
        return;
    }
    if (print_->Handles(command)) {
        RunPrintCommand(command);
        return;
    }
    if (tax_->Handles(command)) {
        tax_->Run(command);
        return;
    }
    if (command == command::kEditFind) {
        find_->Run();
        return;
    }
    if (command == command::kFileImport) {
        import_->Run();
        return;
    }
    if (std::optional<ViewCommand> viewCommand = ViewCommandOf(command)) {
        // The active view cannot be null here, since State enables a view command only when there
        // is one.
        frame_.ActiveView()->Core().OnCommand(*viewCommand);
        // The command may have changed the selection or the clipboard.
        frame_.ScheduleCommandUpdate();
    }
}

// Page setup changes the document's settings, which makes it a step the user can undo.
void CommandRouter::RunPrintCommand(int command) {
    CChildFrame* frame = frame_.ActiveFrame();
    // With no window open there is no document whose change could be recorded, so the command runs
    // without a step.
    if (frame == nullptr) {
        print_->Run(command);
        return;
    }
    // The step is opened before the command and lives to the end of the function, so it spans
    // whatever the command changes in the document.
    EditStep step(frame->Doc(), "ページ設定"_j, false);
    print_->Run(command);
}

bool CommandRouter::RunProgramCommand(int command) {
    using namespace command;
    switch (command) {
        case kFileNew:
            app_.OnFileNew();
            return true;
        case kFileOpen:
            app_.OnFileOpen();
            return true;
        case kAppExit:
            // Closes the main window instead of quitting the application directly, so the window's
            // own close handling runs and can still refuse.
            frame_.close();
            return true;
        case kAppAbout:
            app_.ShowAbout();
            return true;
        case kHelpIndex:
        case kContextHelp:
            app_.OpenHelpPage();
            return true;
        case kNextPane:
        // Reported as handled although nothing is done, so that Run stops here.
        case kPrevPane:
            return true;
        default:
            break;
    }
    if (command >= kRecentFirst && command < kRecentFirst + 10) {
        // The offset is the zero-based place in the recent list: kRecentFirst + 3 opens entry 3,
        // the fourth.
        app_.OpenRecentFile(static_cast<std::size_t>(command - kRecentFirst));
        return true;
    }
    return false;
}

bool CommandRouter::RunDocumentCommand(int command) {
    if (!IsDocumentCommand(command)) {
        return false;
    }
    // Safe to dereference only because Run has checked State, which disables these commands
    // without an active frame.
    CLedgoraDoc& doc = frame_.ActiveFrame()->Doc();
    switch (command) {
        case command::kFileClose:
            app_.CloseDocument(doc);
            break;
        case command::kFileSave:
            app_.SaveDocument(doc);
            break;
        case command::kFileOpenBackup:
            app_.OpenBackup(doc);
            break;
        // Only kFileSaveAs is left here, as IsDocumentCommand has let just four commands through.
        default:
            app_.SaveDocumentAs(doc);
            break;
    }
    return true;
}

}  // namespace ledgora
