// Monthly details and ledgers step by months; yearly ones and monthly trends by years.
#include "aggregation_screen/syukei_period_step.h"

#include "store/fiscal_period.h"

namespace ledgora {
namespace {

bool StepMonth(SyukeiParams& params, int direction) {
    const SyukeiPeriod& whole = params.wholePeriod;
    YearMonth start = params.currentPeriod.start;
    YearMonth next = direction < 0 ? PrevMonth(start) : NextMonth(start);
    bool inside = direction < 0 ? !(next < whole.start) : !(next > whole.end);
    if (!inside) {
        return false;
    }
    params.currentYear = next.year;
    params.currentMonth = next.month;
    return true;
}

bool StepYear(SyukeiParams& params, int direction) {
    const SyukeiPeriod& whole = params.wholePeriod;
    const SyukeiPeriod& current = params.currentPeriod;
    bool inside =
        direction < 0 ? current.start.year > whole.start.year : current.end.year < whole.end.year;
    if (!inside) {
        return false;
    }
    params.currentYear = static_cast<std::int16_t>(params.currentYear + direction);
    return true;
}

}  // namespace

bool StepSyukeiPeriod(SyukeiParams& params, int direction) {
    bool detailOrLedger = params.type == kTypeMesai || params.type == kTypeMototyo;
    if (detailOrLedger && params.granularity == kGranularityMonth) {
        return StepMonth(params, direction);
    }
    bool yearly = detailOrLedger && params.granularity == kGranularityYear;
    bool monthlyTrend = params.type == kTypeSuii && params.granularity == kGranularityMonth;
    if (yearly || monthlyTrend) {
        return StepYear(params, direction);
    }
    return false;
}

}  // namespace ledgora
