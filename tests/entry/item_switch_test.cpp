// The panel's dictionary for the cursor cell: the switch table and buttons, groups with their
// scroll rows, and the account–description link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "entry/kinyu_cells.h"
#include "item_fixture.h"
#include "view/cell_style.h"

namespace ledgora {
namespace {

using testing::ItemFixture;
using Texts = std::vector<std::string>;

// Each special account inside a group of its own, and the template dictionary.
void AddSwitchAccounts(ItemFixture& f) {
    // Every special account sits in a group with a different name, so a shown group proves that
    // the account was looked up and its parent opened. The groups take root positions 1 to 5 in
    // this order.
    f.builder.KamokuGroup("現金預金", kClassAsset);
    f.builder.Kamoku("現金", kClassAsset, "現金預金");
    f.builder.KamokuGroup("売上高", kClassRevenue);
    f.builder.Kamoku("売上", kClassRevenue, "売上高");
    f.builder.KamokuGroup("売上原価", kClassExpense);
    f.builder.Kamoku("仕入", kClassExpense, "売上原価");
    f.builder.KamokuGroup("諸経費", kClassExpense);
    f.builder.Kamoku("租税公課", kClassExpense, "諸経費");
    f.builder.KamokuGroup("【仕訳辞書】", kClassAsset);
    f.builder.Lines(2004, 3, {{"3/1"}});
}

// One form, switch value and column, with the name of the dictionary or group expected on top.
struct SwitchCase {
    const char* name;
    bool suitotyoForm;
    int dicSwitch;
    int column;
    const char* shown;
};

TEST(ItemSwitch, AccountColumnsOpenTheGroupTheSwitchNames) {
    // Value 2 is for 売上: in the journal form a sale is credited, so the left column gets the cash
    // group and the right one 売上高; the cash book turns the two round. Value 3 has the cost group
    // on the left in the journal, value 4 the expense group on the left in the cash book. Value 1
    // leaves the right column at the root. The right account column is 4 in the journal and 5 in
    // the cash book.
    const SwitchCase cases[] = {
        {"none left", false, 0, 1, "科目辞書"},
        {"none right", true, 0, 5, "科目辞書"},
        {"siwake journal left", false, 1, 1, "【仕訳辞書】"},
        {"siwake cash book left", true, 1, 1, "【仕訳辞書】"},
        {"siwake right", false, 1, 4, "科目辞書"},
        {"uriage journal left", false, 2, 1, "現金預金"},
        {"uriage journal right", false, 2, 4, "売上高"},
        {"uriage cash book left", true, 2, 1, "売上高"},
        {"uriage cash book right", true, 2, 5, "現金預金"},
        {"siire journal left", false, 3, 1, "売上原価"},
        {"siire journal right", false, 3, 4, "現金預金"},
        {"keihi cash book left", true, 4, 1, "諸経費"},
        {"keihi cash book right", true, 4, 5, "現金預金"},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemFixture f;
        AddSwitchAccounts(f);
        SetSetting(f.GetDic(), Setting::DicSwitch, static_cast<std::uint32_t>(c.dicSwitch));
        f.Open(c.suitotyoForm);
        // Passing through the date column makes the next move a real entry into the account
        // column, wherever Open left the cursor.
        f.Cursor(0, 0);
        f.Cursor(0, c.column);
        EXPECT_EQ(f.NameOf(f.Top()), c.shown);
        EXPECT_EQ(f.State().dicScrollRow, 0);
    }
}

TEST(ItemSwitch, WithoutTheAccountOrItsGroupTheRootStays) {
    ItemFixture f;
    f.builder.Kamoku("現金", kClassAsset);  // at the root, in no group
    f.builder.Lines(2004, 3, {{"3/1"}});
    SetSetting(f.GetDic(), Setting::DicSwitch, 3);  // 仕入: no such account; 現金 has no group
    f.Open(false);
    // Column 1 fails for want of 仕入, column 4 because 現金 has no group to open; either way the root
    // must remain.
    for (int column : {1, 4}) {
        f.Cursor(0, 0);
        f.Cursor(0, column);
        EXPECT_EQ(f.Top(), kCodeKamokuRoot) << column;
    }
}

TEST(ItemSwitch, ButtonsToggleTheSettingOnlyFromTheDateOrLeftAccountColumn) {
    ItemFixture f;
    AddSwitchAccounts(f);
    f.Open(false);
    f.Cursor(0, 1);
    // The click stores 3 and the panel follows at once, with no cursor move in between. A second
    // click on the lit button takes the setting back to 0.
    f.ClickCell(kKinyuSwitchSiire);  // 仕入
    EXPECT_EQ(BookSettings(f.GetDic()).Get(Setting::DicSwitch), 3u);
    EXPECT_EQ(f.NameOf(f.Top()), "売上原価");
    EXPECT_EQ(f.View().Frame().Cell(kKinyuSwitchSiire).style, kStyleOn);
    f.ClickCell(kKinyuSwitchSiire);
    EXPECT_EQ(BookSettings(f.GetDic()).Get(Setting::DicSwitch), 0u);
    EXPECT_EQ(f.Top(), kCodeKamokuRoot);

    f.Cursor(0, 0);
    f.ClickCell(kKinyuSwitchKeihi);  // 経費, from the date column
    EXPECT_EQ(BookSettings(f.GetDic()).Get(Setting::DicSwitch), 4u);
    f.Cursor(0, 4);
    f.ClickCell(kKinyuSwitchUriage);  // 売上, refused in the right account column
    // Still the 4 stored from the date column: a refused click changes nothing.
    EXPECT_EQ(BookSettings(f.GetDic()).Get(Setting::DicSwitch), 4u);
    EXPECT_EQ(f.Shown(),
              Texts{"この欄ではできません。\n\n解説：\n辞書の切替は日付欄または左側の科目欄で"
                    "行ってください。"});
}

TEST(ItemSwitch, ANewLineInTheSameAccountColumnReturnsToTheRoot) {
    ItemFixture f;
    AddSwitchAccounts(f);
    // A second call adds a line to the same month, which gives the cursor a row 1 to move to.
    f.builder.Lines(2004, 3, {{"3/2"}});
    f.Open(false);
    f.Cursor(0, 1);
    f.ClickItem(1);  // the group 現金預金
    EXPECT_EQ(f.NameOf(f.Top()), "現金預金");
    EXPECT_EQ(f.State().cursorColumn, 1);
    // The column stays 1, so the change of line alone has to close the group.
    f.Cursor(1, 1);
    EXPECT_EQ(f.Top(), kCodeKamokuRoot);
}

TEST(ItemSwitch, GoingUpFromAGroupRestoresTheRootsScrollRow) {
    ItemFixture f;
    for (int i = 1; i <= 49; ++i) {
        f.builder.Kamoku("科目" + std::to_string(i), kClassExpense);
    }
    f.builder.KamokuGroup("交通", kClassExpense);  // position 50, panel row 9
    f.builder.Kamoku("電車", kClassExpense, "交通");
    f.builder.Lines(2004, 3, {{"3/1"}});
    f.Open(false);
    f.Cursor(0, 1);
    EXPECT_EQ(f.View().Frame().Cell(kKinyuUpGroup).style, kStylePlain);  // nothing to go up to
    // Puts the root at a row other than 0, so that going back up can be told from a plain reset.
    f.View().OnScroll(ScrollBarId::Panel, ScrollCode::ThumbTrack, 5);
    f.Paint();
    f.ClickItem(50);
    EXPECT_EQ(f.NameOf(f.Top()), "交通");
    // The group starts at its own top, while the root's 5 is kept for the way back.
    EXPECT_EQ(f.State().dicScrollRow, 0);
    EXPECT_EQ(ToUtf8(f.View().Frame().Cell(kKinyuUpGroup).caption), "交通");
    f.ClickCell(kKinyuUpGroup);
    EXPECT_EQ(f.Top(), kCodeKamokuRoot);
    EXPECT_EQ(f.State().dicScrollRow, 5);
}

TEST(ItemSwitch, TheTemplateDictionaryOpensAtItsStoredRow) {
    ItemFixture f;
    int siwake = f.builder.KamokuGroup("【仕訳辞書】", kClassAsset);
    f.builder.Lines(2004, 3, {{"3/1"}});
    for (int i = 0; i < 30; ++i) {
        int code = f.GetDic().AppendCode();
        f.GetDic().SetAtStringByCode(code, "1,10,20,31,40,5" + std::to_string(i) + ",6,70,8,9");
        f.GetDic().SetAtSignedClassByCode(code, kClassAsset);
        f.GetDic().GetAtCObByCode(siwake)->push_back(static_cast<std::uint16_t>(code));
    }
    SetSetting(f.GetDic(), Setting::SiwakeScroll, 17);  // row 3
    f.Open(false);
    f.Cursor(0, 1);
    f.ClickItem(1);
    ASSERT_TRUE(f.View().IsSiwakeDicShown());
    EXPECT_EQ(f.State().dicScrollRow, 3);
    f.View().OnScroll(ScrollBarId::Panel, ScrollCode::LineDown, 0);
    f.Paint();
    // The setting counts items, five to a row: 17 / 5 opened at row 3, and one line down stores 4
    // * 5 = 20.
    EXPECT_EQ(BookSettings(f.GetDic()).Get(Setting::SiwakeScroll), 20u);
}

// Two lines share an account, so that a link made on one can be seen from the other. 雑費 is added
// before 食事, which puts them at positions 2 and 3 after ※.
struct LinkFixture : ItemFixture {
    LinkFixture() {
        builder.Kamoku("食費", kClassExpense);
        builder.Kamoku("現金", kClassAsset);
        builder.Tekiyo("雑費");
        meal = testing::TekiyoGroup(GetDic(), "食事", {"昼食", "夕食"});
        builder.Lines(2004, 3,
                      {{"3/1", "食費", "", 0, "現金"}, {"3/2", "食費", "", 0, "現金"}, {"3/3"}});
    }
    int meal = 0;
};

TEST(ItemSwitch, WithTheLinkADescriptionOfAGroupLinksItToTheAccount) {
    LinkFixture f;
    f.Open(false);
    f.View().OnCommand(ViewCommand::OptionKanrenKyoka);
    f.Cursor(0, 2);
    EXPECT_EQ(f.Top(), kCodeTekiyoRoot);
    f.ClickItem(3);  // the group 食事 after ※ and 雑費
    ASSERT_EQ(f.Top(), f.meal);
    f.ClickItem(1);  // 昼食
    EXPECT_EQ(f.NameOf(f.CodeAt(0, kColDebitTekiyo)), "昼食");
    int food = f.builder.KamokuCode("食費");
    // The link is kept in the account's own list: its first item is the description group.
    EXPECT_EQ(f.GetDic().GetShowAt(food, 1), f.meal);

    f.Cursor(1, 2);  // another line of 食費 opens at the linked group
    EXPECT_EQ(f.Top(), f.meal);
    f.ClickCell(kKinyuUpGroup);
    f.ClickItem(2);  // 雑費, in no group: the link goes
    // An upper bound of 0 means that no item is left in the account's list.
    EXPECT_EQ(f.GetDic().GetShowUpperBound(food), 0);
    f.Cursor(0, 2);
    EXPECT_EQ(f.Top(), kCodeTekiyoRoot);
}

TEST(ItemSwitch, WithoutTheLinkADescriptionLeavesTheAccountAlone) {
    LinkFixture f;
    f.Open(false);
    f.Cursor(0, 2);
    f.ClickItem(3);
    f.ClickItem(2);  // 夕食
    EXPECT_EQ(f.NameOf(f.CodeAt(0, kColDebitTekiyo)), "夕食");
    // Stricter than an empty list: without the link the account must not get a list at all.
    EXPECT_EQ(f.GetDic().GetAtCObByCode(f.builder.KamokuCode("食費")), nullptr);
    f.Cursor(1, 2);
    EXPECT_EQ(f.Top(), kCodeTekiyoRoot);
}

}  // namespace
}  // namespace ledgora
