// Typed input collects in the buffer of the cursor cell until a move takes it in.
#include "entry/kinyu_keys.h"

#include "entry/date_commit.h"
#include "entry/input_buffer_check.h"
#include "entry/input_dispatch.h"
#include "entry/kinyu_book_ends.h"
#include "entry/kinyu_cursor.h"
#include "platform/prompter.h"
#include "text/cp932.h"
#include "view/input_chars.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Takes keys for the cursor cell, gathers typed characters in the view's input buffer and commits
// them when a move key arrives. Input tries typing, operators, editing and moving in that order; a
// key none of them covers first cancels pending text, and pages or jumps only if there was none.
// The buffer is tied to the row and column it was typed in, which is checked before each key.
KinyuKeys::KinyuKeys(InputDispatch& input) : input_(input), view_(input.View()) {}

void KinyuKeys::Char(int character) {
    int key = ToUpperInput(character);
    if (!IsAcceptedChar(key, view_.CursorKind())) {
        return;
    }
    if (key == kCharEnter || key == kCharSpace) {
        // Enter and space as characters mean the next cell; kVkReturn would start a new line
        // instead.
        key = kVkRight;
    }
    Input(key);
}

void KinyuKeys::Input(int key) {
    FollowCursorCell();
    if (AppendTyped(key)) {
        return;
    }
    if (view_.CursorKind() == ColumnKind::Amount && IsOperatorChar(key)) {
        if (input_.Handlers().operatorKey) {
            input_.Handlers().operatorKey(key);
        }
        return;
    }
    if (!EditOrMove(key)) {
        // The cancelling key is used up: Page Down with text pending shows the notice and does not
        // page.
        if (Cancel()) {
            return;
        }
        PageOrJump(key);
    }
    RedrawCursorCell(view_);
}

bool KinyuKeys::Commit() {
    switch (view_.CursorKind()) {
        case ColumnKind::Date:
            return CommitDate(view_);
        case ColumnKind::Amount:
            if (input_.Handlers().commitAmount) {
                return input_.Handlers().commitAmount();
            }
            break;
        case ColumnKind::Kamoku:
        case ColumnKind::Tekiyo:
            if (input_.Handlers().commitItem) {
                return input_.Handlers().commitItem();
            }
            break;
        case ColumnKind::None:
            break;
    }
    // Reached when the column has no handler or takes no input: the text is dropped, and false
    // keeps the cursor where it is. An installed handler's result is returned as it is, without
    // clearing the buffer here.
    view_.State().inputBuffer.clear();
    return false;
}

bool KinyuKeys::Cancel() {
    ViewState& state = view_.State();
    if (state.inputBuffer.empty()) {
        return false;
    }
    view_.Services().prompter.Notice("記入が完了していません。記入を中止します。"_j);
    state.inputBuffer.clear();
    view_.RequestBookRedraw(state.topRow);
    return true;
}

void KinyuKeys::FollowCursorCell() {
    ViewState& state = view_.State();
    if (state.inputRow == state.cursorRow && state.inputColumn == state.cursorColumn) {
        return;
    }
    // Text left from another cell goes without a notice: "12" typed on row 3 followed by a 5 on
    // row 4 gives "5", not "125".
    state.inputBuffer.clear();
    state.inputRow = state.cursorRow;
    state.inputColumn = state.cursorColumn;
}

bool KinyuKeys::AppendTyped(int key) {
    // Digits are taken whatever the column; code characters only where the column takes codes, so
    // elsewhere they fall through to the later steps.
    bool typed = IsDigitChar(key) || (TakesCodeChars(view_.CursorKind()) && IsCodeChar(key));
    if (!typed) {
        return false;
    }
    view_.State().inputBuffer.push_back(static_cast<char>(key));
    RedrawCursorCell(view_);
    CheckInputBuffer(view_);
    return true;
}

bool KinyuKeys::EditOrMove(int key) {
    std::string& buffer = view_.State().inputBuffer;
    switch (key) {
        case kVkBack:
            if (!buffer.empty()) {
                buffer.pop_back();
            }
            return true;
        case kVkReturn:
        case kVkLeft:
        case kVkUp:
        case kVkRight:
        case kVkDown:
            // An empty buffer moves at once. Otherwise the commit must succeed first, so a refused
            // entry holds the cursor in its cell.
            if (buffer.empty() || Commit()) {
                input_.KinyuMove(key);
            }
            return true;
        case kVkEscape:
            buffer.clear();
            return true;
        default:
            return false;
    }
}

void KinyuKeys::PageOrJump(int key) {
    switch (key) {
        case kVkPrior:
            input_.ScrollBook(ScrollCode::PageUp, 0);
            break;
        case kVkNext:
            input_.ScrollBook(ScrollCode::PageDown, 0);
            break;
        case kVkHome:
            ShowBookTop(view_);
            break;
        case kVkEnd:
            ShowBookBottom(view_);
            break;
        default:
            break;
    }
}

}  // namespace ledgora
