// Body cells of the trend tables: the period end, class balances, profit, net worth and bars.
#include "aggregation/syukei_cell_text_parts.h"

#include <cmath>

#include "aggregation/suii_syukei.h"
#include "aggregation/syukei_layout.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

bool NoItemSelected(const SyukeiQuery& query) {
    // A trend of profit or net worth is chosen through other fields, so it still counts as having
    // no item and keeps its detail buttons.
    return query.item1 == 0 && query.item2Class == 0;
}

// A monthly trend covers a whole fiscal year; months after the last data show no amounts.
bool IsAfterData(const SyukeiTableSource& source, const SuiiRow& row) {
    // With March 2026 as the last month with data, the April 2026 row of a monthly trend is blank.
    // Rows of other granularities are never blanked, even when their end month lies later.
    return source.query.granularity == kGranularityMonth &&
           YearMonth{row.year, row.month} > source.lastDataMonth;
}

// "2026年 3月": the month padded to two places; in a yearly trend a button to its months.
SyukeiTableCell PeriodEndCell(const SyukeiTableSource& source, const SuiiRow& row) {
    std::string month = (row.month < 10 ? " " : "") + std::to_string(row.month);
    SyukeiTableCell cell =
        TextCell(SyukeiYearText(source.dic, row.year) + month + "月"_j, TextAlign::Center);
    cell.button = source.query.granularity == kGranularityYear;
    return cell;
}

SyukeiTableCell ProfitBar(const SuiiTable& table, const SuiiRow& row) {
    // Profit and loss are both drawn as positive lengths on one scale, and only the colour index
    // tells them apart: 4 for a profit or zero, 5 for a loss.
    double profit = row.Profit();
    return BarCell(std::abs(profit), std::abs(table.maxProfit), profit >= 0 ? 4 : 5, false);
}

// Columns of a trend without a selected class, by statement kind. Columns without a case are
// empty, so a table may have fewer columns than the grid.
SyukeiTableCell UnselectedCell(const SyukeiTableSource& source, const SuiiRow& row, int column) {
    const SuiiTable& table = source.results.suii;
    switch (source.query.kind) {
        case kKindSoneki:
            switch (column) {
                case 1:
                    return AmountCell(row.Balance(4));
                case 2:
                    return AmountCell(row.Balance(5));
                case 3:
                    return AmountCell(row.Profit());
                case 4:
                    return ProfitBar(table, row);
                default:
                    return {};
            }
        case kKindTaisyaku:
            switch (column) {
                case 1:
                    return AmountCell(row.Balance(1));
                case 2:
                    return AmountCell(row.Balance(2));
                case 3:
                    return AmountCell(row.NetWorth());
                case 4:
                    // Liabilities and net worth share one maximum, so their bars can be compared
                    // with each other: with a maximum of 1,000, liabilities of 300 and a net worth
                    // of 700 fill three and seven tenths.
                    return BarCell(row.Balance(2), table.maxRightSide, 2, false);
                case 5:
                    return BarCell(row.NetWorth(), table.maxRightSide, 3, false);
                default:
                    return {};
            }
        default:
            // In the remaining kind the column number is also the class number, so columns 1 to 5
            // show the five class balances directly.
            return column >= 1 && column <= 5 ? AmountCell(row.Balance(column)) : SyukeiTableCell{};
    }
}

// A trial-balance trend of one class: the debit and credit sums and the balance on its side.
SyukeiTableCell SelectedSisanCell(const SuiiRow& row, int dicClass, int column) {
    // The class indexes the sums directly. It is not 0 here, because SuiiCell sends that case to
    // UnselectedCell.
    double debit = row.debit[dicClass];
    double credit = row.credit[dicClass];
    switch (column) {
        case 1:
            // The balance appears on the larger side only: 500 debit and 200 credit give 300 in
            // column 1 and nothing in column 4. Equal sums leave both empty, while columns 2 and 3
            // still show the sums.
            return debit > credit ? AmountCell(debit - credit) : SyukeiTableCell{};
        case 2:
            return AmountCell(debit);
        case 3:
            return AmountCell(credit);
        case 4:
            return credit > debit ? AmountCell(credit - debit) : SyukeiTableCell{};
        default:
            return {};
    }
}

// The value of a trend with a selection and its bar: profit, net worth or the class balance.
SyukeiTableCell SelectedCell(const SyukeiTableSource& source, const SuiiRow& row, int dicClass,
                             int column) {
    const SyukeiQuery& query = source.query;
    const SuiiTable& table = source.results.suii;
    if (column == 1) {
        // Profit is asked before net worth, and the class balance is the fallback. The bar below
        // tests in the same order, which keeps the amount and its bar on the same quantity.
        double value = query.profitColumn != 0     ? row.Profit()
                       : query.netWorthColumn != 0 ? row.NetWorth()
                                                   : row.Balance(dicClass);
        return AmountCell(value);
    }
    if (column != 2) {
        return {};
    }
    if (query.profitColumn != 0) {
        return ProfitBar(table, row);
    }
    if (query.netWorthColumn != 0) {
        return BarCell(row.NetWorth(), table.maxNetWorth, 3, false);
    }
    // Each of the three quantities has its own maximum in the table, so the scale must be changed
    // together with the value. The class number doubles as the colour.
    return BarCell(row.Balance(dicClass), table.maxSelected, dicClass, false);
}

}  // namespace

// The order of the tests matters. The period is answered first, so a month after the data still
// shows its date, and the month test comes before the detail column, so such a month offers no
// detail button either.
SyukeiTableCell SuiiCell(const SyukeiTableSource& source, int index, int column) {
    const SuiiRow& row = source.results.suii.Row(index);
    if (column == kSuiiColumnPeriod) {
        return PeriodEndCell(source, row);
    }
    if (IsAfterData(source, row)) {
        return {};
    }
    const SyukeiQuery& query = source.query;
    if (column == kSuiiColumnMesai) {
        return NoItemSelected(query) ? ButtonCell() : SyukeiTableCell{};
    }
    // A selected class leads to the narrow tables of one quantity; 0 means that the classes are
    // shown side by side.
    int selected = SuiiSelectedClass(source.dic, query);
    if (selected == 0) {
        return UnselectedCell(source, row, column);
    }
    if (query.kind == kKindSisan) {
        return SelectedSisanCell(row, selected, column);
    }
    return SelectedCell(source, row, selected, column);
}

}  // namespace ledgora
