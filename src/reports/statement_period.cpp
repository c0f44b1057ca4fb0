// A statement's fiscal year is named after the calendar year in which it ends.
#include "reports/statement_period.h"

#include "aggregation/syukei_period.h"

namespace ledgora {

SyukeiPeriod StatementPeriod(const Dic& dic, int shownYear, int shownMonth) {
    int settlement = SettlementMonthOf(dic);
    return FiscalYear(settlement, shownMonth > settlement ? shownYear + 1 : shownYear);
}

}  // namespace ledgora
