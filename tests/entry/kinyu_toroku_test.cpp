// Registering accounts, groups and descriptions with the register button, and the refusals
// that leave the book and the dictionary as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "item_fixture.h"

#include "entry/kinyu_cells.h"

namespace ledgora {
namespace {

using testing::ItemAnswer;
using testing::ItemFixture;
using Texts = std::vector<std::string>;

// Drives the register button against a scripted dialog and checks what reaches the dictionary, the
// line, the cursor and the message list. The tests build the month before Open, place the cursor,
// queue the dialog answers and only then click, because the click uses up the answers while it
// runs. The cursor's column decides what is asked for: an account, a description or nothing.
// Refusals are checked by comparing the book's bytes before and after the click, and the last test
// catches the click in a recording handler instead of a dialog.
struct RegisterCase {
    const char* name;
    bool suitotyoForm;
    int column;
    ItemAnswer answer;
    int dialogId;
    int dicClass;
    std::vector<const char*> items;  // the line's four items afterwards
};

TEST(KinyuToroku, TheButtonRegistersAtTheFirstPlaceAndWritesTheItem) {
    const RegisterCase cases[] = {
        {"cash, an asset",
         false,
         1,
         {"現金", "GK", kClassAsset},
         kItemDialogKamoku,
         kClassAsset,
         {"現金", "※", "", ""}},
        {"travel, an expense",
         false,
         4,
         {"交通費", "KT", kClassExpense},
         kItemDialogKamoku,
         kClassExpense,
         {"", "", "交通費", "※"}},
        {"sales in the cash book go to the credit side",
         true,
         1,
         {"売上", "U", kClassRevenue},
         kItemDialogKamoku,
         kClassRevenue,
         {"", "", "売上", "※"}},
        {"a description",
         false,
         2,
         {"昼食", "CH"},
         kItemDialogTekiyo,
         kClassTekiyo,
         {"食費", "昼食", "", ""}},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemFixture f;
        f.builder.Kamoku("食費", kClassExpense);
        f.builder.Lines(2004, 3, {{"3/1", c.column == 2 ? "食費" : ""}});
        f.Open(c.suitotyoForm);
        f.Cursor(0, c.column);
        f.dialogs.AnswerItem(c.answer);
        f.ClickCell(kKinyuToroku);
        ASSERT_EQ(f.dialogs.itemRequests.size(), 1u);
        EXPECT_EQ(f.dialogs.itemRequests[0].dialogId, c.dialogId);
        int code = f.Code(c.answer.name.c_str(), c.dicClass);
        ASSERT_NE(code, 0);
        int root = c.dicClass == kClassTekiyo ? kCodeTekiyoRoot : kCodeKamokuRoot;
        // 食費 was registered first, so finding a new account at position 1 shows that it was put
        // ahead of 食費 and not appended.
        EXPECT_EQ(f.GetDic().GetShowAt(root, 1), code);
        EXPECT_EQ(f.GetDic().GetAtRensoStrByCode(code), c.answer.renso);
        std::vector<std::string> items;
        for (int item : f.Items(0)) {
            items.push_back(f.NameOf(item));
        }
        EXPECT_EQ(items, std::vector<std::string>(c.items.begin(), c.items.end()));
        // The cursor goes one column right even when the item lands on the other side: 売上 entered
        // from column 1 is written as the credit, yet the cursor ends in column 2.
        EXPECT_EQ(f.State().cursorColumn, c.column + 1);
        EXPECT_TRUE(f.Shown().empty());
    }
}

TEST(KinyuToroku, ANewAccountIsKnownAtOnceAsTheSwitchesSpecialCode) {
    ItemFixture f;
    f.builder.Lines(2004, 3, {{"3/1"}});
    f.Open(false);
    f.Cursor(0, 1);
    f.dialogs.AnswerItem(ItemAnswer{"現金", "", kClassAsset});
    f.ClickCell(kKinyuToroku);
    // The dictionary had no accounts before, so the cash code has to be picked up while
    // registering, without opening the book again.
    EXPECT_EQ(f.GetDic().GenkinCode(), f.Code("現金", kClassAsset));
}

// Registering a group and registering a plain item end differently. The group is only entered,
// leaving the cell at 0 and the cursor in column 1, so that the next click adds an item inside it
// and that item is written.
TEST(KinyuToroku, AGroupOpensAndItsChildIsRegisteredInsideAndWritten) {
    ItemFixture f;
    f.builder.Lines(2004, 3, {{"3/1"}});
    f.Open(false);
    f.Cursor(0, 1);
    f.dialogs.AnswerItem(ItemAnswer{"普通預金", "F", kClassAsset, true});
    f.ClickCell(kKinyuToroku);
    int group = f.Code("普通預金", kClassAsset);
    ASSERT_NE(group, 0);
    EXPECT_TRUE(f.GetDic().IsGroupParentByCode(group));
    EXPECT_EQ(f.Top(), group);
    EXPECT_EQ(f.CodeAt(0, kColDebitKamoku), 0);
    EXPECT_EQ(f.State().cursorColumn, 1);

    // No class is given here; the child is later found under kClassAsset because it takes the
    // class of the group it is put in.
    f.dialogs.AnswerItem(ItemAnswer{"駅前銀行", "1"});
    f.ClickCell(kKinyuToroku);
    ASSERT_EQ(f.dialogs.itemRequests.size(), 2u);
    EXPECT_EQ(f.dialogs.itemRequests[1].dialogId, kItemDialogPlain);
    EXPECT_EQ(ToUtf8(f.dialogs.itemRequests[1].namePrompt),
              "科目名と連想コードを入力してください。");
    EXPECT_EQ(f.dialogs.itemOpened[1].classButton, kClassAsset - 1);  // the group's class
    int child = f.Code("駅前銀行", kClassAsset);
    ASSERT_NE(child, 0);
    EXPECT_EQ(f.GetDic().GetAtGroupParentByCode(child), group);
    EXPECT_EQ(f.GetDic().GetShowUpperBound(group), 1);
    EXPECT_EQ(f.CodeAt(0, kColDebitKamoku), child);
    EXPECT_EQ(f.State().cursorColumn, 2);
}

TEST(KinyuToroku, AnItemAlreadyShownIsWrittenWithANotice) {
    ItemFixture f;
    int cash = f.builder.Kamoku("現金", kClassAsset);
    f.builder.Lines(2004, 3, {{"3/1"}});
    f.Open(false);
    f.Cursor(0, 1);
    f.dialogs.AnswerItem(ItemAnswer{"現金", "", kClassAsset});
    f.ClickCell(kKinyuToroku);
    EXPECT_EQ(f.Shown(), Texts{"(現金)はすでに表示中の辞書にあります。"});
    // Still 1, the entry made by the builder: the name was not added a second time, and the cell
    // receives that same entry's code.
    EXPECT_EQ(f.GetDic().GetShowUpperBound(kCodeKamokuRoot), 1);
    EXPECT_EQ(f.CodeAt(0, kColDebitKamoku), cash);
}

// Three dialogs open in a row: a-1 fails on the hyphen, s collides with the S of 食費 because case
// is ignored, and the queued cancel ends the loop with nothing registered.
TEST(KinyuToroku, AWrongAssociativeCodeReopensTheDialogWithWhatWasTyped) {
    ItemFixture f;
    f.builder.Kamoku("食費", kClassExpense);
    f.GetDic().SetAtRensoStrByCode(f.builder.KamokuCode("食費"), "S");
    f.builder.Lines(2004, 3, {{"3/1"}});
    f.Open(false);
    f.Cursor(0, 1);
    std::string before = f.BookBytes();
    f.dialogs.AnswerItem(ItemAnswer{"交通費", "a-1", kClassExpense});
    f.dialogs.AnswerItem(ItemAnswer{"交通費", "s", kClassExpense});
    f.dialogs.AnswerItem(std::nullopt);
    f.ClickCell(kKinyuToroku);
    EXPECT_EQ(f.Shown(), (Texts{"連想コードが不正です。連想コードは半角の英字・数字・カナからなる"
                                "文字列でなければなりません。",
                                "同じ連想コードがすでにあります。"}));
    ASSERT_EQ(f.dialogs.itemOpened.size(), 3u);
    EXPECT_EQ(ToUtf8(f.dialogs.itemOpened[1].name), "交通費");
    // What was typed comes back in upper case, so a-1 returns as A-1.
    EXPECT_EQ(f.dialogs.itemOpened[1].renso, "A-1");
    EXPECT_EQ(f.BookBytes(), before);
    EXPECT_EQ(f.State().cursorColumn, 1);
}

struct RefusalCase {
    const char* name;
    int column;
    std::vector<ItemAnswer> answers;  // then Cancel
    Texts shown;
};

TEST(KinyuToroku, RefusalsChangeNothing) {
    const RefusalCase cases[] = {
        {"date column",
         0,
         {},
         {"科目または摘要の登録はこの欄ではできません。\n\n解説：\n科目欄または摘要欄へ"
          "カーソルを移動して登録しようとする辞書を表示してこのボタンを押してください。"}},
        {"amount column",
         3,
         {},
         {"科目または摘要の登録はこの欄ではできません。\n\n解説：\n科目欄または摘要欄へ"
          "カーソルを移動して登録しようとする辞書を表示してこのボタンを押してください。"}},
        {"cancelled", 1, {}, {}},
        {"a plain item named like a group",
         1,
         {{"普通預金", "", kClassAsset}},
         {"(普通預金)はすでに存在します。それはグループです。登録を中止します。"}},
        {"a group named like a plain item",
         1,
         {{"食費", "", kClassExpense, true}},
         {"(食費)はすでに存在します。それはグループではありません。登録を中止します。"}},
        {"a blank name", 1, {{"　", "", kClassExpense}}, {"空白は登録できません。"}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemFixture f;
        f.builder.Kamoku("食費", kClassExpense);
        f.builder.KamokuGroup("普通預金", kClassAsset);
        f.builder.Lines(2004, 3, {{"3/1", "食費", "", 500, "", ""}});
        f.Open(false);
        f.Cursor(0, c.column);
        // Taken after opening and placing the cursor, so the comparison covers the click alone.
        std::string before = f.BookBytes();
        for (const ItemAnswer& answer : c.answers) {
            f.dialogs.AnswerItem(answer);
        }
        // The cancelled row has no typed answers but does open a dialog, so it needs a cancel. In
        // columns 0 and 3 no dialog opens; a cancel queued there would stay unused and fail
        // AllAnswered.
        if (c.column == 1 && c.answers.empty()) {
            f.dialogs.AnswerItem(std::nullopt);
        }
        f.ClickCell(kKinyuToroku);
        EXPECT_EQ(f.Shown(), c.shown);
        EXPECT_TRUE(f.dialogs.AllAnswered());
        EXPECT_EQ(f.BookBytes(), before);
        EXPECT_EQ(f.State().cursorColumn, c.column);
    }
}

TEST(KinyuToroku, WithTheTemplateDictionaryShownTheButtonRegistersTheLine) {
    ItemFixture f;
    f.builder.KamokuGroup("【仕訳辞書】", kClassAsset);
    f.builder.Lines(2004, 3, {{"3/1"}});
    SetSetting(f.GetDic(), Setting::DicSwitch, 1);
    f.Open(false);
    std::vector<std::pair<int, int>> calls;
    // Records the calls instead of registering anything, so the test covers only the hand-over and
    // its arguments. The vector is captured by reference and has to outlive the click.
    f.Input().Handlers().siwakeToroku = [&calls](int ask, int position) {
        calls.emplace_back(ask, position);
    };
    f.Cursor(0, 1);
    ASSERT_TRUE(f.View().IsSiwakeDicShown());
    EXPECT_EQ(ToUtf8(f.View().Frame().Cell(kKinyuToroku).caption), "仕訳登録");
    f.ClickCell(kKinyuToroku);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_TRUE(f.dialogs.itemRequests.empty());
}

}  // namespace
}  // namespace ledgora
