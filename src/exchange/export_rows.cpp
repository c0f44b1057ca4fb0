// Export rows in the journal or cash-book layout; text fields quoted, numbers bare.
#include "exchange/export_rows.h"

#include <algorithm>

#include "store/book.h"
#include "text/amount_text.h"

namespace ledgora {
namespace {

// A quote inside a name is doubled, so spreadsheets and CSV readers keep the row's columns.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// December lines of the January book belong to the previous calendar year.
std::string DateField(int year, int bookMonth, const LineRecord& line) {
    int calendarYear = bookMonth == 1 && line.Month() == 12 ? year - 1 : year;
    return std::to_string(calendarYear) + "/" + std::to_string(line.Month()) + "/" +
           std::to_string(line.Day());
}

// The placeholder description "※" stands for no description, so it is written empty.
const std::string& TekiyoName(const Dic& dic, int code) {
    static const std::string kEmpty;
    return code == kCodeKome ? kEmpty : dic.GetAtStringByCode(code);
}

// The amount on a side, "0" when that side has no account.
std::string SideAmount(const LineRecord& line, int kamoku) {
    return kamoku == 0 ? "0" : AmountText(line.amount);
}

std::string JoinedTekiyo(const Dic& dic, const LineRecord& line) {
    const std::string& debit = TekiyoName(dic, line.debitTekiyo);
    const std::string& credit = TekiyoName(dic, line.creditTekiyo);
    if (debit.empty() || credit.empty()) {
        return debit + credit;
    }
    return debit + " " + credit;
}

std::string SiwaketyoFields(const Dic& dic, const LineRecord& line) {
    return SideAmount(line, line.debitKamoku) + "," +
           Quoted(dic.GetAtStringByCode(line.debitKamoku)) + "," + Quoted(JoinedTekiyo(dic, line)) +
           "," + Quoted(dic.GetAtStringByCode(line.creditKamoku)) + "," +
           SideAmount(line, line.creditKamoku);
}

// 科目, 摘要, 収入, 支出, 収支科目: an income line's account is its credit side.
std::string SuitotyoFields(const Book& book, const LineRecord& line) {
    const Dic& dic = book.GetDic();
    bool income = book.GetKamokuSide(line.debitKamoku, line.creditKamoku) == 1;
    int kamoku = income ? line.creditKamoku : line.debitKamoku;
    int tekiyo = income ? line.creditTekiyo : line.debitTekiyo;
    int syusi = income ? line.debitKamoku : line.creditKamoku;
    std::string amount = AmountText(line.amount);
    return Quoted(dic.GetAtStringByCode(kamoku)) + "," + Quoted(TekiyoName(dic, tekiyo)) + "," +
           (income ? amount : "0") + "," + (income ? "0" : amount) + "," +
           Quoted(dic.GetAtStringByCode(syusi));
}

void AppendMonth(const Book& book, ExportForm form, int year, int month, std::string& rows) {
    for (const LineRecord& line : book.MonthLines(year, month)) {
        if (!line.IsEmpty()) {
            rows += ExportRowText(book, year, month, line, form);
        }
    }
}

}  // namespace

std::string ExportRowText(const Book& book, int year, int bookMonth, const LineRecord& line,
                          ExportForm form) {
    std::string fields = form == ExportForm::Siwaketyo ? SiwaketyoFields(book.GetDic(), line)
                                                       : SuitotyoFields(book, line);
    return DateField(year, bookMonth, line) + "," + fields + "\n";
}

std::string ExportRows(const Book& book, ExportForm form, const SyukeiPeriod& period) {
    std::string rows;
    // Years without a book hold no lines, so only the book's own years are walked.
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        if (year < period.start.year || year > period.end.year) {
            continue;
        }
        int first = year == period.start.year ? period.start.month : 1;
        int last = year == period.end.year ? period.end.month : 12;
        for (int month = std::max(first, 1); month <= std::min(last, 12); ++month) {
            AppendMonth(book, form, year, month, rows);
        }
    }
    return rows;
}

}  // namespace ledgora
