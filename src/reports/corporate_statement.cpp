// The company's named amounts and the rows both corporate prints share.
#include "reports/corporate_statement.h"

#include <algorithm>
#include <iterator>

#include "dic/dic.h"
#include "platform/prompter.h"
#include "reports/statement_structure.h"
#include "reports/statement_template.h"
#include "reports/statement_text.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Turns the totals of a period into the amounts and captions of the corporate layout, which both
// corporate prints then read from the window's state. The preparation runs the checks, resets the
// rows, names them, copies in the amounts of the top-level accounts and derives the subtotals from
// these, in that order. The remaining functions serve the printing: they decide whether a group
// row appears and add its children. Layout rows are addressed by number throughout, so a changed
// layout means changing the numbers here as well.
struct RowCaption {
    int row;
    const char* text;
};

void NameRows(StatementRows& rows) {
    const CorporateTemplateTable& layout = CorporateTemplate();
    for (int row = 0; row < kCorporateRowCount; ++row) {
        rows.At(row).name = layout[row].name;
    }
    static const RowCaption printedNames[] = {
        {4, "<有形固定資産>"}, {5, "<無形固定資産>"},        {6, "<投資等>"},
        {15, "剰余金"},        {23, "販売費及び一般管理費"},
    };
    // These captions replace the ones just copied from the layout, so this loop has to come
    // second.
    for (const RowCaption& caption : printedNames) {
        rows.At(caption.row).name = FromUtf8(caption.text);
    }
}

// Rows without a caption of their own for a loss (a negative 売上高, a tax refund) keep their
// name rather than printing none.
void NameLosses(StatementRows& rows) {
    static const RowCaption lossNames[] = {
        {15, "欠損金"},       {16, "当期未処理損失"}, {17, "[当期損失"},      {22, "売上総損失"},
        {24, "営業損失"},     {28, "経常損失"},       {32, "税引前当期損失"}, {34, "当期損失"},
        {35, "前期繰越損失"}, {39, "当期未処理損失"},
    };
    // Each loss name starts as a copy of the ordinary name, so NameRows must have run before. The
    // table then overrides the rows with a wording of their own: an amount of -50 in row 24 is
    // captioned 営業損失.
    for (int row = 0; row < kCorporateRowCount; ++row) {
        rows.At(row).lossName = rows.At(row).name;
    }
    for (const RowCaption& caption : lossNames) {
        rows.At(caption.row).lossName = FromUtf8(caption.text);
    }
}

void FillParentAmounts(StatementContext& context, const StatementTotals& totals) {
    const Dic& dic = context.book.GetDic();
    for (int row = 0; row < kCorporateRowCount; ++row) {
        // Rows without a position stand for no account; they keep the value from Reset until
        // ComputeAmounts sets those it derives.
        if (CorporateTemplate()[row].position != 0) {
            context.state.rows.At(row).amount = AmountOf(totals, CorporateParent(dic, row));
        }
    }
}

// The sections, subtotals and profits of the layout, in this order, from the parents.
void ComputeAmounts(StatementRows& rows, const StatementTotals& totals) {
    // The order matters, since later lines read earlier results. With sales 1000, cost 600 and
    // expenses 250, row 22 is 400 and row 24 is 150. Adding 10 from row 26 and taking off 30 from
    // row 27 gives 130 in row 28; with 0 and 20 in rows 30 and 31, row 32 is 110, and 40 in row 33
    // leaves 70 in row 34.
    auto r = [&rows](int row) -> double& { return rows.At(row).amount; };
    r(35) = totals.profitBefore;
    r(16) = totals.profitToEnd;
    r(39) = totals.profitToEnd;
    r(3) = r(4) + r(5) + r(6);
    r(1) = r(2) + r(3) + r(7);
    r(8) = r(9) + r(10) + r(11);
    // Adds to the row in place, so it may run only once after each refill: 100 in row 15 and 50 in
    // row 16 give 150, and a second run would make it 200. Row 12 needs the finished sum.
    r(15) = r(15) + r(16);  // 剰余金: voluntary reserves and the unappropriated profit
    r(12) = r(13) + r(14) + r(15);
    r(22) = r(20) - r(21);
    r(24) = r(22) - r(23);
    r(28) = r(24) + r(26) - r(27);
    r(32) = r(28) + r(30) - r(31);
    r(34) = r(32) - r(33);
    // A copy for display that enters no sum, as capital already takes in the profit through row
    // 16. It comes last because row 34 is the end of the chain.
    r(17) = r(34);
}

// The group rows that are left out when neither they nor any child has an amount.
bool IsLeftOutWhenEmpty(int row) {
    static constexpr int rows[] = {4, 5, 6, 11, 20, 21, 23, 26, 27, 30, 31};
    return std::find(std::begin(rows), std::end(rows), row) != std::end(rows);
}

std::string ChildAmountText(const Dic& dic, int row, const ChildAmount& child) {
    // The name test alone is not enough: an account beginning with "期末" gets the signed form only
    // under cost of sales.
    if (row == kCorpCostOfSales && IsClosingStock(dic, child.code)) {
        return ClosingStockText(child.amount) + " ";
    }
    return StatementAmountText(child.amount, false) + " ";
}

}  // namespace

const std::string& CorporateStructureMessage() {
    return "この科目辞書ではできません。\n\n解説：\n法人用の報告書を作成するには科目辞書の親科目の並びが法人会計のそれと一致しなければなりません。但し、子科目の種類と並びは自由です。"_j;
}

int CorporateParent(const Dic& dic, int row) {
    int position = CorporateTemplate()[row].position;
    // The result 0 is not an account code; AmountOf answers it with 0 and ChildAmounts with an
    // empty list.
    return position == 0 ? 0 : dic.GetShowAt(kCodeKamokuRoot, position);
}

bool PrepareCorporateStatement(StatementContext& context, const StatementTotals& totals) {
    if (!CheckStatementScreen(context)) {
        return false;
    }
    if (!CheckCorporateStructure(context.book.GetDic())) {
        context.prompter.Notice(CorporateStructureMessage());
        return false;
    }
    StatementRows& rows = context.state.rows;
    // Reached only after both checks have passed, so a refused command leaves the rows of the
    // previous statement in place.
    rows.Reset(kCorporateRowCount);
    NameRows(rows);
    NameLosses(rows);
    FillParentAmounts(context, totals);
    ComputeAmounts(rows, totals);
    return true;
}

bool IsCorporateRowShown(const StatementContext& context, const StatementTotals& totals, int row) {
    if (context.state.rows.At(row).amount != 0 || CorporateTemplate()[row].position == 0 ||
        !IsLeftOutWhenEmpty(row)) {
        return true;
    }
    const Dic& dic = context.book.GetDic();
    int parent = CorporateParent(dic, row);
    // A row in the list whose account has no children of its own is printed even with amount 0.
    if (parent == 0 || !dic.IsGroupParentByCode(parent)) {
        return true;
    }
    // Children can cancel out: 300 and -300 make a group amount of 0, yet the row stays because
    // both children have something to show.
    return !ChildAmounts(dic, totals, parent).empty();
}

void AddGroupChildRows(StatementContext& context, const StatementTotals& totals, int row,
                       const std::string& total) {
    const Dic& dic = context.book.GetDic();
    const StatementTemplateRow& layout = CorporateTemplate()[row];
    std::vector<ChildAmount> children = ChildAmounts(dic, totals, CorporateParent(dic, row));
    for (std::size_t index = 0; index < children.size(); ++index) {
        const ChildAmount& child = children[index];
        std::string label = StatementIndent(layout.childIndent) + dic.GetAtStringByCode(child.code);
        std::string text = ChildAmountText(dic, row, child);
        if (layout.rowKind == kRowChildrenOnly) {
            context.array.Add("1", {label, "", text});
        } else if (index + 1 == children.size()) {
            // Children of 300 and 200 under a total of 500 give one row with 300 in column 2 and
            // one with 200 in column 2 and 500 in column 3.
            context.array.Add("1", {label, text, total});
        } else {
            context.array.Add("1", {label, text});
        }
    }
}

}  // namespace ledgora
