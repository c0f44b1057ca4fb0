// Template lookups: counts, decoding by position, searches by name, code and use, and the
// preferences of the duplicate search for a book line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dic/dic.h"
#include "dic/dic_rows.h"
#include "dic/siwake_dic.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::DicOf;
using testing::DicRow;

// Codes of the accounts and descriptions every template dictionary here holds.
constexpr int kGenkin = 11;  // 現金
// These constants repeat the row order in SiwakeDicOf and also appear as digits inside the
// template texts, so the three have to change together.
constexpr int kKyuryo = 12;  // 給料
constexpr int kYatin = 13;   // 家賃 (description)
// Four fixed rows take codes 10 to 13, so the first template gets 14. Another fixed row would
// shift this value.
constexpr int kFirstSiwake = 14;

// 【仕訳辞書】 as code 10 holding the template texts (UTF-8) as codes 14, 15, …
Dic SiwakeDicOf(const std::vector<const char*>& texts) {
    // The group row comes first and needs its member codes before the templates are appended, so
    // they are computed ahead from the expected numbering.
    std::vector<int> members;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        members.push_back(kFirstSiwake + static_cast<int>(i));
    }
    std::vector<DicRow> rows = {{"【仕訳辞書】", -kClassAsset, members},
                                {"現金", kClassAsset},
                                {"給料", kClassExpense},
                                {"家賃", kClassTekiyo}};
    for (const char* text : texts) {
        // Being in the group takes both sides: the group's list names the template, and the
        // template names code 10 as its parent.
        rows.push_back({text, kClassAsset, {}, 10});
    }
    Dic dic = DicOf(rows, {10, kGenkin, kKyuryo}, {kCodeKome, kYatin});
    // The lookups depend on this call: without it they answer as if there were no template group,
    // even when the group and its templates are present.
    dic.FindSyukeiCodes();
    return dic;
}

TEST(SiwakeDic, CountsAndDecodesByPosition) {
    Dic dic =
        SiwakeDicOf({"12,10,20,311,40,5給料,6K,70,8,9", "12,113,2500,311,40,5家賃,6Y,71,8,9"});
    EXPECT_EQ(GetSiwakeCount(dic), 2);
    EXPECT_EQ(GetSiwakeCode(dic, 2), 15);
    // Each marker is a comma and one digit, and the value follows directly. In ",2500" the marker
    // is ",2" and the amount 500.
    EXPECT_EQ(GetSiwake(dic, 2).amount, 500);
    EXPECT_EQ(ToUtf8(GetSiwake(dic, 1).name), "給料");
    // Positions start at 1, and with two templates 3 is just past the end. Outside the range the
    // lookups give default fields and code 0 instead of failing.
    for (int position : {0, 3, -1}) {
        EXPECT_EQ(GetSiwake(dic, position), SiwakeFields{}) << position;
        EXPECT_EQ(GetSiwakeCode(dic, position), 0) << position;
    }
}

TEST(SiwakeDic, EveryLookupAnswersZeroWithoutTheTemplateGroup) {
    Dic dic = SiwakeDicOf({"12,10,20,311,40,5給料,6K,70,8,9"});
    Dic plain;
    // This dictionary has the group and a good template, but FindSyukeiCodes was not called on it,
    // so it must answer like the plain one.
    Dic unrefreshed = DicOf(
        {{"【仕訳辞書】", -kClassAsset, {11}}, {"12,10,20,311,40,5給料,6K,70,8,9", 1, {}, 10}},
        {10});
    for (const Dic* without : {&plain, &unrefreshed}) {
        EXPECT_EQ(GetSiwakeCount(*without), 0);
        EXPECT_EQ(GetSiwake(*without, 1), SiwakeFields{});
        EXPECT_EQ(FindSiwakeByName(*without, "給料"_j), 0);
        EXPECT_EQ(FindSiwakeByRenso(*without, "K"), 0);
        EXPECT_EQ(FindSiwakeUsingCode(*without, kKyuryo), 0);
        EXPECT_EQ(FindSiwakeByLine(*without, kKyuryo, 0, 0, kGenkin, 0), 0);
    }
    // The same text is found once the codes have been looked up, so the zeros above do not come
    // from a template that could not match.
    EXPECT_EQ(FindSiwakeByName(dic, "給料"_j), 1);
}

TEST(SiwakeDic, FindsByNameAndAssociativeCode) {
    Dic dic = SiwakeDicOf({
        "12,10,20,311,40給料,6G,70,8,9",  // no ",5": skipped by the name search
        "12,10,20,311,40,5給料,6,70,8,9",
        "12,10,20,311,40,5家賃,6Y,70,8,9",
        "12,10,20,311,40,5家賃2,6Y,70,8,9",
    });
    // The first text lacks ",5": the name search passes over it, yet the code search finds its G
    // at position 1. The second has an empty code, which an empty search text must not match. Y
    // stands at 3 and 4, and the earlier position wins.
    struct Case {
        const char* label;
        bool byName;
        const char* text;  // UTF-8
        int position;
    } cases[] = {
        {"name", true, "給料", 2},
        {"first of equal codes", false, "Y", 3},
        {"second name", true, "家賃2", 4},
        {"name is compared whole", true, "家", 0},
        {"empty name", true, "", 0},
        {"empty code matches no empty field", false, "", 0},
        {"code of a template without ,5", false, "G", 1},
        {"missing code", false, "Z", 0},
    };
    for (const Case& c : cases) {
        std::string text = FromUtf8(c.text);
        int found = c.byName ? FindSiwakeByName(dic, text) : FindSiwakeByRenso(dic, text);
        EXPECT_EQ(found, c.position) << c.label;
    }
}

TEST(SiwakeDic, FindsTemplatesUsingACode) {
    Dic dic = SiwakeDicOf({
        "12,10,213,311,40,5a,6,70,8,9",         // 13 only as the amount
        "13,2,10,311,40,5b,6,70,8,9",           // ",2" before ",1": code fields unreadable
        "12,10,20,311,413,5家賃払い,6,70,8,9",  // 13 as the credit description
        "12,10,20,313,40,5c,6,70,8,9",
    });
    struct Case {
        int code;
        // Whole numbers in the four account and description fields are compared, so 1 does not
        // match 12 or 11. Code 13 first counts at position 3, from ",413"; before that it is an
        // amount in the first text and stands in an unreadable second one. The 9 that closes a
        // text is a marker, not a code. Code 0 matches the empty debit description of the first
        // template.
        int position;
    } cases[] = {{kYatin, 3}, {kKyuryo, 1}, {kGenkin, 1}, {0, 1}, {9, 0}, {113, 0}, {1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(FindSiwakeUsingCode(dic, c.code), c.position) << c.code;
    }
}

TEST(SiwakeDic, FindSiwakeByLinePrefersExactThenTheClassesInOrder) {
    struct Line {
        int debitKamoku, debitTekiyo;
        double amount;
        int creditKamoku, creditTekiyo;
    };
    // 200000 from 現金 to 給料 with no descriptions. As a template text with that amount it reads
    // "12,10,2200000,311,40", where the digits after ",2" are the amount.
    const Line salary{kKyuryo, 0, 200000, kGenkin, 0};
    // The flag after ",7" says which description is typed in by the user: 0 neither, 1 debit, 2
    // credit, 3 both. A typed side holds 9 in the texts here and is not compared. The order of
    // preference is neither typed, one side typed, both typed, and within each kind the line's own
    // amount comes before amount 0. So a plain template with 0 beats a typed one with the exact
    // amount.
    struct Case {
        const char* label;
        std::vector<const char*> texts;
        Line line;
        // The position of the chosen template, or 0 for none. An amount of 0 in a template fits
        // any line, while another non-zero amount rules it out. The line amount is rounded first,
        // so 199999.5 meets 200000.
        int position;
    } cases[] = {
        {"exact match taken at once",
         {"12,10,20,311,40,5a,6,70,8,9", "12,10,2200000,311,40,5b,6,70,8,9"},
         salary,
         2},
        {"amount 0 matches any amount", {"12,10,20,311,40,5a,6,70,8,9"}, salary, 1},
        {"line amount rounded",
         {"12,10,2200000,311,40,5a,6,70,8,9"},
         {kKyuryo, 0, 199999.5, kGenkin, 0},
         1},
        {"typed side with the amount before typed side with 0",
         {"12,19,20,311,40,5a,6,71,8,9", "12,19,2200000,311,40,5b,6,71,8,9"},
         {kKyuryo, kYatin, 200000, kGenkin, 0},
         2},
        {"plain with 0 before one typed side",
         {"12,19,2200000,311,40,5a,6,71,8,9", "12,10,20,311,40,5b,6,70,8,9"},
         salary,
         2},
        {"one typed side before both typed",
         {"12,19,2200000,311,49,5a,6,73,8,9", "12,10,20,311,49,5b,6,72,8,9"},
         salary,
         2},
        {"both typed with the amount before both typed with 0",
         {"12,19,20,311,49,5a,6,73,8,9", "12,19,2200000,311,49,5b,6,73,8,9"},
         salary,
         2},
        {"first of a class wins",
         {"12,10,20,311,40,5a,6,70,8,9", "12,10,20,311,40,5b,6,70,8,9"},
         salary,
         1},
        {"untyped description must match", {"12,113,20,311,40,5a,6,70,8,9"}, salary, 0},
        {"credit compared when only debit is typed", {"12,19,20,311,413,5a,6,71,8,9"}, salary, 0},
        {"debit compared when only credit is typed", {"12,113,20,311,49,5a,6,72,8,9"}, salary, 0},
        {"other amount", {"12,10,2150000,311,40,5a,6,70,8,9"}, salary, 0},
        {"other account", {"11,10,20,312,40,5a,6,70,8,9"}, salary, 0},
        {"credit typed needs no ,5", {"12,10,20,311,49a,6,72,8,9"}, salary, 1},
        {"untyped credit needs ,5", {"12,10,20,311,40a,6,70,8,9"}, salary, 0},
        {"lacks ,7", {"12,10,20,311,40,5a,60,8,9"}, salary, 0},
        {"unknown flags never match", {"12,10,20,311,40,5a,6,75,8,9"}, salary, 0},
        {"zero line, zero template",
         {"12,10,20,311,40,5a,6,70,8,9"},
         {kKyuryo, 0, 0, kGenkin, 0},
         1},
    };
    for (const Case& c : cases) {
        // A fresh dictionary per case keeps positions counted from that case's first text.
        Dic dic = SiwakeDicOf(c.texts);
        const Line& l = c.line;
        EXPECT_EQ(FindSiwakeByLine(dic, l.debitKamoku, l.debitTekiyo, l.amount, l.creditKamoku,
                                   l.creditTekiyo),
                  c.position)
            << c.label;
    }
}

}  // namespace
}  // namespace ledgora
