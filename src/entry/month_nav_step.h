// The buttons that step to the previous or next month or year of the books.
#pragma once

namespace ledgora {

class CLedgoraView;

// "先月" and "翌月": the neighbouring month, across the year end into the neighbouring
// existing year; without one a notice says so and the month stays.
void PrevMonth(CLedgoraView& view);
void NextMonth(CLedgoraView& view);

// "前年" and "翌年": the same month of the neighbouring existing year, or the notice.
void PrevYear(CLedgoraView& view);
void NextYear(CLedgoraView& view);

}  // namespace ledgora
