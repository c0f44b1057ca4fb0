// Typed keys: the input buffer of the cursor cell, its checks, commit and cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_fixture.h"

namespace ledgora {
namespace {

using testing::InputFixture;
using Texts = std::vector<std::string>;

// A date is stored as month * 256 + day, so 20 March is 768 + 20 = 788.
constexpr int kMarch = 3 * 256;

TEST(InputKeys, TypingInTheDateColumn) {
    struct Case {
        const char* name;
        const char* typed;
        // Day 15 comes from the fixture's clock and stands for a date that was left alone.
        int wantDate;
        // Column 1 means that Enter or Space let the cursor go on, column 0 that the commit was
        // refused and the cursor was held in the date cell.
        int wantColumn;
        // The two limits act at different times. The last digit of 32001 is refused at once and
        // empties the buffer, so the Enter after it finds nothing to commit and simply moves on.
        // 32000 is accepted while typing and fails only as a date, which keeps the cursor in
        // place.
        Texts wantShown;
    } cases[] = {
        {"a day and Enter", "20\r", kMarch + 20, 1, {}},
        {"a day and Space", "7 ", kMarch + 7, 1, {}},
        {"above 32000 refused while typing",
         "32001\r",
         kMarch + 15,
         1,
         {"正しい数を入力してください。"}},
        {"32000 passes typing, fails the commit",
         "32000\r",
         kMarch + 15,
         0,
         {"日付が間違っています。"}},
        {"0 is no date", "0\r", kMarch + 15, 0, {"日付が間違っています。"}},
        {"letters are ignored", "a1\r", kMarch + 1, 1, {}},
        {"Backspace drops the last digit", "12\b\r", kMarch + 1, 1, {}},
        {"Esc empties the buffer", "12\x1b\r", kMarch + 15, 1, {}},
    };
    for (const Case& c : cases) {
        InputFixture f({2004, 3, 15});
        f.Open();
        f.Cursor(0, 0);
        f.Type(c.typed);
        EXPECT_EQ(f.DateAt(0), c.wantDate) << c.name;
        EXPECT_EQ(f.State().cursorColumn, c.wantColumn) << c.name;
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
        // The buffer must end up empty on success and on refusal alike, otherwise the next key
        // would be added to old digits.
        EXPECT_TRUE(f.State().inputBuffer.empty()) << c.name;
    }
}

TEST(InputKeys, PendingInputIsCancelledBeforePagingAndJumps) {
    for (int key : {kVkNext, kVkPrior, kVkHome, kVkEnd}) {
        InputFixture f;
        f.builder.Kamoku("現金", kClassAsset);
        // Forty lines with the view at 20 and the cursor on 30 leave room in both directions, so
        // each of the four keys would visibly move something if it were carried out.
        for (int line = 0; line < 40; ++line) {
            f.builder.Lines(2004, 3, {{"3/2", "現金", "", 100}});
        }
        f.Open();
        f.State().topRow = 20;
        f.Cursor(30, 0);
        // The top row is read back after the paint, so the check below compares with what was
        // really on screen.
        int top = f.State().topRow;
        // There is no Enter, so the digit is still pending when the paging key arrives.
        f.Type("1");
        f.Key(key);
        // The key is used up by the cancel: the message appears, the digit is dropped, and neither
        // the view, the cursor nor the stored day 2 changes.
        EXPECT_EQ(f.Shown(), Texts{"記入が完了していません。記入を中止します。"}) << key;
        EXPECT_EQ(f.State().topRow, top) << key;
        EXPECT_EQ(f.State().cursorRow, 30) << key;
        EXPECT_EQ(f.DateAt(30), kMarch + 2) << key;
        EXPECT_TRUE(f.State().inputBuffer.empty()) << key;
    }
}

TEST(InputKeys, EachColumnKindTakesItsCharacters) {
    struct Case {
        const char* name;
        int column;
        // The two katakana are given as their single CP932 bytes, B1 and DF. Type passes each byte
        // on as an unsigned char, so values above 7F do not turn negative on the way.
        std::string typed;
        std::string wantBuffer;
    } cases[] = {
        {"description column, upper-cased", 2, "ab1", "AB1"},
        {"account column, half-width katakana", 1, "\xB1\xDF", "\xB1\xDF"},
        {"amount column, digits only", 3, "a1x2", "12"},
        {"date column, digits only", 0, "x9", "9"},
    };
    for (const Case& c : cases) {
        InputFixture f;
        f.Open(false);
        f.Cursor(0, c.column);
        f.Type(c.typed);
        // Nothing is committed, so the buffer shows directly which characters the column let
        // through.
        EXPECT_EQ(f.State().inputBuffer, c.wantBuffer) << c.name;
    }
}

TEST(InputKeys, TooLongInputIsDiscardedWithTheColumnsMessage) {
    struct Case {
        const char* name;
        int column;
        std::string typed;
        const char* want;
    } cases[] = {
        {"13 digits in the amount column", 3, std::string(13, '9'), "12桁までです。"},
        {"81 characters in a description column", 5, std::string(81, 'K'), "80桁までです。"},
    };
    for (const Case& c : cases) {
        InputFixture f;
        f.Open(false);
        f.Cursor(0, c.column);
        // Everything but the last character must go in silently, which pins the limit exactly: 12
        // digits or 80 characters are still accepted.
        f.Type(c.typed.substr(0, c.typed.size() - 1));
        EXPECT_TRUE(f.Shown().empty()) << c.name;
        f.Type(c.typed.substr(c.typed.size() - 1));
        EXPECT_EQ(f.Shown(), Texts{c.want}) << c.name;
        // The character over the limit discards the whole input; the buffer is not cut back to the
        // longest length allowed.
        EXPECT_TRUE(f.State().inputBuffer.empty()) << c.name;
    }
}

TEST(InputKeys, AmountAndItemColumnsCommitThroughTheirConcerns) {
    InputFixture f;
    f.Open(false);
    std::vector<std::string> commits;
    std::vector<int> operators;
    // The handlers belong to the input that Open creates, so they can be replaced only after it.
    KinyuHandlers& handlers = f.Input().Handlers();
    handlers.commitAmount = [&] {
        commits.push_back("amount " + f.State().inputBuffer);
        f.State().inputBuffer.clear();
        // The return value decides the move: true sends the cursor on from column 3 to 4, while
        // false from the item handler below leaves it on 4.
        return true;
    };
    handlers.commitItem = [&] {
        commits.push_back("item " + f.State().inputBuffer);
        f.State().inputBuffer.clear();
        return false;
    };
    handlers.operatorKey = [&](int op) { operators.push_back(op); };

    f.Cursor(0, 3);
    f.Type("12+\r");
    EXPECT_EQ(f.State().cursorColumn, 4);
    f.Type("K7\r");
    EXPECT_EQ(f.State().cursorColumn, 4);  // a failed commit keeps the cursor
    // The '+' went to the operator handler alone. It neither entered the buffer nor committed it,
    // so the amount arrives as plain 12.
    EXPECT_EQ(commits, (std::vector<std::string>{"amount 12", "item K7"}));
    EXPECT_EQ(operators, std::vector<int>{'+'});
}

TEST(InputKeys, WithoutItsConcernTypedInputIsDropped) {
    InputFixture f;
    f.Open(false);
    // An empty slot is allowed. Enter then clears the typed digits, keeps the cursor where it is
    // and writes no amount.
    f.Input().Handlers().commitAmount = nullptr;
    f.Cursor(0, 3);
    f.Type("12\r");
    EXPECT_EQ(f.State().cursorColumn, 3);
    EXPECT_TRUE(f.State().inputBuffer.empty());
    EXPECT_EQ(f.GetBook().GetAmountAt(2004, 3, 0), 0);
}

}  // namespace
}  // namespace ledgora
