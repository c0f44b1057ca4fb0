// The per-code tables of a ledger's subject test.
#include "aggregation/mototyo_subject.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "dic/dic.h"

namespace ledgora {
namespace {

constexpr std::size_t kCodeSpace = 65536;
constexpr double kExactBound = 0x1p52;
constexpr int kLanes = 4;

// The amount when taken, else +0, chosen without a branch: adding +0 leaves a sum that
// started at +0 exactly as it was, whatever the amounts (infinities and NaN included).
double AmountIf(bool taken, double amount) {
    auto mask = std::uint64_t{0} - static_cast<std::uint64_t>(taken);
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(amount) & mask);
}

}  // namespace

MototyoSubject::MototyoSubject(const Dic& dic, const SyukeiParams& params)
    : codes_(dic),
      subject_(params.item1),
      second_(params.item2),
      subjectClass_(params.item1Class),
      tekiyoSubject_(dic.GetAtClassByCode(params.item1) == kClassTekiyo),
      kamoku_(kCodeSpace, kOutside),
      tekiyo_(kCodeSpace, kOutside) {
    bool anySecond = second_ == 0;
    for (int code = 0; code <= dic.GetUpperBound(); ++code) {
        bool own = codes_.IsItemOrChild(subject_, code);
        bool second = anySecond || codes_.IsItemOrChild(second_, code);
        bool kamoku = tekiyoSubject_ ? codes_.ClassOf(code) == subjectClass_ && second : own;
        bool tekiyo = tekiyoSubject_ ? own : second;
        kamoku_[Index(code)] = kamoku ? kTaken : 0;
        tekiyo_[Index(code)] = tekiyo ? kTaken : 0;
    }
}

void MototyoSubject::AddMatching(const MonthArray& lines, MototyoCarrySums& sums) const {
    if (sums.exact && AddInLanes(lines, sums)) {
        return;
    }
    sums.exact = false;
    AddInOrder(lines, sums.debit, sums.credit);
}

bool MototyoSubject::AddInLanes(const MonthArray& lines, MototyoCarrySums& sums) const {
    std::array<double, kLanes> debit{};
    std::array<double, kLanes> credit{};
    std::uint8_t seen = 0;
    bool whole = true;
    std::uint64_t largest = 0;
    auto add = [&](const LineRecord& line, int lane) {
        std::uint8_t debitCodes =
            kamoku_[Index(line.debitKamoku)] & tekiyo_[Index(line.debitTekiyo)];
        std::uint8_t creditCodes =
            kamoku_[Index(line.creditKamoku)] & tekiyo_[Index(line.creditTekiyo)];
        seen |= kamoku_[Index(line.debitKamoku)] | tekiyo_[Index(line.debitTekiyo)] |
                kamoku_[Index(line.creditKamoku)] | tekiyo_[Index(line.creditTekiyo)];
        bool debitTaken = (debitCodes & kTaken) != 0;
        bool creditTaken = (creditCodes & kTaken) != 0;
        double size = std::fabs(AmountIf(debitTaken || creditTaken, line.amount));
        whole &= (size + kExactBound) - kExactBound == size;
        largest = std::max(largest, std::bit_cast<std::uint64_t>(size));
        debit[lane] += AmountIf(debitTaken, line.amount);
        credit[lane] += AmountIf(creditTaken, line.amount);
    };
    std::size_t count = lines.size();
    std::size_t index = 0;
    for (; index + kLanes <= count; index += kLanes) {
        for (int lane = 0; lane < kLanes; ++lane) {
            add(lines[index + lane], lane);
        }
    }
    for (; index < count; ++index) {
        add(lines[index], 0);
    }
    double bound = sums.bound + std::bit_cast<double>(largest) * static_cast<double>(count);
    if ((seen & kOutside) != 0 || !whole || !(bound < kExactBound)) {
        return false;
    }
    sums.debit += (debit[0] + debit[1]) + (debit[2] + debit[3]);
    sums.credit += (credit[0] + credit[1]) + (credit[2] + credit[3]);
    sums.bound = bound;
    return true;
}

void MototyoSubject::AddInOrder(const MonthArray& lines, double& debitSum,
                                double& creditSum) const {
    double debit = debitSum;
    double credit = creditSum;
    std::uint8_t seen = 0;
    for (const LineRecord& line : lines) {
        std::uint8_t debitSide =
            kamoku_[Index(line.debitKamoku)] & tekiyo_[Index(line.debitTekiyo)];
        std::uint8_t creditSide =
            kamoku_[Index(line.creditKamoku)] & tekiyo_[Index(line.creditTekiyo)];
        seen |= kamoku_[Index(line.debitKamoku)] | tekiyo_[Index(line.debitTekiyo)] |
                kamoku_[Index(line.creditKamoku)] | tekiyo_[Index(line.creditTekiyo)];
        debit += AmountIf((debitSide & kTaken) != 0, line.amount);
        credit += AmountIf((creditSide & kTaken) != 0, line.amount);
    }
    if ((seen & kOutside) == 0) {
        debitSum = debit;
        creditSum = credit;
        return;
    }
    // A code outside the dictionary: the month again, through the guarded tests.
    for (const LineRecord& line : lines) {
        debitSum += AmountIf(Matches(line.debitKamoku, line.debitTekiyo), line.amount);
        creditSum += AmountIf(Matches(line.creditKamoku, line.creditTekiyo), line.amount);
    }
}

bool MototyoSubject::MatchesGuarded(int kamoku, int tekiyo) const {
    if (tekiyoSubject_) {
        return codes_.ClassOf(kamoku) == subjectClass_ && codes_.IsItemOrChild(subject_, tekiyo) &&
               (second_ == 0 || codes_.IsItemOrChild(second_, kamoku));
    }
    return codes_.IsItemOrChild(subject_, kamoku) &&
           (second_ == 0 || codes_.IsItemOrChild(second_, tekiyo));
}

}  // namespace ledgora
