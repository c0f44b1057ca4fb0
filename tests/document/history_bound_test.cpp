// The undo history of a million-line book stays within its memory budget, counted on the heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "bench/heap_count.h"
#include "bench/large_book.h"
#include "store/book.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"

namespace ledgora {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::size_t kBudgetMiB = 40;  // as "UndoMemoryMB=40" sets it
constexpr int kRounds = 3;

std::size_t Fingerprint(const Book& book) {
    return std::hash<std::string>{}(BookFileBytes(book));
}

// One step that raises the amounts of every other year: half a million changed fields.
void RaiseHalfTheAmounts(CLedgoraDoc& doc, double by) {
    EditStep step(doc, "一括置換");
    Book& book = doc.GetBook();
    for (int year = bench::kFirstYear; year <= bench::kLastYear; year += 2) {
        for (int month = 1; month <= 12; ++month) {
            int lines = static_cast<int>(book.MonthLines(year, month).size());
            for (int line = 0; line < lines; ++line) {
                book.SetAmountAt(year, month, line, book.GetAmountAt(year, month, line) + by);
            }
        }
    }
}

// Each step changes half the lines, so the budget holds fewer steps than were made: the oldest go,
// the heap the history holds stays within the budget it counts against, and the steps kept
// still undo to the states they came from.
TEST(HistoryBound, AMillionLineBookKeepsItsHistoryWithinTheBudgetAndDropsTheOldestSteps) {
    CLedgoraDoc doc;
    doc.AdoptBook(MakeLargeBook(bench::kYears, bench::kLinesPerMonth), "", "large");
    doc.History().SetLimits({.maxSteps = 1000, .maxBytes = kBudgetMiB * kMiB});
    std::vector<std::size_t> states{Fingerprint(doc.GetBook())};
    std::size_t before = HeapLiveBytes();
    std::size_t stepBytes = 0;
    for (int round = 1; round <= kRounds; ++round) {
        RaiseHalfTheAmounts(doc, round);
        stepBytes = std::max(stepBytes, doc.History().MemoryBytes() / doc.History().UndoCount());
        EXPECT_LE(doc.History().MemoryBytes(), kBudgetMiB * kMiB) << round;
        EXPECT_LE(HeapLiveBytes() - before, kBudgetMiB * kMiB) << round;
        states.push_back(Fingerprint(doc.GetBook()));
    }
    auto kept = static_cast<int>(kBudgetMiB * kMiB / stepBytes);
    ASSERT_GE(kept, 1);
    ASSERT_LT(kept, kRounds);
    EXPECT_EQ(doc.History().UndoCount(), kept);

    for (int undone = 1; undone <= kept; ++undone) {
        ASSERT_TRUE(doc.Undo().done);
        EXPECT_EQ(Fingerprint(doc.GetBook()), states[kRounds - undone]) << undone;
    }
    EXPECT_FALSE(doc.Undo().done);  // the oldest steps are gone
    EXPECT_NE(Fingerprint(doc.GetBook()), states[0]);
    while (doc.Redo().done) {
    }
    EXPECT_EQ(Fingerprint(doc.GetBook()), states[kRounds]);
}

}  // namespace
}  // namespace ledgora
