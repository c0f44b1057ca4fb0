// Screen columns of the two book forms and their mapping to the journal line's columns.
#include <gtest/gtest.h>

#include <array>

#include "view/book_columns.h"

namespace ledgora {
namespace {

constexpr int kNo = kNoColumn;

// The two arrays of a case are inverses wherever a column exists on both sides. On an income line
// screen column 1 shows book column 4, and book column 4 leads back to 1. Each kind of cash book
// line leaves one amount column blank and one book column unshown: 2 for income, 5 for expense.
TEST(BookColumns, ScreenToBookAndBack) {
    struct Case {
        const char* name;
        bool suitotyo;
        int side;
        std::array<int, 6> bookOfScreen;  // screen column 0..5 → book column
        std::array<int, 6> screenOfBook;  // book column 0..5 → screen column
    } cases[] = {
        {"journal form", false, 0, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
        {"journal form ignores the side", false, 1, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
        {"cash book, income line", true, 1, {0, 4, 5, 3, kNo, 1}, {0, 5, kNo, 3, 1, 2}},
        {"cash book, expense line", true, 0, {0, 1, 2, kNo, 3, 4}, {0, 1, 2, 4, 5, kNo}},
    };
    for (const Case& c : cases) {
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(ScreenToBookCol(c.suitotyo, c.side, column), c.bookOfScreen[column])
                << c.name << ", screen column " << column;
            EXPECT_EQ(BookToScreenCol(c.suitotyo, c.side, column), c.screenOfBook[column])
                << c.name << ", book column " << column;
        }
        // One past the last column and one before the first must give kNo, not an index outside
        // the line.
        EXPECT_EQ(ScreenToBookCol(c.suitotyo, c.side, 6), kNo) << c.name;
        EXPECT_EQ(BookToScreenCol(c.suitotyo, c.side, -1), kNo) << c.name;
    }
}

// The kind depends on the form alone, not on the line's side. Both cash book amount columns are
// therefore Amount, even the one that maps to no book column for the line at hand.
TEST(BookColumns, KindsOfScreenColumns) {
    using K = ColumnKind;
    struct Case {
        const char* name;
        bool suitotyo;
        std::array<ColumnKind, 6> kinds;
    } cases[] = {
        {"journal form", false, {K::Date, K::Kamoku, K::Tekiyo, K::Amount, K::Kamoku, K::Tekiyo}},
        {"cash book", true, {K::Date, K::Kamoku, K::Tekiyo, K::Amount, K::Amount, K::Kamoku}},
    };
    for (const Case& c : cases) {
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(KindOfScreenColumn(c.suitotyo, column), c.kinds[column])
                << c.name << ", column " << column;
        }
        EXPECT_EQ(KindOfScreenColumn(c.suitotyo, 6), K::None) << c.name;
    }
}

}  // namespace
}  // namespace ledgora
