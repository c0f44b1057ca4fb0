// Statement captions in code page 932, built from the settlement day and the era setting.
#include "reports/statement_text.h"

#include "dic/book_settings.h"
#include "dic/dic.h"
#include "store/fiscal_period.h"
#include "text/amount_text.h"
#include "text/cp932.h"
#include "text/group_digits.h"
#include "text/year_text.h"

namespace ledgora {
namespace {

// Builds the caption, amount and indent texts of the statements. The period and date captions
// share the month and day helpers, so the settlement day and era settings affect both alike, while
// amounts and indents depend on their arguments alone.
constexpr int kMonthEndSettlement = 31;

bool HasDayTexts(const Dic& dic) {
    return BookSettings(dic).SettlementDay() == kMonthEndSettlement;
}

std::string MonthText(const Dic& dic, YearMonth month) {
    return YearText(month.year, BookSettings(dic).ShowsEra()) + std::to_string(month.month) +
           "月"_j;
}

std::string StartDayText(const Dic& dic) {
    return HasDayTexts(dic) ? "1" + "日"_j : std::string();
}

std::string EndDayText(const Dic& dic, YearMonth end) {
    if (!HasDayTexts(dic)) {
        return {};
    }
    return std::to_string(DaysOfMonth(end.year, end.month)) + "日"_j;
}

}  // namespace

std::string StatementPeriodText(const Dic& dic, YearMonth start, YearMonth end) {
    return "(" + "自"_j + MonthText(dic, start) + StartDayText(dic) + "    至"_j +
           MonthText(dic, end) + EndDayText(dic, end) + ")";
}

std::string StatementDateText(const Dic& dic, YearMonth end) {
    return "(" + MonthText(dic, end) + EndDayText(dic, end) + "現在"_j + ")";
}

std::string StatementAmountText(double amount, bool parenthesised) {
    // The amount is negated before formatting so that Δ replaces the minus sign: -1234 becomes
    // Δ1,234, or (Δ1,234) with parentheses.
    std::string text =
        amount < 0 ? "Δ"_j + GroupDigits(AmountText(-amount)) : GroupDigits(AmountText(amount));
    return parenthesised ? "(" + text + ")" : text;
}

std::string StatementIndent(int level) {
    if (level < 0) {
        return {};
    }
    std::string blanks;
    // The loop includes the level itself, so level 0 gives four blanks and level 2 gives twelve. A
    // caller that wants no indent passes a negative level.
    for (int step = 0; step <= level; ++step) {
        blanks += "    ";
    }
    return blanks;
}

}  // namespace ledgora
