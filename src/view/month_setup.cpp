// The lines and position a shown month starts with.
#include "view/month_setup.h"

#include "store/book.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

bool IsTodaysMonth(const CLedgoraView& view, const CalendarDate& today) {
    return view.State().year == today.year && view.State().month == today.month;
}

// Works on a line EnsureTrailingLine has already found empty. The date only moves forward: in
// today's month up to the default date, in other months up to the date of the line before. A lone
// line in another month keeps its date.
void RedateTrailingLine(CLedgoraView& view, int last, const CalendarDate& today) {
    ViewState& state = view.State();
    Book& book = view.GetBook();
    int date = book.GetAt(state.year, state.month, last, kColDate);
    int wanted = date;
    if (IsTodaysMonth(view, today)) {
        wanted = date < state.defaultDate ? state.defaultDate : date;
    } else if (last > 0) {
        int before = book.GetAt(state.year, state.month, last - 1, kColDate);
        wanted = date < before ? before : date;
    }
    if (wanted != date) {
        book.RedateQuietly(state.year, state.month, last, wanted);
        view.RequestLineRedraw(last);
    }
}

}  // namespace

int DefaultDateFor(int year, int month, const CalendarDate& today) {
    int day = year == today.year && month == today.month ? today.day : 1;
    // Month and day share one integer so that a plain comparison orders dates within a year: 31
    // March is 3 × 256 + 31 = 799, and 3 April is 4 × 256 + 3 = 1027.
    return month * 256 + day;
}

void SelectShownMonth(CLedgoraView& view, int year, int month) {
    ViewState& state = view.State();
    state.year = year;
    state.month = month;
    view.GetBook().LocateMonthArray(year, month);
    state.defaultDate = DefaultDateFor(year, month, view.Services().clock.Today());
    view.RequestFullRedraw();
}

bool InsertFirstLineIfEmpty(CLedgoraView& view) {
    if (view.LineCount() > 0) {
        return false;
    }
    const ViewState& state = view.State();
    view.GetBook().InsertLineAt(state.year, state.month, 0, state.defaultDate);
    view.RequestBookRedraw(0);
    return true;
}

void EnsureTrailingLine(CLedgoraView& view) {
    if (InsertFirstLineIfEmpty(view)) {
        return;
    }
    ViewState& state = view.State();
    Book& book = view.GetBook();
    CalendarDate today = view.Services().clock.Today();
    // The month has at least one line here, because the empty case returned above, so last is 0 or
    // more.
    int last = view.LastLine();
    if (book.IsLineEmpty(state.year, state.month, last)) {
        RedateTrailingLine(view, last, today);
        return;
    }
    // In other months the new line repeats the date of the line it follows, so the dates do not
    // run backwards at the end.
    int date = IsTodaysMonth(view, today) ? state.defaultDate
                                          : book.GetAt(state.year, state.month, last, kColDate);
    book.InsertLineAt(state.year, state.month, last + 1, date);
    view.RequestBookRedraw(last + 1);
}

void ShowBookEnd(CLedgoraView& view) {
    ViewState& state = view.State();
    int last = view.LastLine();
    int half = view.VisibleRows() / 2;
    // With 40 lines and 20 visible rows, last is 39 and half is 10, so the top row is 29 and the
    // last line stands mid-screen. With 8 lines, 10 < 7 fails and the month shows from row 0.
    state.topRow = half < last ? last - half : 0;
    state.cursorRow = last < 0 ? 0 : last;
    state.cursorColumn = view.StartColumn();
    view.RequestFullRedraw();
}

}  // namespace ledgora
