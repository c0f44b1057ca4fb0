// 前期 and 翌期: the window's period one step back or forward within the books.
#pragma once

#include "store/syukei_params.h"

namespace ledgora {

// Moves (currentYear, currentMonth) one month or one year back (direction -1) or forward
// (+1) for the window's type and granularity; false when the step leaves the books or the
// table has no step, and nothing changed.
bool StepSyukeiPeriod(SyukeiQuery& query, int direction);

}  // namespace ledgora
