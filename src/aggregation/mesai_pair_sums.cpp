// One adding pass over a period's lines per account and description.
#include "aggregation/mesai_pair_sums.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "aggregation/syukei_codes.h"
#include "dic/account_class.h"
#include "store/book.h"
#include "store/fiscal_period.h"

namespace ledgora {
namespace {

// Beyond this many cells the table would no longer stay in the cache.
constexpr std::size_t kMaxCells = std::size_t{1} << 18;
constexpr double kExactBound = 0x1p52;
// Marks a code above the dictionary in the per-code tables; two of them still show.
constexpr std::uint32_t kOutside = std::uint32_t{1} << 30;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

unsigned CodeMask(int upperBound) {
    return std::bit_ceil(static_cast<unsigned>(upperBound) + 1) - 1;
}

}  // namespace

MesaiPairSums::MesaiPairSums(const SyukeiCodes& codes, int upperBound, bool withTekiyo)
    : withTekiyo_(withTekiyo),
      width_(withTekiyo ? static_cast<std::size_t>(upperBound) + 1 : 1),
      codeMask_(CodeMask(upperBound)),
      rowOf_(codeMask_ + 1, kOutside),
      tekiyoOf_(codeMask_ + 1, kOutside),
      accounts_{0} {
    for (int code = 0; code <= upperBound; ++code) {
        rowOf_[code] = 0;
        tekiyoOf_[code] = withTekiyo ? static_cast<std::uint32_t>(code) : 0;
        if (code != 0 && IsAccountClass(codes.ClassOf(code))) {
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
    return withTekiyo_ ? SumLines<true>(book, from, to) : SumLines<false>(book, from, to);
}

// Branch-free per line: codes outside the dictionary, fractions and the largest amount are
// only noted, and decide after the pass whether the sums may be used.
template <bool kWithTekiyo>
[[gnu::flatten]] bool MesaiPairSums::SumLines(const Book& book, YearMonth from, YearMonth to) {
    unsigned above = 0;          // the codes ORed: above the tables when beyond the mask
    std::uint32_t outside = 0;   // kOutside read from a table
    std::uint64_t fraction = 0;  // bits that rounding an amount to a whole number changed
    std::uint64_t largest = 0;   // the largest magnitude, as its bits
    std::size_t lines = 0;
    double* sums = sums_.data();
    const std::uint32_t* rowOf = rowOf_.data();
    const std::uint32_t* tekiyoOf = tekiyoOf_.data();
    const unsigned mask = codeMask_;
    for (YearMonth month : MonthSpan(from, to)) {
        const MonthArray& monthLines = book.MonthLines(month.year, month.month);
        lines += monthLines.size();
        for (const LineRecord& line : monthLines) {
            unsigned dk = static_cast<std::uint16_t>(line.debitKamoku);
            unsigned ck = static_cast<std::uint16_t>(line.creditKamoku);
            std::uint32_t debit = rowOf[dk & mask];
            std::uint32_t credit = rowOf[ck & mask];
            above |= dk | ck;
            if constexpr (kWithTekiyo) {
                unsigned dt = static_cast<std::uint16_t>(line.debitTekiyo);
                unsigned ct = static_cast<std::uint16_t>(line.creditTekiyo);
                above |= dt | ct;
                debit += tekiyoOf[dt & mask];
                credit += tekiyoOf[ct & mask];
            }
            outside |= debit | credit;
            double amount = line.amount;
            std::uint64_t size = std::bit_cast<std::uint64_t>(amount) & ~kSignBit;
            double magnitude = std::bit_cast<double>(size);
            fraction |=
                std::bit_cast<std::uint64_t>((magnitude + kExactBound) - kExactBound) ^ size;
            largest = std::max(largest, size);
            sums[(debit & (kOutside - 1)) * 2] += amount;
            sums[(credit & (kOutside - 1)) * 2 + 1] += amount;
        }
    }
    double bound = std::bit_cast<double>(largest) * static_cast<double>(lines);
    return (above & ~mask) == 0 && (outside & -kOutside) == 0 && fraction == 0 &&
           bound < kExactBound;
}

}  // namespace ledgora
