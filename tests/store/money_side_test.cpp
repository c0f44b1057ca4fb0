// The money side of cash-book lines and the two modes that fill it in, without a window.
#include "store/money_side.h"

#include <gtest/gtest.h>

#include "support/book_builder.h"

namespace ledgora {
namespace {

using testing::BookBuilder;

// Line 0 is an expense line paid from 普通預金, line 2 an income line received in 現金; lines 1
// and 3 have one side only.
TEST(MoneySide, TheModesFillTheEmptySideWithTheirCode) {
    struct Case {
        const char* name;
        MoneySideModes modes;
        int line;
        const char* filled;  // the account written, "" for none
        int column;          // where it lands
    } cases[] = {
        {"現金収支, debit only", {true, false}, 1, "現金", kColCreditKamoku},
        {"現金収支, credit only", {true, false}, 3, "現金", kColDebitKamoku},
        {"収支複写 below an expense line", {false, true}, 1, "普通預金", kColCreditKamoku},
        {"収支複写 below an income line", {false, true}, 3, "現金", kColDebitKamoku},
        {"no mode", {false, false}, 1, "", kColCreditKamoku},
    };
    for (const Case& c : cases) {
        Book book;
        BookBuilder builder(book);
        builder.Kamoku("現金", kClassAsset);
        builder.Kamoku("普通預金", kClassAsset);
        builder.Kamoku("消耗品費", kClassExpense);
        builder.Kamoku("売上", kClassRevenue);
        builder.Lines(2026, 4,
                      {{"4/1", "消耗品費", "", 100, "普通預金", ""},
                       {"4/2", "消耗品費", "", 200, "", ""},
                       {"4/3", "現金", "", 300, "売上", ""},
                       {"4/4", "", "", 400, "売上", ""}});
        book.GetDic().FindSyukeiCodes();  // as reading a file does: 現金 is known as cash
        bool fills = *c.filled != '\0';
        EXPECT_EQ(FillMoneySide(book, c.modes, 2026, 4, c.line), fills) << c.name;
        EXPECT_EQ(book.GetAt(2026, 4, c.line, c.column), fills ? builder.KamokuCode(c.filled) : 0)
            << c.name;
        EXPECT_EQ(book.GetAt(2026, 4, c.line, c.column + 1), fills ? kCodeKome : 0) << c.name;
    }
}

TEST(MoneySide, TheFirstLineHasNoLineAboveToCopy) {
    Book book;
    BookBuilder builder(book);
    builder.Kamoku("消耗品費", kClassExpense);
    builder.Lines(2026, 4, {{"4/1", "消耗品費", "", 100, "", ""}});
    EXPECT_EQ(MoneySideCode(book, {false, true}, 2026, 4, 0), 0);
    EXPECT_FALSE(FillMoneySide(book, {false, true}, 2026, 4, 0));
}

}  // namespace
}  // namespace ledgora
