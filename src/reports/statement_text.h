// The texts of the printed statements: period and date captions, amounts, label indents.
#pragma once

#include <string>

#include "store/fiscal_period.h"

namespace ledgora {

class Dic;

// "(自2024年4月1日    至2025年3月31日)"; the days only with a month-end settlement day.
std::string StatementPeriodText(const Dic& dic, YearMonth start, YearMonth end);

// "(2025年3月31日現在)" for a statement at the end of the period.
std::string StatementDateText(const Dic& dic, YearMonth end);

// Whole yen grouped by three; a negative amount carries "Δ" instead of "-".
std::string StatementAmountText(double amount, bool parenthesised);

// n + 1 steps of four blanks; nothing for a negative level.
std::string StatementIndent(int level);

}  // namespace ledgora
