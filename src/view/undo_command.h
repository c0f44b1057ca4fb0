// Undo and redo, the Edit menu's first two commands, for every screen of a window.
#pragma once

#include <optional>
#include <string>

#include "view/view_command.h"

namespace ledgora {

class CLedgoraView;
class EditHistory;

// Runs undo or redo (true), or leaves any other command alone (false). Half-typed input is
// dropped first; the window then shows the month and cell the step changed.
bool RunUndoCommand(CLedgoraView& view, ViewCommand command);
// Enabled while there is a step to take back or do again, in the entry and edit screens (an
// aggregation shows results of the books as they were, so it is left by 戻る first).
std::optional<CommandState> UndoCommandState(const CLedgoraView& view, ViewCommand command);
// The menu text naming the step: "元に戻す 行削除", "やり直す 記入", or the bare command.
std::string UndoMenuText(const EditHistory& history, bool redo);

}  // namespace ledgora
