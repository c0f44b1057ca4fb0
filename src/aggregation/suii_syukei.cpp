// The trend engine: class sums per period, cumulated for balance-sheet trends.
#include "aggregation/suii_syukei.h"

#include <algorithm>
#include <cmath>

#include "aggregation/syukei_codes.h"
#include "dic/account_class.h"
#include "platform/fatal.h"
#include "store/book.h"
#include "store/fiscal_period.h"

namespace ledgora {
namespace {

// Whether one side of a line (account, description) counts for the trend's items.
bool PassesFilter(const SyukeiCodes& codes, const SyukeiQuery& query, int kamoku, int tekiyo) {
    // A side without an account has no class to add to, so it never counts, even if its
    // description matches an item.
    if (kamoku == 0) {
        return false;
    }
    if (query.item1 == 0) {
        return true;
    }
    bool second = query.item2 == 0;
    // The two items may stand in either role: item1 as account with item2 as description, or the
    // reverse tested below. A missing item2 accepts anything in its role.
    if (codes.IsItemOrChild(query.item1, kamoku) &&
        (second || codes.IsItemOrChild(query.item2, tekiyo))) {
        return true;
    }
    return codes.IsItemOrChild(query.item1, tekiyo) &&
           (second || codes.IsItemOrChild(query.item2, kamoku));
}

// Adds the amount to the sums of the account's class; checked books hold no other class.
void AddToClass(std::array<double, 6>& sums, int dicClass, double amount) {
    if (IsAccountClass(dicClass)) {
        sums[dicClass] += amount;
    }
}

// What the period loop of one trend works with.
struct SuiiRun {
    const Book& book;
    SuiiTable& table;
    const SyukeiQuery& query;
    SyukeiCodes codes;
};

// Each side is filtered by itself and added under its own account's class, so one line may add to
// both arrays of the row, to one or to neither.
void AddMonthLines(const SuiiRun& run, YearMonth month, SuiiRow& row) {
    for (const LineRecord& line : run.book.MonthLines(month.year, month.month)) {
        if (PassesFilter(run.codes, run.query, line.debitKamoku, line.debitTekiyo)) {
            AddToClass(row.debit, run.codes.ClassOf(line.debitKamoku), line.amount);
        }
        if (PassesFilter(run.codes, run.query, line.creditKamoku, line.creditTekiyo)) {
            AddToClass(row.credit, run.codes.ClassOf(line.creditKamoku), line.amount);
        }
    }
}

// Appends one row summing the lines of the month books from..to.
void AppendPeriodRow(SuiiRun& run, SyukeiPeriod period) {
    SuiiTable& table = run.table;
    table.ClearCurrent();
    SuiiRow& row = table.Current();
    for (YearMonth month : MonthSpan(period.start, period.end)) {
        AddMonthLines(run, month, row);
    }
    // The row is labelled with the end of its period; CumulateBalanceSheet compares this label
    // with the period's start to find the history rows.
    row.year = period.end.year;
    row.month = period.end.month;
    table.AppendRow();
    // The totals grow in row order, by the same additions that SuiiZaisanAdd later repeats for its
    // check.
    for (int k = 1; k <= 5; ++k) {
        table.totalDebit[k] += row.debit[k];
        table.totalCredit[k] += row.credit[k];
    }
}

// Yearly granularity gives one row for the whole fiscal year; otherwise each of its months becomes
// a period of its own and gets a row.
void EmitFiscalYear(SuiiRun& run, int year) {
    SyukeiPeriod fiscal = FiscalYear(run.query.settlementMonth, year);
    if (run.query.granularity == kGranularityYear) {
        AppendPeriodRow(run, fiscal);
        return;
    }
    for (YearMonth month : MonthSpan(fiscal.start, fiscal.end)) {
        AppendPeriodRow(run, {month, month});
    }
}

// With a settlement month before December a fiscal year spans two book years; it is
// emitted once, from the first book year that holds part of it.
void EmitSplitFiscalYears(SuiiRun& run, YearMonth from, YearMonth to) {
    const Book& book = run.book;
    int c = run.query.settlementMonth;
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int g = book.GetYearAt(index);
        // Fiscal year g ends in month c of book year g, so the first one starting in from.year is
        // from.year + 1. With c = 3, from April 2020 to March 2022, book years 2020 to 2022 emit
        // fiscal years 2021 and 2022, each once.
        bool inRange = from.year + 1 <= g && g <= to.year;
        // If the previous book year is g - 1, its pass already emitted g through the second test
        // below; only after a gap, or at the first book year, must g be emitted here.
        bool firstOfRun = index == 0 || book.GetYearAt(index - 1) != g - 1;
        if (inRange && firstOfRun && (!book.IsPeriodEmpty(g, 1, c) || g == to.year)) {
            EmitFiscalYear(run, g);
        }
        if (from.year + 1 <= g + 1 && g + 1 <= to.year) {
            EmitFiscalYear(run, g + 1);
        }
    }
}

// Generates rows from the start of the books, turns them into running sums and only then drops
// those before the period. Removing them earlier would lose the opening balances and break the
// total check in SuiiZaisanAdd.
void CumulateBalanceSheet(const Book& book, SuiiTable& table, const SyukeiQuery& query) {
    SuiiPeriodGenerator(book, table, query, query.wholePeriod.start, query.currentPeriod.end);
    for (int k = 1; k <= 5; ++k) {
        SuiiZaisanAdd(table, k);
    }
    int before = 0;
    // The size test comes first, so the loop ends cleanly when every row lies before the period.
    // With yearly rows ending 2019/12 and 2020/12 and a start of 2020/1, one row is dropped.
    while (before < table.GetSize() &&
           YearMonth{table.Row(before).year, table.Row(before).month} < query.currentPeriod.start) {
        ++before;
    }
    table.RemoveLeadingRows(before);
    for (const SuiiRow& row : table.Rows()) {
        // Liabilities and net worth share one scale, so the larger magnitude of the two counts;
        // dropped history rows have no influence.
        table.maxRightSide =
            std::max({table.maxRightSide, std::abs(row.Balance(2)), std::abs(row.NetWorth())});
        table.maxNetWorth = std::max(table.maxNetWorth, std::abs(row.NetWorth()));
    }
}

// Uses magnitudes, so a loss scales like a profit. It must run after the rows are final, since a
// balance-sheet trend rewrites and removes rows first.
void FindMaxima(const Dic& dic, SuiiTable& table, const SyukeiQuery& query) {
    for (const SuiiRow& row : table.Rows()) {
        table.maxProfit = std::max(table.maxProfit, std::abs(row.Profit()));
    }
    int selected = SuiiSelectedClass(dic, query);
    if (selected == 0) {
        return;
    }
    for (const SuiiRow& row : table.Rows()) {
        table.maxSelected = std::max(table.maxSelected, std::abs(row.Balance(selected)));
    }
}

}  // namespace

int SuiiSelectedClass(const Dic& dic, const SyukeiQuery& query) {
    int itemClass = dic.GetAtClassByCode(query.item1);
    // The dictionary class of item1 decides which item leads, but the class returned comes from
    // the query. A description leads only while descriptionTrend is 0; otherwise item2's class is
    // used.
    bool byItem1 =
        IsAccountClass(itemClass) || (itemClass == kClassTekiyo && query.descriptionTrend == 0);
    int selected = byItem1 ? query.item1Class : query.item2Class;
    return IsAccountClass(selected) ? selected : 0;
}

void SuiiSyukei(const Book& book, SuiiTable& table, const SyukeiQuery& query) {
    if (query.kind == kKindTaisyaku) {
        CumulateBalanceSheet(book, table, query);
    } else {
        SuiiPeriodGenerator(book, table, query, query.currentPeriod.start, query.currentPeriod.end);
    }
    FindMaxima(book.GetDic(), table, query);
}

void SuiiPeriodGenerator(const Book& book, SuiiTable& table, const SyukeiQuery& query,
                         YearMonth from, YearMonth to) {
    table.Clear();
    table.SetGrowStep(100);
    if (query.granularity == kGranularitySogo) {
        Fatal("Book:SuiiPeriodGenerator:InvalidSogoPeriod");
    }
    SuiiRun run{book, table, query, SyukeiCodes(book.GetDic())};
    // With settlement month 12 the fiscal year equals the book year, so the plain loop below is
    // enough.
    if (query.settlementMonth < 12) {
        EmitSplitFiscalYears(run, from, to);
        return;
    }
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        if (from.year <= year && year <= to.year) {
            EmitFiscalYear(run, year);
        }
    }
}

// Row sums of 100, 50 and 0 become 100, 150 and 150. This works once per class on freshly
// generated rows: a second call would add up the running sums and fail the check.
void SuiiZaisanAdd(SuiiTable& table, int dicClass) {
    double debit = 0;
    double credit = 0;
    for (int index = 0; index < table.GetSize(); ++index) {
        SuiiRow& row = table.Row(index);
        debit += row.debit[dicClass];
        credit += row.credit[dicClass];
        row.debit[dicClass] = debit;
        row.credit[dicClass] = credit;
    }
    // Exact comparison of doubles is sound here because both results start at zero and add the
    // same values in the same row order. Changing that order in either place could make them
    // differ by rounding and end in Fatal.
    if (debit != table.totalDebit[dicClass] || credit != table.totalCredit[dicClass]) {
        Fatal("SuiiZaisanAdd:TotalError");
    }
}

}  // namespace ledgora
