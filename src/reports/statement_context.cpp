// The steps every statement shares before its own structure check.
#include "reports/statement_context.h"

#include "aggregation/siwaketyo_check.h"
#include "dic/dic.h"
#include "platform/prompter.h"
#include "print/print_messages.h"
#include "reports/statement_text.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {

// Provides the groundwork of the statements: table setup, the first checks, the totals of a period
// and lookups in them. A builder gets its totals first, runs the checks and only then sets up the
// table, because the setup discards what was there. The child list and the closing-stock helpers
// serve the printing that follows.
void SetUpStatementTable(CMyPrintArray& array, const StatementTableSetup& setup) {
    array.Reset();
    array.PrintTitle = setup.title;
    array.PrintTitleSuffix = setup.suffix;
    array.SetWidths(0, setup.widths);
    array.SetTitles(setup.titles);
    array.SetNormalTypes(setup.normalTypes);
    array.SetTotalTypes(setup.totalTypes);
}

bool CheckStatementScreen(const StatementContext& context) {
    if (context.screenMode != kScreenKinyu && context.screenMode != kScreenDicEdit) {
        context.prompter.Notice(NotOnThisScreenMessage());
        return false;
    }
    // The journal is checked only on a permitted screen, so a wrong screen gives one message.
    return CheckSiwaketyo(context.book, context.prompter);
}

StatementTotals StatementTotalsOf(const Book& book, YearMonth start, YearMonth end) {
    StatementTotals totals;
    // These four fields tell GetStatementTotals which period to total, so they are set before the
    // call.
    totals.startYear = start.year;
    totals.startMonth = start.month;
    totals.endYear = end.year;
    totals.endMonth = end.month;
    GetStatementTotals(book, totals);
    return totals;
}

double AmountOf(const StatementTotals& totals, int code) {
    // The code is used directly as an index: a table of 200 entries answers codes 1 to 199, and
    // anything else counts as 0.
    if (code <= 0 || code >= static_cast<int>(totals.amount.size())) {
        return 0;
    }
    return totals.amount[code];
}

std::vector<ChildAmount> ChildAmounts(const Dic& dic, const StatementTotals& totals, int parent) {
    std::vector<ChildAmount> children;
    if (parent <= 0 || !dic.IsGroupParentByCode(parent)) {
        return children;
    }
    // The shown list is read from 1 up to and including its upper bound.
    for (int index = 1; index <= dic.GetShowUpperBound(parent); ++index) {
        int code = dic.GetShowAt(parent, index);
        double amount = AmountOf(totals, code);
        // Dropping zeros here lets callers take an empty list to mean that no child has an amount.
        if (amount != 0) {
            children.push_back({code, amount});
        }
    }
    return children;
}

bool IsClosingStock(const Dic& dic, int code) {
    return dic.GetAtStringByCode(code).starts_with("期末"_j);
}

std::string ClosingStockText(double amount) {
    if (amount < 0) {
        // The sign is turned because the "(-)" already expresses it.
        return "(-) " + StatementAmountText(-amount, false);
    }
    return "(+) " + StatementAmountText(amount, false);
}

}  // namespace ledgora
