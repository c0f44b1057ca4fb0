// The check of every book before an aggregation: known accounts and balanced months.
#pragma once

namespace ledgora {

class Book;
class Prompter;

// False, after showing why, when a line has a wrong account class, an amount without
// accounts, or a month's debit and credit sums differ anywhere in the books.
bool CheckSiwaketyo(const Book& book, Prompter& prompter);

}  // namespace ledgora
