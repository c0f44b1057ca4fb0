// The journal store's years, line insertion and removal, sorting and pending-change flag.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "archive/archive_writer.h"
#include "dic/book_settings.h"
#include "support/book_builder.h"
#include "support/fatal_trap.h"

namespace ledgora {
namespace {

using testing::BookBuilder;
using testing::FatalTagOf;
using testing::LineRow;
using testing::ParseDate;

// Checks how a book's years and lines behave under edits, and which calls mark the book as
// changed. The tests fill a small book through BookBuilder or direct calls, run an operation and
// read the result back through the book's getters. Reading and creating are kept apart:
// LocateMonthArray adds a missing year, while GetLineUpperBound answers -1 for one. Calls that
// break a contract raise a tagged fatal diagnostic, which FatalTagOf turns into a string to
// compare.
std::vector<std::string> DatesOf(Book& book, int year, int month) {
    std::vector<std::string> dates;
    for (int line = 0; line <= book.GetLineUpperBound(year, month); ++line) {
        dates.push_back(book.GetDateText(year, month, line));
    }
    return dates;
}

TEST(BookYears, OnlyTheExplicitCreationMakesAYearNotQueries) {
    Book book;
    EXPECT_TRUE(book.IsPeriodEmpty(2004, 1, 12));
    EXPECT_EQ(book.GetLineUpperBound(2004, 3), -1);
    EXPECT_EQ(book.GetYearUpperBound(), -1);

    // Creates the year with all twelve months, not only the one asked for.
    book.LocateMonthArray(2004, 3);
    ASSERT_EQ(book.GetYearUpperBound(), 0);
    EXPECT_EQ(book.GetYearAt(0), 2004);
    for (int month = 1; month <= 12; ++month) {
        EXPECT_TRUE(book.MonthLines(2004, month).empty()) << month;
    }
    // A new year alone is not a pending change, although the revision does move, as the table in
    // the modified test shows.
    EXPECT_FALSE(book.IsModified());
}

std::string Saved(const Book& book) {
    std::string out;
    ArchiveWriter writer(out);
    book.Serialize(writer);
    return out;
}

// Every read of every line, and the refused reads of months without that line.
void ReadEveryDate(const Book& book, int firstYear, int lastYear) {
    for (int year = firstYear; year <= lastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            int upper = book.GetLineUpperBound(year, month);
            for (int line = 0; line <= upper; ++line) {
                // The amount column is left out because GetAt refuses it with a fatal diagnostic;
                // GetAmountAt reads it instead.
                for (int column : {kColDate, kColDebitKamoku, kColDebitTekiyo, kColCreditKamoku,
                                   kColCreditTekiyo}) {
                    book.GetAt(year, month, line, column);
                    book.GetColorAt(year, month, line, column);
                    if (column != kColDate) {
                        book.GetStringAt(year, month, line, column);
                        book.GetClassStringAt(year, month, line, column);
                    }
                }
                book.GetAmountAt(year, month, line);
                book.GetDateText(year, month, line);
                book.GetAmountText(year, month, line);
                book.GetKamokuSideAt(year, month, line);
                book.IsLineEmpty(year, month, line);
            }
            // The line just past the end has to be refused without creating the year on the way.
            EXPECT_EQ(FatalTagOf([&] { book.GetAt(year, month, upper + 1, kColDate); }),
                      "LocateMonthArray:Line > UpperBound");
            EXPECT_EQ(FatalTagOf([&] { book.GetStringAt(year, month, upper + 1, 1); }),
                      "LocateMonthArray:Line > UpperBound");
            EXPECT_EQ(FatalTagOf([&] { book.GetAmountAt(year, month, upper + 1); }),
                      "LocateMonthArray:Line > UpperBound");
        }
    }
}

TEST(BookYears, ReadingAnyDateLeavesTheBytesUnchanged) {
    Book book;
    BookBuilder builder(book);
    builder.Kamoku("現金", kClassAsset);
    builder.Kamoku("売上", kClassRevenue);
    builder.Lines(2003, 3, {{"3/1", "現金", "", 100, "売上", ""}, {"3/2"}});
    builder.Lines(2005, 6, {{"6/9", "売上", "", 5, "現金", ""}});
    std::string before = Saved(book);

    // The range runs past both ends of the stored years 2003 and 2005 and includes the gap at
    // 2004.
    ReadEveryDate(book, 2001, 2007);

    // The flag check below could not reveal a year created by a read, since creating one leaves
    // the flag clear. The bytes and the year count can.
    EXPECT_EQ(Saved(book), before);
    EXPECT_EQ(book.GetYearUpperBound(), 1);
    EXPECT_FALSE(book.IsModified());
}

TEST(BookYears, YearsStayAscendingAndNavigateBetweenExistingOnes) {
    Book book;
    // The second 2003 finds the existing year, so four calls leave three years and an upper bound
    // of 2.
    for (int year : {2005, 2003, 2004, 2003}) {
        book.LocateMonthArray(year, 1);
    }
    ASSERT_EQ(book.GetYearUpperBound(), 2);
    EXPECT_EQ(book.GetYearAt(0), 2003);
    EXPECT_EQ(book.GetYearAt(2), 2005);
    EXPECT_EQ(book.GetFirstYear(), 2003);
    EXPECT_EQ(book.GetLastYear(), 2005);

    // When no year lies in the wanted direction, the given year comes back, even if the book does
    // not hold it: nothing precedes 2000, so its previous year is 2000. A missing year still finds
    // its neighbours, as 2010 finds 2005.
    struct Case {
        int year, next, prev;
    } cases[] = {{2003, 2004, 2003}, {2005, 2005, 2004}, {2000, 2003, 2000}, {2010, 2010, 2005}};
    for (const Case& c : cases) {
        EXPECT_EQ(book.GetNextYear(c.year), c.next) << c.year;
        EXPECT_EQ(book.GetPrevYear(c.year), c.prev) << c.year;
    }

    book.RemoveYear(2004);
    EXPECT_FALSE(book.HasYear(2004));
    EXPECT_EQ(book.GetNextYear(2003), 2005);
}

TEST(BookYears, InsertingAYearKeepsLaterWritesOnTheRightMonth) {
    Book book;
    BookBuilder(book).Lines(2005, 6, {{"6/1", "", "※", 1, "", ""}});
    // The new year goes in front of 2005 and moves it from index 0 to 1. A position kept from
    // before this call would send the 7 below into June 2001, so both years use the same month.
    book.LocateMonthArray(2001, 6);
    book.SetAmountAt(2005, 6, 0, 7);
    EXPECT_EQ(book.MonthLines(2005, 6).front().amount, 7);
    EXPECT_TRUE(book.MonthLines(2001, 6).empty());
}

TEST(BookLines, InsertLineAtLimitsAndPositions) {
    // A month holds at most 1000 lines, at positions 0 to 999. Position 999 with 999 lines is the
    // last one accepted. Position 1000 is refused even in an empty month, and a full month refuses
    // position 0 too. A refusal is reported by the return value, not by a fatal diagnostic, and
    // leaves the count as it was.
    struct Case {
        const char* name;
        int existing;
        int at;
        bool inserted;
        int countAfter;
    } cases[] = {
        {"before an existing line", 3, 1, true, 4},
        {"after the last line", 3, 3, true, 4},
        {"line 999 of a month with 999 lines", 999, 999, true, 1000},
        {"line 1000", 0, 1000, false, 0},
        {"a month that holds 1000 lines", 1000, 0, false, 1000},
    };
    const int date = ParseDate("3/31");
    for (const Case& c : cases) {
        Book book;
        for (int line = 0; line < c.existing; ++line) {
            // Existing lines are dated 3/1 and the tested one 3/31, so the date check below can
            // tell the new line from one that was shifted.
            book.InsertLineAt(2004, 3, line, ParseDate("3/1"));
        }
        EXPECT_EQ(book.InsertLineAt(2004, 3, c.at, date), c.inserted) << c.name;
        EXPECT_EQ(book.GetLineUpperBound(2004, 3) + 1, c.countAfter) << c.name;
        if (c.inserted) {
            EXPECT_EQ(book.GetAt(2004, 3, c.at, kColDate), date) << c.name;
            EXPECT_TRUE(book.IsLineEmpty(2004, 3, c.at)) << c.name;
        }
        EXPECT_FALSE(book.IsModified()) << c.name;
    }
}

TEST(BookLines, InsertLineAtBeyondTheEndFillsTheGapWithZeroLines) {
    Book book;
    // Position 5 in an empty month gives six lines: five zero lines at 0 to 4, whose date reads
    // 0/0, and the new one.
    ASSERT_TRUE(book.InsertLineAt(2004, 3, 5, ParseDate("3/15")));
    EXPECT_EQ(DatesOf(book, 2004, 3),
              (std::vector<std::string>{"0/0", "0/0", "0/0", "0/0", "0/0", "3/15"}));
}

TEST(BookLines, RemoveLineAtClosesTheGap) {
    Book book;
    BookBuilder(book).Lines(2004, 3, {{"3/1"}, {"3/2"}, {"3/3"}});
    book.RemoveLineAt(2004, 3, 1);
    EXPECT_EQ(DatesOf(book, 2004, 3), (std::vector<std::string>{"3/1", "3/3"}));
    EXPECT_TRUE(book.IsModified());
}

TEST(BookLines, EmptyLineIgnoresTheDateOnly) {
    // One code or an amount other than zero is enough to make a line count as filled.
    struct Case {
        const char* name;
        LineRow row;
        bool empty;
    } cases[] = {
        {"date only", {"3/1"}, true},
        {"no date either", {""}, true},
        {"one description", {"3/1", "", "", 0, "", "※"}, false},
        {"amount only", {"3/1", "", "", 5}, false},
    };
    for (const Case& c : cases) {
        Book book;
        BookBuilder(book).Lines(2004, 3, {c.row});
        EXPECT_EQ(book.IsLineEmpty(2004, 3, 0), c.empty) << c.name;
        // A period whose only line is empty counts as empty itself.
        EXPECT_EQ(book.IsPeriodEmpty(2004, 1, 12), c.empty) << c.name;
    }
}

TEST(BookLines, PeriodWithMoreThanOneLineIsNotEmpty) {
    Book book;
    BookBuilder(book).Lines(2004, 3, {{"3/1"}, {"3/2"}}).Lines(2004, 5, {{"", "", "※"}});
    // Both March lines hold nothing but a date, yet two lines in the month already make the period
    // count as filled.
    EXPECT_FALSE(book.IsPeriodEmpty(2004, 1, 3));
    // April has no lines, and the May line lies outside the range. The next check includes May,
    // whose single line has a description and therefore counts.
    EXPECT_TRUE(book.IsPeriodEmpty(2004, 4, 4));
    EXPECT_FALSE(book.IsPeriodEmpty(2004, 4, 12));
}

TEST(BookLines, SortMonthByDatePutsThePreviousMonthFirstAndKeepsEqualDatesInOrder) {
    // A date from the month before the book's own sorts to the front. In January that is December:
    // 12/28 at position 1 comes before 1/3, 1/3 and 1/10, which gives 1, 2, 3, 0. Positions 2 and
    // 3 share a date and must keep their order.
    struct Case {
        const char* name;
        int month;
        std::vector<const char*> dates;
        std::vector<int> sorted;  // the input positions in their new order
        bool moved;
    } cases[] = {
        {"January with December dates", 1, {"1/10", "12/28", "1/3", "1/3"}, {1, 2, 3, 0}, true},
        {"March with February dates", 3, {"3/5", "2/27", "3/1"}, {1, 2, 0}, true},
        {"already in order", 3, {"2/27", "3/1", "3/1", "3/5"}, {0, 1, 2, 3}, false},
    };
    for (const Case& c : cases) {
        Book book;
        BookBuilder builder(book);
        for (std::size_t position = 0; position < c.dates.size(); ++position) {
            // The amount carries the input position, so the order after sorting can be read from
            // the lines even where dates are equal.
            builder.Lines(2004, c.month, {{c.dates[position], "", "", double(position)}});
        }
        EXPECT_EQ(book.SortMonthByDate(2004, c.month), c.moved) << c.name;
        std::vector<int> sorted;
        for (const LineRecord& line : book.MonthLines(2004, c.month)) {
            sorted.push_back(static_cast<int>(line.amount));
        }
        EXPECT_EQ(sorted, c.sorted) << c.name;
        EXPECT_EQ(book.IsModified(), c.moved) << c.name;
        // The month is in order by now, so a second sort has nothing to move and reports false.
        EXPECT_FALSE(book.SortMonthByDate(2004, c.month)) << c.name;
    }
}

// The pending flag follows the changes a user makes; the revision follows every change of the
// contents, also those that leave the document unmodified (a new line, a new year).
TEST(BookModified, SetByChangesOnlyAndClearedWithTheDictionary) {
    // The two ReplaceCode rows depend on the line built below: it uses kCodeKome through ※ and
    // does not use kCodeSyokuti, so only the first call changes anything.
    struct Case {
        const char* name;
        std::function<void(Book&)> operation;
        bool modified;
        bool revised;
    } cases[] = {
        {"SetAt", [](Book& b) { b.SetAt(2004, 3, 0, kColDate, ParseDate("3/2")); }, true, true},
        {"SetAmountAt", [](Book& b) { b.SetAmountAt(2004, 3, 0, 10); }, true, true},
        {"RemoveLineAt", [](Book& b) { b.RemoveLineAt(2004, 3, 0); }, true, true},
        {"RemoveYear", [](Book& b) { b.RemoveYear(2004); }, true, true},
        {"ReplaceCode that replaces", [](Book& b) { b.ReplaceCode(kCodeKome, 0); }, true, true},
        {"ReplaceCode without a use", [](Book& b) { b.ReplaceCode(kCodeSyokuti, 0); }, false,
         false},
        {"InsertLineAt", [](Book& b) { b.InsertLineAt(2004, 3, 0, 0); }, false, true},
        {"creating a year", [](Book& b) { b.LocateMonthArray(1999, 1); }, false, true},
        {"SortMonthByDate in order", [](Book& b) { b.SortMonthByDate(2004, 3); }, false, false},
        {"reading", [](Book& b) { b.GetAt(2004, 3, 0, kColDebitTekiyo); }, false, false},
        {"a dictionary change", [](Book& b) { b.GetDic().MarkChanged(); }, true, true},
        {"a setting", [](Book& b) { SetSetting(b.GetDic(), Setting::SettlementDay, 25); }, false,
         true},
    };
    for (const Case& c : cases) {
        Book book;
        BookBuilder(book).Lines(2004, 3, {{"3/1", "", "※", 100}});
        // Has to come before the operation, so that a flag seen afterwards can only stem from it.
        book.ClearModified();
        BookRevision before = book.Revision();
        c.operation(book);
        EXPECT_EQ(book.IsModified(), c.modified) << c.name;
        EXPECT_EQ(book.Revision() != before, c.revised) << c.name;
        // In the dictionary row the mark was set through the dictionary and not through a line, so
        // this call must clear that one as well.
        book.ClearModified();
        EXPECT_FALSE(book.IsModified()) << c.name;
    }
}

TEST(BookContracts, BrokenCallsRaiseTheirTags) {
    struct Case {
        const char* name;
        std::function<void(Book&)> call;
        const char* tag;
    } cases[] = {
        {"month 13", [](Book& b) { b.LocateMonthArray(2004, 13); },
         "LocateMonthArray:InvalidMonth"},
        {"month 0", [](Book& b) { b.GetLineUpperBound(2004, 0); }, "LocateMonthArray:InvalidMonth"},
        {"negative line", [](Book& b) { b.GetAmountAt(2004, 3, -1); }, "LocateMonthArray:Line < 0"},
        {"line past the end", [](Book& b) { b.GetAmountAt(2004, 3, 1); },
         "LocateMonthArray:Line > UpperBound"},
        {"GetAt of the amount", [](Book& b) { b.GetAt(2004, 3, 0, kColAmount); },
         "Book:GetAt:InvalidColumn"},
        {"SetAt of column 6", [](Book& b) { b.SetAt(2004, 3, 0, 6, 1); },
         "Book:SetAt:InvalidColumn"},
        {"InsertLineAt below 0", [](Book& b) { b.InsertLineAt(2004, 3, -1, 0); },
         "Book:InsertLineAt:Line < 0"},
        {"IsDicCodeFree of 0",
         [](Book& b) {
             std::string text;
             b.IsDicCodeFree(0, text);
         },
         "Book:IsDicCodeFree:Code == 0"},
    };
    for (const Case& c : cases) {
        Book book;
        BookBuilder(book).Lines(2004, 3, {{"3/1"}});
        EXPECT_EQ(FatalTagOf([&] { c.call(book); }), c.tag) << c.name;
        // A refused call must stop before it changes anything or sets the flag.
        EXPECT_FALSE(book.IsModified()) << c.name;
    }
}

TEST(BookContractsDeathTest, ABrokenContractEndsTheProcess) {
    Book book;
    EXPECT_DEATH(book.GetAt(2004, 1, 0, kColDate), "LocateMonthArray:Line > UpperBound");
}

}  // namespace
}  // namespace ledgora
