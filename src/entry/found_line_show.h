// Showing a position of the books on the entry screen: its month, and the cursor on its cell.
#pragma once

#include "store/book.h"
#include "store/line_search.h"

namespace ledgora {

class CLedgoraView;

// Shows the month of the position and puts the cursor on its cell; false when the book form
// does not show that column, and the cursor is then on column 1.
bool ShowBookPosition(CLedgoraView& view, const BookPosition& position);

// The book column a found line is shown at: the account or description the search matched,
// else the debit account.
int FoundLineColumn(const LineRecord& line, const LineSearchConditions& conditions);

// Shows a line of a search result; a column the cash-book form does not show gives way to the
// account of the same side, which it shows.
void ShowFoundLine(CLedgoraView& view, const FoundLine& found,
                   const LineSearchConditions& conditions);

}  // namespace ledgora
