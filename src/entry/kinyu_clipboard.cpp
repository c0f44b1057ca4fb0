// Book lines leave through the clipboard as text and come back as new lines before the cursor.
#include "entry/kinyu_clipboard.h"

#include <algorithm>

#include "exchange/clipboard_lines.h"
#include "exchange/clipboard_transfer.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

void ClearSelection(CLedgoraView& view) {
    ViewState& state = view.State();
    state.selectionAnchor = kNoSelection;
    state.selectionEnd = kNoSelection;
    view.RequestBookRedraw(state.topRow);
}

// Lines first to last (first ≤ last) of the shown month onto the clipboard.
bool CopyLines(CLedgoraView& view, int first, int last) {
    const ViewState& state = view.State();
    ViewServices& services = view.Services();
    const Book& book = view.GetBook();
    services.host.SetBusyCursor(true);
    std::string text = ClipboardLinesText(book, state.year, state.month, first, last,
                                          ClipboardSeparator(book.GetDic()));
    services.host.SetBusyCursor(false);
    return PutOnClipboard(services.clipboard, text, services.prompter);
}

void CopySelection(CLedgoraView& view) {
    const ViewState& state = view.State();
    CopyLines(view, std::min(state.selectionAnchor, state.selectionEnd),
              std::max(state.selectionAnchor, state.selectionEnd));
    ClearSelection(view);
}

void CopyAll(CLedgoraView& view) {
    CopyLines(view, 0, view.LastLine());
    ClearSelection(view);
}

// Lines go from the highest down, so the indexes still to remove stay valid; typed input
// belonged to a line that may be gone.
void CutSelection(CLedgoraView& view) {
    ViewState& state = view.State();
    int first = std::min(state.selectionAnchor, state.selectionEnd);
    int last = std::max(state.selectionAnchor, state.selectionEnd);
    if (!CopyLines(view, first, last)) {
        return;
    }
    for (int line = last; line >= first; --line) {
        view.GetBook().RemoveLineAt(state.year, state.month, line);
    }
    state.inputBuffer.clear();
    ClearSelection(view);
    view.RequestFullRedraw();
}

// The pasted lines take the cursor's place; the cursor stays on its row, now the first
// pasted line, in the first column it may stand in.
void Paste(CLedgoraView& view) {
    ViewState& state = view.State();
    ViewServices& services = view.Services();
    Book& book = view.GetBook();
    state.inputBuffer.clear();
    services.host.SetBusyCursor(true);
    PasteResult pasted =
        PasteFromClipboard(book, {state.year, state.month, state.cursorRow}, services.clipboard,
                           ClipboardSeparator(book.GetDic()), services.prompter);
    services.host.SetBusyCursor(false);
    if (pasted.insertedLines > 0) {
        // Pasted lines are the user's change even when every one of them is blank.
        view.Doc().History().MarkUserChange();
    }
    state.cursorColumn = view.StartColumn();
    view.RequestFullRedraw();
}

}  // namespace

bool RunClipboardCommand(CLedgoraView& view, ViewCommand command) {
    std::optional<CommandState> state = ClipboardCommandState(view, command);
    if (!state) {
        return false;
    }
    if (!state->enabled) {
        return true;
    }
    switch (command) {
        case ViewCommand::EditCopy:
            CopySelection(view);
            break;
        case ViewCommand::EditCopyAll:
            CopyAll(view);
            break;
        case ViewCommand::EditCut:
            CutSelection(view);
            break;
        default:
            Paste(view);
            break;
    }
    return true;
}

std::optional<CommandState> ClipboardCommandState(const CLedgoraView& view, ViewCommand command) {
    bool selection = view.State().HasSelection();
    switch (command) {
        case ViewCommand::EditCopy:
        case ViewCommand::EditCut:
            return CommandState{selection, false};
        case ViewCommand::EditCopyAll:
            return CommandState{!selection, false};
        case ViewCommand::EditPaste:
            return CommandState{!selection && view.Services().clipboard.HasText(), false};
        default:
            return std::nullopt;
    }
}

}  // namespace ledgora
