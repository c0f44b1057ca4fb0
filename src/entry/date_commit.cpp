// A typed day keeps the line's month; "今" and "先" keep its day.
#include "entry/date_commit.h"

#include "entry/date_confirm.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "text/number_text.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Turns the number in the input buffer into the cursor line's date. A date packs the month above
// the day as month * 256 + day, so 15 March is 783. CommitDate reads the old date first, because a
// typed day needs its month and a month change needs its day.
constexpr int kLastDay = 31;

int MonthOf(int date) {
    return (date >> 8) & 0xFF;
}
int DayOf(int date) {
    return date & 0xFF;
}

int PreviousMonth(int month) {
    // January wraps round to December.
    return month == 1 ? 12 : month - 1;
}

// A line without a date takes the book's month, so that a day never stands alone.
int LineMonth(const CLedgoraView& view, int date) {
    int month = MonthOf(date);
    return month != 0 ? month : view.State().month;
}

void StoreDate(CLedgoraView& view, int date) {
    const ViewState& state = view.State();
    view.GetBook().SetAt(state.year, state.month, state.cursorRow, kColDate, date);
}

}  // namespace

bool CommitDate(CLedgoraView& view) {
    ViewState& state = view.State();
    Book& book = view.GetBook();
    int current = book.GetAt(state.year, state.month, state.cursorRow, kColDate);
    auto number = static_cast<int>(ReadLeadingInteger(state.inputBuffer));
    // Emptied before the questions, so no outcome leaves the number behind.
    state.inputBuffer.clear();
    // The number doubles as the question's key, which lets ConfirmChange recognise "今".
    if (!book.IsLineEmpty(state.year, state.month, state.cursorRow) &&
        !ConfirmChange(view, "この行は記入済みです。日付を上書きしますか。"_j, number)) {
        return false;
    }
    if (number >= 1 && number <= kLastDay) {
        StoreDate(view, LineMonth(view, current) * 256 + number);
        view.RequestCellRedraw(state.cursorRow, 0);
        return true;
    }
    if (number == kDateToday || number == kDatePrevious) {
        // "先" in a January book turns 783 into 12 * 256 + 15 = 3087.
        int month = number == kDateToday ? state.month : PreviousMonth(state.month);
        StoreDate(view, month * 256 + DayOf(current));
        view.RequestBookRedraw(state.topRow);
        return false;
    }
    view.Services().prompter.Notice("日付が間違っています。"_j);
    return false;
}

}  // namespace ledgora
