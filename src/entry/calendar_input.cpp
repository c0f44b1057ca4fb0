// Calendar cell k enters the number k + 1 as if it had been typed.
#include "entry/calendar_input.h"

#include <string>

#include "entry/date_commit.h"
#include "entry/input_dispatch.h"
#include "view/calendar_painter.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Turns a click on the calendar into typed input for the date column. CalendarCellAt finds the
// cell, and CalendarClick writes its number into the buffer and runs CommitDate.
int CalendarCellAt(const CLedgoraView& view, Point point) {
    for (int cell = 0; cell < kCalendarCells; ++cell) {
        if (CalendarCellRect(view.PanelArea(), view.Metrics().lineHeight, cell).Contains(point)) {
            return cell;
        }
    }
    return -1;
}

void CalendarClick(InputDispatch& input, Point point) {
    CLedgoraView& view = input.View();
    int cell = CalendarCellAt(view, point);
    if (cell < 0) {
        return;
    }
    ViewState& state = view.State();
    // Cell 0 gives "1" and cell 30 gives "31"; cells 31 and 32 give the codes of "今" and "先".
    state.inputBuffer = std::to_string(cell + 1);
    state.inputRow = state.cursorRow;
    state.inputColumn = state.cursorColumn;
    // Those two return false, which keeps the cursor here for the day.
    if (CommitDate(view)) {
        input.KinyuMove(kVkRight);
    }
}

}  // namespace ledgora
