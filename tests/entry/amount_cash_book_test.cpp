// Amounts of the cash book: typed under the other one of 収入 and 支出 the line changes sides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "amount_fixture.h"

#include "view/book_columns.h"

namespace ledgora {
namespace {

using testing::InputFixture;
using testing::LineFields;
using testing::LineRow;
using Texts = std::vector<std::string>;

// The line as a row of names, for reading which side each account went to.
LineRow NamesOf(InputFixture& f) {
    Book& book = f.GetBook();
    // Reads row 0 of March 2004, the one line that OpenOnLine puts there, and turns the names into
    // UTF-8 for comparison.
    auto name = [&](int column) { return ToUtf8(book.GetStringAt(2004, 3, 0, column)); };
    // The date is left blank because ExpectNames does not compare it.
    return {"",
            name(kColDebitKamoku),
            name(kColDebitTekiyo),
            book.GetAmountAt(2004, 3, 0),
            name(kColCreditKamoku),
            name(kColCreditTekiyo)};
}

// Checks each field by itself, so a failure tells which side or amount is wrong.
void ExpectNames(InputFixture& f, const LineRow& want, const char* name) {
    LineRow got = NamesOf(f);
    EXPECT_EQ(got.debitKamoku, want.debitKamoku) << name;
    EXPECT_EQ(got.debitTekiyo, want.debitTekiyo) << name;
    EXPECT_EQ(got.amount, want.amount) << name;
    EXPECT_EQ(got.creditKamoku, want.creditKamoku) << name;
    EXPECT_EQ(got.creditTekiyo, want.creditTekiyo) << name;
}

// An expense has 現金 on the credit side and an income has it on the debit side. Typing under the
// opposite column swaps the two sides, each account taking its 摘要 along, so 食費 with 昼食 moves from
// debit to credit.
TEST(AmountCashBook, TheOtherColumnTurnsTheLineOver) {
    const char* overwrite800 = "金額は記入済みです。金額(800)を上書きしますか。";
    // An operator calculates in the line's own column: +200 on 800 gives 1000 and *3 gives 2400.
    // Under the other column the plus sign is dropped with a message, so "+5" replaces 800 with 5
    // and does not give 805.
    struct Case {
        const char* name;
        LineRow line;
        int column;
        const char* typed;
        std::vector<bool> answers;
        LineRow want;
        int wantShownColumn;  // where the amount is shown afterwards
        Texts wantShown;
    } cases[] = {
        {"expense typed under income",
         testing::Expense(800),
         kScreenIncome,
         "800\r",
         {true},
         {"", "現金", "", 800, "食費", "昼食"},
         kScreenIncome,
         {overwrite800}},
        {"income typed under expense asks nothing without an amount",
         testing::Income(0),
         kScreenExpense,
         "300\r",
         {},
         {"", "給与", "昼食", 300, "現金", ""},
         kScreenExpense,
         {}},
        {"an operator under the other column is dropped",
         testing::Expense(800),
         kScreenIncome,
         "+5\r",
         {true},
         {"", "現金", "", 5, "食費", "昼食"},
         kScreenIncome,
         {"+記号は無視します。", overwrite800}},
        {"a calculation in the line's own column",
         testing::Expense(800),
         kScreenExpense,
         "+200\r",
         {},
         {"", "食費", "昼食", 1000, "現金", ""},
         kScreenExpense,
         {}},
        {"income column of an income line",
         testing::Income(800),
         kScreenIncome,
         "*3\r",
         {},
         {"", "現金", "", 2400, "給与", "昼食"},
         kScreenIncome,
         {}},
    };
    for (const Case& c : cases) {
        InputFixture f;
        testing::OpenOnLine(f, true, c.column, c.line);
        // Answers are queued before typing, because the question comes up while the keys are being
        // handled.
        testing::Answer(f, c.answers);
        f.Type(c.typed);
        ExpectNames(f, c.want, c.name);
        // The column follows from the sides of the line, so this confirms that the amount is
        // displayed where it was typed.
        EXPECT_EQ(f.View().BookToScreenCol(0, kColAmount), c.wantShownColumn) << c.name;
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
        // An answer left over would mean that an expected question was not asked.
        EXPECT_TRUE(f.prompter.AllAnswered()) << c.name;
    }
}

// Refusal must leave the line whole: neither the amount nor the sides may change, and the cursor
// stays for another try. The thirteen digits are sent without Enter, so the limit acts during
// typing.
TEST(AmountCashBook, RefusedOnTheOtherColumnKeepsTheSides) {
    struct Case {
        const char* name;
        const char* typed;
        std::vector<bool> answers;
        Texts wantShown;
    } cases[] = {
        {"overwrite No", "800\r", {false}, {"金額は記入済みです。金額(800)を上書きしますか。"}},
        {"an operator alone", "+\r", {}, {"+記号は無視します。"}},
        {"a thirteenth digit", "1234567890123", {}, {"12桁までです。"}},
    };
    for (const Case& c : cases) {
        InputFixture f;
        testing::OpenOnLine(f, true, kScreenIncome, testing::Expense(800));
        // The snapshot holds the account codes as well as the amount. Typing 800 over 800 would
        // leave the amount equal, so a swap of sides shows up in the codes alone.
        std::vector<LineFields> before = testing::MonthFields(f);
        testing::Answer(f, c.answers);
        f.Type(c.typed);
        EXPECT_EQ(testing::MonthFields(f), before) << c.name;
        EXPECT_EQ(f.State().cursorColumn, kScreenIncome) << c.name;
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
        EXPECT_TRUE(f.prompter.AllAnswered()) << c.name;
    }
}

}  // namespace
}  // namespace ledgora
