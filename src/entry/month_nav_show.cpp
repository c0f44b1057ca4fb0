// Every change of the shown month starts the window afresh on the new month.
#include "entry/month_nav_show.h"

#include <cstdint>

#include "aggregation/syukei_period.h"
#include "view/ledgora_view.h"
#include "view/month_setup.h"

namespace ledgora {
namespace {

// Nothing of the month left behind may act on the new one: cursor, scroll rows,
// selection, the cell of the input and the cell the dictionary was chosen for.
void ResetPosition(CLedgoraView& view) {
    ViewState& state = view.State();
    state.topRow = 0;
    state.cursorRow = 0;
    state.cursorColumn = view.StartColumn();
    state.dicScrollRow = 0;
    state.rootScrollRow = 0;
    state.selectionAnchor = kNoSelection;
    state.selectionEnd = kNoSelection;
    state.previousCursorRow = kNoRow;
    state.previousCursorColumn = kNoRow;
    state.inputBuffer.clear();
    state.inputRow = kNoRow;
    state.inputColumn = kNoRow;
}

void SelectAndRedraw(CLedgoraView& view, int year, int month) {
    SelectShownMonth(view, year, month);
    InsertFirstLineIfEmpty(view);
    view.RequestFullRedraw();
    view.RequestPanelRedraw();
    view.RequestMonthCheck();
}

void ShowAtEnd(CLedgoraView& view, int year, int month) {
    ResetPosition(view);
    SelectAndRedraw(view, year, month);
    EnsureTrailingLine(view);
    ShowBookEnd(view);
}

// The last data month wins when the books run ahead of today, or when they stopped more
// than a year before it.
YearMonth LastMonthToShow(const CLedgoraView& view, const CalendarDate& today) {
    YearMonth now = MonthAt(today.year, today.month);
    YearMonth last = LastDataMonth(view.GetBook());
    if (last.year > 0 && (last.year < today.year - 1 || now < last)) {
        return last;
    }
    return now;
}

}  // namespace

void ShowMonth(CLedgoraView& view, int year, int month) {
    ResetPosition(view);
    SelectAndRedraw(view, year, month);
}

void ShowMonthAtEnd(CLedgoraView& view, int year, int month) {
    ShowAtEnd(view, year, month);
}

void ShowToday(CLedgoraView& view) {
    CalendarDate today = view.Services().clock.Today();
    ShowAtEnd(view, today.year, today.month);
}

void ShowLast(CLedgoraView& view) {
    YearMonth shown = LastMonthToShow(view, view.Services().clock.Today());
    ShowAtEnd(view, shown.year, shown.month);
}

}  // namespace ledgora
