// The settlement day of each month (月の決算日) and its button.
#pragma once

namespace ledgora {

class CLedgoraView;
class Dic;

constexpr int kMonthEndDay = 31;

// Document setting 0; a value outside 1..31 is read as month end.
int SettlementDayOf(const Dic& dic);

// The button "○日決算": explains the setting, asks whether to set it and asks for the day.
void AskSettlementDay(CLedgoraView& view);

}  // namespace ledgora
