// The dates a book month may hold under the settlement day, and the check of the shown month.
#pragma once

namespace ledgora {

class CLedgoraView;

// True when the date (month × 256 + day) belongs in book month bookMonth: from the day after
// the settlement day of the previous month to the settlement day of bookMonth.
bool IsDateInMonthRange(int date, int bookMonth, int settlementDay);

// Reports the first filled line of the shown month dated outside its range.
void CheckMonthRange(CLedgoraView& view);

}  // namespace ledgora
