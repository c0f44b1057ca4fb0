// Showing a month from its top, today's month and the last month of the books.
#pragma once

namespace ledgora {

class CLedgoraView;

// Shows (year, month) from its first line with a fresh cursor, selection, input and panel;
// an empty month gets its first line and the month range is checked.
void ShowMonth(CLedgoraView& view, int year, int month);

// A month as a new window shows it: ending with a blank line, shown at its end.
void ShowMonthAtEnd(CLedgoraView& view, int year, int month);

// "今月": today's month, ending with a blank line, shown at its end.
void ShowToday(CLedgoraView& view);

// "終月": the month the books were last written in when that lies ahead of today or long
// before it, else today's month; ending with a blank line, shown at its end.
void ShowLast(CLedgoraView& view);

}  // namespace ledgora
