// The per-code tables of a ledger's subject test.
#include "aggregation/mototyo_subject.h"

#include <bit>

#include "dic/dic.h"

namespace ledgora {
namespace {

// Turns the subject test into two byte tables, one for account codes and one for description
// codes, filled once in the constructor. Every test then combines one entry from each table. The
// fast loops add into local sums and collect the flags they meet. If a code outside the dictionary
// turned up, they drop the result and leave the caller's sums alone. The month overload then
// repeats the month through Matches, while the side-sum overload returns false.
constexpr std::size_t kCodeSpace = 65536;

// The amount when taken, else +0, chosen without a branch: adding +0 leaves a sum that
// started at +0 exactly as it was, whatever the amounts (infinities and NaN included).
double AmountIf(bool taken, double amount) {
    // True gives 0 - 1, which wraps to all one bits and keeps the amount; false gives 0, whose bit
    // pattern is +0.
    auto mask = std::uint64_t{0} - static_cast<std::uint64_t>(taken);
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(amount) & mask);
}

}  // namespace

MototyoSubject::MototyoSubject(const Dic& dic, const SyukeiQuery& query)
    : codes_(dic),
      subject_(query.item1),
      second_(query.item2),
      subjectClass_(query.item1Class),
      tekiyoSubject_(dic.GetAtClassByCode(query.item1) == kClassTekiyo),
      kamoku_(kCodeSpace, kOutside),
      tekiyo_(kCodeSpace, kOutside) {
    // Without a second item the second test holds for every code, so it no longer narrows the
    // table it goes into.
    bool anySecond = second_ == 0;
    // Codes past the upper bound keep the kOutside set by the initialiser. Index casts to 16 bits,
    // so a code of -1 reads entry 65535.
    for (int code = 0; code <= dic.GetUpperBound(); ++code) {
        bool own = codes_.IsItemOrChild(subject_, code);
        bool second = anySecond || codes_.IsItemOrChild(second_, code);
        // For a description subject the class test and the second item both concern the account,
        // so both go into this table. For an account subject the second item goes into the
        // description table instead.
        bool kamoku = tekiyoSubject_ ? codes_.ClassOf(code) == subjectClass_ && second : own;
        bool tekiyo = tekiyoSubject_ ? own : second;
        kamoku_[Index(code)] = kamoku ? kTaken : 0;
        tekiyo_[Index(code)] = tekiyo ? kTaken : 0;
    }
}

void MototyoSubject::AddMatching(const MonthArray& lines, double& debitSum,
                                 double& creditSum) const {
    bool added = ReadsTekiyo() ? AddMatchingLines<true>(lines, debitSum, creditSum)
                               : AddMatchingLines<false>(lines, debitSum, creditSum);
    // A failed fast pass has not written to the sums, so the loop below starts from the same
    // values and counts nothing twice.
    if (added) {
        return;
    }
    // A code outside the dictionary: the month again, through the guarded tests.
    for (const LineRecord& line : lines) {
        debitSum += AmountIf(Matches(line.debitKamoku, line.debitTekiyo), line.amount);
        creditSum += AmountIf(Matches(line.creditKamoku, line.creditTekiyo), line.amount);
    }
}

bool MototyoSubject::AddMatching(const SideSumSpan& span, double& debitSum,
                                 double& creditSum) const {
    if (!span.Exact()) {
        return false;
    }
    bool withTekiyo = ReadsTekiyo();
    double debit = debitSum;
    double credit = creditSum;
    std::uint8_t seen = 0;
    for (const SideSumBlock* block : span.Blocks()) {
        for (const SideSum& side : block->sides) {
            std::uint8_t kamoku = kamoku_[Index(side.kamoku)];
            // kTaken stands in when descriptions do not matter: it leaves the account's flags to
            // decide and never raises kOutside.
            std::uint8_t tekiyo = withTekiyo ? tekiyo_[Index(side.tekiyo)] : kTaken;
            seen |= kamoku | tekiyo;
            bool taken = (kamoku & tekiyo & kTaken) != 0;
            debit += AmountIf(taken, side.debit);
            credit += AmountIf(taken, side.credit);
        }
    }
    if ((seen & kOutside) != 0) {
        return false;
    }
    // Written only after the whole span proved usable, which keeps the promise that false leaves
    // the sums untouched.
    debitSum = debit;
    creditSum = credit;
    return true;
}

// An account ledger without a second item takes every description.
bool MototyoSubject::ReadsTekiyo() const {
    return tekiyoSubject_ || second_ != 0;
}

template <bool kWithTekiyo>
bool MototyoSubject::AddMatchingLines(const MonthArray& lines, double& debitSum,
                                      double& creditSum) const {
    auto flags = [this](int kamoku, int tekiyo) {
        return kWithTekiyo ? std::uint8_t(kamoku_[Index(kamoku)] & tekiyo_[Index(tekiyo)])
                           : kamoku_[Index(kamoku)];
    };
    // OR is needed here because AND would hide an outside code: kTaken with kOutside is 1 & 2 = 0,
    // but 1 | 2 = 3 still shows the outside bit.
    auto seenFlags = [this](int kamoku, int tekiyo) {
        return kWithTekiyo ? std::uint8_t(kamoku_[Index(kamoku)] | tekiyo_[Index(tekiyo)])
                           : kamoku_[Index(kamoku)];
    };
    double debit = debitSum;
    double credit = creditSum;
    std::uint8_t seen = 0;
    for (const LineRecord& line : lines) {
        std::uint8_t debitSide = flags(line.debitKamoku, line.debitTekiyo);
        std::uint8_t creditSide = flags(line.creditKamoku, line.creditTekiyo);
        seen |= seenFlags(line.debitKamoku, line.debitTekiyo) |
                seenFlags(line.creditKamoku, line.creditTekiyo);
        debit += AmountIf((debitSide & kTaken) != 0, line.amount);
        credit += AmountIf((creditSide & kTaken) != 0, line.amount);
    }
    if ((seen & kOutside) != 0) {
        return false;
    }
    debitSum = debit;
    creditSum = credit;
    return true;
}

bool MototyoSubject::MatchesGuarded(int kamoku, int tekiyo) const {
    if (tekiyoSubject_) {
        // The tests short-circuit, so a code is looked up only if the tests before it passed;
        // reordering them changes which codes reach the dictionary.
        return codes_.ClassOf(kamoku) == subjectClass_ && codes_.IsItemOrChild(subject_, tekiyo) &&
               (second_ == 0 || codes_.IsItemOrChild(second_, kamoku));
    }
    return codes_.IsItemOrChild(subject_, kamoku) &&
           (second_ == 0 || codes_.IsItemOrChild(second_, tekiyo));
}

}  // namespace ledgora
