// Writing items into a line: which side an account goes to, the descriptions it resets, and
// the question before an item is replaced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/item_write.h"
#include "item_fixture.h"
#include "support/book_builder.h"

namespace ledgora {
namespace {

using testing::ItemFixture;
using testing::LineRow;
using Texts = std::vector<std::string>;

// Later tests type or click positions that depend on this order: 食費 is 2 and 交通費 is 3 among the
// accounts, while 昼食 is 2 and 三月分 is 3 among the descriptions, after "※".
void AddAccounts(ItemFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
    f.builder.Kamoku("交通費", kClassExpense);
    f.builder.Kamoku("給与", kClassRevenue);
    f.builder.Kamoku("雑収入", kClassRevenue);
    f.builder.Kamoku("借入金", kClassLiability);
    f.builder.Tekiyo("昼食");
    f.builder.Tekiyo("三月分");
}

// line gives the date, debit account and description, amount, then credit account and description.
// account is written with the cursor in column, a screen column whose meaning depends on the form.
struct SideCase {
    const char* name;
    bool suitotyoForm;
    LineRow line;
    int column;
    const char* account;
    // Debit account, debit description, credit account, credit description after the write.
    std::vector<const char*> items;
};

// A cash-book line turns over when the new account's class belongs on the other side. With 食費/昼食
// against 現金/三月分, writing 給与 moves 現金 and 三月分 to the debit side and puts 給与 with "※" on the credit
// side; 昼食 is dropped. In the journal, and in column 5 of the cash book, the item stays where the
// cursor is.
TEST(ItemWrite, AccountsGoToTheSideTheirClassBelongsOn) {
    const SideCase cases[] = {
        {"expense line takes an expense",
         true,
         {"3/1", "食費", "昼食", 800, "現金", "三月分"},
         1,
         "交通費",
         {"交通費", "※", "現金", "三月分"}},
        {"expense line takes a revenue and turns over",
         true,
         {"3/1", "食費", "昼食", 800, "現金", "三月分"},
         1,
         "給与",
         {"現金", "三月分", "給与", "※"}},
        {"income line takes a revenue",
         true,
         {"3/1", "現金", "", 800, "給与", "三月分"},
         1,
         "雑収入",
         {"現金", "", "雑収入", "※"}},
        {"income line takes an expense and turns over",
         true,
         {"3/1", "現金", "昼食", 800, "給与", "三月分"},
         1,
         "食費",
         {"食費", "※", "現金", "昼食"}},
        {"income line takes a liability",
         true,
         {"3/1", "現金", "", 800, "給与", ""},
         1,
         "借入金",
         {"現金", "", "借入金", "※"}},
        {"empty line takes a revenue on the credit side",
         true,
         {"3/1"},
         1,
         "給与",
         {"", "", "給与", "※"}},
        {"empty line takes an expense on the debit side",
         true,
         {"3/1"},
         1,
         "食費",
         {"食費", "※", "", ""}},
        {"money side column never turns over",
         true,
         {"3/1", "食費", "", 800, "現金", ""},
         5,
         "給与",
         {"食費", "", "給与", "※"}},
        {"journal form writes where the cursor is",
         false,
         {"3/1", "食費", "昼食", 800, "現金", "三月分"},
         1,
         "給与",
         {"給与", "※", "現金", "三月分"}},
        {"journal credit column",
         false,
         {"3/1", "食費", "昼食", 800, "現金", "三月分"},
         4,
         "交通費",
         {"食費", "昼食", "交通費", "※"}},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemFixture f;
        AddAccounts(f);
        f.builder.Lines(2004, 3, {c.line});
        f.Open(c.suitotyoForm);
        f.Cursor(0, c.column);
        // In the cash book, column 1 can stand for the debit or the credit account, so the screen
        // column is converted before the cell is read. A Yes is queued just for a filled cell,
        // because a blank one raises no question and the unused answer would fail AllAnswered.
        if (f.CodeAt(0, f.View().ScreenToBookCol(0, c.column)) != 0) {
            f.prompter.AnswerYes();
        }
        // WriteItem is called directly, so the side is decided by the account and the cursor
        // alone, without a panel click or typed number taking part.
        EXPECT_TRUE(WriteItem(f.View(), f.builder.KamokuCode(c.account)));
        std::vector<std::string> items;
        for (int code : f.Items(0)) {
            items.push_back(f.NameOf(code));
        }
        EXPECT_EQ(items, std::vector<std::string>(c.items.begin(), c.items.end()));
        EXPECT_TRUE(f.prompter.AllAnswered());
    }
}

// The stored amount has one place in the book, and the form shows it under 収入 or 支出 according to
// the line. After 食費 replaces 給与, screen column 4 maps to the amount instead of column 3, and the
// value stays 800 with no change of sign.
TEST(ItemWrite, ACashBookLineThatTurnsOverMovesItsAmountToTheOtherColumn) {
    ItemFixture f;
    AddAccounts(f);
    f.builder.Lines(2004, 3, {{"3/1", "現金", "", 800, "給与", ""}});
    f.Open(true);
    f.Cursor(0, 1);
    EXPECT_EQ(f.View().ScreenToBookCol(0, 3), kColAmount);  // 収入
    // The account column holds 給与, so the write asks before replacing it. The answer must be
    // queued before the keys are typed.
    f.prompter.AnswerYes();
    f.Type("2");  // 食費
    f.Type("\r");
    EXPECT_EQ(f.View().ScreenToBookCol(0, 4), kColAmount);  // 支出
    EXPECT_EQ(f.GetBook().GetAmountAt(2004, 3, 0), 800);
}

// The line has a credit account and no debit account, so one line shows both the refusal and the
// permitted case.
TEST(ItemWrite, DescriptionsNeedTheAccountOnTheirSide) {
    ItemFixture f;
    AddAccounts(f);
    f.builder.Lines(2004, 3, {{"3/1", "", "", 0, "現金", ""}});
    f.Open(false);
    f.Cursor(0, 2);
    std::string before = f.BookBytes();
    f.ClickItem(2);  // 昼食 without a debit account
    EXPECT_EQ(f.Shown(), Texts{"科目が空白です。"});
    EXPECT_EQ(f.BookBytes(), before);
    EXPECT_EQ(f.State().cursorColumn, 2);
    // Writing code 0 over a blank cell succeeds even though this side has no account, so the check
    // that refused 昼食 does not apply to it.
    EXPECT_TRUE(WriteItem(f.View(), 0));  // blanking a blank cell is no change
    EXPECT_EQ(f.BookBytes(), before);

    f.Cursor(0, 5);
    EXPECT_TRUE(WriteItem(f.View(), 0));  // a blank description with an account is "※"
    // With 現金 on the credit side, code 0 is stored as kCodeKome and not as 0, so a description
    // beside an account gets the placeholder instead of staying empty.
    EXPECT_EQ(f.CodeAt(0, kColCreditTekiyo), kCodeKome);
}

struct OverwriteCase {
    const char* name;
    bool yes;
    const char* debit;
};

TEST(ItemWrite, ReplacingAnItemAsksFirst) {
    const OverwriteCase cases[] = {
        {"yes replaces", true, "交通費"},
        {"no keeps", false, "食費"},
    };
    for (const OverwriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemFixture f;
        AddAccounts(f);
        f.builder.Lines(2004, 3, {{"3/1", "食費", "昼食", 800, "現金", "三月分"}});
        f.Open(false);
        f.Cursor(0, 1);
        std::string before = f.BookBytes();
        // The question comes up while the Return key is handled, so its answer has to be waiting
        // before the typing starts.
        c.yes ? f.prompter.AnswerYes() : f.prompter.AnswerNo();
        f.Type("3");
        f.Type("\r");
        EXPECT_EQ(f.Shown(), Texts{"この欄は記入済みです。(食費)を上書きしますか。"});
        EXPECT_EQ(f.NameOf(f.CodeAt(0, kColDebitKamoku)), c.debit);
        // Yes completes the write and moves the cursor from 1 to 2. No leaves it in column 1.
        EXPECT_EQ(f.State().cursorColumn, c.yes ? 2 : 1);
        // The bytes are compared just for No, where the description 昼食 must survive too. A Yes
        // changes the book.
        if (!c.yes) {
            EXPECT_EQ(f.BookBytes(), before);
        }
    }
}

// A cell with "※" counts as unfilled, so replacing it raises no question. Both sides have an
// account, 食費 and 現金, so the descriptions are not refused either, and no answer needs to be
// queued.
TEST(ItemWrite, BlankAndPlaceholderCellsAreNotAskedFor) {
    ItemFixture f;
    AddAccounts(f);
    f.builder.Lines(2004, 3, {{"3/1", "食費", "※", 800, "現金", ""}});
    f.Open(false);
    f.Cursor(0, 2);
    f.ClickItem(2);  // 昼食 over "※"
    f.Cursor(0, 5);
    f.ClickItem(3);  // 三月分 into a blank cell
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_EQ(f.NameOf(f.CodeAt(0, kColDebitTekiyo)), "昼食");
    EXPECT_EQ(f.NameOf(f.CodeAt(0, kColCreditTekiyo)), "三月分");
}

}  // namespace
}  // namespace ledgora
