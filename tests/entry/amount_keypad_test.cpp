// The calculator keypad: keys found by their geometry send the keyboard's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "amount_fixture.h"
#include "entry/keypad_input.h"
#include "view/keypad_painter.h"

namespace ledgora {
namespace {

using testing::InputFixture;
using testing::LineFields;

// The point's offset divided by the key size gives the key: (125, 215) is 25 / 10 = 2 across and
// 15 / 10 = 1 down, which is '5'. Offset 60 gives column 6, past the last one. Points to the left
// or above need a check of their own, since -1 / 10 truncates to 0 and would hit the first key.
TEST(AmountKeypad, KeyUnderAPoint) {
    // 62 × 32 pixels: keys 10 × 10, with two pixels left over at the right and the bottom.
    const Rect keypad{100, 200, 162, 232};
    struct Case {
        const char* name;
        Point point;
        char want;
    } cases[] = {
        {"top left", {100, 200}, 'C'},
        {"middle", {125, 215}, '5'},
        {"last pixel of the last key", {159, 229}, '*'},
        {"right remainder", {160, 205}, 0},
        {"bottom remainder", {105, 230}, 0},
        {"left of the keypad", {99, 205}, 0},
        {"above the keypad", {105, 199}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeypadKeyAt(keypad, c.point), c.want) << c.name;
    }
    // 5 pixels over six columns and 2 over three rows both round down to a key size of 0, which
    // must be caught before anything is divided by it.
    EXPECT_EQ(KeypadKeyAt({0, 0, 5, 2}, {1, 1}), 0) << "keys narrower than a pixel";
}

// Holds drawing and hit testing together: the rectangle given for each key must lead back to that
// same key.
TEST(AmountKeypad, EveryDrawnKeyAnswersItsClick) {
    InputFixture f;
    f.Open(false);
    const Rect& keypad = f.View().KeypadRect();
    for (int row = 0; row < kKeypadRows; ++row) {
        for (int column = 0; column < kKeypadColumns; ++column) {
            Rect key = KeypadKeyRect(keypad, row, column);
            Point center{(key.left + key.right) / 2, (key.top + key.bottom) / 2};
            EXPECT_EQ(KeypadKeyAt(keypad, center), KeypadKey(row, column)) << row << column;
        }
    }
}

// Finds a key by its character instead of a fixed position, so the click tests keep working when
// the layout changes. An unknown character fails the test but doesn't stop it, and a default point
// is returned.
Point KeyPoint(InputFixture& f, char wanted) {
    for (int row = 0; row < kKeypadRows; ++row) {
        for (int column = 0; column < kKeypadColumns; ++column) {
            if (KeypadKey(row, column) == wanted) {
                Rect key = KeypadKeyRect(f.View().KeypadRect(), row, column);
                return {(key.left + key.right) / 2, (key.top + key.bottom) / 2};
            }
        }
    }
    ADD_FAILURE() << "no key " << wanted;
    return {};
}

TEST(AmountKeypad, ClicksActAsKeys) {
    struct Case {
        const char* name;
        double start;
        // One click for each character. In "+C5>" the C removes the waiting +, so 5 is a plain
        // number and brings up the overwrite question; a surviving + would have given 1005 without
        // asking.
        const char* keys;
        std::vector<bool> answers;
        double wantAmount;
        int wantColumn;
    } cases[] = {
        {"a calculation", 0, "100+50=", {}, 150, 3},
        {"> takes the number in and moves right", 0, "12>", {}, 12, 4},
        {"B removes the last digit", 0, "12B3>", {}, 13, 4},
        {"C clears the number", 0, "12C", {}, 0, 3},
        {"C drops a pending operator, so 5 overwrites", 1000, "+C5>", {false}, 1000, 3},
        {"division", 1000, "/4>", {}, 250, 4},
    };
    for (const Case& c : cases) {
        InputFixture f;
        testing::OpenOnLine(f, false, 3, testing::Expense(c.start));
        testing::Answer(f, c.answers);
        for (const char* key = c.keys; *key != '\0'; ++key) {
            f.Click(KeyPoint(f, *key));
        }
        EXPECT_EQ(f.GetBook().GetAmountAt(2004, 3, 0), c.wantAmount) << c.name;
        EXPECT_EQ(f.State().inputBuffer, "") << c.name;
        EXPECT_EQ(f.State().cursorColumn, c.wantColumn) << c.name;
        EXPECT_TRUE(f.prompter.AllAnswered()) << c.name;
    }
}

TEST(AmountKeypad, ClickInTheRemainderDoesNothing) {
    InputFixture f;
    testing::OpenOnLine(f, false, 3, testing::Expense(0));
    // With a 7 waiting in the buffer, a click wrongly taken as a key would show as a changed
    // buffer.
    f.Type("7");
    std::vector<LineFields> before = testing::MonthFields(f);
    const Rect& keypad = f.View().KeypadRect();
    // The first pixel right of the last key. The integer division drops the remainder before
    // multiplying back, so a width of 62 would give 60.
    int keysRight = keypad.left + keypad.Width() / kKeypadColumns * kKeypadColumns;
    // If the width divided evenly there would be no leftover strip, and the click would land
    // outside the keypad and prove nothing.
    ASSERT_LT(keysRight, keypad.right);
    f.Click({keysRight, keypad.top + 2});
    EXPECT_EQ(testing::MonthFields(f), before);
    EXPECT_EQ(f.State().inputBuffer, "7");
    EXPECT_TRUE(f.Shown().empty());
}

}  // namespace
}  // namespace ledgora
