// Body cells of the detail statements: row names, amounts on their sides, shares and buttons.
#include "aggregation/syukei_cell_text_parts.h"

#include <cmath>
#include <cstdlib>

#include "aggregation/syukei_cell_text.h"
#include "aggregation/syukei_layout.h"
#include "dic/account_class.h"
#include "dic/dic.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// A row with the two values that nearly every cell needs. It refers to the row inside the result
// table, so it must not outlive that table or a change to its rows.
struct MesaiLine {
    const MesaiRow& row;
    int dicClass;  // the class of the row's section
    double balance;
};

MesaiLine LineOf(const SyukeiTableSource& source, int index) {
    const MesaiRow& row = source.results.mesai.rows.at(index);
    // The level carries two facts: its size is the class, and its sign tells account rows
    // (positive) from description rows (negative). Dropping the sign leaves the class.
    return {row, std::abs(row.level), row.Balance()};
}

bool NoBreakdown(const SyukeiQuery& query) {
    return query.level1 == kLevelNone && query.level2 == kLevelNone;
}

bool IsSoneki(const SyukeiQuery& query) {
    return query.kind == kKindSoneki;
}

bool IsProfitRowOfSoneki(const SyukeiQuery& query, const MesaiRow& row) {
    // In a profit and loss statement the net profit balances the two sides, so its row is treated
    // apart from the capital class in column, bar and background.
    return IsSoneki(query) && row.code == kCodeJunsoneki;
}

// A row of the first breakdown level: of level1's kind and, when rolled up, without a parent.
bool IsFirstLevelRow(const SyukeiTableSource& source, const MesaiRow& row) {
    int level1 = source.query.level1;
    bool accounts = level1 == kLevelKamoku || level1 == kLevelKamokuSaimoku;
    // The sign of the level has to match what the first breakdown level lists: positive for
    // accounts, otherwise not.
    if ((row.level > 0) != accounts) {
        return false;
    }
    // In the rolled-up levels a code that has a group parent is not a first-level row; in the
    // other levels the parent does not matter.
    bool rolledUp = level1 == kLevelKamoku || level1 == kLevelTekiyo;
    return !rolledUp || source.dic.GetAtGroupParentByCode(row.code) == 0;
}

bool IsShownFirstLevelRow(const SyukeiTableSource& source, const MesaiRow& row) {
    // Without a second level there is nothing to set the first-level rows apart from, so none is
    // marked.
    return source.query.level2 != kLevelNone && IsFirstLevelRow(source, row);
}

std::string SisanRowName(const SyukeiTableSource& source, const MesaiLine& line) {
    // Tested before the class total, so that in a table without breakdown a total row is also
    // named as the whole class.
    if (NoBreakdown(source.query)) {
        return "総"_j + ClassName(line.dicClass);
    }
    if (line.row.classTotal) {
        return ClassName(line.dicClass) + "合計"_j;
    }
    return source.dic.GetAtStringByCode(line.row.code);
}

std::string StatementRowName(const SyukeiTableSource& source, const MesaiLine& line) {
    const SyukeiQuery& query = source.query;
    int code = line.row.code;
    if (code == kCodeKurikosi) {
        // Balances are debit minus credit, so a negative one is a credit carried forward, which is
        // a profit.
        return line.balance < 0 ? "前期繰越利益"_j : "前期繰越損失"_j;
    }
    if (code == kCodeJunsoneki) {
        // A profit stands on the debit side of a profit and loss statement but on the credit side
        // of a balance sheet, so the side asked about follows the kind. With a balance of 500 the
        // first gives the profit caption and the second the loss caption; a zero reads as profit
        // in both.
        bool shown = ShowOnSide(line.balance, kClassCapital, query.kind, IsSoneki(query));
        return ProfitCaption(shown, source.statementStructure);
    }
    // The carried-forward and net profit rows were handled above, so they keep their own names
    // even without a breakdown.
    if (NoBreakdown(query)) {
        return (IsSoneki(query) ? "総"_j : "期末"_j) + ClassName(line.dicClass);
    }
    if (line.row.classTotal) {
        return ClassName(line.dicClass) + "合計"_j;
    }
    return source.dic.GetAtStringByCode(code);
}

std::string RowName(const SyukeiTableSource& source, const MesaiLine& line) {
    std::string name = source.query.kind == kKindSisan ? SisanRowName(source, line)
                                                       : StatementRowName(source, line);
    return name.empty() ? "空白"_j : name;
}

// The amount column opposite to the natural side of the row's class.
int OppositeColumn(const SyukeiQuery& query, const MesaiLine& line) {
    bool debitClass = line.dicClass == kClassAsset || line.dicClass == kClassExpense;
    if (query.kind == kKindSisan) {
        return debitClass ? 4 : 0;
    }
    // The net profit of a profit and loss statement belongs on the debit side, although capital is
    // not a debit class.
    return debitClass || IsProfitRowOfSoneki(query, line.row) ? 2 : 1;
}

// The balance on one side when it belongs there, else an empty cell.
SyukeiTableCell SideAmount(const SyukeiQuery& query, const MesaiLine& line, bool debitSide) {
    if (!ShowOnSide(line.balance, line.dicClass, query.kind, debitSide)) {
        return {};
    }
    // A credit balance is negative here and is turned round, so -300 appears as 300 in the credit
    // column.
    return AmountCell(debitSide ? line.balance : -line.balance);
}

SyukeiTableCell ShareBar(const SyukeiTableSource& source, const MesaiLine& line) {
    const SyukeiQuery& query = source.query;
    if (NoBreakdown(query)) {
        // Without a breakdown the bar measures the class balance against the positive total. The
        // signs are dropped because credit balances are negative.
        return BarCell(std::abs(line.balance), std::abs(source.results.mesai.positiveTotal),
                       line.dicClass, true);
    }
    // These rows have no bar: the net profit is not a share of a class here, and first-level rows
    // are broken down further by the rows of the second level.
    if (IsProfitRowOfSoneki(query, line.row) || IsShownFirstLevelRow(source, line.row)) {
        return {};
    }
    bool debitClass = line.dicClass == kClassAsset || line.dicClass == kClassExpense;
    // A balance on the side opposite to its class, or a zero, takes colour 0 instead of the class
    // colour. The bar is still drawn from the share in thousandths, so 250 fills a quarter of
    // 1000.
    bool natural = debitClass ? line.balance > 0 : line.balance < 0;
    return BarCell(line.row.permille, 1000, natural ? line.dicClass : 0, true);
}

// Lays out the columns of both table shapes. A trial balance has the name in the middle, with sums
// and balances on either side; the other statements start with the name and end with the share
// bar. OppositeColumn relies on these positions.
SyukeiTableCell ValueCell(const SyukeiTableSource& source, const MesaiLine& line, int column) {
    const SyukeiQuery& query = source.query;
    if (query.kind == kKindSisan) {
        switch (column) {
            case 0:
                return SideAmount(query, line, true);
            case 1:
                return AmountCell(line.row.debit);
            case 2:
                return TextCell(RowName(source, line), TextAlign::Left);
            case 3:
                return AmountCell(line.row.credit);
            case 4:
                return SideAmount(query, line, false);
            default:
                return {};
        }
    }
    switch (column) {
        case 0:
            return TextCell(RowName(source, line), TextAlign::Left);
        case 1:
            return SideAmount(query, line, true);
        case 2:
            return SideAmount(query, line, false);
        case 3:
            return ShareBar(source, line);
        default:
            return {};
    }
}

bool HasItemClass(const SyukeiTableSource& source, const MesaiRow& row) {
    int dicClass = source.dic.GetAtClassByCode(row.code);
    return IsItemClass(dicClass);
}

// 推: the trend of the row, for items, class totals and the net profit; a description row of
// capital has none while descriptions trend on their own.
bool HasTrendButton(const SyukeiTableSource& source, const MesaiRow& row) {
    const SyukeiQuery& query = source.query;
    // Net profit and class totals are accepted before the item test, since they need not have an
    // item code to have a trend.
    if (row.code == kCodeJunsoneki || row.classTotal) {
        return true;
    }
    bool tekiyoOfCapital =
        row.level == -kClassCapital && query.descriptionTrend != 0 && query.kind != kKindSisan;
    return HasItemClass(source, row) && !tekiyoOfCapital;
}

// 元: the ledger of the row's item, not over the whole range.
bool HasLedgerButton(const SyukeiTableSource& source, const MesaiRow& row) {
    // The ledger button has no exception for capital descriptions, but the granularity over the
    // whole range removes it from every row.
    return HasItemClass(source, row) && source.query.granularity != kGranularitySogo;
}

}  // namespace

SyukeiTableCell MesaiCell(const SyukeiTableSource& source, int index, int column) {
    MesaiLine line = LineOf(source, index);
    // The two button columns are settled first; ValueCell knows only the columns before them.
    if (column == kMesaiColumnSuii) {
        return HasTrendButton(source, line.row) ? ButtonCell() : SyukeiTableCell{};
    }
    if (column == kMesaiColumnMototyo) {
        return HasLedgerButton(source, line.row) ? ButtonCell() : SyukeiTableCell{};
    }
    SyukeiTableCell cell = ValueCell(source, line, column);
    // The makers leave the default black, and the colour is set here once for names and amounts.
    // Bars keep their own colour index and empty cells stay untouched. A name is never in an
    // opposite column, so it always takes the class colour.
    if (cell.kind == SyukeiCellKind::Text || cell.kind == SyukeiCellKind::Amount) {
        bool opposite = column == OppositeColumn(source.query, line);
        cell.color = opposite ? syukei_colors::kOppositeSide : SyukeiClassColor(line.dicClass);
    }
    return cell;
}

Rgb MesaiRowBackground(const SyukeiTableSource& source, int index) {
    const SyukeiQuery& query = source.query;
    const MesaiRow& row = source.results.mesai.rows.at(index);
    // Totals are tested before first-level rows, so a row that is both gets the total colour.
    // Without a breakdown the rows are all of the same rank and stay white.
    if (!NoBreakdown(query) && (row.classTotal || IsProfitRowOfSoneki(query, row))) {
        return syukei_colors::kTotalRow;
    }
    if (IsShownFirstLevelRow(source, row)) {
        return syukei_colors::kFirstLevelRow;
    }
    return syukei_colors::kWhite;
}

}  // namespace ledgora
