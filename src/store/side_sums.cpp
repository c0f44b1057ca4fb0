// One pass over the lines into per-month side sums, merged into per-year ones.
#include "store/side_sums.h"

#include <algorithm>
#include <bit>

#include "store/book.h"

namespace ledgora {
namespace {

// Builds twelve month blocks and a total for each year of a book, with debit and credit amounts
// summed by account and description. Lines flow through SumMonth into a month block, and
// MergeMonths adds the months into the total, both through one reused SideGatherer, whose Begin
// must precede At for each block. Blocks also carry their largest magnitude, line count and
// whole-number flag, from which a span decides whether grouped sums equal line-by-line ones.
constexpr double kExactBound = 0x1p52;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr std::int32_t kEmptySlot = -1;

// Gathers the sides of one block: an open-addressed table from the side's two codes to its
// place in the block, emptied through the places it used.
class SideGatherer {
public:
    SideGatherer() : slots_(1024, kEmptySlot) {}

    void Begin(SideSumBlock& block) {
        block_ = &block;
        // Emptying just the used slots costs one step per side of the last block, not one per slot
        // of a table that stays grown.
        for (std::size_t slot : used_) {
            slots_[slot] = kEmptySlot;
        }
        used_.clear();
    }

    // Probing ends because Insert keeps the table at most half full, and the mask needs a
    // power-of-two size. The reference holds only until the next At, which may reallocate the
    // sides.
    SideSum& At(std::int16_t kamoku, std::int16_t tekiyo) {
        std::size_t mask = slots_.size() - 1;
        std::uint32_t key = Key(kamoku, tekiyo);
        for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
            std::int32_t place = slots_[slot];
            if (place == kEmptySlot) {
                return Insert(slot, kamoku, tekiyo);
            }
            SideSum& side = block_->sides[static_cast<std::size_t>(place)];
            if (side.kamoku == kamoku && side.tekiyo == tekiyo) {
                return side;
            }
        }
    }

private:
    static std::uint32_t Key(std::int16_t kamoku, std::int16_t tekiyo) {
        // Going through uint16_t stops a negative code from spreading its sign bits over the other
        // half: 1 and -1 give 0x0001FFFF.
        return static_cast<std::uint32_t>(static_cast<std::uint16_t>(kamoku)) << 16 |
               static_cast<std::uint16_t>(tekiyo);
    }
    static std::size_t Hash(std::uint32_t key) { return (key * 0x9E3779B1u) >> 8; }

    SideSum& Insert(std::size_t slot, std::int16_t kamoku, std::int16_t tekiyo) {
        std::vector<SideSum>& sides = block_->sides;
        slots_[slot] = static_cast<std::int32_t>(sides.size());
        used_.push_back(slot);
        sides.push_back({kamoku, tekiyo, 0, 0});
        // The 513th side in 1024 slots doubles the table. Grow leaves the sides in place, so
        // back() is still the new one.
        if (sides.size() * 2 > slots_.size()) {
            Grow();
        }
        return sides.back();
    }

    // Twice the slots, the block's sides placed again.
    void Grow() {
        slots_.assign(slots_.size() * 2, kEmptySlot);
        used_.clear();
        std::size_t mask = slots_.size() - 1;
        const std::vector<SideSum>& sides = block_->sides;
        for (std::size_t place = 0; place < sides.size(); ++place) {
            std::size_t slot = Hash(Key(sides[place].kamoku, sides[place].tekiyo)) & mask;
            while (slots_[slot] != kEmptySlot) {
                slot = (slot + 1) & mask;
            }
            slots_[slot] = static_cast<std::int32_t>(place);
            used_.push_back(slot);
        }
    }

    std::vector<std::int32_t> slots_;
    std::vector<std::size_t> used_;
    SideSumBlock* block_ = nullptr;
};

void SumMonth(const MonthArray& lines, SideGatherer& gatherer, SideSumBlock& block) {
    gatherer.Begin(block);
    std::uint64_t fraction = 0;
    for (const LineRecord& line : lines) {
        double amount = line.amount;
        std::uint64_t size = std::bit_cast<std::uint64_t>(amount) & ~kSignBit;
        double magnitude = std::bit_cast<double>(size);
        // From 2^52 up doubles are 1 apart, so adding and subtracting it rounds a smaller
        // magnitude to a whole number: 3 comes back as 3 and leaves no bits, 2.5 comes back as 2
        // and does.
        fraction |= std::bit_cast<std::uint64_t>((magnitude + kExactBound) - kExactBound) ^ size;
        // Without the sign, bit patterns order like the values, with infinity and NaN on top, so a
        // NaN is not lost here.
        block.largest = std::max(block.largest, size);
        gatherer.At(line.debitKamoku, line.debitTekiyo).debit += amount;
        gatherer.At(line.creditKamoku, line.creditTekiyo).credit += amount;
    }
    block.lines = lines.size();
    block.whole = fraction == 0;
}

void MergeMonths(const std::array<SideSumBlock, 12>& months, SideGatherer& gatherer,
                 SideSumBlock& total) {
    gatherer.Begin(total);
    for (const SideSumBlock& month : months) {
        for (const SideSum& side : month.sides) {
            SideSum& sum = gatherer.At(side.kamoku, side.tekiyo);
            sum.debit += side.debit;
            sum.credit += side.credit;
        }
        total.largest = std::max(total.largest, month.largest);
        total.lines += month.lines;
        total.whole = total.whole && month.whole;
    }
}

}  // namespace

void SideSumSpan::Add(const SideSumBlock& block) {
    // Only the address is kept, so a span from Before must not outlive its SideSums.
    blocks_.push_back(&block);
    largest_ = std::max(largest_, block.largest);
    lines_ += block.lines;
    whole_ = whole_ && block.whole;
}

// Infinities and NaN make the bound fail, as they must.
bool SideSumSpan::Exact() const {
    // A million lines of at most 10^9 give 10^15, below 2^52 (about 4.5 * 10^15); five million
    // lines do not pass.
    double bound = std::bit_cast<double>(largest_) * static_cast<double>(lines_);
    return whole_ && bound < kExactBound;
}

SideSums::SideSums(const Book& book) {
    SideGatherer gatherer;
    years_.resize(static_cast<std::size_t>(book.GetYearUpperBound() + 1));
    for (std::size_t index = 0; index < years_.size(); ++index) {
        YearSums& sums = years_[index];
        sums.year = book.GetYearAt(static_cast<int>(index));
        for (int month = 1; month <= 12; ++month) {
            SumMonth(book.MonthLines(sums.year, month), gatherer, sums.months[month - 1]);
        }
        MergeMonths(sums.months, gatherer, sums.total);
    }
}

SideSumSpan SideSums::Before(YearMonth month) const {
    SideSumSpan span;
    for (const YearSums& sums : years_) {
        if (sums.year < month.year) {
            span.Add(sums.total);
        } else if (sums.year == month.year) {
            // For April this adds January to March; for January it adds nothing.
            for (int at = 1; at < month.month; ++at) {
                span.Add(sums.months[at - 1]);
            }
        }
    }
    return span;
}

}  // namespace ledgora
