// Month books, the days of a month and the fiscal year that holds a month.
#include "store/fiscal_period.h"

#include <gtest/gtest.h>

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
