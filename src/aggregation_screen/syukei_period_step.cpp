// Monthly details and ledgers step by months; yearly ones and monthly trends by years.
#include "aggregation_screen/syukei_period_step.h"

#include "store/fiscal_period.h"

namespace ledgora {
namespace {

// Moves the query's current year and month by one step if the books allow it. The month step
// starts from the start of the current period, not from the stored year and month. Only
// currentYear and currentMonth are written; currentPeriod stays as it was, so the caller must
// rerun the aggregation after a true result.
bool StepMonth(SyukeiQuery& query, int direction) {
    const SyukeiPeriod& whole = query.wholePeriod;
    YearMonth start = query.currentPeriod.start;
    YearMonth next = direction < 0 ? PrevMonth(start) : NextMonth(start);
    bool inside = direction < 0 ? !(next < whole.start) : !(next > whole.end);
    if (!inside) {
        return false;
    }
    query.currentYear = next.year;
    query.currentMonth = next.month;
    return true;
}

bool StepYear(SyukeiQuery& query, int direction) {
    const SyukeiPeriod& whole = query.wholePeriod;
    const SyukeiPeriod& current = query.currentPeriod;
    // Compares years alone: a period ending in 2024 may step forward when the books end in 2025,
    // whatever the months. currentMonth is kept.
    bool inside =
        direction < 0 ? current.start.year > whole.start.year : current.end.year < whole.end.year;
    if (!inside) {
        return false;
    }
    query.currentYear = static_cast<std::int16_t>(query.currentYear + direction);
    return true;
}

}  // namespace

bool StepSyukeiPeriod(SyukeiQuery& query, int direction) {
    bool detailOrLedger = query.type == kTypeMesai || query.type == kTypeMototyo;
    if (detailOrLedger && query.granularity == kGranularityMonth) {
        return StepMonth(query, direction);
    }
    bool yearly = detailOrLedger && query.granularity == kGranularityYear;
    bool monthlyTrend = query.type == kTypeSuii && query.granularity == kGranularityMonth;
    if (yearly || monthlyTrend) {
        return StepYear(query, direction);
    }
    return false;
}

}  // namespace ledgora
