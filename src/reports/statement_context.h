// What a statement command works with: the book, the window's screen and messages, the rows
// the window keeps for its statements, and the report table the statement fills.
#pragma once

#include <string>
#include <vector>

#include "print/my_print_array.h"
#include "reports/statement_rows.h"
#include "reports/statement_totals.h"
#include "store/fiscal_period.h"

namespace ledgora {

class Book;
class Dic;
class Prompter;

// Kept by a window from one statement command to the next.
struct StatementState {
    StatementRows rows;
    int revenueOffset = 0;  // top-level index before the first revenue or expense parent
};

struct StatementContext {
    const Book& book;
    int screenMode;
    Prompter& prompter;
    StatementState& state;
    CMyPrintArray& array;
};

// The heading and columns of a statement's table.
struct StatementTableSetup {
    std::string title;
    std::string suffix;  // the period or the date
    CMyPrintArray::Ints widths;
    CMyPrintArray::Texts titles;
    CMyPrintArray::Ints normalTypes;
    CMyPrintArray::Ints totalTypes;
};

// Empties the table and gives it the statement's heading and columns.
void SetUpStatementTable(CMyPrintArray& array, const StatementTableSetup& setup);

// The checks every statement starts with: a book screen and a journal that passes the check
// of the aggregation; false after the message that tells why.
bool CheckStatementScreen(const StatementContext& context);

// The totals of the period, from every line up to its end.
StatementTotals StatementTotalsOf(const Book& book, YearMonth start, YearMonth end);

// The amount of a code in the totals.
double AmountOf(const StatementTotals& totals, int code);

// A child account of a statement's parent account and its amount.
struct ChildAmount {
    int code;
    double amount;
};

// The children of a group parent with an amount other than 0, in shown-list order; none for
// a plain account or code 0.
std::vector<ChildAmount> ChildAmounts(const Dic& dic, const StatementTotals& totals, int parent);

// A closing-stock account under 売上原価: its name begins with "期末".
bool IsClosingStock(const Dic& dic, int code);

// "(-) 200" for a closing stock credited with 200, "(+) 200" for one debited.
std::string ClosingStockText(double amount);

}  // namespace ledgora
