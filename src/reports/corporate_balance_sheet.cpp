// Assets in columns 1 and 2, liabilities and capital in columns 3 and 4, then the totals.
#include "reports/corporate_balance_sheet.h"

#include <algorithm>
#include <vector>

#include "dic/dic.h"
#include "reports/corporate_statement.h"
#include "reports/statement_template.h"
#include "reports/statement_text.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Sets the two sides of the balance sheet next to each other. Once the shared preparation has
// filled the amounts, the shown rows are gathered into a left and a right list, a group's children
// right after it, and only then are the lists paired line by line into the table. The total row
// goes in last, so it stands below the longer side. The two constants split the layout: rows up to
// kLastAssetRow go left, the rest up to kLastBalanceRow go right.
constexpr int kLastAssetRow = 7;
constexpr int kLastBalanceRow = 17;

struct SideRow {
    std::string label;
    std::string amount;
};

std::string RowAmountText(double amount, int row, int rowKind) {
    // The caption of this row opens a bracket, as in "[当期損失", and the "] " after the amount closes
    // it. The test stands before the switch so that it holds whatever kind the layout gives the
    // row.
    if (row == kCorpPeriodProfit) {
        return StatementAmountText(amount, false) + "] ";
    }
    switch (rowKind) {
        case kRowTotal:
        case kRowGroupWithChildren:
            return StatementAmountText(amount, true) + " ";
        case kRowInnerAmount:
        case kRowOuterAmount:
            return StatementAmountText(amount, false) + "  ";
        default:
            return {};
    }
}

void AddRow(const StatementContext& context, const StatementTotals& totals, int row,
            std::vector<SideRow>& side) {
    const StatementTemplateRow& layout = CorporateTemplate()[row];
    const StatementRows& rows = context.state.rows;
    side.push_back({StatementLabel(rows, row, layout.indent),
                    RowAmountText(rows.At(row).amount, row, layout.rowKind)});
    if (layout.rowKind != kRowGroupWithChildren) {
        return;
    }
    const Dic& dic = context.book.GetDic();
    // ChildAmounts returns an empty list for a plain account, so such a row simply stands alone.
    for (const ChildAmount& child : ChildAmounts(dic, totals, CorporateParent(dic, row))) {
        side.push_back({StatementIndent(layout.childIndent) + dic.GetAtStringByCode(child.code),
                        StatementAmountText(child.amount, false) + "  "});
    }
}

void AddSideRows(CMyPrintArray& array, std::vector<SideRow>& left, std::vector<SideRow>& right) {
    std::size_t count = std::max(left.size(), right.size());
    // Both lists are padded to the longer length so that one index serves both: 9 left and 12
    // right rows give 12 table rows, the last 3 with empty cells on the left.
    left.resize(count);
    right.resize(count);
    for (std::size_t index = 0; index < count; ++index) {
        array.Add("1",
                  {left[index].label, left[index].amount, right[index].label, right[index].amount});
    }
}

void AddTotalRow(const StatementContext& context) {
    const StatementRows& rows = context.state.rows;
    // Added up from the claims side instead of copied from the assets, so the two totals are
    // separate figures.
    double claims = rows.At(kCorpCapital).amount + rows.At(kCorpLiabilities).amount;
    context.array.Add("4",
                      {"合  計"_j, StatementAmountText(rows.At(kCorpAssets).amount, false) + "  ",
                       "合  計"_j, StatementAmountText(claims, false) + "  "});
}

}  // namespace

bool BuildCorporateBalanceSheet(StatementContext& context, YearMonth start, YearMonth end) {
    StatementTotals totals = StatementTotalsOf(context.book, start, end);
    // Has to precede SetUpStatementTable, which resets the table; a failed check then leaves the
    // former contents alone. It also fills the rows that AddRow reads.
    if (!PrepareCorporateStatement(context, totals)) {
        return false;
    }
    SetUpStatementTable(context.array, {"貸借対照表"_j,
                                        StatementDateText(context.book.GetDic(), end),
                                        {3, 2, 3, 2, 0, 0, 0},
                                        {"+", "資産の部"_j, "+", "負債・資本の部"_j},
                                        {3, 4, 3, 4, 0, 0, 0},
                                        {0, 4, 0, 4, 0, 0, 0}});
    std::vector<SideRow> left;
    std::vector<SideRow> right;
    for (int row = 1; row <= kLastBalanceRow; ++row) {
        if (CorporateTemplate()[row].rowKind != kRowNeverPrinted &&
            IsCorporateRowShown(context, totals, row)) {
            AddRow(context, totals, row, row <= kLastAssetRow ? left : right);
        }
    }
    AddSideRows(context.array, left, right);
    AddTotalRow(context);
    return true;
}

}  // namespace ledgora
