// A one-sided cash-book line gets its other side from the active mode.
#include "store/money_side.h"

#include "store/book.h"

namespace ledgora {

// Finds the missing side of a one-sided cash-book line and writes it. The fill step asks for a
// code, cash first, otherwise the money side read from the line above, and touches the book only
// when that code is not 0.
int MoneySideKamokuAt(const Book& book, int year, int month, int line) {
    bool incomeLine = book.GetKamokuSideAt(year, month, line) == 1;
    return book.GetAt(year, month, line, incomeLine ? kColDebitKamoku : kColCreditKamoku);
}

int MoneySideCode(const Book& book, MoneySideModes modes, int year, int month, int line) {
    if (modes.genkinSyusi) {
        return book.GetDic().GenkinCode();
    }
    if (!modes.syusiFukusya || line == 0) {
        return 0;
    }
    return MoneySideKamokuAt(book, year, month, line - 1);
}

bool FillMoneySide(Book& book, MoneySideModes modes, int year, int month, int line) {
    int code = MoneySideCode(book, modes, year, month, line);
    if (code == 0) {
        return false;
    }
    bool debitSet = book.GetAt(year, month, line, kColDebitKamoku) != 0;
    int kamoku = debitSet ? kColCreditKamoku : kColDebitKamoku;
    book.SetAt(year, month, line, kamoku, code);
    // The description column has to follow its account column directly, on both sides, for + 1 to
    // reach it.
    book.SetAt(year, month, line, kamoku + 1, kCodeKome);
    return true;
}

}  // namespace ledgora
