// Entering a date into the date column: a day number, or "今" (32) and "先" (33).
#pragma once

namespace ledgora {

class CLedgoraView;

constexpr int kDateToday = 32;     // "今": the book's own month
constexpr int kDatePrevious = 33;  // "先": the previous calendar month

// Takes the number in the input buffer into the cursor line's date. A day succeeds; "今"
// and "先" change the month but fail, so the day can be chosen next.
bool CommitDate(CLedgoraView& view);

}  // namespace ledgora
