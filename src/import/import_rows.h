// The neutral list every reader yields: one entry per transaction row of a statement or
// journal file, with its date, amount, texts, or the reason it cannot be read.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "import/statement_format.h"

namespace ledgora {

class DelimitedRows;

struct ImportRow {
    // The members by their initializers, without clearing the whole record first as a
    // value-initialised row would: the reading makes one per row of the file.
    ImportRow() noexcept {}  // NOLINT(modernize-use-equals-default)

    std::size_t rowNumber = 0;  // 1-based row of the file's table
    int year = 0;
    int month = 0;
    int day = 0;
    // Signed amount: positive puts the statement's account on the debit side (a deposit).
    // From a signed amount column it is the rise of the account's balance instead, which
    // the mapping turns into a side by the account's class.
    double amount = 0;
    double balance = 0;
    bool amountRaisesBalance = false;
    bool hasBalance = false;  // balance holds the statement's balance after the row
    // The program's own journal export joins both descriptions with one blank in one field.
    bool tekiyoJoined = false;
    // Code page 932 texts, trimmed: views into the text of the table the rows were read
    // from, which ImportRows keeps.
    std::string_view text;
    std::string_view memo;
    // The journal form: names of the four columns.
    std::string_view debitKamoku;
    std::string_view debitTekiyo;
    std::string_view creditKamoku;
    std::string_view creditTekiyo;
    // A fixed code page 932 text: why the row cannot be read; empty for a row that was read.
    // With it the record holds no text of its own, so a list of rows is freed at once.
    std::string_view error;
};

struct ImportRows {
    std::shared_ptr<const void> text;  // what the rows' texts are views into
    std::vector<ImportRow> rows;       // in date order, oldest first
    std::size_t skippedRows = 0;       // rows that are not transactions (totals, notes)
    bool newestFirst = false;          // the file listed the newest row first
};

// The transaction rows of the table under the format's roles and skipped rows (both resolved:
// no guessing here).
ImportRows ReadStatementRows(const DelimitedRows& table, const StatementFormat& format);

}  // namespace ledgora
