// Captions in column 1, account amounts in column 2, group totals and profits in column 3.
#include "reports/corporate_profit_loss.h"

#include "dic/dic.h"
#include "reports/corporate_statement.h"
#include "reports/statement_template.h"
#include "reports/statement_text.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Prints the company's profit and loss from top to bottom, one layout row at a time. The shared
// preparation computes the amounts first, then the table is set up and each shown row is added in
// layout order. The row's kind decides which column takes its amount and whether child accounts
// follow, and those come from the helper in corporate_statement.cpp.
void AddRow(StatementContext& context, const StatementTotals& totals, int row) {
    const StatementTemplateRow& layout = CorporateTemplate()[row];
    const StatementRows& rows = context.state.rows;
    std::string label = StatementLabel(rows, row, layout.indent);
    std::string amount = " " + StatementAmountText(rows.At(row).amount, false) + " ";
    CMyPrintArray& array = context.array;
    switch (layout.rowKind) {
        case kRowHeading:
            array.Add("1", {label});
            return;
        case kRowGroupWithChildren:
            array.Add("1", {label});
            // The group's own line carries only the caption; its total is handed on, to be printed
            // beside the last child.
            AddGroupChildRows(context, totals, row, amount);
            return;
        case kRowChildrenOnly:
            AddGroupChildRows(context, totals, row, "");
            return;
        case kRowTotal:
            array.Add("3", {label, "", amount});
            return;
        case kRowOuterAmount:
            array.Add("1", {label, "", amount});
            return;
        // The remaining kinds put their amount in column 2; kRowNeverPrinted does not get here, as
        // the caller skips it.
        default:
            array.Add("1", {label, amount});
            return;
    }
}

}  // namespace

bool BuildCorporateProfitLoss(StatementContext& context, YearMonth start, YearMonth end) {
    StatementTotals totals = StatementTotalsOf(context.book, start, end);
    if (!PrepareCorporateStatement(context, totals)) {
        return false;
    }
    SetUpStatementTable(context.array, {"損益計算書"_j,
                                        StatementPeriodText(context.book.GetDic(), start, end),
                                        {2, 1, 1, 0, 0, 0, 0},
                                        {"摘  要"_j, "+", "金  額"_j},
                                        {3, 4, 4, 0, 0, 0, 0},
                                        {3, 4, 4, 0, 0, 0, 0}});
    for (int row = kCorpFirstProfitLoss; row <= kCorpLastRow; ++row) {
        // The kind is tested here because IsCorporateRowShown does not look at it.
        if (CorporateTemplate()[row].rowKind != kRowNeverPrinted &&
            IsCorporateRowShown(context, totals, row)) {
            AddRow(context, totals, row);
        }
    }
    return true;
}

}  // namespace ledgora
