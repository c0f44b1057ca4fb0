// Screen columns of the two book forms, their kinds, and their mapping to book columns.
#pragma once

namespace ledgora {

// A screen column with no book column, or a book column not shown in the form.
constexpr int kNoColumn = -1;
constexpr int kScreenColumns = 6;

// Screen columns of the book, the same numbers in both forms; each form's name for them.
enum ScreenColumn : int {
    kScreenDate = 0,
    kScreenKamoku = 1,        // the debit account; in the cash book the line's account
    kScreenTekiyo = 2,        // the debit description; in the cash book the line's description
    kScreenAmount = 3,        // journal: the amount
    kScreenIncome = 3,        // cash book: 収入
    kScreenCreditKamoku = 4,  // journal
    kScreenExpense = 4,       // cash book: 支出
    kScreenCreditTekiyo = 5,  // journal
    kScreenMoneySide = 5,     // cash book: 収支科目, the money-side account
    kScreenLast = 5,
};

// What the panel shows for a screen column.
enum class ColumnKind { Date, Kamoku, Tekiyo, Amount, None };

// Kind of screen column 0..5 in the journal form (false) or the cash-book form (true).
ColumnKind KindOfScreenColumn(bool suitotyoForm, int screenColumn);

// The book column a screen column shows on a line whose account side is kamokuSide
// (1: the own account is the credit account, an income line; 0: an expense line).
int ScreenToBookCol(bool suitotyoForm, int kamokuSide, int screenColumn);
int BookToScreenCol(bool suitotyoForm, int kamokuSide, int bookColumn);

}  // namespace ledgora
