// The search form's texts: dates, amounts, item names and the message of each fault.
#include <gtest/gtest.h>

#include "store/line_search_form.h"
#include "support/book_builder.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Turns what a person types into the search form into search conditions, or into a fault that
// names the field and carries a message. Dates and amounts are first checked through their own
// parsers, where an empty optional means refused. ConditionsOfForm then takes the whole form with
// a dictionary, which resolves item names to codes, and returns a variant of conditions or fault.
TEST(LineSearchForm, ReadsDatesAndAmountsAsAPersonWritesThem) {
    struct Case {
        const char* text;
        std::optional<DateKey> date;
    } dates[] = {
        {"2025/3/15", 20250315}, {"2025-03-15", 20250315}, {"2024/2/29", 20240229},
        {"1/1/1", 10101},        {"2025/2/29", {}},        {"2100/2/29", {}},
        {"2025/13/1", {}},       {"2025/3", {}},           {"2025/3-15", {}},
        {"10000/1/1", {}},       {"2025/3/x", {}},         {"", {}},
    };
    for (const Case& c : dates) {
        EXPECT_EQ(ParseSearchDate(c.text), c.date) << c.text;
    }
    // Commas must stand between digits, a sign needs digits after it, and fractions are refused.
    struct AmountCase {
        const char* text;
        std::optional<double> amount;
    } amounts[] = {
        {"32400", 32400},   {"32,400", 32400}, {"-500", -500}, {"+7", 7},
        {"1,000,000", 1e6}, {"12a", {}},       {"3.5", {}},    {",100", {}},
        {"100,", {}},       {"1,,0", {}},      {"-", {}},      {"1234567890123456", {}},
    };
    for (const AmountCase& c : amounts) {
        EXPECT_EQ(ParseSearchAmount(c.text), c.amount) << c.text;
    }
}

TEST(LineSearchForm, SaysWhichFieldIsWrongAndWhy) {
    Book book;
    testing::BookBuilder builder(book);
    int genkin = builder.Kamoku("現金", kClassAsset);
    int densya = builder.Tekiyo("電車");
    // Gives the account a second text, by which the valid form below finds it.
    book.GetDic().SetAtRensoStrByCode(genkin, "GK");
    // Item lookup respects the kind: 電車 exists, but as a description, so the account field refuses
    // it. Blanks around a name, including the full-width one, are cut before the lookup, so the
    // message shows バス alone. A reversed range is reported on its lower field.
    struct Case {
        const char* name;
        LineSearchForm form;
        SearchField field;
        const char* message;
    } cases[] = {
        {"impossible from-date",
         {.dateFrom = "2025/2/30"},
         SearchField::DateFrom,
         "開始日が正しい日付ではありません。"},
        {"impossible to-date",
         {.dateTo = "あした"_j},
         SearchField::DateTo,
         "終了日が正しい日付ではありません。"},
        {"from after to",
         {.dateFrom = "2025/4/1", .dateTo = "2025/3/31"},
         SearchField::DateFrom,
         "開始日が終了日より後になっています。"},
        {"minimum not a number",
         {.amountMin = "千円"_j},
         SearchField::AmountMin,
         "下限の金額が数字ではありません。"},
        {"maximum not a number",
         {.amountMax = "1e5"},
         SearchField::AmountMax,
         "上限の金額が数字ではありません。"},
        {"minimum above maximum",
         {.amountMin = "500", .amountMax = "100"},
         SearchField::AmountMin,
         "下限の金額が上限より大きくなっています。"},
        {"account not in the dictionary",
         {.kamoku = "電車"_j},
         SearchField::Kamoku,
         "電車は辞書にありません。"},
        {"description not in the dictionary",
         {.tekiyo = "　バス "_j},
         SearchField::Tekiyo,
         "バスは辞書にありません。"},
    };
    for (const Case& c : cases) {
        auto result = ConditionsOfForm(book.GetDic(), c.form);
        // Has to be an ASSERT, because std::get throws when the variant holds the other type.
        ASSERT_TRUE(std::holds_alternative<SearchFormFault>(result)) << c.name;
        EXPECT_EQ(std::get<SearchFormFault>(result).field, c.field) << c.name;
        EXPECT_EQ(ToUtf8(std::get<SearchFormFault>(result).message), c.message) << c.name;
    }
    LineSearchForm good{.dateFrom = " 2025/3/1 ",
                        .amountMax = "100,000",
                        .kamoku = "GK",
                        .kamokuSide = SearchSide::Debit,
                        .tekiyo = "電車"_j,
                        .text = "通"_j,
                        .matchAny = true};
    auto result = ConditionsOfForm(book.GetDic(), good);
    ASSERT_TRUE(std::holds_alternative<LineSearchConditions>(result));
    // Fields missing here keep their defaults, so the comparison also shows that empty form fields
    // set no condition. The date becomes year * 10000 + month * 100 + day: 2025/3/1 gives
    // 20250301.
    LineSearchConditions expected{.dateFrom = 20250301,
                                  .amountMax = 100000,
                                  .kamoku = genkin,
                                  .kamokuSide = SearchSide::Debit,
                                  .tekiyo = densya,
                                  .text = "通"_j,
                                  .matchAny = true};
    EXPECT_EQ(std::get<LineSearchConditions>(result), expected);
    // Only the items added above are listed; the built-in ※ does not appear among the
    // descriptions.
    EXPECT_EQ(SearchItemCodes(book.GetDic(), true), std::vector<int>{genkin});
    EXPECT_EQ(SearchItemCodes(book.GetDic(), false), std::vector<int>{densya});
}

}  // namespace
}  // namespace ledgora
