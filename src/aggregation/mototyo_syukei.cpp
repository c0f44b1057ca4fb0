// The ledger engine: the subject's lines, balance subjects starting with their history.
#include "aggregation/mototyo_syukei.h"

#include "aggregation/mototyo_subject.h"
#include "dic/book_settings.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "store/fiscal_period.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Walks the book's years and months in order and writes one row for each line side that matches
// the subject. For balance subjects the months before the period only feed the table's debit and
// credit sums, either at once from the side sums or line by line. AddMonth turns those sums into a
// carry row on reaching the period's first month, and from then on AddSide appends rows with a
// running balance. The sums live in the table, so it must be cleared before a run.
class MototyoRun {
public:
    MototyoRun(const Book& book, MototyoTable& table, const SyukeiQuery& query)
        : book_(book),
          dic_(book.GetDic()),
          subject_(dic_, query),
          table_(table),
          query_(query),
          carry_(IsMototyoBalanceSubject(query)) {}

    // False when the ledger grew beyond its row limit.
    bool Run();

private:
    bool AddYear(int year);
    bool AddMonth(int year, int month);
    void SumMonth(const MonthArray& lines);
    bool CarryFromSums();
    void AddSide(const LineRecord& line, bool debitSide);

    void AddCarryRow();
    std::int16_t CarryDate() const;

    const Book& book_;
    const Dic& dic_;
    MototyoSubject subject_;
    MototyoTable& table_;
    const SyukeiQuery& query_;
    // True while history is still being gathered; AddMonth clears it once the carry row is
    // written, so that row appears only once.
    bool carry_;
    bool carriedFromSums_ = false;  // the history before the period came from the side sums
    int produced_ = 0;
};

bool MototyoRun::Run() {
    carriedFromSums_ = carry_ && CarryFromSums();
    for (int index = 0; index <= book_.GetYearUpperBound(); ++index) {
        int year = book_.GetYearAt(index);
        // Stopping here relies on the book's years being in ascending order.
        if (year > query_.currentPeriod.end.year) {
            break;
        }
        // The start year itself is still walked, because AddMonth must reach the period's first
        // month to write the carry row.
        if (carriedFromSums_ && year < query_.currentPeriod.start.year) {
            continue;
        }
        if ((year >= query_.currentPeriod.start.year || carry_) && !AddYear(year)) {
            return false;
        }
    }
    // carry_ is still set when no book year fell inside the period, for example books of 2020 and
    // 2021 with a period in 2023. The ledger then consists of the carry row alone.
    if (table_.GetSize() == 0 && carry_) {
        AddCarryRow();
    }
    return true;
}

// While the history is carried, the months before the period count too.
bool MototyoRun::AddYear(int year) {
    YearMonth start = query_.currentPeriod.start;
    YearMonth end = query_.currentPeriod.end;
    for (int month = 1; month <= 12; ++month) {
        if (year == start.year && month < start.month && !carry_) {
            continue;
        }
        if (year == end.year && month > end.month) {
            break;
        }
        if (!AddMonth(year, month)) {
            return false;
        }
    }
    return true;
}

bool MototyoRun::AddMonth(int year, int month) {
    YearMonth here = MonthAt(year, month);
    // The carry row must come before the first month's lines, since it nets the sums their
    // balances build on.
    if (carry_ && !(here < query_.currentPeriod.start)) {
        AddCarryRow();
        carry_ = false;
    }
    const MonthArray& lines = book_.MonthLines(year, month);
    if (carry_) {
        // The side sums already hold these months; adding the lines as well would count the
        // history twice.
        if (!carriedFromSums_) {
            SumMonth(lines);
        }
        return true;
    }
    for (const LineRecord& line : lines) {
        if (produced_ > kMototyoMaxRows) {
            return false;
        }
        // A line can match on both sides, such as a transfer between two children of the subject.
        // It then gives two rows, debit first.
        AddSide(line, true);
        AddSide(line, false);
    }
    return true;
}

// The history before the period from the book's kept side sums, when it has them.
bool MototyoRun::CarryFromSums() {
    const SideSums* sums = book_.KeptSideSums();
    // When this gives false the table's sums are unchanged, and AddMonth adds the history line by
    // line instead.
    return sums != nullptr && subject_.AddMatching(sums->Before(query_.currentPeriod.start),
                                                   table_.debitSum, table_.creditSum);
}

// While the history is carried, matching lines only add to the sums.
void MototyoRun::SumMonth(const MonthArray& lines) {
    subject_.AddMatching(lines, table_.debitSum, table_.creditSum);
}

void MototyoRun::AddSide(const LineRecord& line, bool debitSide) {
    int kamoku = debitSide ? line.debitKamoku : line.creditKamoku;
    int tekiyo = debitSide ? line.debitTekiyo : line.creditTekiyo;
    if (!subject_.Matches(kamoku, tekiyo)) {
        return;
    }
    MototyoRow& row = table_.Current();
    (debitSide ? row.debit : row.credit) = line.amount;
    (debitSide ? table_.debitSum : table_.creditSum) += line.amount;
    int counterKamoku = debitSide ? line.creditKamoku : line.debitKamoku;
    int counterTekiyo = debitSide ? line.creditTekiyo : line.debitTekiyo;
    row.date = line.date;
    row.ownAccount = static_cast<std::int16_t>(kamoku);
    row.ownDescription = static_cast<std::int16_t>(tekiyo);
    // With no account on the other side, the row shows kCodeSyokuti and drops that side's
    // description too.
    row.counterAccount =
        static_cast<std::int16_t>(counterKamoku != 0 ? counterKamoku : kCodeSyokuti);
    row.counterDescription = static_cast<std::int16_t>(counterKamoku != 0 ? counterTekiyo : 0);
    // Taken after this side was added: sums of 500 and 200 with a credit of 100 give 500 - 300 =
    // 200.
    row.balance = table_.debitSum - table_.creditSum;
    table_.AppendRow();
    ++produced_;
    table_.ClearCurrent();
}

// The history before the period, netted to one side, as the ledger's first row.
void MototyoRun::AddCarryRow() {
    // Debit 900 and credit 400 become 500 and 0; 400 and 900 become 0 and 500; equal sums become 0
    // and 0. The netted values stay in the running sums, so later rows continue from them.
    if (table_.debitSum > table_.creditSum) {
        table_.debitSum -= table_.creditSum;
        table_.creditSum = 0;
    } else {
        table_.creditSum -= table_.debitSum;
        table_.debitSum = 0;
    }
    table_.carryDebit = table_.debitSum;
    table_.carryCredit = table_.creditSum;
    table_.ClearCurrent();
    MototyoRow& row = table_.Current();
    row.date = CarryDate();
    row.ownAccount = row.counterAccount = kCodeKurikosi;
    row.balance = table_.debitSum - table_.creditSum;
    table_.AppendRow();
    table_.ClearCurrent();
}

// The first day of the period's first month book under the settlement day.
std::int16_t MototyoRun::CarryDate() const {
    int day = BookSettings(dic_).SettlementDay();
    int month = query_.currentPeriod.start.month;
    if (day >= 31) {
        return LineRecord::MakeDate(month, 1);
    }
    // With settlement day 20, the April book starts on March 21 and the January book on December
    // 21.
    return LineRecord::MakeDate(month > 1 ? month - 1 : 12, day + 1);
}

}  // namespace

bool MototyoSyukei(const Book& book, MototyoTable& table, const SyukeiQuery& query,
                   Prompter& prompter) {
    // Also zeroes the sums, which the run adds to without resetting them.
    table.Clear();
    // No chosen item is not an error: the ledger stays empty and no message is shown.
    if (query.item1 == 0) {
        return true;
    }
    int dicClass = book.GetDic().GetAtClassByCode(query.item1);
    if (dicClass < kClassAsset || dicClass > kClassTekiyo) {
        prompter.Notice("元帳が存在しません。"_j);
        return false;
    }
    if (!MototyoRun(book, table, query).Run()) {
        // Drops the rows written before the limit was hit, so a failed run leaves no partial
        // ledger.
        table.Clear();
        prompter.Notice("元帳の行数が32,000を超えました。中止します。"_j);
        return false;
    }
    return true;
}

}  // namespace ledgora
