// Changing and deleting items in the edit mode, and deleting a group's items.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dic/siwake_text.h"
#include "dicedit/dicedit_cells.h"
#include "dicedit_fixture.h"
#include "tax/zei_kubun_table.h"

namespace ledgora {
namespace {

using testing::DicEditFixture;
using Texts = std::vector<std::string>;

// The date is that of the line AddBook enters for 食費, so the two must be changed together.
const char* const kUsedQuestion =
    "(食費)はすでに2004年3月1日に使用しています。変更するとそれらの表示も変更後のものとなります。"
    "それでも変更しますか。";
// The two lists are the description root and the own list of 食費, both filled by AddBook.
const char* const kTwoListsQuestion =
    "(外食)は2個の辞書にあります。変更するとそれらの表示も変更後のものとなります。"
    "それでも変更しますか。";
// The second question of a deletion, asked after the one that names the item or the group.
const char* const kDeleteQuestion = "削除した項目は復元できません。よろしいですね。";

// 現金 "G" (used), 食費 (used on 3/1, linked to 外食), 交通費 {電車代, バス代 (used on 3/2)},
// 通信費 {}, 雑費 "Z";
// descriptions ※ and the group 外食, which 食費's own list links to.
void AddBook(DicEditFixture& f) {
    f.GetDic().SetAtRensoStrByCode(f.builder.Kamoku("現金", kClassAsset), "G");
    int syokuhi = f.builder.Kamoku("食費", kClassExpense);
    f.builder.KamokuGroup("交通費", kClassExpense);
    f.builder.Kamoku("電車代", kClassExpense, "交通費");
    f.builder.Kamoku("バス代", kClassExpense, "交通費");
    f.builder.KamokuGroup("通信費", kClassExpense);
    f.GetDic().SetAtRensoStrByCode(f.builder.Kamoku("雑費", kClassExpense), "Z");
    Dic& dic = f.GetDic();
    // Built by hand from its parts: a negative class for a group, an empty list whose slot 0 is a
    // placeholder, and the entry in the description root. There it follows ※ and so has position
    // 2.
    int gaisyoku = dic.AppendCode();
    dic.SetAtStringByCode(gaisyoku, "外食"_j);
    dic.SetAtSignedClassByCode(gaisyoku, -kClassTekiyo);
    dic.SetAtCObByCode(gaisyoku, ShowList{0});
    dic.GetAtCObByCode(kCodeTekiyoRoot)->push_back(static_cast<std::uint16_t>(gaisyoku));
    // This link puts 外食 into a second list without moving it, which is what leads to the question
    // about two dictionaries.
    dic.SetAtCObByCode(syokuhi, ShowList{0, static_cast<std::uint16_t>(gaisyoku)});
    // These lines make 食費, バス代 and 現金 used items. 電車代, 通信費 and 雑費 stay unused and can be renamed
    // without a question.
    f.builder.Lines(2004, 3,
                    {{"3/1", "食費", "", 800, "現金"}, {"3/2", "バス代", "", 200, "現金"}});
}

// In the edit mode with the function selected, inside the group when one is named.
void Start(DicEditFixture& f, int functionCell, const char* group = "", int column = 1) {
    AddBook(f);
    f.OpenInEditMode(column);
    if (*group != '\0') {
        f.State().dicPath.Push(f.builder.KamokuCode(group));
        // The path is set directly in the state, without a mouse event that would bring a paint,
        // so the panel is painted here before the next click.
        f.Paint();
    }
    // Clicked last and once: a second click on the same button would switch the function off
    // again.
    f.ClickCell(functionCell);
}

// Queues the replies in the order of the questions. This must happen before the click, because the
// questions come up while the click is being handled.
void Answer(DicEditFixture& f, const std::vector<bool>& answers) {
    for (bool yes : answers) {
        yes ? f.prompter.AnswerYes() : f.prompter.AnswerNo();
    }
}

// Column 1 opens the account dictionary and column 2 the descriptions. An empty group stays at the
// root, and positions count from 1. The typed name and code are what the item dialog returns, and
// the last two fields are what the dictionary must hold afterwards.
struct ChangeCase {
    const char* name;
    int column;
    const char* group;
    int position;
    std::vector<bool> answers;
    const char* typed;
    const char* renso;
    Texts shown;
    const char* newName;
    const char* newRenso;
};

TEST(DicEditChange, ChangesTheNameOrTheCodeAfterItsQuestions) {
    // In "code only" the name stays the same and is accepted because the code differs, and the
    // typed "k" is stored as "K". 電車代 sits in a group and is unused, so no question comes up for
    // it.
    const ChangeCase cases[] = {
        {"unused item renamed", 1, "", 5, {}, "雑支出", "Z", {}, "雑支出", "Z"},
        {"code only", 1, "", 5, {}, "雑費", "k", {}, "雑費", "K"},
        {"used item", 1, "", 2, {true}, "食料費", "", {kUsedQuestion}, "食料費", ""},
        {"group item in a group", 1, "交通費", 1, {}, "鉄道運賃", "", {}, "鉄道運賃", ""},
        {"item in two lists", 2, "", 2, {true}, "外食費", "", {kTwoListsQuestion}, "外食費", ""},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        DicEditFixture f;
        Start(f, 62, c.group, c.column);
        // The code is looked up before the change because it stays the same while the name does
        // not, so the result can be read through it.
        int code = f.GetDic().GetShowAt(f.State().dicPath.Current(), c.position);
        std::string oldName = ToUtf8(f.GetDic().GetAtStringByCode(code));
        Answer(f, c.answers);
        f.dialogs.Ok(c.typed, c.renso);
        f.ClickItem(c.position);
        EXPECT_EQ(f.Shown(), c.shown);
        ASSERT_EQ(f.dialogs.itemRequests.size(), 1u);
        EXPECT_EQ(f.dialogs.itemRequests[0].dialogId, kItemDialogPlain);
        EXPECT_EQ(ToUtf8(f.dialogs.itemOpened[0].name), oldName);
        EXPECT_EQ(ToUtf8(f.GetDic().GetAtStringByCode(code)), c.newName);
        EXPECT_EQ(f.GetDic().GetAtRensoStrByCode(code), c.newRenso);
        // A function ends after one item, since 連続 was not switched on.
        EXPECT_EQ(f.Edit().EditFunction, kEditNone);
    }
}

// The change dialog of an account or description offers its 税区分, whose choice is a change
// of the dictionary even when the name dialog is then cancelled.
TEST(DicEditChange, TheChangeDialogOpensTheItemsTaxCategory) {
    DicEditFixture f;
    Start(f, 62);
    int zappi = f.builder.KamokuCode("雑費");
    // Stands in for the tax category dialog: it checks the prompt, picks an entry, and returns
    // true as if confirmed.
    f.dialogs.zeiKubunDialog = [](const ZeiKubunDialogRequest& request, int& choice) {
        EXPECT_EQ(request.prompt, "(雑費)の税区分を選択してください。"_j);
        choice = 1;  // 対象外
        return true;
    };
    f.dialogs.Cancel();
    f.ClickItem(5);
    ASSERT_EQ(f.dialogs.itemRequests.size(), 1u);
    const ItemNameDialogRequest& request = f.dialogs.itemRequests[0];
    EXPECT_EQ(request.zeiKubunLabel, "税区分..."_j);
    // Building the book has already changed the dictionary, so the flag is cleared to show the
    // effect of the tax choice alone.
    f.GetDic().ClearModified();
    // The handler is called from the recorded request after the click has returned, so the name
    // dialog has been cancelled by then.
    request.openZeiKubun();
    // Read through a new table made from the dictionary, which shows that the choice was stored
    // there and not just in the dialog.
    EXPECT_EQ(ZeiKubunTable(f.GetDic()).Own(zappi), ZeiKubun::Taisyogai);
    EXPECT_TRUE(f.GetDic().IsModified());
    EXPECT_EQ(ToUtf8(f.GetDic().GetAtStringByCode(zappi)), "雑費");
}

// The book lines that show a renamed item are drawn again with the new name.
TEST(DicEditChange, ARenamedItemIsRedrawnInTheBookLines) {
    DicEditFixture f;
    Start(f, 62);
    f.prompter.AnswerYes();
    f.dialogs.Ok("食料費");
    // A press without a release: the rename is done on the button-down, and the paint right after
    // it must already show the new name.
    f.Press(f.PanelPoint(2));
    Texts book = f.canvas.TextsIn(f.View().BookArea());
    EXPECT_NE(std::find(book.begin(), book.end(), "食料費"), book.end());
    EXPECT_EQ(std::find(book.begin(), book.end(), "食費"), book.end());
}

// Position and answers work as in ChangeCase. The texts must match the messages shown, in order,
// questions included.
struct ChangeRefusalCase {
    const char* name;
    int position;
    std::vector<bool> answers;
    bool dialogOpens;
    const char* typed;  // nullptr: cancelled
    const char* renso;
    Texts shown;
};

TEST(DicEditChange, RefusalsLeaveTheDictionaryUnchanged) {
    const char* const kInvalid =
        "連想コードが不正です。連想コードは半角の英字・数字・カナからなる文字列でなければなりません"
        "。";
    // "雑費 " with its old code counts as a duplicate of itself: the blank at the end is ignored and
    // nothing would change. "g" collides with the "G" of 現金, as codes are compared after being
    // raised to capitals. A bad code refuses the whole change, so the valid new name 雑支出 is not
    // stored either.
    const ChangeRefusalCase cases[] = {
        {"used item, No", 2, {false}, false, nullptr, "", {kUsedQuestion}},
        {"cancelled", 5, {}, true, nullptr, "", {}},
        {"own name again",
         5,
         {},
         true,
         "雑費 ",
         "Z",
         {"(雑費)は項目名がすでに使われているものと重複するので変更できません。"}},
        {"name of another item of the class",
         2,
         {true},
         true,
         "交通費",
         "",
         {kUsedQuestion, "(交通費)は項目名がすでに使われているものと重複するので変更できません。"}},
        {"blank name", 5, {}, true, "", "Z", {"空白は登録できません。"}},
        {"invalid code, new name", 5, {}, true, "雑支出", "Z!", {kInvalid}},
        {"code of another item here",
         2,
         {true},
         true,
         "食費",
         "g",
         {kUsedQuestion, "同じ連想コードがすでにあります。"}},
    };
    for (const ChangeRefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        DicEditFixture f;
        Start(f, 62);
        std::string before = f.Bytes();
        Answer(f, c.answers);
        // A reply is queued just for the cases in which the dialog opens; after a No to the
        // question about a used item it must not appear.
        if (c.dialogOpens) {
            c.typed ? f.dialogs.Ok(c.typed, c.renso) : f.dialogs.Cancel();
        }
        f.ClickItem(c.position);
        EXPECT_EQ(f.Shown(), c.shown);
        EXPECT_EQ(f.dialogs.itemRequests.size(), c.dialogOpens ? 1u : 0u);
        EXPECT_EQ(f.Bytes(), before);
    }
}

TEST(DicEditDelete, DeletesAnUnusedItemAfterTwoQuestions) {
    DicEditFixture f;
    Start(f, 65, "交通費");
    // Fetched before the deletion, since the item can no longer be found by its name afterwards.
    int densya = f.builder.KamokuCode("電車代");
    Answer(f, {true, true});
    f.ClickItem(1);
    EXPECT_EQ(f.Shown(), (Texts{"(電車代)を削除します。", kDeleteQuestion}));
    EXPECT_EQ(f.ShownNames(), Texts{"バス代"});
    // The code itself remains and merely loses its name, so the codes after it keep their numbers.
    EXPECT_EQ(f.GetDic().GetAtStringByCode(densya), "");
    EXPECT_EQ(f.Edit().EditFunction, kEditNone);
}

struct DeleteRefusalCase {
    const char* name;
    const char* group;
    int position;
    std::vector<bool> answers;
    Texts shown;
};

TEST(DicEditDelete, RefusalsLeaveTheDictionaryUnchanged) {
    // The rows show the order of the checks. A group that has items or is open is refused after
    // the first question, while the use in a book line is reported after both. A click on position
    // 6, behind the five root items, asks nothing.
    const DeleteRefusalCase cases[] = {
        {"used by a line",
         "",
         2,
         {true, true},
         {"(食費)を削除します。", kDeleteQuestion,
          "(食費)は2004年3月1日に使用しているので削除できません。"}},
        {"first question No", "", 1, {false}, {"(現金)を削除します。"}},
        {"second question No", "", 1, {true, false}, {"(現金)を削除します。", kDeleteQuestion}},
        {"group with items",
         "",
         3,
         {true},
         {"(交通費)を削除します。",
          "削除する前にこのグループを次のいずれかの方法で空にしてください。\n(1)グループに含まれて"
          "いる項目を他のグループに登録する。\n注：他のグループに同名の項目を登録すると項目が移動"
          "します。\n(2)グループに含まれている項目を削除する。"}},
        {"group open on the path",
         "通信費",
         1,
         {true},
         {"(通信費)を削除します。", "このグループは現在使用中なので削除できません。"}},
        {"place after the last item", "", 6, {}, {}},
    };
    for (const DeleteRefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        DicEditFixture f;
        AddBook(f);
        f.OpenInEditMode();
        // 通信費 lists itself, so that it can be clicked while it is open; the aggregation
        // order, which refuses such a list, was built before.
        int tusin = f.builder.KamokuCode("通信費");
        f.GetDic().GetAtCObByCode(tusin)->push_back(static_cast<std::uint16_t>(tusin));
        // A group name here is just a switch: it opens 通信費, whatever the text says.
        if (*c.group != '\0') {
            f.State().dicPath.Push(tusin);
            f.Paint();
        }
        f.ClickCell(kDicEditDelete);
        // Taken after the extra list entry was added, so the comparison covers the click alone.
        std::string before = f.Bytes();
        Answer(f, c.answers);
        f.ClickItem(c.position);
        EXPECT_EQ(f.Shown(), c.shown);
        EXPECT_EQ(f.Bytes(), before);
        // No reply is left over, so a refusal came after just as many questions as the case
        // expects.
        EXPECT_TRUE(f.prompter.AllAnswered());
    }
}

TEST(DicEditDelete, GroupDeleteKeepsUsedItemsAndRunsAtOnce) {
    const char* const kQuestion =
        "グループの項目の一括削除\n\nグループ(交通費)内の全項目(2個)を一括削除します。"
        "但しすでに使用している項目は削除されずに残ります。\n一括削除を開始しますか？";
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        DicEditFixture f;
        Start(f, 61, "交通費");  // a selected function ends with the group delete
        std::string before = f.Bytes();
        // A No to the first question ends the matter, so a second reply is needed just for the Yes
        // run.
        Answer(f, yes ? std::vector<bool>{true, true} : std::vector<bool>{false});
        f.ClickCell(kDicEditGroupDelete);
        EXPECT_EQ(f.Shown(), (yes ? Texts{kQuestion, kDeleteQuestion} : Texts{kQuestion}));
        // バス代 is used on 3/2 and stays without a message of its own; the first question has
        // already announced this.
        EXPECT_EQ(f.ShownNames(), yes ? Texts{"バス代"} : (Texts{"電車代", "バス代"}));
        if (!yes) {
            EXPECT_EQ(f.Bytes(), before);
        }
        EXPECT_EQ(f.Edit().EditFunction, kEditNone);
    }
}

// Templates are asked about by their own name, or their code when they have none; changing
// one opens the template dialog instead of the name dialog.
TEST(DicEditChange, TemplatesGoToTheTemplateDialogAndAreNamedByTheirFields) {
    DicEditFixture f;
    AddBook(f);
    int siwake = f.builder.KamokuGroup("【仕訳辞書】", kClassAsset);
    // A template is an ordinary item whose name text packs these fields. The second one differs by
    // an empty name and the code "Y", so it has to be shown by its code.
    SiwakeFields named;
    named.debitKamoku = static_cast<std::int16_t>(f.builder.KamokuCode("食費"));
    named.creditKamoku = static_cast<std::int16_t>(f.builder.KamokuCode("現金"));
    named.name = "昼食代"_j;
    SiwakeFields coded = named;
    coded.name.clear();
    coded.renso = "Y";
    for (const SiwakeFields& fields : {named, coded}) {
        int code = f.GetDic().AppendCode();
        f.GetDic().SetAtStringByCode(code, MakeSiwakeText(fields));
        f.GetDic().SetAtSignedClassByCode(code, kClassAsset);
        // Both the parent and the shown list are set: the list puts the templates at positions 1
        // and 2 of the group, in the order of the loop.
        f.GetDic().SetAtGroupParentByCode(code, siwake);
        f.GetDic().GetAtCObByCode(siwake)->push_back(static_cast<std::uint16_t>(code));
    }
    std::vector<int> changed;
    f.OpenInEditMode();
    // Replaces the handler that would open the template dialog, recording the clicked position
    // instead.
    f.input->Handlers().siwakeChange = [&changed](int position) { changed.push_back(position); };
    f.State().dicPath.Push(siwake);
    f.Paint();
    std::string before = f.Bytes();

    f.ClickCell(kDicEditChange);
    f.ClickItem(2);
    EXPECT_EQ(changed, std::vector<int>{2});
    EXPECT_TRUE(f.dialogs.itemRequests.empty());

    f.ClickCell(kDicEditDelete);
    Answer(f, {false});
    f.ClickItem(1);
    // Delete has to be selected again because the No ended the function. Were it still on, this
    // click would switch it off and the second question would not come.
    f.ClickCell(kDicEditDelete);
    Answer(f, {false});
    f.ClickItem(2);
    EXPECT_EQ(f.Shown(), (Texts{"(昼食代)を削除します。", "(Y)を削除します。"}));
    EXPECT_EQ(f.Bytes(), before);
}

}  // namespace
}  // namespace ledgora
