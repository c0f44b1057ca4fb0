// Which line sides belong to a ledger's subject, answered from per-code tables made once per
// run, so that the loop over the whole history takes no branch it cannot foresee.
#pragma once

#include <cstdint>
#include <vector>

#include "aggregation/syukei_codes.h"
#include "store/book.h"
#include "store/side_sums.h"
#include "store/syukei_params.h"

namespace ledgora {

class Dic;

class MototyoSubject {
public:
    MototyoSubject(const Dic& dic, const SyukeiQuery& query);

    // An account ledger takes sides whose account is the subject or its child and, with a
    // second item, whose description is that item or its child; a description ledger sides
    // whose account has the subject's class and whose description is the subject or its
    // child and, with a second item, whose account is that item or its child.
    bool Matches(int kamoku, int tekiyo) const {
        std::uint8_t both = kamoku_[Index(kamoku)] & tekiyo_[Index(tekiyo)];
        if ((kamoku_[Index(kamoku)] | tekiyo_[Index(tekiyo)]) & kOutside) {
            return MatchesGuarded(kamoku, tekiyo);
        }
        return (both & kTaken) != 0;
    }

    // Adds the amounts of the month's matching sides to the sums, in line order.
    void AddMatching(const MonthArray& lines, double& debitSum, double& creditSum) const;
    // The same from the side sums of several months; false, and the sums untouched, when they
    // cannot stand for the lines (the caller then adds the lines).
    bool AddMatching(const SideSumSpan& span, double& debitSum, double& creditSum) const;

private:
    // Entries of the tables, one per 16-bit code.
    static constexpr std::uint8_t kTaken = 1;
    static constexpr std::uint8_t kOutside = 2;  // not a code of the dictionary

    static std::size_t Index(int code) { return static_cast<std::uint16_t>(code); }

    // The same tests through the dictionary's guarded reads, in the order that decides which
    // code outside the dictionary ends the program.
    bool MatchesGuarded(int kamoku, int tekiyo) const;

    bool ReadsTekiyo() const;
    // False, and the sums untouched, when the month holds a code outside the dictionary.
    template <bool kWithTekiyo>
    bool AddMatchingLines(const MonthArray& lines, double& debitSum, double& creditSum) const;

    SyukeiCodes codes_;
    int subject_;
    int second_;
    int subjectClass_;
    bool tekiyoSubject_;
    std::vector<std::uint8_t> kamoku_;
    std::vector<std::uint8_t> tekiyo_;
};

}  // namespace ledgora
