// Fiscal years end in the settlement month; a December settlement gives calendar years.
#include "reports/statement_period.h"

#include "dic/dic.h"

namespace ledgora {

namespace {
constexpr int kSettingSettlementMonth = 1;
}  // namespace

StatementPeriodBounds StatementPeriod(const Dic& dic, int shownYear, int shownMonth) {
    int settlement = static_cast<int>(dic.GetSetting(kSettingSettlementMonth));
    // A month outside 1..11 cannot end a fiscal year inside the calendar year.
    if (settlement < 1 || settlement >= 12) {
        return {{shownYear, 1}, {shownYear, 12}};
    }
    if (settlement < shownMonth) {
        return {{shownYear, settlement + 1}, {shownYear + 1, settlement}};
    }
    return {{shownYear - 1, settlement + 1}, {shownYear, settlement}};
}

}  // namespace ledgora
