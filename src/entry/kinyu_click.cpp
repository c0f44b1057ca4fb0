// Every button but the editing ones first cancels typed input and then needs a new click;
// what each button does is in the entry screen's button table (screens/kinyu_buttons).
#include "entry/kinyu_click.h"

#include <array>

#include "entry/calendar_input.h"
#include "entry/input_dispatch.h"
#include "entry/kinyu_book_click.h"
#include "entry/kinyu_cells.h"
#include "view/cell_style.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Buttons that edit the cursor cell: a click on them keeps the typed input.
constexpr std::array<int, 5> kEditingButtons{kKinyuLeft, kKinyuRight, kKinyuNewLine, kKinyuCopy,
                                             kKinyuBlank};

bool IsEditingButton(int cell) {
    for (int editing : kEditingButtons) {
        if (editing == cell) {
            return true;
        }
    }
    return false;
}

}  // namespace

KinyuClicker::KinyuClicker(InputDispatch& input) : input_(input), view_(input.View()) {}

void KinyuClicker::Click(Point point) {
    if (EditingClick(point) || input_.CancelInput()) {
        return;
    }
    if (ButtonClick(point, 0, kCellFirstHeading) || BookOrPanelClick(point)) {
        return;
    }
    ButtonClick(point, kCellFirstHeading, kFrameCells);
}

bool KinyuClicker::EditingClick(Point point) {
    if (view_.CursorKind() == ColumnKind::Amount && view_.KeypadRect().Contains(point)) {
        if (input_.Handlers().keypadClick) {
            input_.Handlers().keypadClick(point);
        }
        return true;
    }
    for (int cell : kEditingButtons) {
        if (view_.IsCellHit(cell, point)) {
            RunButton(cell);
            return true;
        }
    }
    return false;
}

// The buttons from first up to end; the mismatch button answers only while it shows.
bool KinyuClicker::ButtonClick(Point point, int first, int end) {
    for (int cell = first; cell < end; ++cell) {
        if (!Answers(cell) || IsEditingButton(cell)) {
            continue;
        }
        bool mismatchHidden =
            cell == kKinyuMismatch && view_.Frame().Cell(cell).style != kStyleRedButton;
        if (!mismatchHidden && view_.IsCellHit(cell, point)) {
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

bool KinyuClicker::Answers(int cell) const {
    return static_cast<bool>(input_.Handlers().buttons[static_cast<std::size_t>(cell)]);
}

void KinyuClicker::RunButton(int cell) {
    if (const auto& handler = input_.Handlers().buttons[static_cast<std::size_t>(cell)]) {
        handler();
    }
}

}  // namespace ledgora
