// Code page 932 conversion, trimming, byte rules, number reading, year labels and grouping.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "support/bytes.h"
#include "text/amount_text.h"
#include "text/byte_rules.h"
#include "text/cp932.h"
#include "text/group_digits.h"
#include "text/number_text.h"
#include "text/text_writer.h"
#include "text/trim_name.h"
#include "text/year_text.h"

namespace ledgora {
namespace {

using testing::FromHex;
using testing::ToHex;

// Runs the text helpers over small tables of input and expected output, with no state shared
// between the tests. The name and label helpers work on code page 932 bytes while the literals are
// UTF-8, so the tests convert on the way in and out, and compare hex bytes where the encoding
// itself is in question. The amount, number and grouping helpers take or give plain digits and
// need no conversion. The writer is tested by collecting the blocks it hands to its callback.
TEST(AmountText, WholeYenHalvesAwayFromZeroAndWhatTheReaderCanHold) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. The value just below 0.5 must
    // still give 0, though adding 0.5 to it in floating point yields 1. Nothing that rounds to
    // zero keeps a minus sign, but a NaN shows its sign bit.
    struct Case {
        double amount;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.4, "0"},
        {-0.4, "0"},
        {0.49999999999999994, "0"},
        {0.5, "1"},
        {1.5, "2"},
        {2.5, "3"},
        {-2.5, "-3"},
        {1234.4999999999998, "1234"},
        {1234.5000000000002, "1235"},
        {-1234.6, "-1235"},
        {1500, "1500"},
        {999999999999, "999999999999"},
        {1e15, "1000000000000000"},
        {-1e15 - 1, "-1000000000000001"},
        {9007199254740992.0, "9007199254740992"},
        {9007199254740994.0, "9007199254740994"},
        {-9007199254740994.0, "-9007199254740994"},
        {1e20, "100000000000000000000"},
        {kInf, "inf"},
        {-kInf, "-inf"},
        {std::bit_cast<double>(std::uint64_t{0x7FF8000000000000}), "nan"},
        {std::bit_cast<double>(std::uint64_t{0xFFF8000000000000}), "-nan"},
        {std::bit_cast<double>(std::uint64_t{0x7FF0000000000001}), "nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AmountText(c.amount), c.text) << c.text;
        // Starting from "x" shows that the appending form keeps what the string already holds and
        // writes the same digits.
        std::string appended = "x";
        AppendAmountText(appended, c.amount);
        EXPECT_EQ(appended, std::string("x") + c.text) << c.text;
    }
    std::string largest = AmountText(std::numeric_limits<double>::max());
    // The largest double is about 1.8e308, hence 309 digits; the first 17 of them are compared.
    EXPECT_EQ(largest.size(), 309u);
    EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
}

// Whole amounts of every length, at both ends of each digit count, read as the integer they
// are; the short ones are made in a register, so odd and even lengths and the sign each count.
TEST(AmountText, WholeAmountsOfEveryLengthMatchTheirInteger) {
    for (std::int64_t power = 1; power <= 1000000000000; power *= 10) {
        // For power 10 these are 9, 10, 11 and 57, so both sides of each change in length are met.
        // The largest, 5000000000007, is far below 2^53, so each converts to double exactly.
        for (std::int64_t whole : {power - 1, power, power + 1, 5 * power + 7 % power}) {
            for (std::int64_t value : {whole, -whole}) {
                EXPECT_EQ(AmountText(static_cast<double>(value)), std::to_string(value));
            }
        }
    }
}

// A piece larger than the whole buffer passes on whole; after a refusal nothing more does.
TEST(TextWriter, PassesBlocksOnBetweenRowsAndStopsAtARefusal) {
    std::vector<std::string> blocks;
    TextWriter writer(
        [&blocks](std::string_view block) {
            blocks.emplace_back(block);
            // The third block is still recorded, and its callback returns false; that is the
            // refusal the writer must remember.
            return blocks.size() < 3;
        },
        8);
    std::string row = "abc\n";
    std::string large(5000, 'x');
    for (int index = 0; index < 5; ++index) {
        // With a buffer of 8, two rows of 4 bytes make the first block, the 5000 bytes pass as the
        // second, and the last two rows make the third.
        writer.Append(index == 2 ? large : row);
        writer.Next();
    }
    EXPECT_EQ(blocks, (std::vector<std::string>{"abc\nabc\n", large, "abc\nabc\n"}));
    EXPECT_TRUE(writer.Failed());
    // Text added after the refusal must not reach the callback, so Finish fails and the count
    // stays at three.
    writer.Append(row);
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(blocks.size(), 3u);
}

TEST(Cp932, ConvertsBothWaysIncludingHalfWidthKatakana) {
    EXPECT_EQ(ToHex("科目辞書"_j), "89 C8 96 DA 8E AB 8F 91");
    EXPECT_EQ(ToHex("※"_j), "81 A6");
    // Each half-width katakana takes a single byte in code page 932, so four characters give four
    // bytes.
    EXPECT_EQ(ToHex(FromUtf8("ﾌｧｲﾙ")), "CC A7 B2 D9");
    EXPECT_EQ(ToUtf8(FromHex("8E 91 96 7B 8B E0")), "資本金");
}

TEST(Cp932, UndecodableBytesShowAsReplacementAndUnencodableAsQuestionMark) {
    // The expected literal is split because a hex escape takes in every hex digit that follows,
    // and B is one.
    EXPECT_EQ(ToUtf8(FromHex("41 FF 42")),
              "A\xEF\xBF\xBD"
              "B");
    // 81 opens a two-byte character, so at the end of the text it has no partner and becomes one
    // replacement character.
    EXPECT_EQ(ToUtf8(FromHex("41 81")), "A\xEF\xBF\xBD");
    EXPECT_EQ(FromUtf8("a😀b"), "a?b");
}

// Long texts are encoded piece by piece; no character is split or lost at a piece's end.
TEST(Cp932, LongTextsKeepEveryCharacter) {
    // The units differ in length, and the last is a character cut short after two of its three
    // bytes. Converting 1000 copies together must give the same as converting one and repeating
    // the result.
    for (const char* unit : {"あé", "a😀あ", "ab", "\xE3\x81"}) {
        std::string text;
        std::string once = FromUtf8(unit);
        std::string expected;
        for (int i = 0; i < 1000; ++i) {
            text += unit;
            expected += once;
        }
        EXPECT_EQ(FromUtf8(text), expected) << unit;
    }
}

TEST(TrimName, RemovesSingleAndIdeographicBlanksAtBothEndsOnly) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"　現金 ", "現金"}, {"  普通　預金　　", "普通　預金"}, {"", ""}, {"　 　", ""},
        {"売上", "売上"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(TrimName(FromUtf8(c.input))), c.expected) << c.input;
    }
    // A trail byte 0x81 followed by "@" is not an ideographic space.
    std::string tricky = FromHex("88 81 40");
    EXPECT_EQ(TrimName(tricky), tricky);
}

TEST(TrimName, LeadingBlanksOnlyKeepTheEnd) {
    EXPECT_EQ(ToUtf8(TrimLeadingBlanks(FromUtf8("　 普通　預金　 "))), "普通　預金　 ");
    EXPECT_EQ(ToUtf8(TrimLeadingBlanks(FromUtf8("　 "))), "");
}

TEST(ByteRules, MoneyLikeNames) {
    struct Case {
        const char* name;
        bool moneyLike;
    } cases[] = {
        {"売掛金", true},   {"支払手数料", true}, {"家賃", true},     {"電話代", true},
        {"交通費", true},   {"受取手形", true},   {"郵便為替", true}, {"投資信託", true},
        {"前払費用", true}, {"未収利息", true},   {"予算", true},     {"仮払勘定", true},
        {"小切手", true},   {"郵便為替券", true}, {"店主貸", true},   {"事業主貸", true},
        {"備品", false},    {"商品", false},      {"土地", false},    {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsMoneyLikeName(FromUtf8(c.name)), c.moneyLike) << c.name;
    }
    EXPECT_TRUE(HasDepositSuffix("普通預金"_j));
    EXPECT_TRUE(HasDepositSuffix("郵便貯金"_j));
    // 現金 also ends in 金, so the last character alone does not make a deposit name.
    EXPECT_FALSE(HasDepositSuffix("現金"_j));
}

TEST(NumberText, ReadsLeadingNumbers) {
    struct Case {
        const char* text;
        long long integer;
        double real;
    } cases[] = {
        {"12", 12, 12},
        {"  -7x", -7, -7},
        {"+3", 3, 3},
        {"", 0, 0},
        {"abc", 0, 0},
        {"1500.5,2", 1500, 1500.5},
        {" 2e3", 2, 2000},
        {"-.5", 0, -0.5},
        {"1e", 1, 1},
        {"\t42", 42, 42},
        {"99999999999999999999", 9223372036854775807LL, 1e20},
    };
    // Both readers stop at the first character that does not fit: " 2e3" is 2 as an integer but
    // 2000 as a double, and "1e" is 1 because the exponent has no digits. An integer too large for
    // 64 bits is held at the maximum.
    for (const Case& c : cases) {
        EXPECT_EQ(ReadLeadingInteger(c.text), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(ReadLeadingDouble(c.text), c.real) << c.text;
    }
}

TEST(YearText, WesternAndEraLabels) {
    struct Case {
        int year;
        bool era;
        const char* expected;
    } cases[] = {
        {2026, false, "2026年"},  {1867, true, "1867年"},   {1868, true, "明治1年"},
        {1911, true, "明治44年"}, {1912, true, "大正1年"},  {1926, true, "大正15年"},
        {1927, true, "昭和2年"},  {1988, true, "昭和63年"}, {1989, true, "平成1年"},
        {2018, true, "平成30年"}, {2019, true, "令和1年"},  {2026, true, "令和8年"},
    };
    // Years before 1868 keep the western label even when eras are asked for. A year in which the
    // era changes takes the new one, as 1989 and 2019 do, except 1926, which stays 大正15年.
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(YearText(c.year, c.era)), c.expected) << c.year;
    }
}

TEST(GroupDigits, GroupsByThreeFromTheRight) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1234567", "1,234,567"},
        {"-123456", "-123,456"},
        {"123", "123"},
        {"1234", "1,234"},
        {"0", "0"},
        {"+1000", "+1,000"},
        {"", ""},
    };
    // A sign is not counted as a digit, so "-123456" gets no comma right after the minus.
    for (const Case& c : cases) {
        EXPECT_EQ(GroupDigits(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace ledgora
