// Turning table rows into statement rows: dates, amounts and texts by column role.
#include "import/import_rows.h"

#include <algorithm>
#include <cmath>

#include "import/delimited_rows.h"
#include "import/statement_amount.h"
#include "import/statement_date.h"
#include "text/cp932.h"
#include "text/trim_name.h"

namespace ledgora {
namespace {

using namespace literals;

// Column index of each role, looked up once per table; a negative index means the format gives no
// column that role.
struct Columns {
    int date, text, out, in, amount, balance, memo;
    int debitKamoku, debitTekiyo, creditKamoku, creditTekiyo;
    int highest;
};

Columns ColumnsOf(const ColumnRoles& roles) {
    Columns c{};
    c.date = ColumnOf(roles, ColumnRole::Date);
    c.text = ColumnOf(roles, ColumnRole::Text);
    c.out = ColumnOf(roles, ColumnRole::Out);
    c.in = ColumnOf(roles, ColumnRole::In);
    c.amount = ColumnOf(roles, ColumnRole::Amount);
    c.balance = ColumnOf(roles, ColumnRole::Balance);
    c.memo = ColumnOf(roles, ColumnRole::Memo);
    c.debitKamoku = ColumnOf(roles, ColumnRole::DebitKamoku);
    c.debitTekiyo = ColumnOf(roles, ColumnRole::DebitTekiyo);
    c.creditKamoku = ColumnOf(roles, ColumnRole::CreditKamoku);
    c.creditTekiyo = ColumnOf(roles, ColumnRole::CreditTekiyo);
    c.highest = -1;
    for (std::size_t index = 0; index < roles.size(); ++index) {
        // Memo does not count, so a row that ends before its memo is still read: roles Date, Text,
        // Out, In, Balance, Memo give 4, and five fields are enough.
        if (roles[index] != ColumnRole::Ignore && roles[index] != ColumnRole::Memo) {
            c.highest = static_cast<int>(index);
        }
    }
    return c;
}

class RowReader {
public:
    RowReader(const DelimitedRows& table, const StatementFormat& format)
        : table_(table), format_(format), c_(ColumnsOf(format.roles)) {}

    // False for a row that is not a transaction.
    bool Read(std::size_t row, ImportRow& out) const {
        out.rowNumber = row + 1;
        StatementDate date = ParseStatementDate(Field(row, c_.date), format_.defaultYear);
        // Tested before the field count, since titles and total rows can be shorter than
        // transactions: they are to be skipped, not reported as lacking columns.
        if (date.state == StatementDate::State::None) {
            return false;
        }
        if (c_.highest >= 0 && table_.FieldCount(row) <= static_cast<std::size_t>(c_.highest)) {
            out.error = "列が足りません"_j;
            return true;
        }
        if (date.state == StatementDate::State::Bad) {
            out.error = date.reason;
            return true;
        }
        out.year = date.year;
        out.month = date.month;
        out.day = date.day;
        TrimInto(row, c_.text, out.text);
        TrimInto(row, c_.memo, out.memo);
        ReadNames(row, out);
        if (c_.balance >= 0) {
            ReadBalance(row, out);
        }
        // The amount is judged last, so a row refused for it still carries its date, texts and
        // balance.
        out.error = ReadAmount(row, out);
        return true;
    }

private:
    std::string_view Field(std::size_t row, int column) const {
        return column < 0 ? std::string_view() : table_.Field(row, column);
    }

    // Only the columns that have a role are read.
    void TrimInto(std::size_t row, int column, std::string_view& out) const {
        if (column >= 0) {
            out = TrimmedName(table_.Field(row, column));
        }
    }

    void ReadNames(std::size_t row, ImportRow& out) const {
        TrimInto(row, c_.debitKamoku, out.debitKamoku);
        TrimInto(row, c_.debitTekiyo, out.debitTekiyo);
        TrimInto(row, c_.creditKamoku, out.creditKamoku);
        TrimInto(row, c_.creditTekiyo, out.creditTekiyo);
    }

    // An empty or unreadable balance only leaves hasBalance false; it does not make the row an
    // error.
    void ReadBalance(std::size_t row, ImportRow& out) const {
        StatementAmount balance = ParseStatementAmount(Field(row, c_.balance));
        out.hasBalance = balance.state == StatementAmount::State::Ok;
        out.balance = balance.value;
    }

    // The reason the row's amount cannot be read, or empty.
    std::string_view ReadAmount(std::size_t row, ImportRow& out) const {
        // An amount column wins over separate in and out columns. With none of the three, the
        // other branch parses an empty field and the row ends as having no amount.
        if (c_.amount < 0 && (c_.in >= 0 || c_.out >= 0)) {
            StatementAmount in = ParseStatementAmount(Field(row, c_.in));
            StatementAmount outgoing = ParseStatementAmount(Field(row, c_.out));
            for (const StatementAmount* side : {&in, &outgoing}) {
                if (side->state == StatementAmount::State::Bad) {
                    return side->reason;
                }
            }
            // An empty side counts as 0: out 1,200 alone gives -1200, while 500 on both sides
            // cancels to 0 and is refused below.
            out.amount = in.value - outgoing.value;
        } else {
            StatementAmount amount = ParseStatementAmount(Field(row, c_.amount));
            if (amount.state == StatementAmount::State::Bad) {
                return amount.reason;
            }
            out.amount = amount.value;
            out.amountRaisesBalance = !format_.journal;
        }
        if (out.amount == 0) {
            return "金額がありません"_j;
        }
        // Each field is already held to 12 digits, but the difference can pass that: in
        // 999,999,999,999 and out -1 give 1,000,000,000,000.
        if (std::abs(out.amount) > kMaxStatementAmount) {
            return "金額が12桁を超えています"_j;
        }
        return {};
    }

    const DelimitedRows& table_;
    const StatementFormat& format_;
    Columns c_;
};

// A number that sorts as the date does, since days stay below 32 and months run from 1 to 12:
// 2025/12/31 gives 778015, 2026/1/2 gives 778018. Rows with an error give -1, below any real date.
int DateKey(const ImportRow& row) {
    return row.error.empty() ? (row.year * 12 + row.month) * 32 + row.day : -1;
}

// Newest-first when the first dated row is later than the last one.
bool ListsNewestFirst(const std::vector<ImportRow>& rows) {
    auto dated = [](const ImportRow& row) { return DateKey(row) >= 0; };
    auto first = std::find_if(rows.begin(), rows.end(), dated);
    auto last = std::find_if(rows.rbegin(), rows.rend(), dated);
    // Equal dates at both ends keep the file's order. If first was found, the search from the back
    // finds a row too, so last is dereferenced only when valid.
    return first != rows.end() && DateKey(*first) > DateKey(*last);
}

}  // namespace

ImportRows ReadStatementRows(const DelimitedRows& table, const StatementFormat& format) {
    ImportRows result;
    result.text = table.SharedText();
    RowReader reader(table, format);
    std::size_t first = static_cast<std::size_t>(std::max(format.skipRows, 0));
    // The smaller of the two keeps the unsigned subtraction from wrapping: 5 rows to skip in a
    // table of 3 reserve 0.
    result.rows.reserve(table.RowCount() - std::min(first, table.RowCount()));
    for (std::size_t row = first; row < table.RowCount(); ++row) {
        if (!reader.Read(row, result.rows.emplace_back())) {
            result.rows.pop_back();
            ++result.skippedRows;
        }
    }
    result.newestFirst = format.order == RowOrder::NewestFirst ||
                         (format.order == RowOrder::Auto && ListsNewestFirst(result.rows));
    if (result.newestFirst) {
        // Rows with errors and rows of one day are turned round too, so the latter also end up
        // oldest first; rowNumber still names the row in the file.
        std::reverse(result.rows.begin(), result.rows.end());
    }
    return result;
}

}  // namespace ledgora
