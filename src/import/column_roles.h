// What each column of a statement or journal file holds, and the guess from its header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ledgora {

class DelimitedRows;

enum class ColumnRole {
    Ignore,
    Date,
    Text,     // the statement's description of the movement
    Out,      // withdrawal: the statement's account on the credit side
    In,       // deposit: the statement's account on the debit side
    Amount,   // signed: positive raises the account's balance
    Balance,  // the account's balance after the row
    Memo,
    // The journal form.
    DebitKamoku,
    DebitTekiyo,
    CreditKamoku,
    CreditTekiyo,
};

// The roles of the columns, index = column from 0.
using ColumnRoles = std::vector<ColumnRole>;

// The command line's names: date, text, out, in, amount, balance, memo, ignore, debit,
// debit-text, credit, credit-text.
std::string_view ColumnRoleName(ColumnRole role);
bool ColumnRoleOfName(std::string_view name, ColumnRole& role);
// The window's caption of a role, code page 932 ("日付", "摘要", …).
const std::string& ColumnRoleCaption(ColumnRole role);

// The column holding the role, or -1.
int ColumnOf(const ColumnRoles& roles, ColumnRole role);

struct ColumnGuess {
    ColumnRoles roles;
    std::size_t headerRows = 0;  // rows before the first transaction, the header among them
    bool fromHeader = false;     // the roles come from header names
};

// The header row is the last row before the first row with a date in it; its names give
// the roles. Without known names, the date column and the amount columns are guessed from
// the first rows' contents, and the text is the widest column of other text.
ColumnGuess GuessColumns(const DelimitedRows& rows, bool journal);

// True when a row before the first transaction names both a debit and a credit account
// column (借方科目 and 貸方科目, or 借方勘定 and 貸方勘定): the file is a journal.
bool HasJournalHeader(const DelimitedRows& rows);

}  // namespace ledgora
