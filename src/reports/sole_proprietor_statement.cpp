// The sole proprietor's named amounts and the rows of the 損益計算書.
#include "reports/sole_proprietor_statement.h"

#include "dic/dic.h"
#include "platform/prompter.h"
#include "reports/statement_structure.h"
#include "reports/statement_template.h"
#include "reports/statement_text.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Computes the sole proprietor's amounts and prints the profit and loss from them. The preparation
// checks the screen, journal and account structure, then resets, names and fills the rows and
// derives the subtotals, leaving the result in the window's state. The print walks the layout in
// order, adding child accounts under their group. Accounts are found by their position counted
// from revenueOffset, so the balance accounts listed before them may vary in number. Reversals are
// held as negative amounts and change sign only when turned into text.
void NameRows(StatementRows& rows) {
    const SoleProprietorTemplateTable& layout = SoleProprietorTemplate();
    for (int row = 0; row < kSoleProprietorRowCount; ++row) {
        rows.At(row).name = layout[row].name;
    }
    rows.At(kSoleSales).name = "売上（収入）金額"_j;
    rows.At(kSoleReversals).name = "繰戻額等"_j;
    rows.At(kSoleProvisions).name = "繰入額等"_j;
    // No row has a caption of its own for a loss: 繰戻額等 is negative by nature and a
    // loss-making year's 営業利益 would otherwise print without a caption.
    for (int row = 0; row < kSoleProprietorRowCount; ++row) {
        // Copied after the three replacements above, so the loss names carry the replaced captions
        // too.
        rows.At(row).lossName = rows.At(row).name;
    }
}

void FillParentAmounts(StatementContext& context, const StatementTotals& totals) {
    const SoleProprietorTemplateTable& layout = SoleProprietorTemplate();
    for (int row = 0; row < kSoleProprietorRowCount; ++row) {
        // Rows without a position are subtotals or captions; ComputeAmounts sets the derived ones
        // afterwards.
        if (layout[row].position != 0) {
            int parent = SoleProprietorParent(context, layout[row].position);
            context.state.rows.At(row).amount = AmountOf(totals, parent);
        }
    }
}

// The subtotals and profits of the layout from the six parents' amounts.
void ComputeAmounts(StatementRows& rows) {
    auto r = [&rows](int row) -> double& { return rows.At(row).amount; };
    // The rows from here to row 12 repeat their group's amount as the total line printed below its
    // children.
    r(1) = r(0);
    r(3) = r(2);
    r(6) = r(5);
    r(10) = r(9);
    r(12) = r(11);
    r(4) = r(0) - r(2);
    r(7) = r(0) - r(2) - r(5);
    // Reversals are negative, so subtracting them raises the income. With sales 1000, cost 400,
    // expenses 300, reversals -50 and provisions 20, row 4 is 600, row 7 is 300 and row 13 is 300
    // + 50 - 20 = 330.
    r(13) = r(0) - r(2) - r(5) - r(9) - r(11);
}

std::string RowAmountText(const NamedAmount& entry, int row, int rowKind) {
    // A stored -50 is printed as 50. The test precedes the one for kRowTotal, so the sign is
    // turned whichever kind the layout gives this row.
    if (row == kSoleReversalsTotal) {
        return StatementAmountText(-entry.amount, true) + " ";
    }
    if (rowKind == kRowTotal) {
        return "  " + StatementAmountText(entry.amount, false) + "  ";
    }
    return StatementAmountText(entry.amount, true) + " ";
}

std::string ChildAmountText(const Dic& dic, int row, const ChildAmount& child) {
    // Closing stock is recognised by its name only within cost of sales; elsewhere an account of
    // that name prints as a plain amount.
    if (row == kSoleCostOfSales && IsClosingStock(dic, child.code)) {
        return ClosingStockText(child.amount);
    }
    if (row == kSoleReversals) {
        // Each child turns its sign just as the total does, so the printed children still add up
        // to the printed total: -30 and -20 appear as 30 and 20 above 50.
        return StatementAmountText(-child.amount, false);
    }
    return StatementAmountText(child.amount, false);
}

void AddChildRows(StatementContext& context, const StatementTotals& totals, int row) {
    const Dic& dic = context.book.GetDic();
    const StatementTemplateRow& layout = SoleProprietorTemplate()[row];
    int parent = SoleProprietorParent(context, layout.position);
    // Accounts with amount 0 are already left out by ChildAmounts, so a group without movement
    // shows just its caption and the rows after it.
    for (const ChildAmount& child : ChildAmounts(dic, totals, parent)) {
        std::string label = StatementIndent(layout.childIndent) + dic.GetAtStringByCode(child.code);
        context.array.Add("1", {label, ChildAmountText(dic, row, child) + "  "});
    }
}

void AddRow(StatementContext& context, const StatementTotals& totals, int row) {
    const StatementTemplateRow& layout = SoleProprietorTemplate()[row];
    const StatementRows& rows = context.state.rows;
    std::string label = StatementLabel(rows, row, layout.indent);
    switch (layout.rowKind) {
        case kRowGroupWithChildren:
            // The group line has no amount; the figure follows in the total row that the layout
            // holds separately.
            context.array.Add("1", {label});
            AddChildRows(context, totals, row);
            return;
        case kRowTotal:
            context.array.Add("3", {label, RowAmountText(rows.At(row), row, layout.rowKind)});
            return;
        case kRowHeading:
            context.array.Add("1", {label});
            return;
        default:
            context.array.Add("1", {label, RowAmountText(rows.At(row), row, layout.rowKind)});
            return;
    }
}

}  // namespace

const std::string& SoleProprietorStructureMessage() {
    return "この科目辞書ではできません。\n\n解説：\n個人事業用の報告書を作成するには科目辞書の損益の親科目の並びが本バージョンのLedgoraのそれと一致しなければなりません。但し、貸借の科目及び子科目の種類と並びは自由です。"_j;
}

int SoleProprietorParent(const StatementContext& context, int position) {
    // Positions count from the entry after the offset: with an offset of 20, position 2 reads
    // entry 22 of the top-level list. The offset must therefore fit the dictionary in use.
    return context.book.GetDic().GetShowAt(kCodeKamokuRoot, context.state.revenueOffset + position);
}

bool PrepareSoleProprietorStatement(StatementContext& context, const StatementTotals& totals) {
    if (!CheckStatementScreen(context)) {
        return false;
    }
    // Stands before FillParentAmounts, which looks up the parents through the same revenueOffset.
    // It also comes before Reset, so a failed check keeps the rows of the last statement.
    if (!CheckSoleProprietorStructure(context.book.GetDic(), context.state.revenueOffset)) {
        context.prompter.Notice(SoleProprietorStructureMessage());
        return false;
    }
    StatementRows& rows = context.state.rows;
    rows.Reset(kSoleProprietorRowCount);
    NameRows(rows);
    FillParentAmounts(context, totals);
    ComputeAmounts(rows);
    return true;
}

bool BuildSoleProprietorProfitLoss(StatementContext& context, YearMonth start, YearMonth end) {
    StatementTotals totals = StatementTotalsOf(context.book, start, end);
    if (!PrepareSoleProprietorStatement(context, totals)) {
        return false;
    }
    // The table is emptied only here, after the preparation has succeeded, which is how a failed
    // check leaves it untouched.
    SetUpStatementTable(context.array, {"損益計算書"_j,
                                        StatementPeriodText(context.book.GetDic(), start, end),
                                        {2, 1, 1, 0, 0, 0, 0},
                                        {"科  目"_j, "決  算  額"_j},
                                        {3, 4, 4, 0, 0, 0, 0},
                                        {3, 4, 4, 0, 0, 0, 0}});
    for (int row = 0; row < kSoleProprietorRowCount; ++row) {
        // The kind is the sole filter: unlike the corporate prints, a group with amount 0 keeps
        // its row.
        if (SoleProprietorTemplate()[row].rowKind != kRowNeverPrinted) {
            AddRow(context, totals, row);
        }
    }
    return true;
}

}  // namespace ledgora
