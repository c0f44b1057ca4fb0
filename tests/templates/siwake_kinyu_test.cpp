// Entering templates: the three ways in, where the cursor stops, headings and every refusal.
#include <gtest/gtest.h>

#include "dic/book_settings.h"
#include "templates/siwake_codes.h"
#include "templates/siwake_kinyu.h"
#include "templates_fixture.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;

// Fills template items into an entry line and checks the cells, the cursor, the notices and the
// book bytes that result. The tests that open a window add their templates first, because
// OpenOnTemplates then sets the panel switch, opens the form and puts the cursor in row 0, column
// 1, where a template can be taken by click, number or associative code. A refusal or a plain
// scroll is proved by comparing BookBytes before and after, so settings are written before that
// snapshot. The last test asks the code and amount checks directly and needs only the dictionary.
const SiwakeRow kSalary{"給料", "給料", "本社", 200000, "現金", "", kKinyuNone, "K"};

// The salary template stands second, behind one with 支店 and 500. A lookup that took the first
// entry, whatever was clicked or typed, would show those values in the line.
TEST(SiwakeKinyu, ClickNumberAndAssociativeCodeEnterTheWholeLineAndFinishIt) {
    struct Case {
        const char* name;
        bool renso;  // 仕訳を連想入力する
        std::string typed;
    };
    // With RensoSiwake off, "2" is read as a position in the panel. With it on, "k" is read as an
    // associative code and still finds the stored "K".
    const Case cases[] = {
        {"click", false, ""},
        {"number", false, "2\r"},
        {"associative code in lower case", true, "k\r"},
    };
    for (const Case& c : cases) {
        TemplatesFixture f;
        f.AddSiwake({"交通費", "給料", "支店", 500, "現金", ""});
        f.AddSiwake(kSalary);
        SetSetting(f.GetDic(), Setting::RensoSiwake, c.renso ? 1 : 0);
        f.OpenOnTemplates();
        ASSERT_TRUE(f.View().IsSiwakeDicShown()) << c.name;
        // Read before the entry, because the template fills the other cells but must leave the
        // line's own date alone.
        int date = f.DateAt(0);
        if (c.typed.empty()) {
            f.ClickItem(2);
        } else {
            f.Type(c.typed);
        }
        EXPECT_EQ(f.LineText(0), (Texts{"給料", "本社", "200000", "現金", ""})) << c.name;
        EXPECT_EQ(f.DateAt(0), date) << c.name;
        // Finished as by Enter: a new line with the cursor in it.
        EXPECT_EQ(f.View().LineCount(), 2) << c.name;
        EXPECT_EQ(f.State().cursorRow, 1) << c.name;
        EXPECT_TRUE(f.doc.IsModified()) << c.name;
        EXPECT_TRUE(f.Shown().empty()) << c.name;
    }
}

TEST(SiwakeKinyu, TheCursorStopsOnTheColumnTheTemplateLeavesOpen) {
    struct Case {
        const char* name;
        bool suitotyo;
        SiwakeRow row;
        int column;  // -1: the line is finished and the cursor is on the new line
        Texts line;
    };
    // An expected ※ is the placeholder for a flagged description, which replaces even a
    // description the template names, as 本社 under kKinyuDebit. In the book form the open column is
    // 2 or 5 for a debit or credit description and 3 for the amount, where 0 means still to be
    // typed. In the cash form either kind of description is typed in column 2, while the amount is
    // in column 3 for income (現金 on the debit side) and in column 4 for expense.
    const Case cases[] = {
        {"debit description typed",
         false,
         {"a", "給料", "本社", 1000, "現金", "", kKinyuDebit},
         2,
         {"給料", "※", "1000", "現金", ""}},
        {"amount typed",
         false,
         {"a", "給料", "本社", 0, "現金", ""},
         3,
         {"給料", "本社", "0", "現金", ""}},
        {"credit description typed",
         false,
         {"a", "給料", "", 1000, "現金", "支店", kKinyuCredit},
         5,
         {"給料", "", "1000", "現金", "※"}},
        {"both typed, one-sided",
         false,
         {"a", "給料", "本社", 1000, "", "", kKinyuDebit},
         2,
         {"給料", "※", "1000", "", ""}},
        {"largest amount",
         false,
         {"a", "給料", "", 999999999999.0, "現金", ""},
         -1,
         {"給料", "", "999999999999", "現金", ""}},
        {"income, its description typed",
         true,
         {"a", "現金", "", 1000, "売上", "支店", kKinyuCredit},
         2,
         {"現金", "", "1000", "売上", "※"}},
        {"income, amount typed",
         true,
         {"a", "現金", "", 0, "売上", ""},
         3,
         {"現金", "", "0", "売上", ""}},
        {"expense, amount typed",
         true,
         {"a", "給料", "", 0, "現金", ""},
         4,
         {"給料", "", "0", "現金", ""}},
        {"expense, its description typed",
         true,
         {"a", "給料", "本社", 300, "現金", "", kKinyuDebit},
         2,
         {"給料", "※", "300", "現金", ""}},
        {"expense finished",
         true,
         {"a", "給料", "", 300, "現金", ""},
         -1,
         {"給料", "", "300", "現金", ""}},
    };
    for (const Case& c : cases) {
        TemplatesFixture f;
        f.AddSiwake(c.row);
        f.OpenOnTemplates(c.suitotyo);
        f.ClickItem(1);
        EXPECT_EQ(f.LineText(0), c.line) << c.name;
        if (c.column < 0) {
            EXPECT_EQ(f.State().cursorRow, 1) << c.name;
        } else {
            EXPECT_EQ(f.State().cursorRow, 0) << c.name;
            EXPECT_EQ(f.State().cursorColumn, c.column) << c.name;
            // While the line waits for input, the entry state must remember that it came from a
            // template and which descriptions are to be typed. In the amount cases the remembered
            // flags are kKinyuNone.
            EXPECT_TRUE(EntryStateOf(f.View()).fromTemplate) << c.name;
            EXPECT_EQ(EntryStateOf(f.View()).tekiyoKinyuFlags, c.row.flags) << c.name;
        }
        EXPECT_TRUE(f.Shown().empty()) << c.name << ": " << ::testing::PrintToString(f.Shown());
    }
}

// The template has already supplied 1000 and 現金, so the debit description is the only open field.
// Once 支店 replaces the ※ nothing is left to ask, and the cursor goes on to row 1.
TEST(SiwakeKinyu, AFlaggedDescriptionIsTypedThenTheLineEnds) {
    TemplatesFixture f;
    f.AddSiwake({"a", "給料", "本社", 1000, "現金", "", kKinyuDebit});
    f.OpenOnTemplates();
    f.ClickItem(1);
    ASSERT_EQ(f.State().cursorColumn, 2);
    f.Type("3\r");  // 支店, after ※ and 本社 in the panel
    EXPECT_EQ(f.LineText(0), (Texts{"給料", "支店", "1000", "現金", ""}));
    EXPECT_EQ(f.State().cursorRow, 1);
}

TEST(SiwakeKinyu, AHeadingOnlyScrollsThePanelToItsRow) {
    TemplatesFixture f;
    for (int i = 0; i < 6; ++i) {
        f.AddSiwake({"t" + std::to_string(i), "給料", "", 100, "現金", ""});
    }
    f.AddSiwake({"【経費】", "", "", 0, "", ""});
    // Storing 0 before the snapshot lets the same write at the end bring back exactly those bytes,
    // which shows that the heading wrote nothing else.
    SetSetting(f.GetDic(), Setting::SiwakeScroll, 0);
    f.OpenOnTemplates();
    std::string before = f.BookBytes();
    f.Type("7\r");
    EXPECT_EQ(f.State().dicScrollRow, 1);
    EXPECT_EQ(BookSettings(f.GetDic()).Get(Setting::SiwakeScroll), 5u);
    // The setting is the only change.
    SetSetting(f.GetDic(), Setting::SiwakeScroll, 0);
    EXPECT_EQ(f.BookBytes(), before);
    EXPECT_TRUE(f.Shown().empty());
}

TEST(SiwakeKinyu, RefusalsWriteNothingAndKeepTheCursor) {
    const std::string invalid =
        "仕訳記入\n\n仕訳の科目・摘要・金額のいずれかが不正です。該当する仕訳を削除して仕訳登録をや"
        "り直してください。";
    // Builds the notice for a template that asks for the description on the cash side, which the
    // cash form refuses. For income 現金 is the debit account, so a debit flag brings this up; for
    // expense it is the credit flag.
    auto bookForm = [](const char* name, const char* side) {
        return std::string("この仕訳は仕訳帳から記入してください。\n\n解説：\nこの仕訳(") + name +
               ")は" + side +
               "摘要を記入するよう指定されているので仕訳帳から記入してください。仕訳帳を表示するに"
               "は出納帳ボタンを押します。\n";
    };
    struct Case {
        const char* name;
        bool suitotyo;
        // The first piece is the debit account, each later piece starts with its field number, and
        // 9 closes the text. So "14,111,2100,311,40,5x,6,70,8,9" reads: account 14, description
        // 11, amount 100, credit account 11, no credit description, name x, no code, flags 0, no
        // explanation.
        std::string text;  // the template text; empty: the salary template
        bool filledLine;
        std::string notice;
    };
    // Codes of the fixture: 現金 11, 普通預金 12, 売上 13, 給料 14, 本社 15, 支店 16.
    const Case cases[] = {
        {"line not empty", false, "", true,
         "この行には記入できません。空白行にカーソルを移動してやり直してください。"},
        {"description code as account", false, "15,10,2100,311,40,5x,6,70,8,9", false, invalid},
        {"account code as description", false, "14,111,2100,311,40,5x,6,70,8,9", false, invalid},
        {"code beyond the dictionary", false, "14,10,2100,3999,40,5x,6,70,8,9", false, invalid},
        {"no account at all", false, "0,10,2100,30,40,5x,6,70,8,9", false, invalid},
        {"description without account", false, "14,10,2100,30,49,5x,6,73,8,9", false, invalid},
        {"amount too large", false, "14,10,21000000000000,311,40,5x,6,70,8,9", false, invalid},
        {"negative amount", false, "14,10,2-1,311,40,5x,6,70,8,9", false, invalid},
        {"text that does not decode", false, "broken", false, invalid},
        {"income asking the debit description", true, "11,19,2100,313,40,5入金,6,71,8,9", false,
         bookForm("入金", "借方")},
        {"expense asking the credit description", true, "14,10,2100,311,49,5出金,6,72,8,9", false,
         bookForm("出金", "貸方")},
    };
    for (const Case& c : cases) {
        TemplatesFixture f;
        if (c.text.empty()) {
            f.AddSiwake(kSalary);
        } else {
            // Raw text is stored as it stands, so it can hold codes that no SiwakeRow could name,
            // such as 3999 for credit account 999.
            f.AddSiwakeText(FromUtf8(c.text));
        }
        if (c.filledLine) {
            // A single filled cell, away from the cursor's column, is enough for the line to count
            // as not empty.
            f.GetBook().SetAt(2004, 3, 0, kColCreditKamoku, f.Item("普通預金"));
        }
        f.OpenOnTemplates(c.suitotyo);
        // The texts above carry fixed codes. If the fixture created its items in another order,
        // those codes would mean other items and the cases would test something else.
        ASSERT_EQ(f.Item("給料"), 14) << c.name;
        std::string before = f.BookBytes();
        f.ClickItem(1);
        EXPECT_EQ(f.Shown(), Texts{c.notice}) << c.name;
        EXPECT_EQ(f.BookBytes(), before) << c.name;
        EXPECT_EQ(f.State().cursorColumn, 1) << c.name;
        EXPECT_FALSE(EntryStateOf(f.View()).fromTemplate) << c.name;
    }
}

TEST(SiwakeKinyu, AssociativeCodesAreTakenOnlyInTheLeftAccountColumnAndMustExist) {
    TemplatesFixture f;
    f.AddSiwake(kSalary);
    SetSetting(f.GetDic(), Setting::RensoSiwake, 1);
    f.OpenOnTemplates();
    std::string before = f.BookBytes();
    f.Type("Z\r");
    f.Cursor(0, 4);
    // K does exist, so this refusal can come only from the cursor standing in column 4; the "Z"
    // before it was typed in the right column but has no template.
    SiwakeKinyuByRenso(f.Input(), "K");
    EXPECT_EQ(f.Shown(),
              (Texts{"該当する連想コードがありません。", "この欄では連想コードは使えません。"}));
    EXPECT_EQ(f.BookBytes(), before);
}

TEST(SiwakeCodes, OneSidedTemplatesOnEitherSideAreValidAnEmptyOneIsNot) {
    TemplatesFixture f;
    const Dic& dic = f.GetDic();
    struct Case {
        int debitKamoku, debitTekiyo, creditKamoku, creditTekiyo;
        bool valid;
    };
    // 現金 11, 給料 14, 本社 15, 支店 16; 3 is the built-in 純損益.
    const Case cases[] = {
        {14, 15, 11, 0, true}, {14, 15, 11, 16, true}, {14, 0, 0, 0, true},    {0, 0, 11, 9, true},
        {0, 9, 11, 9, false},  {0, 0, 0, 0, false},    {14, 9, 0, 0, true},    {14, 9, 0, 9, false},
        {3, 9, 0, 0, false},   {14, 11, 11, 0, false}, {14, 0, 11, 99, false},
    };
    // A description needs an account on its own side: 0/9 11/9 fails, while 0/0 11/9 passes as a
    // credit-only template. An account cannot serve as a description (14/11), and neither can a
    // code beyond the dictionary (99).
    for (const Case& c : cases) {
        EXPECT_EQ(
            IsValidSiwakeCodes(dic, c.debitKamoku, c.debitTekiyo, c.creditKamoku, c.creditTekiyo),
            c.valid)
            << c.debitKamoku << "/" << c.debitTekiyo << " " << c.creditKamoku << "/"
            << c.creditTekiyo;
    }
    // Zero is valid because it marks an amount to be typed at entry. The upper limit is twelve
    // digits, so 999999999999 passes and one more does not.
    EXPECT_TRUE(IsValidSiwakeAmount(0));
    EXPECT_TRUE(IsValidSiwakeAmount(999999999999.0));
    EXPECT_FALSE(IsValidSiwakeAmount(1000000000000.0));
    EXPECT_FALSE(IsValidSiwakeAmount(-1));
}

}  // namespace
}  // namespace ledgora::testing
