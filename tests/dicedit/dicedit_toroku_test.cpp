// Registering items in the edit mode: new items, items taken over from another group, refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dicedit/dicedit_cells.h"
#include "dicedit_fixture.h"

namespace ledgora {
namespace {

using testing::DicEditFixture;
using Texts = std::vector<std::string>;

// Drives the register function of the edit mode: a click on a place opens the item dialog, and the
// typed name, code and class decide what happens to the dictionary. The dialog and the prompter
// are scripted, so a test queues its answers first and then makes the click that uses them up. A
// new name is inserted at the clicked place, and a name found in another group can be moved here
// after a question. Refusals are checked by comparing the bytes of the book before and after. The
// tests share one small book, in which 電車代 holds the code D and 電話代 the code T.
const char* const kInvalidRenso =
    "連想コードが不正です。連想コードは半角の英字・数字・カナからなる文字列でなければなりません。";

// 現金, 食費, 交通費 {電車代 "D"}, 通信費 {電話代 "T"}; descriptions ※, 昼食.
void AddBook(DicEditFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
    f.builder.KamokuGroup("交通費", kClassExpense);
    // Kamoku returns the code of the new item, which the call around it needs to attach the D.
    f.GetDic().SetAtRensoStrByCode(f.builder.Kamoku("電車代", kClassExpense, "交通費"), "D");
    f.builder.KamokuGroup("通信費", kClassExpense);
    f.GetDic().SetAtRensoStrByCode(f.builder.Kamoku("電話代", kClassExpense, "通信費"), "T");
    // Only 昼食 is added here; ※ is already in the description dictionary, ahead of it.
    f.builder.Tekiyo("昼食");
}

// In the edit mode on the column's dictionary, inside the group when one is named, with the
// register function selected.
void StartToroku(DicEditFixture& f, int column, const char* group) {
    AddBook(f);
    f.OpenInEditMode(column);
    // An empty group name means staying at the root of the column's dictionary.
    if (*group != '\0') {
        f.State().dicPath.Push(f.builder.KamokuCode(group));
        // The path was changed directly in the state and not by a click, so the panel is painted
        // again before the next input.
        f.Paint();
    }
    f.ClickCell(kDicEditToroku);
}

// The fields from typed to asGroup are what the user enters in the dialog, dialogId and
// proposedButton are how it must open, and the rest describes the stored item.
struct RegisterCase {
    const char* name;
    int column;
    const char* group;
    int position;
    const char* typed;
    const char* renso;
    int classButton;  // -1: left as proposed
    bool asGroup;
    int dialogId;
    int proposedButton;
    Texts names;
    int dicClass;
    bool isGroup;
    const char* storedRenso;
};

// The last case types 現金, which exists as an account, into the descriptions: it becomes a separate
// description without any message. Position 5 at the account root is the free place after its four
// entries.
TEST(DicEditToroku, RegistersANewItemAtTheClickedPlace) {
    const RegisterCase cases[] = {
        {"expense group",
         1,
         "交通費",
         1,
         "バス代",
         "b",
         -1,
         false,
         kItemDialogPlain,
         4,
         {"バス代", "電車代"},
         kClassExpense,
         false,
         "B"},
        {"account root, chosen class",
         1,
         "",
         2,
         "普通預金",
         "",
         0,
         false,
         kItemDialogKamoku,
         4,
         {"現金", "普通預金", "食費", "交通費", "通信費"},
         kClassAsset,
         false,
         ""},
        {"account root, a group past the end",
         1,
         "",
         5,
         "接待費",
         "S",
         4,
         true,
         kItemDialogKamoku,
         4,
         {"現金", "食費", "交通費", "通信費", "接待費"},
         kClassExpense,
         true,
         "S"},
        {"description named like an asset",
         2,
         "",
         1,
         "現金",
         "",
         -1,
         false,
         kItemDialogTekiyo,
         4,
         {"現金", "※", "昼食"},
         kClassTekiyo,
         false,
         ""},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(c.name);
        DicEditFixture f;
        StartToroku(f, c.column, c.group);
        // The code is taken before the click, because it is needed later to find the new item by
        // its position.
        int group = f.State().dicPath.Current();
        f.dialogs.Ok(c.typed, c.renso, c.classButton, c.asGroup);
        f.ClickItem(c.position);
        // The checks below index the first request, so the test must stop here when no dialog was
        // opened.
        ASSERT_EQ(f.dialogs.itemRequests.size(), 1u);
        EXPECT_EQ(f.dialogs.itemRequests[0].dialogId, c.dialogId);
        EXPECT_EQ(f.dialogs.itemOpened[0].classButton, c.proposedButton);
        EXPECT_EQ(f.ShownNames(), c.names);
        int code = f.GetDic().GetShowAt(group, c.position);
        EXPECT_EQ(f.GetDic().GetAtClassByCode(code), c.dicClass);
        EXPECT_EQ(f.GetDic().IsGroupParentByCode(code), c.isGroup);
        // An item at the root has 0 as its parent, not the code of the root that GetShowAt is
        // given.
        EXPECT_EQ(f.GetDic().GetAtGroupParentByCode(code), *c.group ? group : 0);
        EXPECT_EQ(f.GetDic().GetAtRensoStrByCode(code), c.storedRenso);
        EXPECT_EQ(f.Edit().EditFunction, kEditNone);  // one use without 連続
        EXPECT_TRUE(f.Shown().empty());
    }
}

TEST(DicEditToroku, RenzokuRegistersOneAfterAnotherUntilCancelled) {
    DicEditFixture f;
    StartToroku(f, 1, "");
    f.ClickCell(kDicEditRenzoku);
    for (const char* name : {"家賃", "水道代", "電気代"}) {
        f.dialogs.Ok(name, "", 4);
    }
    f.dialogs.Cancel();
    // This single click opens four dialogs. Each accepted item goes one place after the one before
    // it, to 2, 3 and 4, and cancelling the fourth ends the series but leaves the function
    // selected.
    f.ClickItem(2);
    EXPECT_EQ(f.ShownNames(),
              (Texts{"現金", "家賃", "水道代", "電気代", "食費", "交通費", "通信費"}));
    EXPECT_EQ(f.Edit().EditFunction, kEditToroku);
    EXPECT_EQ(f.dialogs.itemRequests.size(), 4u);
    EXPECT_EQ(ToUtf8(f.dialogs.itemOpened[1].name), "");  // the next dialog starts empty
}

// A typed code wins over the item's own. With nothing typed, the own code is kept unless an item
// of the target group has it.
struct TakeOverCase {
    const char* name;
    const char* typedRenso;
    const char* ownRenso;  // 電車代's code before
    const char* storedRenso;
};

TEST(DicEditToroku, AnItemOfAnotherGroupMovesHereAfterTheQuestion) {
    const TakeOverCase cases[] = {
        {"keeps its free code", "", "D", "D"},
        {"loses a code taken here", "", "T", ""},
        {"gets the typed code", "x", "D", "X"},
    };
    for (const TakeOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        DicEditFixture f;
        StartToroku(f, 1, "通信費");
        int densya = f.builder.KamokuCode("電車代");
        // T is also the code of 電話代, but that item is in the other group, so the clash arises only
        // with the move.
        f.GetDic().SetAtRensoStrByCode(densya, c.ownRenso);
        f.dialogs.Ok("電車代", c.typedRenso);
        f.prompter.AnswerYes();
        f.ClickItem(2);
        EXPECT_EQ(f.Shown(), Texts{"(電車代)はすでに(交通費)にあります。それを移動しますか。"});
        EXPECT_EQ(f.ShownNames(), (Texts{"電話代", "電車代"}));
        EXPECT_EQ(f.Names(f.builder.KamokuCode("交通費")), Texts{});
        // The item keeps its code number and changes its parent, so it is moved and not copied.
        EXPECT_EQ(f.GetDic().GetAtGroupParentByCode(densya), f.builder.KamokuCode("通信費"));
        EXPECT_EQ(f.GetDic().GetAtRensoStrByCode(densya), c.storedRenso);
    }
}

// A null typed means the dialog is cancelled. The answers go to the questions in order, and shown
// lists questions as well as messages.
struct RefusalCase {
    const char* name;
    int column;
    const char* group;
    const char* typed;
    int classButton;
    bool asGroup;
    std::vector<bool> answers;
    Texts shown;
};

// The blank name consists of a full-width and a half-width space, so both kinds have to count as
// blank.
TEST(DicEditToroku, RefusalsLeaveTheDictionaryUnchanged) {
    const RefusalCase cases[] = {
        {"plain item named like a group",
         1,
         "",
         "交通費",
         4,
         false,
         {},
         {"(交通費)はすでに存在します。それはグループです。登録を中止します。"}},
        {"group named like a plain item",
         1,
         "",
         "食費",
         4,
         true,
         {},
         {"(食費)はすでに存在します。それはグループではありません。登録を中止します。"}},
        {"already shown here",
         1,
         "",
         "食費",
         4,
         false,
         {},
         {"(食費)はすでに表示中の辞書にあります。"}},
        {"class of another dictionary",
         1,
         "",
         "昼食",
         -1,
         false,
         {},
         {"(摘要)に属する(昼食)はこの辞書には登録できません。"}},
        {"move declined",
         1,
         "通信費",
         "電車代",
         -1,
         false,
         {false},
         {"(電車代)はすでに(交通費)にあります。それを移動しますか。"}},
        {"blank name", 1, "交通費", "　 ", -1, false, {}, {"空白は登録できません。"}},
        {"cancelled", 1, "交通費", nullptr, -1, false, {}, {}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        DicEditFixture f;
        StartToroku(f, c.column, c.group);
        // This case is recognised by its name, so renaming it in the table would drop the setup.
        // The path is reset after the cursor has moved, which leaves a description column with the
        // account dictionary on display.
        if (std::string(c.name) == "class of another dictionary") {
            f.Cursor(0, 2);  // a description column over the account dictionary
            f.State().dicPath.Reset(kCodeKamokuRoot);
            f.Paint();
        }
        // The bytes are taken after all the setup, so that a difference can come only from the
        // click.
        std::string before = f.Bytes();
        c.typed ? f.dialogs.Ok(c.typed, "", c.classButton, c.asGroup) : f.dialogs.Cancel();
        for (bool yes : c.answers) {
            yes ? f.prompter.AnswerYes() : f.prompter.AnswerNo();
        }
        f.ClickItem(1);
        EXPECT_EQ(f.Shown(), c.shown);
        EXPECT_EQ(f.Bytes(), before);
        EXPECT_EQ(f.dialogs.itemRequests.size(), 1u);  // none of these reopens the dialog
    }
}

// The typed code comes back capitalised even though it was refused. ビr tests the two-byte rule: in
// Shift_JIS the second byte of ビ is 0x72, the same as r, and capitalising byte by byte would turn
// it into コ.
struct InvalidRensoCase {
    const char* typed;
    const char* reopenedWith;  // upper case, two-byte characters kept whole
};

TEST(DicEditToroku, InvalidOrTakenCodesReopenTheDialogWithWhatWasTyped) {
    const InvalidRensoCase cases[] = {
        {"b!", "B!"}, {"Ａ", "Ａ"}, {"A B", "A B"}, {"｡", "｡"}, {"-1", "-1"}, {"ビr", "ビR"},
    };
    for (const InvalidRensoCase& c : cases) {
        SCOPED_TRACE(c.typed);
        DicEditFixture f;
        StartToroku(f, 1, "交通費");
        std::string before = f.Bytes();
        f.dialogs.Ok("バス代", c.typed);
        // The second attempt is a valid code, but the comparison is made on the capitalised D,
        // which 電車代 already has in this group.
        f.dialogs.Ok("バス代", "d");  // 電車代 has D
        // A refused code opens the dialog again, so a cancel is needed to end the exchange. That
        // makes three requests for one click.
        f.dialogs.Cancel();
        f.ClickItem(1);
        EXPECT_EQ(f.Shown(), (Texts{kInvalidRenso, "同じ連想コードがすでにあります。"}));
        ASSERT_EQ(f.dialogs.itemRequests.size(), 3u);
        EXPECT_EQ(ToUtf8(f.dialogs.itemOpened[1].name), "バス代");
        EXPECT_EQ(ToUtf8(f.dialogs.itemOpened[1].renso), c.reopenedWith);
        EXPECT_EQ(ToUtf8(f.dialogs.itemOpened[2].renso), "D");
        EXPECT_EQ(f.Bytes(), before);
    }
}

TEST(DicEditToroku, HalfWidthKatakanaDigitsAndCapitalsMakeACode) {
    DicEditFixture f;
    StartToroku(f, 1, "交通費");
    // ｦ and ﾟ are the first and last characters of the half-width katakana letters and marks,
    // while the ｡ refused above lies just before them. Only the z is changed, to Z.
    f.dialogs.Ok("バス代", "ｱｦﾟ9z");
    // Place 2 is the free one after 電車代, and the lookup below uses the same position.
    f.ClickItem(2);
    int code = f.GetDic().GetShowAt(f.builder.KamokuCode("交通費"), 2);
    EXPECT_EQ(ToUtf8(f.GetDic().GetAtRensoStrByCode(code)), "ｱｦﾟ9Z");
    EXPECT_TRUE(f.Shown().empty());
}

}  // namespace
}  // namespace ledgora
