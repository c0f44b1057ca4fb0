// One pass over the period's lines into per-category and per-item sums.
#include "tax/zei_kubun_totals.h"

#include <algorithm>

#include "dic/account_class.h"
#include "dic/dic.h"
#include "store/book.h"
#include "tax/zei_kubun_table.h"

namespace ledgora {
namespace {

// Turns the lines of a period into signed sums per tax category and per deciding item. SumZeiKubun
// labels the sums and feeds each month inside the period to a KubunPoster, which posts a line as
// two sides; Finish then moves the item sums into the totals. The poster writes straight into the
// caller's totals, and the item lists stay empty until Finish has run. None has no slot, since its
// index would be −1.
int IndexOf(ZeiKubun kubun) {
    return static_cast<int>(kubun) - 1;
}

class KubunPoster {
public:
    KubunPoster(const Dic& dic, const ZeiKubunTable& table, ZeiKubunTotals& totals)
        : dic_(dic),
          table_(table),
          totals_(totals),
          itemSums_(totals.sums.size(), std::vector<double>(dic.GetUpperBound() + 1, 0.0)) {}

    void PostMonth(const MonthArray& lines) {
        for (const LineRecord& line : lines) {
            Post(line.debitKamoku, line.debitTekiyo, line.amount);
            Post(line.creditKamoku, line.creditTekiyo, -line.amount);
        }
    }

    // The per-item sums into the totals, in the order of the aggregation sequence.
    void Finish(const SyukeiSequence& sequence) {
        for (std::size_t index = 0; index < itemSums_.size(); ++index) {
            std::vector<ZeiKubunItemSum>& items = totals_.sums[index].items;
            for (int code = 0; code < static_cast<int>(itemSums_[index].size()); ++code) {
                // Leaves out items never posted to as well as those whose sides cancel out.
                if (itemSums_[index][code] != 0) {
                    items.push_back({code, itemSums_[index][code]});
                }
            }
            // The items arrive in code order, and the stable sort keeps that order where the
            // sequence gives equal places.
            std::stable_sort(items.begin(), items.end(),
                             [&sequence](const ZeiKubunItemSum& a, const ZeiKubunItemSum& b) {
                                 return sequence.At(a.code) < sequence.At(b.code);
                             });
        }
    }

private:
    // A signed side of a line: debit positive, credit negative.
    void Post(int kamoku, int tekiyo, double side) {
        if (kamoku <= 0 || kamoku > dic_.GetUpperBound()) {
            return;
        }
        // The code may be the description's, so the item sum goes under it, while the class below
        // is the account's.
        int code = table_.DecidingCode(kamoku, tekiyo);
        ZeiKubun kubun = table_.OfItem(code);
        int kamokuClass = dic_.GetAtClassByCode(kamoku);
        double value = 0;
        if (IsSiireKubun(kubun)) {
            value = side;
        } else if (IsUriageKubun(kubun)) {
            // A sale of 1100 on the credit side arrives as −1100 and counts as +1100; a return on
            // the debit side counts as −1100.
            value = -side;
        } else if (kubun == ZeiKubun::Taisyogai && IsProfitLossClass(kamokuClass)) {
            value = kamokuClass == kClassExpense ? side : -side;
        } else {
            // Reached for None and for out-of-scope sides of accounts that are neither revenue nor
            // expense.
            return;
        }
        totals_.sums[IndexOf(kubun)].total += value;
        itemSums_[IndexOf(kubun)][code] += value;
    }

    const Dic& dic_;
    const ZeiKubunTable& table_;
    ZeiKubunTotals& totals_;
    std::vector<std::vector<double>> itemSums_;  // by category index, then code
};

bool InPeriod(const SyukeiPeriod& period, int year, int month) {
    YearMonth point = MonthAt(year, month);
    return point >= period.start && point <= period.end;
}

}  // namespace

const ZeiKubunSum& ZeiKubunTotals::Of(ZeiKubun kubun) const {
    return sums[IndexOf(kubun)];
}

SyohizeiKazeiSums ZeiKubunTotals::KazeiSums() const {
    return {Of(ZeiKubun::KazeiUriage10).total, Of(ZeiKubun::KazeiUriage8).total,
            Of(ZeiKubun::KazeiSiire10).total, Of(ZeiKubun::KazeiSiire8).total};
}

ZeiKubunTotals SumZeiKubun(const Book& book, const ZeiKubunTable& table,
                           const SyukeiPeriod& period) {
    ZeiKubunTotals totals;
    for (std::size_t index = 0; index < totals.sums.size(); ++index) {
        // Posting finds a slot by enum value minus one, so the list has to stay in enum order for
        // the labels to fit.
        totals.sums[index].kubun = kZeiKubunList[index];
    }
    KubunPoster poster(book.GetDic(), table, totals);
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        for (int month = 1; month <= 12; ++month) {
            if (InPeriod(period, year, month)) {
                poster.PostMonth(book.MonthLines(year, month));
            }
        }
    }
    poster.Finish(book.GetSyukeiSequence());
    return totals;
}

}  // namespace ledgora
