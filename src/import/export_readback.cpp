// The program's text export read back into journal rows.
#include "import/export_readback.h"

#include <algorithm>
#include <utility>

#include "import/delimited_rows.h"
#include "import/import_names.h"
#include "import/statement_amount.h"
#include "import/statement_date.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using namespace literals;

// Recognizes a table as one of two six-column export forms and turns its rows into journal rows.
// DetectExportForm tests the shape of the rows and yields the form that ReadExportRows needs to
// know which column holds what. Accounts and descriptions are still names at that point. The
// journal form has both descriptions in one field, which SplitJoinedTekiyo takes apart later, once
// the account codes of the line are known.
constexpr std::size_t kExportFields = 6;

bool IsNumber(std::string_view field) {
    // Looks at the characters only: "-500" passes, while "1,200" or an empty field rules the form
    // out.
    return !field.empty() && field.find_first_not_of("-0123456789") == std::string_view::npos;
}

bool IsExportDate(std::string_view field) {
    // Tests the shape, not the calendar; ParseStatementDate judges the date itself when the row is
    // read.
    return std::count(field.begin(), field.end(), '/') == 2 &&
           field.find_first_not_of("/0123456789") == std::string_view::npos;
}

// Whether the row fits the journal form, the cash-book form: six fields, a y/m/d date, and
// numbers where the form has its amounts.
std::pair<bool, bool> FormsOfRow(const DelimitedRows& table, std::size_t row) {
    auto field = [&](std::size_t column) { return table.Field(row, column); };
    if (table.FieldCount(row) != kExportFields || !IsExportDate(field(0))) {
        return {false, false};
    }
    // In "2024/4/1,500,A,,B,500" columns 1 and 5 are numbers but column 3 is empty, so only the
    // journal form fits. A row can also fit both.
    return {IsNumber(field(1)) && IsNumber(field(5)), IsNumber(field(3)) && IsNumber(field(4))};
}

double AmountOf(std::string_view field) {
    StatementAmount amount = ParseStatementAmount(field);
    return amount.state == StatementAmount::State::Ok ? amount.value : 0;
}

ImportRow ExportRow(const DelimitedRows& table, std::size_t row, ExportReadback form) {
    auto field = [&](std::size_t column) { return table.Field(row, column); };
    ImportRow out;
    out.rowNumber = row + 1;
    StatementDate date = ParseStatementDate(field(0), 0);
    if (date.state != StatementDate::State::Ok) {
        out.error = date.state == StatementDate::State::Bad ? date.reason : "日付がありません"_j;
        // A row without a usable date stays in the list with its number and error, but with no
        // names or amount.
        return out;
    }
    out.year = date.year;
    out.month = date.month;
    out.day = date.day;
    if (form == ExportReadback::Siwaketyo) {
        out.debitKamoku = field(2);
        out.creditKamoku = field(4);
        out.text = field(3);
        out.tekiyoJoined = true;
        // Without a debit account the amount comes from the credit side's column.
        out.amount = AmountOf(out.debitKamoku.empty() ? field(5) : field(1));
        return out;
    }
    // An income line has its account on the credit side and the money side on the debit.
    bool income = field(3) != "0";
    (income ? out.creditKamoku : out.debitKamoku) = field(1);
    (income ? out.creditTekiyo : out.debitTekiyo) = field(2);
    (income ? out.debitKamoku : out.creditKamoku) = field(5);
    // With 300 and 0 in the two columns the row is income of 300; with 0 and 500 it is an expense
    // of 500.
    out.amount = AmountOf(income ? field(3) : field(4));
    return out;
}

}  // namespace

ExportReadback DetectExportForm(const DelimitedRows& table) {
    // An empty table starts with both forms ruled out and gives None. After that a single row that
    // does not fit, such as a heading, rules a form out for good.
    bool journal = table.RowCount() > 0;
    bool cash = journal;
    for (std::size_t row = 0; row < table.RowCount() && (journal || cash); ++row) {
        auto [journalRow, cashRow] = FormsOfRow(table, row);
        journal = journal && journalRow;
        cash = cash && cashRow;
    }
    // The journal form wins when all rows fit both.
    return journal ? ExportReadback::Siwaketyo
           : cash  ? ExportReadback::Suitotyo
                   : ExportReadback::None;
}

// The form must not be None: ExportRow reads whatever is not Siwaketyo as the cash-book form.
ImportRows ReadExportRows(const DelimitedRows& table, ExportReadback form) {
    ImportRows rows;
    // The table's fields are views into this text, so the rows hold on to it beyond the table's
    // life.
    rows.text = table.SharedText();
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        rows.rows.push_back(ExportRow(table, row, form));
    }
    return rows;
}

bool SplitJoinedTekiyo(const ImportNames& names, std::string_view joined, int debitKamoku,
                       int creditKamoku, int& debitTekiyo, int& creditTekiyo) {
    // Cleared first, so both codes are 0 when the result is false, and also for an empty field,
    // which counts as read.
    debitTekiyo = creditTekiyo = 0;
    if (joined.empty()) {
        return true;
    }
    // The whole field goes first, so that a name containing a blank is not cut in two.
    if (int whole = names.Tekiyo(joined); whole != 0) {
        bool onCredit = debitKamoku == 0 && creditKamoku != 0;
        (onCredit ? creditTekiyo : debitTekiyo) = whole;
        return true;
    }
    // Blanks are tried from the left: "A B C" is read as "A" and "B C", then as "A B" and "C".
    for (std::size_t blank = joined.find(' '); blank != std::string_view::npos;
         blank = joined.find(' ', blank + 1)) {
        int left = names.Tekiyo(joined.substr(0, blank));
        int right = names.Tekiyo(joined.substr(blank + 1));
        if (left != 0 && right != 0) {
            debitTekiyo = left;
            creditTekiyo = right;
            return true;
        }
    }
    return false;
}

}  // namespace ledgora
