// Template texts: decoding odd and broken texts, and writing texts that decode back.
#include <gtest/gtest.h>

#include <string>

#include "dic/siwake_text.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Fields in readable form: texts in UTF-8.
SiwakeFields Fields(int debitKamoku, int debitTekiyo, double amount, int creditKamoku,
                    int creditTekiyo, const char* name, const char* renso, int flags,
                    const char* setumei) {
    // The values follow the member order of SiwakeFields. The casts are needed because braces do
    // not allow an int parameter to narrow to 16 bits, so codes passed in have to fit that range.
    return SiwakeFields{static_cast<std::int16_t>(debitKamoku),
                        static_cast<std::int16_t>(debitTekiyo),
                        amount,
                        static_cast<std::int16_t>(creditKamoku),
                        static_cast<std::int16_t>(creditTekiyo),
                        FromUtf8(name),
                        FromUtf8(renso),
                        static_cast<std::int16_t>(flags),
                        FromUtf8(setumei)};
}

// Comparing field by field names the one that differs, and converting texts to UTF-8 makes a
// failure readable where raw CP932 bytes would not be.
void ExpectFields(const SiwakeFields& actual, const SiwakeFields& expected, const char* label) {
    EXPECT_EQ(actual.debitKamoku, expected.debitKamoku) << label;
    EXPECT_EQ(actual.debitTekiyo, expected.debitTekiyo) << label;
    EXPECT_EQ(actual.amount, expected.amount) << label;
    EXPECT_EQ(actual.creditKamoku, expected.creditKamoku) << label;
    EXPECT_EQ(actual.creditTekiyo, expected.creditTekiyo) << label;
    EXPECT_EQ(ToUtf8(actual.name), ToUtf8(expected.name)) << label;
    EXPECT_EQ(ToUtf8(actual.renso), ToUtf8(expected.renso)) << label;
    EXPECT_EQ(actual.TekiyoKinyuFlags, expected.TekiyoKinyuFlags) << label;
    EXPECT_EQ(ToUtf8(actual.setumei), ToUtf8(expected.setumei)) << label;
}

TEST(SiwakeText, DecodesWellFormedAndOddTexts) {
    // A text that cannot be used decodes to default fields as a whole; no partly read values are
    // handed back.
    const SiwakeFields none{};
    // The markers ",1" to ",9" must come in order, and each value lies between two of them. In
    // "12,113,2-5000,311" the debit account is 12, its description 13, the amount -5000 and the
    // credit account 11.
    struct Case {
        const char* label;
        const char* text;  // UTF-8
        // Number fields are read from their start and stop at the first character that does not
        // fit: " 15x" gives 15, "+7" gives 7 and "1.5e3円" gives 1500. Text with no number gives 0,
        // but an empty number field spoils the whole text. Name and associative code may be empty.
        // Without the closing ",9" the explanation alone is lost.
        SiwakeFields expected;
    } cases[] = {
        {"salary example", "15,10,20,312,40,5給料,6,70,8,9",
         Fields(15, 0, 0, 12, 0, "給料", "", 0, "")},
        {"every field filled", "12,113,2-5000,311,49,5家賃,6YA,72,8月末払い,9",
         Fields(12, 13, -5000, 11, 9, "家賃", "YA", 2, "月末払い")},
        {"empty name and code", "15,10,2100,312,40,5,6,73,8,9",
         Fields(15, 0, 100, 12, 0, "", "", 3, "")},
        {"no explanation marker", "15,10,20,312,40,5給料,6K,70,8説明",
         Fields(15, 0, 0, 12, 0, "給料", "K", 0, "")},
        {"numbers read from their start", " 15x,1+7,2 1.5e3円,312z,40,5a,6,71 ,8,9",
         Fields(15, 7, 1500, 12, 0, "a", "", 1, "")},
        {"field without a number", "x,1y,2z,3w,4v,5a,6,7u,8,9",
         Fields(0, 0, 0, 0, 0, "a", "", 0, "")},
        {"empty amount", "15,10,2,312,40,5給料,6,70,8,9", none},
        {"empty debit account", ",10,20,312,40,5給料,6,70,8,9", none},
        {"empty flags", "15,10,20,312,40,5給料,6,7,8,9", none},
        {"empty credit description", "15,10,20,312,4,5給料,6,70,8,9", none},
        {"markers out of order", "15,20,10,312,40,5給料,6,70,8,9", none},
        {"no flags marker", "15,10,20,312,40,5給料,6,70,9", none},
        {"only markers", ",1,2,3,4,5,6,7,8,9", none},
        {"empty text", "", none},
        {"plain name", "給料", none},
    };
    for (const Case& c : cases) {
        ExpectFields(DecodeSiwakeText(FromUtf8(c.text)), c.expected, c.label);
    }
}

TEST(SiwakeText, EveryPrefixDecodesWithinItsBytes) {
    // Cut short before the flags marker ends, a text is unusable; after it, only the
    // explanation is lost until the closing marker is there.
    std::string text = FromUtf8("12,113,2-5000,311,49,5家賃,6YA,72,8月末払い,9");
    SiwakeFields whole = DecodeSiwakeText(text);
    SiwakeFields cut = whole;
    cut.setumei.clear();
    // This is the length of the shortest prefix that holds the complete ",8". One byte less and
    // the flags have no end, so the comparison below is strict. The search works because no
    // earlier field contains ",8".
    std::size_t flagsEnd = text.find(",8") + 2;
    // The full text is left out because it has its closing marker and so keeps its explanation,
    // unlike the longest prefix tried here.
    for (std::size_t length = 0; length < text.size(); ++length) {
        std::string prefix = text.substr(0, length);  // its own buffer, so ASan sees overreads
        SiwakeFields expected = length < flagsEnd ? SiwakeFields{} : cut;
        EXPECT_EQ(DecodeSiwakeText(prefix), expected) << length;
    }
    // The loop compares against fields taken from the decoder itself. Checking the explanation
    // here shows that the whole text was really read.
    EXPECT_EQ(ToUtf8(whole.setumei), "月末払い");
}

TEST(SiwakeText, MakesTextsThatDecodeBack) {
    struct Case {
        const char* label;
        SiwakeFields fields;
        const char* text;
        // What comes back can differ from what went in. A typed side is written as 9 whatever
        // description was given, so debit description 13 with flag 1 returns as 9. Amounts are
        // rounded to whole numbers with halves away from zero: -1234.5 becomes -1235 and 0.4
        // becomes 0. The largest amount keeps its twelve digits without an exponent, and a line
        // break in the explanation survives.
        SiwakeFields decoded;
    } cases[] = {
        {"salary example", Fields(15, 0, 0, 12, 0, "給料", "", 0, ""),
         "15,10,20,312,40,5給料,6,70,8,9", Fields(15, 0, 0, 12, 0, "給料", "", 0, "")},
        {"all texts", Fields(12, 13, 80000, 11, 14, "家賃", "YA", 0, "月末"),
         "12,113,280000,311,414,5家賃,6YA,70,8月末,9",
         Fields(12, 13, 80000, 11, 14, "家賃", "YA", 0, "月末")},
        {"debit typed", Fields(12, 13, 0, 11, 14, "a", "", 1, ""), "12,19,20,311,414,5a,6,71,8,9",
         Fields(12, 9, 0, 11, 14, "a", "", 1, "")},
        {"credit typed", Fields(12, 13, 0, 11, 14, "a", "", 2, ""), "12,113,20,311,49,5a,6,72,8,9",
         Fields(12, 13, 0, 11, 9, "a", "", 2, "")},
        {"both typed on a one-sided line", Fields(0, 0, 0, 11, 0, "a", "", 3, ""),
         "0,19,20,311,49,5a,6,73,8,9", Fields(0, 9, 0, 11, 9, "a", "", 3, "")},
        {"negative amount rounded", Fields(12, 0, -1234.5, 11, 0, "", "", 0, ""),
         "12,10,2-1235,311,40,5,6,70,8,9", Fields(12, 0, -1235, 11, 0, "", "", 0, "")},
        {"fraction below one half", Fields(12, 0, 0.4, 11, 0, "b", "", 0, ""),
         "12,10,20,311,40,5b,6,70,8,9", Fields(12, 0, 0, 11, 0, "b", "", 0, "")},
        {"largest amount", Fields(12, 0, 999999999999, 11, 0, "c", "", 0, "複数行\n説明"),
         "12,10,2999999999999,311,40,5c,6,70,8複数行\n説明,9",
         Fields(12, 0, 999999999999, 11, 0, "c", "", 0, "複数行\n説明")},
    };
    for (const Case& c : cases) {
        std::string text = MakeSiwakeText(c.fields);
        EXPECT_EQ(ToUtf8(text), c.text) << c.label;
        // Decoding the text just made, and not the expected literal, ties writer and reader
        // together for the same bytes.
        ExpectFields(DecodeSiwakeText(text), c.decoded, c.label);
    }
}

}  // namespace
}  // namespace ledgora
