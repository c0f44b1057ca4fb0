// Undo and redo through the document's history, and the Edit menu's texts for them.
#include "view/undo_command.h"

#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/dic_panel_groups.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Decides whether undo or redo is available and carries it out. Both public functions filter with
// this test first, and their nullopt or false leaves the command to other handlers. Running asks
// the same state function as the menu, so the two cannot disagree.
bool IsUndoCommand(ViewCommand command) {
    return command == ViewCommand::EditUndo || command == ViewCommand::EditRedo;
}

}  // namespace

std::optional<CommandState> UndoCommandState(const CLedgoraView& view, ViewCommand command) {
    if (!IsUndoCommand(command)) {
        return std::nullopt;
    }
    const EditHistory& history = view.Doc().History();
    bool available = command == ViewCommand::EditUndo ? history.CanUndo() : history.CanRedo();
    return CommandState{available && view.ScreenModeNow() != kScreenSyukei, false};
}

bool RunUndoCommand(CLedgoraView& view, ViewCommand command) {
    if (!IsUndoCommand(command)) {
        return false;
    }
    // The optional is filled here because the command passed the test above. A disabled command
    // still counts as handled, and the typed input stays.
    if (!UndoCommandState(view, command)->enabled) {
        return true;
    }
    view.State().inputBuffer.clear();
    CLedgoraDoc& doc = view.Doc();
    StepOutcome outcome = command == ViewCommand::EditUndo ? doc.Undo() : doc.Redo();
    LeaveRemovedGroups(view);
    // A step may succeed without a place to show; the full redraw below happens either way.
    if (outcome.done && outcome.where) {
        if (ScreenInput* input = view.Input()) {
            input->ShowChangedPlace(*outcome.where, command == ViewCommand::EditUndo);
        }
    }
    view.RequestFullRedraw();
    return true;
}

std::string UndoMenuText(const EditHistory& history, bool redo) {
    const std::string& command = redo ? "やり直す"_j : "元に戻す"_j;
    const std::string& name = redo ? history.RedoName() : history.UndoName();
    return name.empty() ? command : command + " " + name;
}

}  // namespace ledgora
