// The amounts of each account-and-description side summed per month and per year, so that a
// ledger's history before its period costs per month rather than per line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/fiscal_period.h"

namespace ledgora {

class Book;

// One account and description with the amounts of its debit and its credit sides.
struct SideSum {
    std::int16_t kamoku = 0;
    std::int16_t tekiyo = 0;
    double debit = 0;
    double credit = 0;
};

// The sides of one month or one year, with what tells whether their sums stand for the lines.
struct SideSumBlock {
    std::vector<SideSum> sides;  // in the order each side first appeared
    std::uint64_t largest = 0;   // the largest magnitude of an amount, as its bits
    std::size_t lines = 0;
    bool whole = true;  // every amount a whole number
};

// The sums stand for adding the lines one by one only when every amount is a whole number and
// their count times the largest stays below 2^52: then no partial sum rounds, so any grouping
// gives the same sums.
class SideSumSpan {
public:
    void Add(const SideSumBlock& block);
    bool Exact() const;
    const std::vector<const SideSumBlock*>& Blocks() const { return blocks_; }

private:
    std::vector<const SideSumBlock*> blocks_;
    std::uint64_t largest_ = 0;
    std::size_t lines_ = 0;
    bool whole_ = true;
};

class SideSums {
public:
    explicit SideSums(const Book& book);

    // The blocks of every month before the month given: whole years, then that year's months.
    SideSumSpan Before(YearMonth month) const;

private:
    struct YearSums {
        int year = 0;
        SideSumBlock total;
        std::array<SideSumBlock, 12> months;
    };
    std::vector<YearSums> years_;
};

}  // namespace ledgora
