// The balance check: every line of the account up to the statement's last date, in the
// account's own sign, plus the lines the import adds.
#include "import/import_balance.h"

#include <algorithm>
#include <tuple>

#include "dic/dic.h"
#include "store/book.h"

namespace ledgora {
namespace {

using BookPoint = std::tuple<int, int, int>;  // year, book month, position in the month

// Orders the days of a book month that may begin in the calendar month before. The date holds the
// month above the low byte and the day in it. For book month 4, 25 March gives 11 * 256 + 25 =
// 2841 and 5 April 12 * 256 + 5 = 3077; December likewise comes before January in book month 1.
int SortKey(int date, int bookMonth) {
    int month = (date >> 8) & 0xFF;
    return (month > bookMonth ? month - bookMonth : month - bookMonth + 12) * 256 + (date & 0xFF);
}

double Signed(const Dic& dic, int kamoku, int debit, int credit, double amount) {
    int dicClass = dic.GetAtClassByCode(kamoku);
    double sign = dicClass == kClassAsset || dicClass == kClassExpense ? 1 : -1;
    // A credit of 500 to an account that is neither asset nor expense gives -1 * (0 - 500) = 500.
    // A line with the account on both sides cancels out.
    return sign * ((debit == kamoku ? amount : 0) - (credit == kamoku ? amount : 0));
}

}  // namespace

BalanceCheck CheckBalance(const Book& book, int kamoku, const std::vector<ImportLine>& lines,
                          int unassigned) {
    BalanceCheck check;
    const Dic& dic = book.GetDic();
    BookPoint last{0, 0, 0};
    for (const ImportLine& line : lines) {
        if (line.hasBalance && line.state != ImportState::Error) {
            check.shown = true;
            check.statement = line.balance;
            last = std::max(
                last, BookPoint{line.year, line.bookMonth, SortKey(line.date, line.bookMonth)});
        }
        // Duplicates stay out because their amounts already stand in the book. Lines still to be
        // checked count only when there is an account for unassigned ones.
        bool added = !line.excluded && (line.state == ImportState::New ||
                                        (line.state == ImportState::Check && unassigned != 0));
        if (added) {
            check.book += Signed(dic, kamoku, line.debitKamoku, line.creditKamoku, line.amount);
        }
    }
    if (!check.shown || kamoku == 0) {
        return check;
    }
    // No opening balance is used, so the sum has to start at the book's first year.
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        for (int month = 1; month <= 12; ++month) {
            for (const LineRecord& line : book.MonthLines(year, month)) {
                // Tuples compare year first, then book month, then day; lines on the last day
                // itself are included.
                if (BookPoint{year, month, SortKey(line.date, month)} <= last) {
                    check.book +=
                        Signed(dic, kamoku, line.debitKamoku, line.creditKamoku, line.amount);
                }
            }
        }
    }
    return check;
}

}  // namespace ledgora
