// The entry screen's events, each handed to the concern that handles it.
#include "entry/input_dispatch.h"

#include "entry/date_month_range.h"
#include "entry/dictionary_switch.h"
#include "entry/kinyu_click.h"
#include "entry/kinyu_clipboard.h"
#include "entry/kinyu_export.h"
#include "entry/kinyu_keys.h"
#include "entry/kinyu_mover.h"
#include "entry/undo_place.h"
#include "view/ledgora_view.h"
#include "view/option_commands.h"
#include "view/scroll_bars.h"

namespace ledgora {

// Receives the entry screen's window events and passes each to the code that handles it. Keys,
// cursor moves and clicks go to helper objects built for the single call, scrolling and dictionary
// switching to free functions, and the remaining concerns to handlers installed from outside. Only
// the drag selection is kept here as a member, because it spans several mouse events.
InputDispatch::InputDispatch(CLedgoraView& view) : view_(view) {}

void InputDispatch::KinyuInput(int key) {
    KinyuKeys(*this).Input(key);
}

bool InputDispatch::KinyuCommit() {
    return KinyuKeys(*this).Commit();
}

void InputDispatch::KinyuMove(int key) {
    KinyuMover(*this).Move(key);
}

bool InputDispatch::CancelInput() {
    return KinyuKeys(*this).Cancel();
}

void InputDispatch::KinyuClick(Point point) {
    KinyuClicker(*this).Click(point);
}

void InputDispatch::KinyuDrag(Point point) {
    drag_.Drag(view_, point);
}

void InputDispatch::ScrollBook(ScrollCode code, int position) {
    // The qualified name is needed: inside the class, a plain ScrollBook would find this member
    // and not the free function.
    ledgora::ScrollBook(view_, code, position);
}

void InputDispatch::ScrollPanel(ScrollCode code, int position) {
    ledgora::ScrollPanel(view_, code, position);
}

void InputDispatch::OnChar(int character) {
    KinyuKeys(*this).Char(character);
}

// Only the listed keys reach KinyuInput as virtual keys; any other is dropped here. Tab is passed
// on as the right arrow, so both follow the same path.
void InputDispatch::OnKeyDown(int virtualKey) {
    switch (virtualKey) {
        case kVkTab:
            KinyuInput(kVkRight);
            return;
        case kVkPrior:
        case kVkNext:
        case kVkEnd:
        case kVkHome:
        case kVkLeft:
        case kVkUp:
        case kVkRight:
        case kVkDown:
        case kVkF2:
        case kVkF3:
        case kVkF4:
        case kVkF5:
        case kVkF7:
        case kVkF8:
        case kVkF9:
            KinyuInput(virtualKey);
            return;
        default:
            return;
    }
}

bool InputDispatch::AnswersButton(int cell) {
    return KinyuClicker(*this).Answers(cell);
}

void InputDispatch::OnShortcut(int key) {
    // An empty std::function throws when called, so a handler that was not installed has to be
    // tested for first; the key then does nothing.
    if (handlers_.shortcut) {
        handlers_.shortcut(key);
    }
}

void InputDispatch::OnLButtonDown(Point point, bool /*doubleClick*/) {
    // The drag is begun before the click is handled, and OnLButtonUp ends it; the moves in between
    // arrive through KinyuDrag.
    drag_.Begin();
    KinyuClick(point);
}

void InputDispatch::OnLButtonUp(Point /*point*/) {
    drag_.End(view_);
}

void InputDispatch::OnRButtonDown(Point point) {
    if (handlers_.rightButton) {
        handlers_.rightButton(point);
    }
}

void InputDispatch::OnScroll(ScrollBarId bar, ScrollCode code, int position) {
    if (bar == ScrollBarId::Book) {
        ScrollBook(code, position);
    } else {
        ScrollPanel(code, position);
    }
}

void InputDispatch::OnCommand(ViewCommand command) {
    // The first function that returns true ends the chain, so options come before clipboard
    // commands, and those before exports. The installed handler sees only what all three declined.
    if (ToggleOption(view_, command) || RunClipboardCommand(view_, command) ||
        RunExportCommand(view_, command)) {
        return;
    }
    if (handlers_.command) {
        handlers_.command(command);
    }
}

// Asks in the same order as OnCommand, so a command's state comes from the same concern that would
// run it. Keep both orders alike when adding one. A command nobody knows gets false for both
// values.
CommandState InputDispatch::QueryCommand(ViewCommand command) const {
    if (std::optional<CommandState> option = OptionState(view_, command)) {
        return *option;
    }
    if (std::optional<CommandState> edit = ClipboardCommandState(view_, command)) {
        return *edit;
    }
    if (std::optional<CommandState> output = ExportCommandState(command)) {
        return *output;
    }
    if (handlers_.queryCommand) {
        return handlers_.queryCommand(command);
    }
    return {false, false};
}

void InputDispatch::SwitchDictionary() {
    // EntryScreen reaches this on every refresh, through the view's current input.
    ledgora::SwitchDictionary(view_);
}

void InputDispatch::CheckMonthRange() {
    ledgora::CheckMonthRange(view_);
}

void InputDispatch::ShowChangedPlace(const BookPosition& where, bool undone) {
    ShowUndonePlace(view_, where, undone);
}

}  // namespace ledgora
