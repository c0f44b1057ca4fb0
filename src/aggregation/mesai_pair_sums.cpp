// One adding pass over a period's lines per account and description.
#include "aggregation/mesai_pair_sums.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "aggregation/syukei_codes.h"
#include "aggregation/syukei_period.h"
#include "dic/account_class.h"
#include "store/book.h"

namespace ledgora {
namespace {

// Beyond this many cells the table would no longer stay in the cache.
constexpr std::size_t kMaxCells = std::size_t{1} << 18;
constexpr double kExactBound = 0x1p52;

// True when a, not above 2^52, has no fraction; NaN fails.
bool IsWhole(double a) {
    return (a + kExactBound) - kExactBound == a;
}

}  // namespace

MesaiPairSums::MesaiPairSums(const SyukeiCodes& codes, int upperBound, bool withTekiyo)
    : upper_(static_cast<unsigned>(upperBound)),
      tekiyoMask_(withTekiyo ? 0xFFFF : 0),
      width_(withTekiyo ? static_cast<std::size_t>(upperBound) + 1 : 1),
      rowOf_(static_cast<std::size_t>(upperBound) + 1, 0),
      accounts_{0} {
    for (int code = 1; code <= upperBound; ++code) {
        if (IsAccountClass(codes.ClassOf(code))) {
            rowOf_[code] = static_cast<std::uint32_t>(accounts_.size() * width_);
            accounts_.push_back(code);
        }
    }
}

bool MesaiPairSums::Sum(const Book& book, YearMonth from, YearMonth to) {
    std::size_t cells = accounts_.size() * width_ * 2;
    if (cells > kMaxCells) {
        return false;
    }
    sums_.assign(cells, 0.0);
    return SumLines(book, from, to);
}

// Branch-free per line: codes outside the dictionary, fractions and the largest amount are
// only noted, and decide after the pass whether the sums may be used.
[[gnu::flatten]] bool MesaiPairSums::SumLines(const Book& book, YearMonth from, YearMonth to) {
    unsigned outside = 0;
    bool whole = true;
    std::uint64_t largest = 0;
    std::size_t lines = 0;
    double* sums = sums_.data();
    const std::uint32_t* rowOf = rowOf_.data();
    for (YearMonth month = from; month <= to; month = NextMonth(month)) {
        const MonthArray& monthLines = book.MonthLines(month.year, month.month);
        lines += monthLines.size();
        for (const LineRecord& line : monthLines) {
            unsigned dk = static_cast<std::uint16_t>(line.debitKamoku);
            unsigned ck = static_cast<std::uint16_t>(line.creditKamoku);
            unsigned dt = static_cast<std::uint16_t>(line.debitTekiyo) & tekiyoMask_;
            unsigned ct = static_cast<std::uint16_t>(line.creditTekiyo) & tekiyoMask_;
            outside |=
                static_cast<unsigned>(dk > upper_) | (ck > upper_) | (dt > upper_) | (ct > upper_);
            double amount = line.amount;
            double size = std::fabs(amount);
            whole &= IsWhole(size);
            largest = std::max(largest, std::bit_cast<std::uint64_t>(size));
            std::size_t debit = rowOf[std::min(dk, upper_)] + std::min(dt, upper_);
            std::size_t credit = rowOf[std::min(ck, upper_)] + std::min(ct, upper_);
            sums[debit * 2] += amount;
            sums[credit * 2 + 1] += amount;
        }
    }
    double bound = std::bit_cast<double>(largest) * static_cast<double>(lines);
    return outside == 0 && whole && bound < kExactBound;
}

}  // namespace ledgora
