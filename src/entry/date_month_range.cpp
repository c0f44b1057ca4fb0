// January's range reaches back into December of the calendar year before.
#include "entry/date_month_range.h"

#include <string>

#include "entry/date_settlement_day.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Tests dates against a book month that runs from the day after the previous settlement day to its
// own. For April and day 20 that is 789 to 1044, 21 March to 20 April.
bool IsDateInMonthRange(int date, int bookMonth, int settlementDay) {
    int s = settlementDay;
    if (bookMonth == 1) {
        // Dates carry no year, so December sorts above January and the forbidden part lies between
        // the two ends.
        return !(date > 1 * 256 + s && date < 12 * 256 + s + 1);
    }
    return !(date > bookMonth * 256 + s || date < (bookMonth - 1) * 256 + s + 1);
}

void CheckMonthRange(CLedgoraView& view) {
    const ViewState& state = view.State();
    const MonthArray& lines = view.GetBook().MonthLines(state.year, state.month);
    int settlementDay = SettlementDayOf(view.GetBook().GetDic());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineRecord& line = lines[i];
        if (line.IsEmpty() || IsDateInMonthRange(line.date, state.month, settlementDay)) {
            continue;
        }
        view.Services().prompter.Notice(std::to_string(i + 1) + "行目の日付が月の範囲外です。"_j);
        // One notice is enough; later lines are not examined.
        return;
    }
}

}  // namespace ledgora
