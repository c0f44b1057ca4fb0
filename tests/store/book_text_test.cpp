// The texts, class colours and cash-book account side of a line.
#include <gtest/gtest.h>

#include "support/book_builder.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::BookBuilder;

// Checks what a Book derives from a stored line for display: its date and amount texts, the names,
// class names and colours of its columns, and the side whose account the line belongs to. The
// texts need just a date and an amount, so a fresh book per case is enough. Names and colours
// share a fixture with one account of each class, and the side rules run on codes alone before one
// stored line confirms them.
TEST(BookText, DateAndAmountTexts) {
    // Amounts are rounded to whole numbers, away from zero for both 1234.6 and -1234.6, and -0.4
    // becomes 0 without a minus sign. Large values keep their digits instead of changing to an
    // exponent. A blank date is stored as 0 and reads 0/0.
    struct Case {
        const char* date;
        double amount;
        const char* dateText;
        const char* amountText;
    } cases[] = {
        {"3/5", 0, "3/5", "0"},
        {"12/28", 1500, "12/28", "1500"},
        {"1/31", -2500, "1/31", "-2500"},
        {"2/1", 1234.6, "2/1", "1235"},
        {"2/1", -1234.6, "2/1", "-1235"},
        {"2/1", 0.4, "2/1", "0"},
        {"2/1", -0.4, "2/1", "0"},
        {"2/1", 999999999999, "2/1", "999999999999"},
        {"", 1e15, "0/0", "1000000000000000"},
    };
    for (const Case& c : cases) {
        Book book;
        // The lines all go into February, so a text such as 12/28 must come from the stored date
        // and not from the month's array.
        BookBuilder(book).Lines(2004, 2, {{c.date, "", "", c.amount}});
        EXPECT_EQ(book.GetDateText(2004, 2, 0), c.dateText) << c.amount;
        EXPECT_EQ(book.GetAmountText(2004, 2, 0), c.amountText) << c.amount;
    }
}

class BookLineLooks : public ::testing::Test {
protected:
    BookLineLooks() : builder_(book_) {
        // The first element spells out std::pair so that the list's type can be deduced; the plain
        // braces after it take that type.
        for (auto [name, dicClass] : {std::pair{"現金", kClassAsset},
                                      {"借入金", kClassLiability},
                                      {"元入金", kClassCapital},
                                      {"売上", kClassRevenue},
                                      {"消耗品費", kClassExpense}}) {
            builder_.Kamoku(name, dicClass);
        }
        builder_.Tekiyo("文具");
        builder_.Lines(2004, 4,
                       {{"4/1", "消耗品費", "文具", 100, "現金", ""},
                        {"4/2", "借入金", "", 100, "売上", "※"},
                        {"4/3", "", "", 100, "元入金", ""}});
    }

    Book book_;
    BookBuilder builder_;
};

TEST_F(BookLineLooks, NamesAndClassNamesOfTheColumns) {
    // A description column reports 摘要 when filled, but an empty one holds code 0 and reports 空白
    // with an empty name.
    struct Case {
        int line, column;
        const char* name;
        const char* className;
    } cases[] = {
        {0, kColDebitKamoku, "消耗品費", "費用"}, {0, kColDebitTekiyo, "文具", "摘要"},
        {0, kColCreditKamoku, "現金", "資産"},    {0, kColCreditTekiyo, "", "空白"},
        {1, kColDebitKamoku, "借入金", "負債"},   {2, kColCreditKamoku, "元入金", "資本"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(book_.GetStringAt(2004, 4, c.line, c.column)), c.name) << c.name;
        EXPECT_EQ(ToUtf8(book_.GetClassStringAt(2004, 4, c.line, c.column)), c.className) << c.name;
    }
}

TEST_F(BookLineLooks, ColoursFollowTheAccountOnTheColumnsSide) {
    constexpr Rgb kGrey{128, 128, 128};
    // A description has no colour of its own: 文具 takes the brown of 消耗品費 beside it, and ※ the red
    // of 売上. Grey is left for the date, the amount and a side whose account is blank.
    struct Case {
        const char* name;
        int line, column;
        Rgb color;
    } cases[] = {
        {"expense account", 0, kColDebitKamoku, {128, 64, 0}},
        {"description takes its side's account", 0, kColDebitTekiyo, {128, 64, 0}},
        {"asset", 0, kColCreditKamoku, {0, 128, 0}},
        {"date column", 0, kColDate, kGrey},
        {"amount column", 0, kColAmount, kGrey},
        {"liability", 1, kColDebitKamoku, {0, 0, 191}},
        {"revenue", 1, kColCreditTekiyo, {255, 0, 0}},
        {"blank account", 2, kColDebitTekiyo, kGrey},
        {"capital", 2, kColCreditKamoku, {0, 84, 84}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(book_.GetColorAt(2004, 4, c.line, c.column), c.color) << c.name;
    }
}

TEST(BookKamokuSide, RulesInOrder) {
    Book book;
    BookBuilder builder(book);
    for (auto [name, dicClass] : {std::pair{"現金", kClassAsset},
                                  {"普通預金", kClassAsset},
                                  {"備品", kClassAsset},
                                  {"売掛金", kClassAsset},
                                  {"受取手形", kClassAsset},
                                  {"借入金", kClassLiability},
                                  {"元入金", kClassCapital},
                                  {"売上", kClassRevenue},
                                  {"消耗品費", kClassExpense}}) {
        builder.Kamoku(name, dicClass);
    }
    // The group has to be registered before its member, because the builder looks up the group's
    // code by name.
    builder.KamokuGroup("銀行預金", kClassAsset);
    builder.Kamoku("駅前支店", kClassAsset, "銀行預金");

    // Side 0 is the debit account and 1 the credit account. Order decides where two rules
    // disagree: with 借入金 against 売上 the liability debit alone would give 0, but revenue is tested
    // earlier and gives 1. 備品 likewise wins over 普通預金 on either side. Cash picks the account
    // opposite to it, and a pair that fits no rule gives 0.
    struct Case {
        const char* name;
        const char* debit;
        const char* credit;
        int side;
    } cases[] = {
        {"credit blank", "消耗品費", "", 0},
        {"debit blank", "", "消耗品費", 1},
        {"expense paid in cash", "消耗品費", "現金", 0},
        {"revenue received in cash", "現金", "売上", 1},
        {"revenue debit before expense credit", "売上", "消耗品費", 0},
        {"revenue credit before liability debit", "借入金", "売上", 1},
        {"liability debit", "借入金", "普通預金", 0},
        {"capital credit", "現金", "元入金", 1},
        {"goods asset debit", "備品", "普通預金", 0},
        {"goods asset credit", "普通預金", "備品", 1},
        {"deposit debit", "普通預金", "現金", 0},
        {"deposit credit through its group", "現金", "駅前支店", 1},
        {"cash credit", "売掛金", "現金", 0},
        {"cash debit", "現金", "売掛金", 1},
        {"no rule applies", "売掛金", "受取手形", 0},
    };
    for (const Case& c : cases) {
        // An empty name resolves to code 0, which stands for the blank account.
        EXPECT_EQ(book.GetKamokuSide(builder.KamokuCode(c.debit), builder.KamokuCode(c.credit)),
                  c.side)
            << c.name;
    }
    builder.Lines(2004, 1, {{"1/5", "現金", "", 100, "売上", ""}});
    // The stored line has 現金 against 売上, so it must give the same side as that pair did in the
    // table.
    EXPECT_EQ(book.GetKamokuSideAt(2004, 1, 0), 1);
}

}  // namespace
}  // namespace ledgora
