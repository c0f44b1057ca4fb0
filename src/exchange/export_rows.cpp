// Export rows in the journal or cash-book layout; text fields quoted, numbers bare.
#include "exchange/export_rows.h"

#include <algorithm>
#include <charconv>

#include "store/book.h"
#include "text/amount_text.h"
#include "text/text_writer.h"

namespace ledgora {
namespace {

void AppendNumber(std::string& out, int value) {
    char digits[12];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    out += text;
    out += '"';
}

// December lines of the January book belong to the previous calendar year.
void AppendDate(std::string& out, int year, int bookMonth, const LineRecord& line) {
    AppendNumber(out, bookMonth == 1 && line.Month() == 12 ? year - 1 : year);
    out += '/';
    AppendNumber(out, line.Month());
    out += '/';
    AppendNumber(out, line.Day());
}

// The placeholder description "※" stands for no description, so it is written empty.
const std::string& TekiyoName(const Dic& dic, int code) {
    static const std::string kEmpty;
    return code == kCodeKome ? kEmpty : dic.GetAtStringByCode(code);
}

// The amount on a side, "0" when that side has no account.
void AppendSideAmount(std::string& out, const LineRecord& line, int kamoku) {
    if (kamoku == 0) {
        out += '0';
    } else {
        AppendAmountText(out, line.amount);
    }
}

void AppendJoinedTekiyo(std::string& out, const Dic& dic, const LineRecord& line) {
    const std::string& debit = TekiyoName(dic, line.debitTekiyo);
    const std::string& credit = TekiyoName(dic, line.creditTekiyo);
    out += '"';
    out += debit;
    if (!debit.empty() && !credit.empty()) {
        out += ' ';
    }
    out += credit;
    out += '"';
}

void AppendSiwaketyoFields(std::string& out, const Dic& dic, const LineRecord& line) {
    AppendSideAmount(out, line, line.debitKamoku);
    out += ',';
    AppendQuoted(out, dic.GetAtStringByCode(line.debitKamoku));
    out += ',';
    AppendJoinedTekiyo(out, dic, line);
    out += ',';
    AppendQuoted(out, dic.GetAtStringByCode(line.creditKamoku));
    out += ',';
    AppendSideAmount(out, line, line.creditKamoku);
}

// 科目, 摘要, 収入, 支出, 収支科目: an income line's account is its credit side.
void AppendSuitotyoFields(std::string& out, const Book& book, const LineRecord& line) {
    const Dic& dic = book.GetDic();
    bool income = book.GetKamokuSide(line.debitKamoku, line.creditKamoku) == 1;
    int kamoku = income ? line.creditKamoku : line.debitKamoku;
    int tekiyo = income ? line.creditTekiyo : line.debitTekiyo;
    int syusi = income ? line.debitKamoku : line.creditKamoku;
    AppendQuoted(out, dic.GetAtStringByCode(kamoku));
    out += ',';
    AppendQuoted(out, TekiyoName(dic, tekiyo));
    out += ',';
    if (income) {
        AppendAmountText(out, line.amount);
        out += ",0,";
    } else {
        out += "0,";
        AppendAmountText(out, line.amount);
        out += ',';
    }
    AppendQuoted(out, dic.GetAtStringByCode(syusi));
}

void WriteMonth(const Book& book, ExportForm form, int year, int month, TextWriter& writer) {
    for (const LineRecord& line : book.MonthLines(year, month)) {
        if (!line.IsEmpty()) {
            AppendExportRow(writer.Text(), book, year, month, line, form);
            writer.Next();
        }
    }
}

}  // namespace

void AppendExportRow(std::string& out, const Book& book, int year, int bookMonth,
                     const LineRecord& line, ExportForm form) {
    AppendDate(out, year, bookMonth, line);
    out += ',';
    if (form == ExportForm::Siwaketyo) {
        AppendSiwaketyoFields(out, book.GetDic(), line);
    } else {
        AppendSuitotyoFields(out, book, line);
    }
    out += '\n';
}

void WriteExportRows(const Book& book, ExportForm form, const SyukeiPeriod& period,
                     TextWriter& writer) {
    // Years without a book hold no lines, so only the book's own years are walked.
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        if (year < period.start.year || year > period.end.year) {
            continue;
        }
        int first = year == period.start.year ? period.start.month : 1;
        int last = year == period.end.year ? period.end.month : 12;
        for (int month = std::max(first, 1); month <= std::min(last, 12); ++month) {
            WriteMonth(book, form, year, month, writer);
        }
    }
}

std::string ExportRows(const Book& book, ExportForm form, const SyukeiPeriod& period) {
    std::string rows;
    TextWriter writer(StringSink(rows));
    WriteExportRows(book, form, period, writer);
    writer.Finish();
    return rows;
}

}  // namespace ledgora
