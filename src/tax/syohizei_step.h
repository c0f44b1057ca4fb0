// 前期 and 翌期 of the 消費税集計表's window: the fiscal year before or after a period.
#pragma once

#include <optional>

#include "store/fiscal_period.h"

namespace ledgora {

class Book;

// The fiscal year before (step −1) or after (step +1) the period by the settlement month,
// while it holds a month of the years the books keep; nothing beyond them.
std::optional<SyukeiPeriod> StepSyohizeiPeriod(const Book& book, const SyukeiPeriod& period,
                                               int step);

}  // namespace ledgora
