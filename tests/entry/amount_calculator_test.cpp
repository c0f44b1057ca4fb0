// The amount column as an adding machine: typed numbers, operators, limits and overwriting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "amount_fixture.h"
#include "view/month_setup.h"

namespace ledgora {
namespace {

using testing::InputFixture;
using testing::LineFields;
using Texts = std::vector<std::string>;

// The largest number twelve digits can hold. A double stores it, kMax - 1 and every smaller whole
// amount exactly, so the tests can compare amounts with EXPECT_EQ and no tolerance.
constexpr double kMax = 999999999999;

// Builds the expected month from a snapshot by changing nothing but the first line's amount, which
// MonthFields puts at index 0. The rows are taken by value, so the caller's snapshot stays as it
// was. The indexing is unchecked, so at least one line must exist.
std::vector<LineFields> WithAmount(std::vector<LineFields> lines, double amount) {
    lines[0][0] = amount;
    return lines;
}

// Operators work strictly from left to right, without precedence: 100+50*2-30= goes 150, 300, 270,
// where precedence would give 170. Each operator first carries out the one before it, so 100+50*
// has already stored 150 and only the * is still waiting in the buffer.
TEST(AmountCalculator, TypedSequences) {
    struct Case {
        const char* name;
        double start;
        const char* typed;  // "\r" is Enter
        // Replies for the Yes/No questions, in the order they come up. An empty list means the
        // case must not ask at all.
        std::vector<bool> answers;
        double wantAmount;
        std::string wantBuffer;
        // 3 is the amount column of the journal form. Enter moves on to 4, while = stores the
        // result and stays.
        int wantColumn;
        Texts wantShown;
    } cases[] = {
        {"add then equals", 0, "100+50=", {}, 150, "", 3, {}},
        {"Enter after equals only moves", 0, "100+50=\r", {}, 150, "", 4, {}},
        {"operators chain", 0, "100+50*2-30=", {}, 270, "", 3, {}},
        {"the next operator stays pending", 0, "100+50*", {}, 150, "*", 3, {}},
        {"an operator replaces the pending one", 1000, "+-5\r", {}, 995, "", 4, {}},
        {"equals alone changes nothing", 1000, "+=", {}, 1000, "", 3, {}},
        {"division rounds down", 1000, "/3\r", {}, 333, "", 4, {}},
        {"multiplying by 0 asks nothing", 1000, "*0\r", {}, 0, "", 4, {}},
        {"subtracting to 0", 1000, "-1000\r", {}, 0, "", 4, {}},
        {"twelve digits", 0, "999999999999\r", {}, kMax, "", 4, {}},
        {"adding up to the limit", kMax - 1, "+1\r", {}, kMax, "", 4, {}},
        {"overwrite Yes",
         1200,
         "500\r",
         {true},
         500,
         "",
         4,
         {"金額は記入済みです。金額(1200)を上書きしますか。"}},
        {"an operator first overwrites the typed number",
         1200,
         "500+7=",
         {true},
         507,
         "",
         3,
         {"金額は記入済みです。金額(1200)を上書きしますか。"}},
    };
    for (const Case& c : cases) {
        InputFixture f;
        testing::OpenOnLine(f, false, 3, testing::Expense(c.start));
        // Taken after opening and before typing, so the comparison below also catches a key that
        // disturbs an account code or the date.
        std::vector<LineFields> before = testing::MonthFields(f);
        // The answers have to be queued before Type, because the questions come up while the keys
        // are being handled.
        testing::Answer(f, c.answers);
        f.Type(c.typed);
        EXPECT_EQ(testing::MonthFields(f), WithAmount(before, c.wantAmount)) << c.name;
        EXPECT_EQ(f.State().inputBuffer, c.wantBuffer) << c.name;
        EXPECT_EQ(f.State().cursorColumn, c.wantColumn) << c.name;
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
        EXPECT_TRUE(f.prompter.AllAnswered()) << c.name;
    }
}

// A refusal keeps the old amount, empties the buffer and holds the cursor in column 3, even where
// the typed text ends in Enter. The limit applies to results as well as typed numbers:
// 600000000000 * 2 is 1200000000000, which has thirteen digits.
TEST(AmountCalculator, RefusalsLeaveTheLinesAndTheCursor) {
    struct Case {
        const char* name;
        double start;
        // The thirteen-digit cases have no Enter because the last digit itself is refused, and the
        // twelve digits before it are discarded too. In "/0*" the * must not stay behind as a
        // pending operator.
        const char* typed;
        std::vector<bool> answers;
        Texts wantShown;
    } cases[] = {
        {"division by 0", 1000, "/0\r", {}, {"0では割れません。"}},
        {"below zero", 1000, "-2000\r", {}, {"減算するとマイナスになります。"}},
        {"addition beyond twelve digits", kMax, "+1\r", {}, {"加算すると12桁を超えます。"}},
        {"multiplication beyond twelve digits",
         600000000000,
         "*2\r",
         {},
         {"乗算すると12桁を超えます。"}},
        {"a thirteenth digit", 0, "1234567890123", {}, {"12桁までです。"}},
        {"a thirteenth digit after an operator", 5, "+1234567890123", {}, {"12桁までです。"}},
        {"an operator without a number", 1000, "+\r", {}, {}},
        {"overwrite No",
         1200,
         "500\r",
         {false},
         {"金額は記入済みです。金額(1200)を上書きしますか。"}},
        {"overwrite No before an operator",
         1200,
         "500+",
         {false},
         {"金額は記入済みです。金額(1200)を上書きしますか。"}},
        {"a refused calculation drops the next operator", 1000, "/0*", {}, {"0では割れません。"}},
    };
    for (const Case& c : cases) {
        InputFixture f;
        testing::OpenOnLine(f, false, 3, testing::Expense(c.start));
        std::vector<LineFields> before = testing::MonthFields(f);
        testing::Answer(f, c.answers);
        f.Type(c.typed);
        EXPECT_EQ(testing::MonthFields(f), before) << c.name;
        EXPECT_EQ(f.State().inputBuffer, "") << c.name;
        EXPECT_EQ(f.State().cursorColumn, 3) << c.name;
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
        EXPECT_TRUE(f.prompter.AllAnswered()) << c.name;
    }
}

// A month of an earlier period needs a second consent after the overwrite question. Only two Yes
// answers store 500; a No to the second question leaves 1200.
TEST(AmountCalculator, PriorPeriodOverwriteAsksTwice) {
    const char* overwrite = "金額は記入済みです。金額(1200)を上書きしますか。";
    const char* prior = "前期以前の帳簿です。本当に変更しますか？";
    struct Case {
        const char* name;
        std::vector<bool> answers;
        double wantAmount;
        Texts wantShown;
    } cases[] = {
        {"both Yes", {true, true}, 500, {overwrite, prior}},
        {"second No", {true, false}, 1200, {overwrite, prior}},
    };
    for (const Case& c : cases) {
        // Today lies in 2005 while the line is in March 2004, which is what brings up the second
        // question.
        InputFixture f({2005, 6, 1});
        testing::AddAmountAccounts(f);
        f.builder.Lines(2004, 3, {testing::Expense(1200)});
        f.Open(false);
        // The window has to be moved to the old month before the cursor is set, or the typing
        // would go to a line of another month.
        SelectShownMonth(f.View(), 2004, 3);
        f.Paint();
        f.Cursor(0, 3);
        testing::Answer(f, c.answers);
        f.Type("500\r");
        EXPECT_EQ(f.GetBook().GetAmountAt(2004, 3, 0), c.wantAmount) << c.name;
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
    }
}

}  // namespace
}  // namespace ledgora
