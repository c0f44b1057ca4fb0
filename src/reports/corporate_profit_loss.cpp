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
        default:
            array.Add("1", {label, amount});
            return;
    }
}

void SetUpTable(CMyPrintArray& array, const Dic& dic, YearMonth start, YearMonth end) {
    array.Reset();
    array.PrintTitle = "損益計算書"_j;
    array.PrintTitleSuffix = StatementPeriodText(dic, start, end);
    array.SetWidths(0, {2, 1, 1, 0, 0, 0, 0});
    array.SetTitles({"摘  要"_j, "+", "金  額"_j});
    array.SetNormalTypes({3, 4, 4, 0, 0, 0, 0});
    array.SetTotalTypes({3, 4, 4, 0, 0, 0, 0});
}

}  // namespace

bool BuildCorporateProfitLoss(StatementContext& context, YearMonth start, YearMonth end) {
    StatementTotals totals = StatementTotalsOf(context.book, start, end);
    if (!PrepareCorporateStatement(context, totals)) {
        return false;
    }
    SetUpTable(context.array, context.book.GetDic(), start, end);
    for (int row = kCorpFirstProfitLoss; row <= kCorpLastRow; ++row) {
        if (CorporateTemplate()[row].rowKind != kRowNeverPrinted &&
            IsCorporateRowShown(context, totals, row)) {
            AddRow(context, totals, row);
        }
    }
    return true;
}

}  // namespace ledgora
