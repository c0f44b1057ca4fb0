// Column roles by name, and the guess of a file's roles from its header or its first rows.
#include "import/column_roles.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "import/delimited_rows.h"
#include "import/statement_amount.h"
#include "import/statement_date.h"
#include "import/width_fold.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using namespace literals;

// Bounds both the search for the first dated row and the sample of rows that RolesOfContents
// judges.
constexpr std::size_t kGuessRows = 50;

struct RoleInfo {
    ColumnRole role;
    const char* name;
    const char* caption;  // UTF-8
};

// The entries must stand in the order of the ColumnRole enumerators, because ColumnRoleName and
// ColumnRoleCaption use the enum value as the index. A new role needs its entry at the same
// position and a larger array size.
constexpr std::array<RoleInfo, 12> kRoles = {{
    {ColumnRole::Ignore, "ignore", "無視"},
    {ColumnRole::Date, "date", "日付"},
    {ColumnRole::Text, "text", "摘要"},
    {ColumnRole::Out, "out", "出金"},
    {ColumnRole::In, "in", "入金"},
    {ColumnRole::Amount, "amount", "金額"},
    {ColumnRole::Balance, "balance", "残高"},
    {ColumnRole::Memo, "memo", "メモ"},
    {ColumnRole::DebitKamoku, "debit", "借方科目"},
    {ColumnRole::DebitTekiyo, "debit-text", "借方摘要"},
    {ColumnRole::CreditKamoku, "credit", "貸方科目"},
    {ColumnRole::CreditTekiyo, "credit-text", "貸方摘要"},
}};

// RoleOfHeader lower-cases the header but not the word, so ASCII words in the tables must be
// written in lower case.
struct HeaderWord {
    ColumnRole role;
    const char* word;  // UTF-8; a header containing it has the role
};

// Tried in order, so that the longer words come before the words they contain.
constexpr HeaderWord kStatementWords[] = {
    {ColumnRole::Balance, "残高"},     {ColumnRole::Amount, "利用金額"},
    {ColumnRole::Amount, "取引金額"},  {ColumnRole::Out, "引出"},
    {ColumnRole::Out, "引き出"},       {ColumnRole::Out, "出金"},
    {ColumnRole::Out, "払出"},         {ColumnRole::Out, "支払"},
    {ColumnRole::Out, "withdraw"},     {ColumnRole::In, "預入"},
    {ColumnRole::In, "預け入"},        {ColumnRole::In, "入金"},
    {ColumnRole::In, "deposit"},       {ColumnRole::Amount, "金額"},
    {ColumnRole::Amount, "amount"},    {ColumnRole::Balance, "balance"},
    {ColumnRole::Date, "日付"},        {ColumnRole::Date, "年月日"},
    {ColumnRole::Date, "利用日"},      {ColumnRole::Date, "取引日"},
    {ColumnRole::Date, "取扱日"},      {ColumnRole::Date, "日時"},
    {ColumnRole::Date, "date"},        {ColumnRole::Memo, "メモ"},
    {ColumnRole::Memo, "備考"},        {ColumnRole::Memo, "memo"},
    {ColumnRole::Text, "摘要"},        {ColumnRole::Text, "内容"},
    {ColumnRole::Text, "店名"},        {ColumnRole::Text, "利用先"},
    {ColumnRole::Text, "明細"},        {ColumnRole::Text, "取引先"},
    {ColumnRole::Text, "description"},
};

// The bare 摘要 must stay after 借方摘要 and 貸方摘要, or it would claim both; alone it counts as the debit
// text. Balance, memo, withdrawal and deposit names are absent, so such columns of a journal stay
// Ignore.
constexpr HeaderWord kJournalWords[] = {
    {ColumnRole::DebitKamoku, "借方科目"},
    {ColumnRole::DebitKamoku, "借方勘定"},
    {ColumnRole::DebitTekiyo, "借方摘要"},
    {ColumnRole::DebitTekiyo, "借方補助"},
    {ColumnRole::CreditKamoku, "貸方科目"},
    {ColumnRole::CreditKamoku, "貸方勘定"},
    {ColumnRole::CreditTekiyo, "貸方摘要"},
    {ColumnRole::CreditTekiyo, "貸方補助"},
    {ColumnRole::DebitTekiyo, "摘要"},
    {ColumnRole::Amount, "金額"},
    {ColumnRole::Amount, "amount"},
    {ColumnRole::Date, "日付"},
    {ColumnRole::Date, "年月日"},
    {ColumnRole::Date, "取引日"},
    {ColumnRole::Date, "date"},
};

// ASCII letters in lower case; the trail bytes of two-byte characters stay as they are.
std::string Lower(std::string text) {
    // Steps over two-byte characters as a unit, since a trail byte can have the value of an ASCII
    // capital: ア is 0x83 0x41, and lowering its 0x41 to 0x61 would make it another character.
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        auto byte = static_cast<unsigned char>(text[pos]);
        if (IsLeadByte(byte)) {
            ++pos;
        } else if (byte < 0x80) {
            text[pos] = static_cast<char>(std::tolower(byte));
        }
    }
    return text;
}

// The earliest word in the table wins, wherever it stands in the header: お支払金額 contains both 支払
// and 金額 and becomes Out, because 支払 is listed first. The words are converted from UTF-8 so that
// they compare with the code page 932 header.
template <std::size_t N>
ColumnRole RoleOfHeader(std::string_view header, const HeaderWord (&words)[N]) {
    std::string text = Lower(FoldWidth(header));
    for (const HeaderWord& word : words) {
        if (text.find(FromUtf8(word.word)) != std::string::npos) {
            return word.role;
        }
    }
    return ColumnRole::Ignore;
}

// Roles of a header row, each role given to its first column; how many columns got one.
int RolesOfHeaderRow(const DelimitedRows& rows, std::size_t row, bool journal, ColumnRoles& roles) {
    // Starting from Ignore for the full column count means a row with fewer fields still yields
    // one role per column.
    roles.assign(rows.ColumnCount(), ColumnRole::Ignore);
    int known = 0;
    for (std::size_t column = 0; column < rows.FieldCount(row); ++column) {
        ColumnRole role = journal ? RoleOfHeader(rows.Field(row, column), kJournalWords)
                                  : RoleOfHeader(rows.Field(row, column), kStatementWords);
        // A repeated role is neither assigned nor counted: with 日付 and 取引日 in one row, the left
        // column becomes Date, the other stays Ignore, and both add 1 to the count.
        if (role != ColumnRole::Ignore && ColumnOf(roles, role) < 0) {
            roles[column] = role;
            ++known;
        }
    }
    return known;
}

bool IsDateField(std::string_view field) {
    return ParseStatementDate(field, 2000).state == StatementDate::State::Ok;
}

// Accepts more than readable amounts, as any state but Bad passes. RolesOfContents therefore also
// asks for at least one Ok field before it calls a column a number column.
bool IsAmountField(std::string_view field) {
    return ParseStatementAmount(field).state != StatementAmount::State::Bad;
}

// The first row with a date in a column of its own and at least two fields.
std::size_t FirstDateRow(const DelimitedRows& rows) {
    std::size_t limit = std::min(rows.RowCount(), kGuessRows);
    for (std::size_t row = 0; row < limit; ++row) {
        for (std::size_t column = 0; column < rows.FieldCount(row); ++column) {
            // A date standing alone in its row, as in a title line above the table, does not mark
            // the first transaction.
            if (rows.FieldCount(row) > 1 && IsDateField(rows.Field(row, column))) {
                return row;
            }
        }
    }
    // No date found gives the same answer as a date in row 0. In both cases no row counts as a
    // possible header, so HasJournalHeader returns false and GuessColumns goes by the contents
    // from row 0.
    return 0;
}

// One column per role of money: an amount column makes a lone withdrawal column a payment
// column of the same rows (card statements), and both movement columns make it redundant.
void SettleMoneyRoles(ColumnRoles& roles) {
    // With Amount in column 2, Out in 3 and In in 4, column 2 is ignored. With Amount in 2, Out in
    // 3 and no In, max(3, -1) picks column 3 to be ignored. Without an amount column nothing
    // changes.
    int amount = ColumnOf(roles, ColumnRole::Amount);
    int out = ColumnOf(roles, ColumnRole::Out);
    int in = ColumnOf(roles, ColumnRole::In);
    if (amount >= 0 && out >= 0 && in >= 0) {
        roles[amount] = ColumnRole::Ignore;
    } else if (amount >= 0 && (out >= 0) != (in >= 0)) {
        roles[std::max(out, in)] = ColumnRole::Ignore;
    }
}

// Without header names: the date column, the number columns and the widest text column of
// the rows from first on.
ColumnRoles RolesOfContents(const DelimitedRows& rows, std::size_t first) {
    ColumnRoles roles(rows.ColumnCount(), ColumnRole::Ignore);
    std::size_t last = std::min(rows.RowCount(), first + kGuessRows);
    std::vector<int> numbers;
    std::size_t widest = 0;
    int textColumn = -1;
    for (std::size_t column = 0; column < rows.ColumnCount(); ++column) {
        // Both flags start true and one failing field clears them for good, so a single unreadable
        // date in the sample keeps a column from being the date column.
        bool dates = true, amounts = true, anyNumber = false;
        std::size_t width = 0;
        for (std::size_t row = first; row < last; ++row) {
            std::string_view field = rows.Field(row, column);
            dates = dates && IsDateField(field);
            amounts = amounts && IsAmountField(field);
            anyNumber =
                anyNumber || ParseStatementAmount(field).state == StatementAmount::State::Ok;
            // Sums the bytes over the sampled rows, so the widest column is the one with the most
            // text in total, not the one with the longest single field.
            width += field.size();
        }
        // Only the first column full of dates becomes Date; a later one is judged by the number
        // and text tests below. A column that passes as amounts without one readable number
        // matches no branch and stays Ignore.
        if (dates && ColumnOf(roles, ColumnRole::Date) < 0) {
            roles[column] = ColumnRole::Date;
        } else if (amounts && anyNumber) {
            numbers.push_back(static_cast<int>(column));
        } else if (!amounts && width > widest) {
            widest = width;
            textColumn = static_cast<int>(column);
        }
    }
    if (textColumn >= 0) {
        roles[textColumn] = ColumnRole::Text;
    }
    // The count of number columns decides their meaning, from left to right. One is the amount;
    // two are amount and balance; with three or more, say columns 2, 3 and 4, they become Out, In
    // and Balance, and a fourth stays Ignore.
    static constexpr ColumnRole kTwo[] = {ColumnRole::Amount, ColumnRole::Balance};
    static constexpr ColumnRole kMore[] = {ColumnRole::Out, ColumnRole::In, ColumnRole::Balance};
    for (std::size_t index = 0; index < numbers.size() && index < 3; ++index) {
        roles[numbers[index]] = numbers.size() == 1   ? ColumnRole::Amount
                                : numbers.size() == 2 ? kTwo[index]
                                                      : kMore[index];
    }
    return roles;
}

}  // namespace

// Both account columns must be named in the same row, since the roles start afresh for each row.
// Only rows above the first dated one are looked at.
bool HasJournalHeader(const DelimitedRows& rows) {
    std::size_t first = FirstDateRow(rows);
    for (std::size_t row = 0; row < first; ++row) {
        ColumnRoles roles;
        RolesOfHeaderRow(rows, row, true, roles);
        if (ColumnOf(roles, ColumnRole::DebitKamoku) >= 0 &&
            ColumnOf(roles, ColumnRole::CreditKamoku) >= 0) {
            return true;
        }
    }
    return false;
}

std::string_view ColumnRoleName(ColumnRole role) {
    return kRoles[static_cast<std::size_t>(role)].name;
}

// The match is exact, including case. On an unknown name role keeps its old value.
bool ColumnRoleOfName(std::string_view name, ColumnRole& role) {
    for (const RoleInfo& info : kRoles) {
        if (name == info.name) {
            role = info.role;
            return true;
        }
    }
    return false;
}

const std::string& ColumnRoleCaption(ColumnRole role) {
    const char* caption = kRoles[static_cast<std::size_t>(role)].caption;
    return CachedCp932(caption, std::char_traits<char>::length(caption));
}

// When several columns hold the role, the leftmost is returned.
int ColumnOf(const ColumnRoles& roles, ColumnRole role) {
    auto found = std::find(roles.begin(), roles.end(), role);
    return found == roles.end() ? -1 : static_cast<int>(found - roles.begin());
}

// Header names are tried first and the contents are the fallback. The fallback gives only
// statement roles, so a journal without a usable header gets no debit or credit columns.
ColumnGuess GuessColumns(const DelimitedRows& rows, bool journal) {
    ColumnGuess guess;
    guess.headerRows = FirstDateRow(rows);
    // The header is the row before the first transaction with the most known names.
    int bestKnown = 0;
    std::size_t headerRow = 0;
    for (std::size_t row = 0; row < guess.headerRows; ++row) {
        ColumnRoles roles;
        int known = RolesOfHeaderRow(rows, row, journal, roles);
        // Using >= lets the lower of two equally good rows win: counts of 1, 4 and 4 choose the
        // third row. The test for known > 0 keeps a row without any known name from being taken
        // while bestKnown is still 0.
        if (known >= bestKnown && known > 0) {
            bestKnown = known;
            guess.roles = roles;
            headerRow = row;
        }
    }
    // Names without a date column do not make a header, so a line above the table that merely
    // mentions 残高 cannot suppress the guess from contents.
    guess.fromHeader = bestKnown > 0 && ColumnOf(guess.roles, ColumnRole::Date) >= 0;
    // With the header in row 2 and the first readable date in row 5, headerRows drops from 5 to 3,
    // and rows 3 and 4 count as transactions.
    if (guess.fromHeader) {
        // Rows after the header are transactions, also those whose date cannot be read.
        guess.headerRows = headerRow + 1;
    }
    if (!guess.fromHeader) {
        // Replaces any roles a rejected header row left behind; headerRows still points at the
        // first dated row, where the sample begins.
        guess.roles = RolesOfContents(rows, guess.headerRows);
    }
    if (!journal) {
        SettleMoneyRoles(guess.roles);
    }
    guess.roles.resize(rows.ColumnCount(), ColumnRole::Ignore);
    return guess;
}

}  // namespace ledgora
