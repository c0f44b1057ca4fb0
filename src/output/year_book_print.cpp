// Year books: the period from the settlement month, one row per line (two for a line whose
// both sides are non-taxable), then the totals.
#include "output/year_book_print.h"

#include "dic/dic.h"
#include "reports/statement_text.h"
#include "store/book.h"
#include "store/fiscal_period.h"
#include "text/amount_text.h"
#include "text/byte_rules.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Builds the journal, the cash book or a non-taxable list for one fiscal year. PrintYearBook finds
// the period, sets titles and layout, then walks the book month by month and passes each line that
// is not empty to a YearBookBuilder, which adds the rows and keeps these sums. What debit and
// credit hold depends on the kind of book. The total row prints the sums as they stand, so it has
// to come after the last line.
struct Totals {
    double debit = 0;
    double credit = 0;
    // Only the non-taxable lists use this; it runs from row to row.
    double balance = 0;
};

// The columns of one layout: titles, widths, ordinary and total kinds.
struct Layout {
    CMyPrintArray::Texts titles;
    CMyPrintArray::Ints widths;
    CMyPrintArray::Ints normal;
    CMyPrintArray::Ints total;
};

// The layouts are static, so the returned reference stays valid after the call. Both non-taxable
// kinds share the last one.
const Layout& LayoutOf(YearBookKind kind) {
    // The total types differ from the ordinary ones because AddTotalRow puts its two amounts in
    // the third and fifth columns, where ordinary rows hold names.
    static const Layout journal{
        {"月日"_j, "借方科目"_j, "借方摘要"_j, "金額"_j, "貸方科目"_j, "貸方摘要"_j},
        {9, 20, 20, 14, 20, 20, 0},
        {2, 0, 0, 1, 0, 0, 0},
        {0, 0, 1, 0, 1, 0, 0}};
    static const Layout cashBook{{"月日"_j, "科目"_j, "摘要"_j, "収入"_j, "支出"_j, "収支科目"_j},
                                 {17, 40, 40, 28, 28, 40, 0},
                                 {2, 0, 0, 1, 1, 0, 0},
                                 {0, 0, 0, 1, 1, 0, 0}};
    static const Layout hikazei{{"月日"_j, "科目"_j, "摘要"_j, "借方"_j, "貸方"_j, "残高"_j},
                                {4, 10, 10, 7, 7, 7, 0},
                                {2, 0, 0, 1, 1, 1, 0},
                                {0, 0, 0, 1, 1, 1, 0}};
    switch (kind) {
        case YearBookKind::Siwaketyo:
            return journal;
        case YearBookKind::Suitotyo:
            return cashBook;
        default:
            return hikazei;
    }
}

const std::string& TitleOf(YearBookKind kind) {
    switch (kind) {
        case YearBookKind::Siwaketyo:
            return "仕訳帳"_j;
        case YearBookKind::Suitotyo:
            return "出納帳"_j;
        case YearBookKind::HikazeiUriage:
            return "非課税売上"_j;
        case YearBookKind::HikazeiSiire:
            return "非課税仕入等"_j;
    }
    return "仕訳帳"_j;
}

// The class named here has to agree with the one Qualifies tests: revenue for the sales list,
// expense for the purchases.
std::string HikazeiNote(YearBookKind kind) {
    const std::string& className = kind == YearBookKind::HikazeiUriage ? "収益"_j : "費用"_j;
    return "この表は"_j + className + "のうち、摘要の後に全角の"_j + "＊"_j +
           "が付いているものを抜き出したものです。"_j;
}

// Turns lines into rows and sums for one kind of book. It keeps references to the table and the
// book, so both must outlive it. Lines have to come in the order they are to be printed, since the
// balance of the non-taxable lists builds on the rows before.
class YearBookBuilder {
public:
    YearBookBuilder(CMyPrintArray& array, const Book& book, YearBookKind kind)
        : array_(array), dic_(book.GetDic()), kind_(kind), book_(book) {}

    void AddLine(const LineRecord& line) {
        switch (kind_) {
            case YearBookKind::Siwaketyo:
                AddJournalLine(line);
                return;
            case YearBookKind::Suitotyo:
                AddCashBookLine(line);
                return;
            default:
                AddHikazeiLine(line);
                return;
        }
    }

    // The cells must match the total types of the kind's layout, and the row is marked "4" where
    // ordinary rows are marked "1".
    void AddTotalRow() {
        switch (kind_) {
            case YearBookKind::Siwaketyo:
                array_.Add("4", {"計"_j, "借方合計"_j, AmountText(totals_.debit), "",
                                 AmountText(totals_.credit), "貸方合計"_j, ""});
                return;
            case YearBookKind::Suitotyo:
                array_.Add("4", {"計"_j, "", "収益合計"_j, AmountText(totals_.debit),
                                 AmountText(totals_.credit), "費用合計"_j, ""});
                return;
            default:
                array_.Add("4", {"計"_j, "", "", AmountText(totals_.debit),
                                 AmountText(totals_.credit), AmountText(totals_.balance), ""});
                return;
        }
    }

private:
    const std::string& Name(int code) const { return dic_.GetAtStringByCode(code); }
    int ClassOf(int code) const { return dic_.GetAtClassByCode(code); }

    // Month and day without leading zeros or year, as "4/1".
    static std::string DateText(const LineRecord& line) {
        return std::to_string(line.Month()) + "/" + std::to_string(line.Day());
    }

    void AddJournalLine(const LineRecord& line) {
        array_.Add("1",
                   {DateText(line), Name(line.debitKamoku), Name(line.debitTekiyo),
                    AmountText(line.amount), Name(line.creditKamoku), Name(line.creditTekiyo), ""});
        // A side without an account adds nothing to its total. A line of 500 with only a debit
        // account gives debit 500 and credit 0, so the two totals can differ.
        totals_.debit += line.debitKamoku != 0 ? line.amount : 0;
        totals_.credit += line.creditKamoku != 0 ? line.amount : 0;
    }

    // The revenue total is kept in debit, the expense total in credit.
    void AddCashBookLine(const LineRecord& line) {
        double amount = line.amount;
        // Revenue counts on the credit side and is taken back on the debit side: a sale of 1000
        // and a reversal of 200 leave 800. With revenue on both sides the line adds 0. Expenses
        // work the other way round.
        totals_.debit += (ClassOf(line.creditKamoku) == kClassRevenue ? amount : 0) -
                         (ClassOf(line.debitKamoku) == kClassRevenue ? amount : 0);
        totals_.credit += (ClassOf(line.debitKamoku) == kClassExpense ? amount : 0) -
                          (ClassOf(line.creditKamoku) == kClassExpense ? amount : 0);
        std::string text = AmountText(amount);
        // The side decides which account leads the row and which amount column is filled, while
        // the totals above go by account class. A line with neither revenue nor expense thus gets
        // a row but changes no total.
        if (book_.GetKamokuSide(line.debitKamoku, line.creditKamoku) == 1) {
            array_.Add("1", {DateText(line), Name(line.creditKamoku), Name(line.creditTekiyo), text,
                             "0", Name(line.debitKamoku), ""});
            return;
        }
        array_.Add("1", {DateText(line), Name(line.debitKamoku), Name(line.debitTekiyo), "0", text,
                         Name(line.creditKamoku), ""});
    }

    bool Qualifies(int kamoku, int tekiyo) const {
        int wanted = kind_ == YearBookKind::HikazeiUriage ? kClassRevenue : kClassExpense;
        // The account is tested before its class, so code 0, a side left blank, is not looked up.
        // The description's name must end with the full-width mark.
        return kamoku != 0 && ClassOf(kamoku) == wanted && EndsWithBytes(Name(tekiyo), "＊"_j);
    }

    // Sales grow the balance on the credit side, purchases on the debit side.
    void AddHikazeiLine(const LineRecord& line) {
        // With sign 1 a credit of 1000 and then a debit of 300 leave a sales balance of 700. With
        // sign -1 a debit of 1000 and then a credit of 300 leave the same 700 for purchases.
        double sign = kind_ == YearBookKind::HikazeiUriage ? 1 : -1;
        std::string text = AmountText(line.amount);
        // Both sides are tested on their own, the debit first. A sales line of 500 that qualifies
        // on both shows the balance 500 lower in its first row and back at the old value in its
        // second.
        if (Qualifies(line.debitKamoku, line.debitTekiyo)) {
            totals_.debit += line.amount;
            totals_.balance -= sign * line.amount;
            array_.Add("1", {DateText(line), Name(line.debitKamoku), Name(line.debitTekiyo), text,
                             "0", AmountText(totals_.balance), ""});
        }
        if (Qualifies(line.creditKamoku, line.creditTekiyo)) {
            totals_.credit += line.amount;
            totals_.balance += sign * line.amount;
            array_.Add("1", {DateText(line), Name(line.creditKamoku), Name(line.creditTekiyo), "0",
                             text, AmountText(totals_.balance), ""});
        }
    }

    CMyPrintArray& array_;
    const Dic& dic_;
    YearBookKind kind_;
    const Book& book_;
    Totals totals_;
};

}  // namespace

void PrintYearBook(CMyPrintArray& array, const Book& book, YearBookKind kind, int shownYear,
                   int shownMonth) {
    const Dic& dic = book.GetDic();
    // The shown month only selects the fiscal year; the rows cover the whole period, not just that
    // month.
    SyukeiPeriod period = FiscalYearContaining(dic, shownYear, shownMonth);
    array.Reset();
    array.PrintTitle = TitleOf(kind);
    array.PrintTitleSuffix = StatementPeriodText(dic, period.start, period.end);
    if (kind == YearBookKind::HikazeiUriage || kind == YearBookKind::HikazeiSiire) {
        array.PrintNote = HikazeiNote(kind);
    }
    const Layout& layout = LayoutOf(kind);
    // Widths, types and titles come from one Layout, so the columns agree with the cells the
    // builder adds for the same kind.
    array.SetWidths(0, layout.widths);
    array.SetNormalTypes(layout.normal);
    array.SetTotalTypes(layout.total);
    array.SetTitles(layout.titles);
    YearBookBuilder builder(array, book, kind);
    for (YearMonth month : MonthSpan(period.start, period.end)) {
        for (const LineRecord& line : book.MonthLines(month.year, month.month)) {
            // Empty lines would otherwise give rows without content.
            if (!line.IsEmpty()) {
                builder.AddLine(line);
            }
        }
    }
    // Added even when the period holds no lines; the sums are then still 0.
    builder.AddTotalRow();
}

}  // namespace ledgora
