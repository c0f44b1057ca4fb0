// The report's rows into the print table: one caption column and one amount column.
#include "tax/syohizei_print.h"

#include "print/my_print_array.h"
#include "reports/statement_context.h"
#include "reports/statement_text.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Lays the tax report out as a two-column print table of captions and amounts. The screen check
// runs first, and a failure returns before the report is computed or the table filled. Otherwise
// the table is set up and the rows are added in report order, each with a kind code.
const char* RowKindOf(SyohizeiRowKind kind) {
    switch (kind) {
        case SyohizeiRowKind::Heading:
            return "5";
        case SyohizeiRowKind::Note:
            return "6";
        case SyohizeiRowKind::Total:
            return "4";
        // Category, item and computation rows share this plain kind.
        default:
            return "1";
    }
}

// Tests hasAmount rather than the value, so a zero amount is still formatted while a caption or
// note gets an empty cell.
std::string AmountCell(const SyohizeiRow& row) {
    return row.hasAmount ? StatementAmountText(row.amount, false) + " " : std::string();
}

}  // namespace

void FillSyohizeiPrint(const SyohizeiReport& report, CMyPrintArray& array) {
    SetUpStatementTable(array, {SyohizeiReportTitle(),
                                report.periodText,
                                {3, 2, 0, 0, 0, 0, 0},
                                {"区  分"_j, "金  額"_j},
                                {3, 4, 0, 0, 0, 0, 0},
                                {3, 4, 0, 0, 0, 0, 0}});
    array.PrintNote = report.hosikiText;
    for (const SyohizeiRow& row : report.rows) {
        // The added space comes on top of any indent in the label: an item row, already indented
        // by two, starts with three.
        array.Add(RowKindOf(row.kind), {" " + row.label, AmountCell(row)});
    }
}

bool BuildSyohizeiPrint(StatementContext& context, int shownYear, int shownMonth) {
    if (!CheckStatementScreen(context)) {
        return false;
    }
    const Dic& dic = context.book.GetDic();
    SyohizeiReport report = BuildSyohizeiReport(
        context.book, SyohizeiPeriod(dic, shownYear, shownMonth), ReadSyohizeiSettings(dic));
    FillSyohizeiPrint(report, context.array);
    return true;
}

}  // namespace ledgora
