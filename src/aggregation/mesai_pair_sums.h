// The line sides of a period summed per account and description in one pass that only adds,
// for the detail engine to take in place of the lines themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "store/fiscal_period.h"

namespace ledgora {

class Book;
class SyukeiCodes;

// The sums stand for the lines only when every amount is a whole number and the amounts
// together stay below 2^52: then no sum of them rounds, so any grouping gives the very sums
// that adding the lines one by one gives.
class MesaiPairSums {
public:
    // Without descriptions every side counts under description 0.
    MesaiPairSums(const SyukeiCodes& codes, int upperBound, bool withTekiyo);

    // Sums the months from..to; false when the sums cannot stand for those lines (an amount
    // that is not a whole number or too large, a code outside the dictionary, a dictionary
    // too large for the table), and the caller then adds the lines one by one.
    bool Sum(const Book& book, YearMonth from, YearMonth to);

    // Calls take(kamoku, tekiyo, amount, debit) for every side with a sum other than 0.
    template <class Take>
    void ForEachSum(Take take) const {
        for (std::size_t cell = 0; cell < sums_.size(); ++cell) {
            if (sums_[cell] != 0) {
                std::size_t pair = cell / 2;
                take(accounts_[pair / width_], static_cast<int>(pair % width_), sums_[cell],
                     cell % 2 == 0);
            }
        }
    }

private:
    template <bool kWithTekiyo>
    bool SumLines(const Book& book, YearMonth from, YearMonth to);

    bool withTekiyo_;
    std::size_t width_;  // descriptions per account: the dictionary's codes, or 1
    // The per-code tables cover the codes up to the next power of two less one, so that a
    // mask keeps every read inside them; codes above the dictionary read kOutside.
    unsigned codeMask_;
    std::vector<std::uint32_t> rowOf_;     // per code, the first pair of its account, 0 if none
    std::vector<std::uint32_t> tekiyoOf_;  // per code, its pair within the account
    std::vector<int> accounts_;            // per account index, its code (index 0: no account)
    std::vector<double> sums_;             // debit and credit per account and description
};

}  // namespace ledgora
