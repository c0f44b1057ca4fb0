// Showing a month: its default date, its first line, its trailing blank line, its end.
#pragma once

#include "platform/clock.h"

namespace ledgora {

class CLedgoraView;

// Today's day in today's month, else the 1st, as month × 256 + day.
int DefaultDateFor(int year, int month, const CalendarDate& today);

// Makes (year, month) the shown book, creating its year, with a fresh default date.
void SelectShownMonth(CLedgoraView& view, int year, int month);

// Gives an empty shown month its first line, dated with the default date; true when added.
bool InsertFirstLineIfEmpty(CLedgoraView& view);

// Keeps exactly one blank line at the end of the shown month, re-dating it when it is
// earlier than it should be; the re-dating alone does not mark the document modified.
void EnsureTrailingLine(CLedgoraView& view);

// Scrolls so that the end of the month is shown, the cursor on the last line.
void ShowBookEnd(CLedgoraView& view);

}  // namespace ledgora
