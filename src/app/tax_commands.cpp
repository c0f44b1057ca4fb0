// The tax commands over the active window's document and shown month.
#include "app/tax_commands.h"

#include "app/ledgora_app.h"
#include "app/main_frame.h"
#include "app/print_commands.h"
#include "app/syohizei_window.h"
#include "app/view_widget.h"
#include "print/my_print_array.h"
#include "reports/statement_context.h"
#include "shell/command_ids.h"
#include "store/ledgora_doc.h"
#include "tax/syohizei_csv.h"
#include "tax/syohizei_dialogs.h"
#include "tax/syohizei_print.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Carries out the consumption tax commands on whichever window is active. Handles claims a
// command, State tells whether it can run now, and Run performs it by fetching the active view
// anew and passing its book or document on. The methods behind Run use that view without a null
// check, so State must have allowed the command first. The three references must outlive this
// object.
TaxCommands::TaxCommands(CLedgoraApp& app, CMainFrame& frame, PrintCommands& print)
    : app_(app), frame_(frame), print_(print) {}

bool TaxCommands::Handles(int command) const {
    using namespace command;
    return command == kPrintSyohizei || command == kExportSyohizei || command == kShowSyohizei ||
           command == kOptionSyohizei;
}

CommandState TaxCommands::State(int command) const {
    LedgoraViewWidget* view = frame_.ActiveView();
    if (view == nullptr) {
        return {false, false};
    }
    // Answered before the screen mode is looked at, since these two need no more than an active
    // window. The parameter does not get in the way of the namespace, because a name before ::
    // ignores variables.
    if (command == command::kOptionSyohizei || command == command::kShowSyohizei) {
        return {true, false};
    }
    int mode = view->Core().ScreenModeNow();
    return {mode == kScreenKinyu || mode == kScreenDicEdit, false};
}

void TaxCommands::Run(int command) {
    switch (command) {
        case command::kPrintSyohizei:
            Print();
            return;
        case command::kExportSyohizei:
            Export();
            return;
        case command::kShowSyohizei:
            ShowWindow();
            return;
        default:
            // kOptionSyohizei arrives here, and so would any unknown number, so callers have to
            // ask Handles first.
            Settings();
            return;
    }
}

void TaxCommands::Print() {
    CLedgoraView& view = frame_.ActiveView()->Core();
    StatementState state;
    CMyPrintArray array;
    StatementContext context{view.GetBook(), view.ScreenModeNow(), app_.GetPrompter(), state,
                             array};
    // The build fills the array through the context, and a false result means nothing is sent to
    // the printer.
    if (BuildSyohizeiPrint(context, view.State().year, view.State().month)) {
        print_.PrintArray(view.GetBook(), array, true);
    }
}

void TaxCommands::Export() {
    LedgoraViewWidget* view = frame_.ActiveView();
    RunSyohizeiCsvExport(view->Doc(), view->Core().State().year, view->Core().State().month,
                         app_.GetDialogs(), app_.GetPrompter());
}

// A changed setting is a change of the document, like the other settings of its menus, and a
// step that undo takes back.
void TaxCommands::Settings() {
    LedgoraViewWidget* view = frame_.ActiveView();
    // Opened before the dialog runs, so that what the dialog writes to the dictionary falls within
    // the step.
    EditStep step(view->Doc(), "消費税の設定"_j, false);
    // Without a true result the modified flag is left alone, so cancelling does not mark the
    // document as changed.
    if (AskSyohizeiSettings(view->Doc().GetBook().GetDic(), app_.GetDialogs())) {
        view->Doc().SetModifiedFlag(true);
        frame_.ScheduleCommandUpdate();
    }
}

// The fiscal year of the month the window shows: an aggregation window's current month, a
// book window's shown book.
void TaxCommands::ShowWindow() {
    LedgoraViewWidget* view = frame_.ActiveView();
    CLedgoraView& core = view->Core();
    bool syukei = core.ScreenModeNow() == kScreenSyukei;
    int year = syukei ? core.Query().currentYear : core.State().year;
    int month = syukei ? core.Query().currentMonth : core.State().month;
    // The report needs a current aggregation order, and the window takes the book as const and
    // cannot set it, so it has to be done before the call.
    view->Doc().GetBook().SetSyukeiSequence();
    RunSyohizeiWindow(view->Doc().GetBook(), year, month, &frame_);
}

}  // namespace ledgora
