// The export request of the shown month and form, handed to the export's dialog and file.
#include "entry/kinyu_export.h"

#include "exchange/export_command.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Maps an export menu command to its range and passes that with the shown year, month and form to
// the text export. Both public functions decide through this mapping, so a command is offered
// exactly when it can be run.
std::optional<ExportKind> KindOf(ViewCommand command) {
    switch (command) {
        case ViewCommand::ExportMonth:
            return ExportKind::Month;
        case ViewCommand::ExportYear:
            return ExportKind::Year;
        case ViewCommand::ExportAll:
            return ExportKind::All;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool RunExportCommand(CLedgoraView& view, ViewCommand command) {
    std::optional<ExportKind> kind = KindOf(command);
    if (!kind) {
        return false;
    }
    const ViewState& state = view.State();
    ExportForm form = view.IsSuitotyoForm() ? ExportForm::Suitotyo : ExportForm::Siwaketyo;
    ViewServices& services = view.Services();
    // The outcome of the export is not passed on: the true below only says that the command
    // belonged here.
    RunTextExport(view.Doc(), {*kind, state.year, state.month, form}, services.dialogs,
                  services.prompter);
    return true;
}

std::optional<CommandState> ExportCommandState(ViewCommand command) {
    if (!KindOf(command)) {
        return std::nullopt;
    }
    return CommandState{true, false};
}

}  // namespace ledgora
