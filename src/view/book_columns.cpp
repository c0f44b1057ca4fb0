// Column kinds of the two book forms and the cash-book form's mapping to journal columns.
#include "view/book_columns.h"

#include <array>

#include "store/line_record.h"

namespace ledgora {
namespace {

using Columns = std::array<int, kScreenColumns>;

// Marks the amount column that stays empty on a line, and keeps the tables below narrow.
constexpr int kNo = kNoColumn;

// By screen column: an income line (own account on the credit side) and an expense line.
constexpr Columns kIncomeBookColumns{kColDate, kColCreditKamoku, kColCreditTekiyo, kColAmount,
                                     kNo,      kColDebitKamoku};
// An expense amount stands in screen column 4, an income amount in column 3; the other of the two
// is kNo.
constexpr Columns kExpenseBookColumns{kColDate, kColDebitKamoku, kColDebitTekiyo,
                                      kNo,      kColAmount,      kColCreditKamoku};

constexpr std::array<ColumnKind, kScreenColumns> kJournalKinds{
    ColumnKind::Date,   ColumnKind::Kamoku, ColumnKind::Tekiyo,
    ColumnKind::Amount, ColumnKind::Kamoku, ColumnKind::Tekiyo};
// The cash-book form has two amount columns side by side, and gives up the second Tekiyo column
// for them.
constexpr std::array<ColumnKind, kScreenColumns> kSuitotyoKinds{
    ColumnKind::Date,   ColumnKind::Kamoku, ColumnKind::Tekiyo,
    ColumnKind::Amount, ColumnKind::Amount, ColumnKind::Kamoku};

bool IsScreenColumn(int column) {
    return column >= 0 && column < kScreenColumns;
}

const Columns& CashBookColumns(int kamokuSide) {
    // Any side other than 1 is treated as an expense line.
    return kamokuSide == 1 ? kIncomeBookColumns : kExpenseBookColumns;
}

}  // namespace

ColumnKind KindOfScreenColumn(bool suitotyoForm, int screenColumn) {
    if (!IsScreenColumn(screenColumn)) {
        return ColumnKind::None;
    }
    return suitotyoForm ? kSuitotyoKinds[screenColumn] : kJournalKinds[screenColumn];
}

int ScreenToBookCol(bool suitotyoForm, int kamokuSide, int screenColumn) {
    if (!IsScreenColumn(screenColumn)) {
        return kNoColumn;
    }
    // The journal form shows the book columns in their own order, so the number passes through
    // unchanged.
    if (!suitotyoForm) {
        return screenColumn;
    }
    return CashBookColumns(kamokuSide)[screenColumn];
}

int BookToScreenCol(bool suitotyoForm, int kamokuSide, int bookColumn) {
    // This check also keeps kNoColumn out of the search below, where it would match the kNo entry
    // and return the empty amount column.
    if (!IsScreenColumn(bookColumn)) {
        return kNoColumn;
    }
    if (!suitotyoForm) {
        return bookColumn;
    }
    const Columns& columns = CashBookColumns(kamokuSide);
    // The table is searched backwards from value to position, so both directions follow from one
    // table. On an income line kColCreditTekiyo is found at 2, while kColDebitTekiyo is not in the
    // table and gives kNoColumn.
    for (int screen = 0; screen < kScreenColumns; ++screen) {
        if (columns[screen] == bookColumn) {
            return screen;
        }
    }
    return kNoColumn;
}

}  // namespace ledgora
