// Month books, the days of a month and the fiscal year that holds a month.
#include "store/fiscal_period.h"

#include <gtest/gtest.h>

#include <vector>

#include "dic/book_settings.h"
#include "dic/dic.h"

namespace ledgora {
namespace {

// Period end days follow the Gregorian calendar: 2100 is no leap year, 2000 is one.
TEST(FiscalPeriod, DaysOfMonth) {
    struct Case {
        int year;
        int month;
        int days;
    } cases[] = {{2024, 2, 29}, {2025, 2, 28}, {2100, 2, 28}, {2000, 2, 29},
                 {2026, 4, 30}, {2026, 3, 31}, {2026, 12, 31}};
    for (const Case& c : cases) {
        EXPECT_EQ(DaysOfMonth(c.year, c.month), c.days) << c.year << "/" << c.month;
    }
}

// The month walk counts months: it crosses year ends, yields nothing backwards and never
// wraps at the edge of the 16-bit year.
TEST(FiscalPeriod, MonthSpanWalksEachMonthOnce) {
    struct Case {
        const char* name;
        YearMonth from;
        YearMonth to;
        std::vector<YearMonth> months;
    } cases[] = {
        {"one month", {2001, 5}, {2001, 5}, {{2001, 5}}},
        {"across a year end",
         {2000, 11},
         {2001, 2},
         {{2000, 11}, {2000, 12}, {2001, 1}, {2001, 2}}},
        {"backwards", {2001, 2}, {2001, 1}, {}},
        {"from year 0", {0, 12}, {1, 1}, {{0, 12}, {1, 1}}},
        {"the last 16-bit year", {32767, 11}, {32767, 12}, {{32767, 11}, {32767, 12}}},
    };
    for (const Case& c : cases) {
        std::vector<YearMonth> walked;
        for (YearMonth month : MonthSpan(c.from, c.to)) {
            walked.push_back(month);
            ASSERT_LE(walked.size(), 100u) << c.name;
        }
        EXPECT_EQ(walked, c.months) << c.name;
    }
}

TEST(FiscalPeriod, FiscalYearHoldingTheShownBook) {
    struct Case {
        const char* name;
        int settlementMonth, year, month;
        SyukeiPeriod expected;
    } cases[] = {
        {"calendar year", 12, 2024, 7, {{2024, 1}, {2024, 12}}},
        {"settlement month itself", 3, 2024, 3, {{2023, 4}, {2024, 3}}},
        {"month after settlement", 3, 2024, 4, {{2024, 4}, {2025, 3}}},
        {"january before settlement", 3, 2024, 1, {{2023, 4}, {2024, 3}}},
        {"november settlement, december book", 11, 2024, 12, {{2024, 12}, {2025, 11}}},
        {"january settlement, january book", 1, 2024, 1, {{2023, 2}, {2024, 1}}},
        {"month 0 from a file", 0, 2024, 5, {{2024, 1}, {2024, 12}}},
    };
    for (const Case& c : cases) {
        Dic dic;
        SetSetting(dic, Setting::SettlementMonth, c.settlementMonth);
        EXPECT_EQ(FiscalYearContaining(dic, c.year, c.month), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace ledgora
