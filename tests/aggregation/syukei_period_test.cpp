// Whole ranges, the last data month, prior books and the chosen period.
#include "aggregation/syukei_period.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "dic/book_settings.h"
#include "sample_book.h"
#include "support/fixed_clock.h"

namespace ledgora {
namespace {

using testing::SampleBook;

// One sale in each listed month book.
void AddSales(SampleBook& sample, const std::vector<std::pair<int, int>>& months) {
    for (auto [year, month] : months) {
        sample.rows.Lines(year, month,
                          {{std::to_string(month) + "/1", "現金", "", 100, "売上", ""}});
    }
}

// Both years are inclusive, so EveryMonth(2000, 2001) returns 24 pairs from (2000, 1) to (2001,
// 12); a first year after the last gives an empty list.
std::vector<std::pair<int, int>> EveryMonth(int firstYear, int lastYear) {
    std::vector<std::pair<int, int>> months;
    for (int year = firstYear; year <= lastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            months.emplace_back(year, month);
        }
    }
    return months;
}

// The range is widened to full fiscal years around the data. With March as the settlement month,
// January 2000 belongs to the year that began in April 1999 and December 2001 to the one ending in
// March 2002, so 24 months of data give 36 months of range. Data from April to December 2000 fits
// into a single fiscal year, 2000/4 to 2001/3.
TEST(SyukeiPeriod, WholePeriodFollowsTheSettlementMonth) {
    struct Case {
        const char* name;
        int settlementMonth;
        std::vector<std::pair<int, int>> data;
        SyukeiPeriod expected;
    } cases[] = {
        {"march, two full years", 3, EveryMonth(2000, 2001), {MonthAt(1999, 4), MonthAt(2002, 3)}},
        {"march, only april to december",
         3,
         {{2000, 4}, {2000, 12}},
         {MonthAt(2000, 4), MonthAt(2001, 3)}},
        {"march, only january", 3, {{2000, 1}}, {MonthAt(1999, 4), MonthAt(2000, 3)}},
        {"december", 12, {{2000, 5}, {2001, 7}}, {MonthAt(2000, 1), MonthAt(2001, 12)}},
        {"no book at all", 12, {}, {MonthAt(2005, 1), MonthAt(2005, 12)}},
    };
    for (const Case& c : cases) {
        SampleBook sample(c.settlementMonth);
        AddSales(sample, c.data);
        SyukeiQuery query;
        // May 2005 decides the range in the case without books, which gets the calendar year 2005.
        // The other cases expect ranges that leave 2005 out, so the current month must not widen
        // them.
        query.currentYear = 2005;
        query.currentMonth = 5;
        SetWholePeriod(sample.book, query);
        // SetWholePeriod has a second output: the book's settlement month is copied into the
        // query.
        EXPECT_EQ(query.settlementMonth, c.settlementMonth) << c.name;
        EXPECT_EQ(query.wholePeriod, c.expected) << c.name;
    }
}

// The settlement month is the last month of its fiscal year: with March, 2001/3 still closes
// 2000/4 to 2001/3, while 2001/4 opens 2001/4 to 2002/3.
TEST(SyukeiPeriod, FiscalAndMonthPeriodsOfTheCurrentMonth) {
    struct Case {
        const char* name;
        int settlementMonth, year, month;
        SyukeiPeriod fiscal;
    } cases[] = {
        {"march, in the settlement month", 3, 2001, 3, {MonthAt(2000, 4), MonthAt(2001, 3)}},
        {"march, after it", 3, 2001, 4, {MonthAt(2001, 4), MonthAt(2002, 3)}},
        {"december", 12, 2001, 4, {MonthAt(2001, 1), MonthAt(2001, 12)}},
    };
    for (const Case& c : cases) {
        SampleBook sample(c.settlementMonth);
        // January 2001 is the one month with data, while the cases ask for March and April.
        // Neither function cuts its period back to the data; ChooseCurrentPeriod, tested below,
        // does that for a monthly detail.
        AddSales(sample, {{2001, 1}});
        SyukeiQuery query;
        query.currentYear = static_cast<std::int16_t>(c.year);
        query.currentMonth = static_cast<std::int16_t>(c.month);
        SetFiscalYearPeriod(sample.book, query);
        EXPECT_EQ(query.currentPeriod, c.fiscal) << c.name;
        SetMonthPeriod(sample.book, query);
        EXPECT_EQ(query.currentPeriod,
                  (SyukeiPeriod{MonthAt(c.year, c.month), MonthAt(c.year, c.month)}))
            << c.name;
    }
}

TEST(SyukeiPeriod, LastDataMonthLooksAtTheLastBookYearOnly) {
    SampleBook none;
    EXPECT_EQ(LastDataMonth(none.book), MonthAt(0, 1));

    SampleBook july;
    AddSales(july, {{2001, 3}, {2001, 7}});
    EXPECT_EQ(LastDataMonth(july.book), MonthAt(2001, 7));

    SampleBook emptyLastYear;
    AddSales(emptyLastYear, {{2000, 12}});
    // Locating a month is enough to give the book a year 2001 that holds no line. The search does
    // not go back to December 2000 then; it answers January of the empty year.
    emptyLastYear.book.LocateMonthArray(2001, 1);
    EXPECT_EQ(LastDataMonth(emptyLastYear.book), MonthAt(2001, 1));
}

// A month is prior when it lies before the fiscal year that contains today. On 2005/5/10 with
// March as the settlement month that year began in 2005/4, so 2005/3 is prior. On 2005/2/1 it
// began in 2004/4, so 2004/4 is still current and 2004/3 is prior.
TEST(SyukeiPeriod, PriorPeriodBooksEndedBeforeTodaysFiscalYear) {
    struct Case {
        const char* name;
        int settlementMonth;
        CalendarDate today;
        int year, month;
        bool prior;
    } cases[] = {
        {"december, last year", 12, {2005, 5, 10}, 2004, 12, true},
        {"december, this year", 12, {2005, 5, 10}, 2005, 1, false},
        {"march, last fiscal year's end", 3, {2005, 5, 10}, 2005, 3, true},
        {"march, this fiscal year's start", 3, {2005, 5, 10}, 2005, 4, false},
        {"march, early in the year", 3, {2005, 2, 1}, 2004, 3, true},
        {"march, early in the year, current", 3, {2005, 2, 1}, 2004, 4, false},
        {"march, early in the year, this month", 3, {2005, 2, 1}, 2005, 2, false},
    };
    for (const Case& c : cases) {
        SampleBook sample(c.settlementMonth);
        testing::FixedClock clock(c.today);
        EXPECT_EQ(IsPriorPeriodBook(sample.book, c.year, c.month, clock), c.prior) << c.name;
    }
}

TEST(SyukeiPeriod, AggregationChoosesItsPeriodByTypeAndGranularity) {
    struct Case {
        const char* name;
        SyukeiType type;
        SyukeiGranularity granularity;
        int year, month;
        SyukeiPeriod expected;
        int granularityAfter;
        YearMonth currentAfter;
    } cases[] = {
        {"monthly trend covers the fiscal year",
         kTypeSuii,
         kGranularityMonth,
         2001,
         2,
         {MonthAt(2000, 4), MonthAt(2001, 3)},
         kGranularityMonth,
         MonthAt(2001, 2)},
        {"yearly trend covers all years",
         kTypeSuii,
         kGranularityYear,
         2001,
         2,
         {MonthAt(2000, 4), MonthAt(2002, 3)},
         kGranularityYear,
         MonthAt(2001, 2)},
        {"whole-range trend becomes yearly",
         kTypeSuii,
         kGranularitySogo,
         2001,
         2,
         {MonthAt(2000, 4), MonthAt(2002, 3)},
         kGranularityYear,
         MonthAt(2001, 2)},
        {"monthly detail after the data moves back",
         kTypeMesai,
         kGranularityMonth,
         2001,
         9,
         {MonthAt(2001, 6), MonthAt(2001, 6)},
         kGranularityMonth,
         MonthAt(2001, 6)},
        {"monthly ledger within the data stays",
         kTypeMototyo,
         kGranularityMonth,
         2001,
         2,
         {MonthAt(2001, 2), MonthAt(2001, 2)},
         kGranularityMonth,
         MonthAt(2001, 2)},
        {"yearly detail",
         kTypeMesai,
         kGranularityYear,
         2001,
         5,
         {MonthAt(2001, 4), MonthAt(2002, 3)},
         kGranularityYear,
         MonthAt(2001, 5)},
        {"whole-range detail",
         kTypeMesai,
         kGranularitySogo,
         2001,
         5,
         {MonthAt(2000, 4), MonthAt(2002, 3)},
         kGranularitySogo,
         MonthAt(2001, 5)},
    };
    for (const Case& c : cases) {
        SampleBook sample(3);
        // With settlement in March these two sales span two fiscal years, so the whole range is
        // 2000/4 to 2002/3 and the last data month is 2001/6. The monthly detail that asks for
        // 2001/9 is pulled back to that month.
        AddSales(sample, {{2001, 1}, {2001, 6}});
        SyukeiQuery query;
        query.type = c.type;
        query.granularity = c.granularity;
        query.currentYear = static_cast<std::int16_t>(c.year);
        query.currentMonth = static_cast<std::int16_t>(c.month);
        // The call can change three parts of the query: the current period, the granularity (a
        // trend over the whole range becomes a yearly one) and the current month. A case without
        // such a shift therefore states its unchanged values too.
        ChooseCurrentPeriod(sample.book, query);
        EXPECT_EQ(query.currentPeriod, c.expected) << c.name;
        EXPECT_EQ(query.granularity, c.granularityAfter) << c.name;
        EXPECT_EQ(MonthAt(query.currentYear, query.currentMonth), c.currentAfter) << c.name;
    }
}

TEST(SyukeiPeriod, SettlementMonthOutsideTheYearReadsAsDecember) {
    // The setting is unsigned: 0 lies below the months, 13 just above them, and 4000000000 does
    // not fit a signed 32-bit integer, so converting it before the range check could make it
    // negative.
    for (std::uint32_t stored : {0u, 13u, 4000000000u}) {
        SampleBook sample;
        SetSetting(sample.book.GetDic(), Setting::SettlementMonth, stored);
        EXPECT_EQ(SettlementMonthOf(sample.book.GetDic()), 12) << stored;
    }
}

}  // namespace
}  // namespace ledgora
