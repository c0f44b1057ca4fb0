// A table's rows leave through the clipboard in the text form the document chose.
#include "aggregation_screen/syukei_copy.h"

#include <string>

#include "aggregation_screen/syukei_state.h"
#include "exchange/clipboard_lines.h"
#include "exchange/clipboard_transfer.h"
#include "exchange/syukei_copy_source.h"
#include "store/book.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Runs the two copy commands of the edit menu. SyukeiCopyCommandState decides whether a command
// belongs here and is enabled, and RunSyukeiCopyCommand asks it first, so menu state and action
// cannot disagree. The text is built from the table already in the window's state, without a new
// aggregation, and the selection is cleared afterwards.
void CopyRows(CLedgoraView& view, int first, int last) {
    ViewServices& services = view.Services();
    services.host.SetBusyCursor(true);
    SyukeiTableSource source = SyukeiSourceOf(view);
    std::string text = SyukeiTableText(MakeSyukeiCopySource(SyukeiStateOf(view).table, source),
                                       first, last, ClipboardSeparator(view.GetBook().GetDic()));
    services.host.SetBusyCursor(false);
    PutOnClipboard(services.clipboard, text, services.prompter);
}

void ClearSelection(CLedgoraView& view) {
    ViewState& state = view.State();
    state.selectionAnchor = kNoSelection;
    state.selectionEnd = kNoSelection;
}

}  // namespace

bool RunSyukeiCopyCommand(CLedgoraView& view, ViewCommand command) {
    std::optional<CommandState> state = SyukeiCopyCommandState(view, command);
    if (!state) {
        return false;
    }
    if (state->enabled) {
        const ViewState& shown = view.State();
        if (command == ViewCommand::EditCopy) {
            CopyRows(view, shown.selectionAnchor, shown.selectionEnd);
        } else {
            // Row bounds are inclusive, hence the minus one; the enabled test has already ruled
            // out an empty table.
            CopyRows(view, 0, SyukeiTableRows(view) - 1);
        }
        ClearSelection(view);
    }
    // A disabled copy command also counts as handled, which keeps SyukeiInput::OnCommand from
    // trying it as an option.
    return true;
}

std::optional<CommandState> SyukeiCopyCommandState(const CLedgoraView& view, ViewCommand command) {
    bool selection = view.State().HasSelection();
    if (command == ViewCommand::EditCopy) {
        return CommandState{selection, false};
    }
    if (command == ViewCommand::EditCopyAll) {
        // A selection turns copy-all off, so at most one of the two commands is enabled at a time.
        return CommandState{!selection && SyukeiTableRows(view) > 0, false};
    }
    return std::nullopt;
}

}  // namespace ledgora
