// The money side (収支科目) of a cash-book line and the two modes that fill it in: window-free,
// so that the entry screen, pasting, importing and the command line share one rule.
#pragma once

namespace ledgora {

class Book;

// The modes of the cash-book form that give a one-sided line its money side.
struct MoneySideModes {
    bool genkinSyusi = false;   // 現金収支: 現金
    bool syusiFukusya = false;  // 収支複写: the money side of the line above
};

// The account on the money side of a line of the cash-book form: the credit account of an
// expense line, the debit account of an income line.
int MoneySideKamokuAt(const Book& book, int year, int month, int line);

// The money-side code the modes give the line: 現金 in 現金収支 mode, the line above's money
// side in 収支複写 mode; 0 when there is none.
int MoneySideCode(const Book& book, MoneySideModes modes, int year, int month, int line);

// Writes the code on the empty account side of the line with the description "※"; false
// (nothing written) when the modes give no code.
bool FillMoneySide(Book& book, MoneySideModes modes, int year, int month, int line);

}  // namespace ledgora
