// Every button but the editing ones first cancels typed input and then needs a new click.
#include "entry/kinyu_click.h"

#include <array>

#include "entry/calendar_input.h"
#include "entry/date_settlement_day.h"
#include "entry/input_dispatch.h"
#include "entry/kinyu_book_click.h"
#include "entry/kinyu_book_ends.h"
#include "entry/kinyu_form_switch.h"
#include "entry/kinyu_mismatch_help.h"
#include "entry/kinyu_new_window.h"
#include "platform/prompter.h"
#include "view/cell_style.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Routes one left click to a single action by testing areas in turn and stopping at the first hit.
// Controls that work on the cursor cell come first and leave typed input alone; a click elsewhere
// while input is pending is used up by cancelling it. Then come the upper buttons, the book and
// panel, and the lower buttons. Button hits that do not stand for a key end in RunButton, which
// acts itself or calls the handler installed under the cell number.
enum EntryCell : int {
    kCellFormSwitch = 0,
    kCellSyukei = 2,
    kCellMototyo = 12,
    kCellSettlementDay = 17,
    kCellMismatch = 50,
    kCellLeft = 64,
    kCellRight = 65,
    kCellBlank = 66,
    kCellCopy = 67,
    kCellNewLine = 73,
    kCellTop = 75,
    kCellBottom = 76,
};

// The buttons of the two upper rows and of the two lower rows, in the order they are tested.
constexpr std::array<int, 15> kUpperButtons{2, 7, 0, 6, 5, 12, 10, 1, 14, 4, 11, 13, 3, 15, 17};
// Cell 50 is absent because LowerButtonClick tests it separately under a condition, and cells 64
// to 67 and 73 because EditingClick takes them earlier.
constexpr std::array<int, 14> kLowerButtons{75, 76, 74, 68, 77, 78, 60, 61, 71, 63, 72, 62, 16, 70};

}  // namespace

KinyuClicker::KinyuClicker(InputDispatch& input) : input_(input), view_(input.View()) {}

void KinyuClicker::Click(Point point) {
    if (EditingClick(point) || input_.CancelInput()) {
        return;
    }
    if (UpperButtonClick(point) || BookOrPanelClick(point)) {
        return;
    }
    LowerButtonClick(point);
}

bool KinyuClicker::EditingClick(Point point) {
    if (view_.CursorKind() == ColumnKind::Amount && view_.KeypadRect().Contains(point)) {
        // The click counts as taken even with no handler installed; passed on, it would reach
        // CancelInput and drop the number being typed.
        if (input_.Handlers().keypadClick) {
            input_.Handlers().keypadClick(point);
        }
        return true;
    }
    static constexpr std::array<std::pair<int, int>, 3> kKeyButtons{
        {{kCellLeft, kVkLeft}, {kCellRight, kVkRight}, {kCellNewLine, kVkReturn}}};
    for (auto [cell, key] : kKeyButtons) {
        if (view_.IsCellHit(cell, point)) {
            // Sent as a virtual key, so the button follows the same path as the keyboard: pending
            // input must commit before the cursor moves.
            input_.KinyuInput(key);
            return true;
        }
    }
    for (int cell : {kCellCopy, kCellBlank}) {
        if (view_.IsCellHit(cell, point)) {
            RunButton(cell);
            return true;
        }
    }
    return false;
}

bool KinyuClicker::UpperButtonClick(Point point) {
    for (int cell : kUpperButtons) {
        if (view_.IsCellHit(cell, point)) {
            RunButton(cell);
            return true;
        }
    }
    return false;
}

bool KinyuClicker::BookOrPanelClick(Point point) {
    if (view_.BookArea().Contains(point)) {
        ClickBookLine(view_, point);
        return true;
    }
    if (!view_.PanelArea().Contains(point)) {
        return false;
    }
    ColumnKind kind = view_.CursorKind();
    if (kind == ColumnKind::Date) {
        CalendarClick(input_, point);
        return true;
    }
    if (kind == ColumnKind::Kamoku || kind == ColumnKind::Tekiyo) {
        if (input_.Handlers().panelItemClick) {
            input_.Handlers().panelItemClick(point);
        }
        return true;
    }
    // In an amount column the keypad has already had its turn, so a click elsewhere in the panel
    // is left for the lower buttons.
    return false;
}

bool KinyuClicker::LowerButtonClick(Point point) {
    // The button answers only while its cell has the red style; otherwise the click goes on to the
    // list below.
    bool mismatchShown = view_.Frame().Cell(kCellMismatch).style == kStyleRedButton;
    if (mismatchShown && view_.IsCellHit(kCellMismatch, point)) {
        RunButton(kCellMismatch);
        return true;
    }
    for (int cell : kLowerButtons) {
        if (view_.IsCellHit(cell, point)) {
            RunButton(cell);
            return true;
        }
    }
    return false;
}

bool KinyuClicker::Answers(int cell) const {
    // Keep in step with the switch in RunButton, plus the left, right and new-line cells that
    // EditingClick turns into keys. Cells 66 and 67 depend on a handler: Answers(67) is true
    // exactly when buttons[67] is filled.
    static constexpr std::array<int, 10> kOwnButtons{
        kCellFormSwitch, kCellSyukei, kCellMototyo, kCellSettlementDay, kCellMismatch,
        kCellTop,        kCellBottom, kCellLeft,    kCellRight,         kCellNewLine};
    for (int own : kOwnButtons) {
        if (own == cell) {
            return true;
        }
    }
    return static_cast<bool>(input_.Handlers().buttons[static_cast<std::size_t>(cell)]);
}

void KinyuClicker::RunButton(int cell) {
    switch (cell) {
        case kCellFormSwitch:
            SwitchBookForm(view_);
            return;
        case kCellSyukei:
            OpenSyukeiWindow(view_);
            return;
        case kCellMototyo:
            OpenMototyoWindow(view_, false);
            return;
        case kCellSettlementDay:
            AskSettlementDay(view_);
            return;
        case kCellMismatch:
            view_.Services().prompter.Notice(MismatchHelpText(view_.IsSuitotyoForm()));
            return;
        case kCellTop:
            ShowBookTop(view_);
            return;
        case kCellBottom:
            ShowBookBottom(view_);
            return;
        default:
            break;
    }
    // An empty slot makes the click do nothing.
    if (const auto& handler = input_.Handlers().buttons[static_cast<std::size_t>(cell)]) {
        handler();
    }
}

}  // namespace ledgora
