// The month of a found position, the cursor on its cell and the top row that keeps it visible.
#include "entry/found_line_show.h"

#include "entry/month_nav_show.h"
#include "view/book_columns.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Turns a position in the books into what the screen shows: the month is switched if needed, then
// the cursor is set, then the top row is moved if the line is out of view. ShowFoundLine picks the
// book column from the search conditions and hands the position to ShowBookPosition, whose result
// tells whether that column is visible in the current book form.
void ShowFoundMonth(CLedgoraView& view, const BookPosition& found) {
    const ViewState& state = view.State();
    if (found.year != state.year || found.month != state.month) {
        ShowMonth(view, found.year, found.month);
        view.RequestFullRedraw();
    }
}

// The debit side is tested first, so with a search on both sides and code 12 on both, the debit
// column is returned. A search limited to one side skips the other even when its code matches.
int MatchedSide(SearchSide side, int code, int debit, int credit, int debitColumn,
                int creditColumn) {
    if (side != SearchSide::Credit && debit == code) {
        return debitColumn;
    }
    if (side != SearchSide::Debit && credit == code) {
        return creditColumn;
    }
    return kNoColumn;
}

}  // namespace

bool ShowBookPosition(CLedgoraView& view, const BookPosition& position) {
    // The line number counts within its month, so that month has to be shown before the row is
    // used.
    ShowFoundMonth(view, position);
    ViewState& state = view.State();
    state.cursorRow = position.line;
    int column = view.BookToScreenCol(position.line, position.column);
    state.cursorColumn = column == kNoColumn ? kScreenKamoku : column;
    if (position.line < state.topRow || position.line > view.LastVisibleRow()) {
        state.topRow = position.line;
        view.RequestBookRedraw(state.topRow);
    }
    return column != kNoColumn;
}

// A code of 0 means the condition is not set. The account is tried before the description, so a
// line matching both is shown at its account.
int FoundLineColumn(const LineRecord& line, const LineSearchConditions& conditions) {
    if (conditions.kamoku != 0) {
        int column = MatchedSide(conditions.kamokuSide, conditions.kamoku, line.debitKamoku,
                                 line.creditKamoku, kColDebitKamoku, kColCreditKamoku);
        if (column != kNoColumn) {
            return column;
        }
    }
    if (conditions.tekiyo != 0) {
        int column = MatchedSide(conditions.tekiyoSide, conditions.tekiyo, line.debitTekiyo,
                                 line.creditTekiyo, kColDebitTekiyo, kColCreditTekiyo);
        if (column != kNoColumn) {
            return column;
        }
    }
    return kColDebitKamoku;
}

void ShowFoundLine(CLedgoraView& view, const FoundLine& found,
                   const LineSearchConditions& conditions) {
    const MonthArray& lines = view.GetBook().MonthLines(found.year, found.month);
    // The cast turns a negative line into a huge number, so this one test rejects both ends of the
    // range.
    if (static_cast<std::size_t>(found.line) >= lines.size()) {
        return;
    }
    int column = FoundLineColumn(lines[found.line], conditions);
    BookPosition position{found.year, found.month, found.line, column};
    // The failed call has already set the month, row and scroll position, so the second call only
    // has to correct the column.
    if (!ShowBookPosition(view, position)) {
        // The money side's description is hidden in the cash-book form; its account is not.
        position.column = column == kColDebitTekiyo ? kColDebitKamoku : kColCreditKamoku;
        ShowBookPosition(view, position);
    }
}

}  // namespace ledgora
