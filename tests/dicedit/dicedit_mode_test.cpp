// The edit mode through the view: in and out, its buttons, prompts, help and stray input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dicedit/dicedit_cells.h"
#include "dicedit_fixture.h"
#include "entry/kinyu_cells.h"
#include "view/layout_table.h"

namespace ledgora {
namespace {

using testing::DicEditFixture;
using Texts = std::vector<std::string>;

const char* const kIdlePrompt = "辞書を編集中です。どれか機能ボタンをクリックしてください。";

// Puts 現金, 食費 and 交通費 at positions 1 to 3 of the account root, with 電車代 inside the last. The
// single book line gives the click cases something to hit.
void AddBook(DicEditFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
    f.builder.KamokuGroup("交通費", kClassExpense);
    f.builder.Kamoku("電車代", kClassExpense, "交通費");
    f.builder.Tekiyo("昼食");
    f.builder.Lines(2004, 3, {{"3/1", "食費", "昼食", 800, "現金", "※"}});
}

// The column decides which dictionary is edited, and with it the caption of the register button
// and the title of the panel.
struct ToggleCase {
    const char* name;
    int column;
    const char* registerCaption;
    const char* panelTitle;
};

TEST(DicEditMode, TogglesInAndOutWithItsLayoutAndCaptions) {
    const ToggleCase cases[] = {
        {"account column", 1, "科目登録", "科目辞書"},
        {"description column", 2, "摘要登録", "摘要辞書"},
        {"right account column", 4, "科目登録", "科目辞書"},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.name);
        DicEditFixture f;
        AddBook(f);
        f.OpenInEditMode(c.column);
        ASSERT_EQ(f.View().ScreenModeNow(), kScreenDicEdit);
        LayoutTable edit = LayoutTable::DicEdit(false);
        // Rows 6 and 7 are compared with a fresh table, so that the cell positions of the mode are
        // checked as well as the captions.
        EXPECT_EQ(f.View().Table().Row(6), edit.Row(6));
        EXPECT_EQ(f.View().Table().Row(7), edit.Row(7));
        // The cells with an empty caption must be blank in this mode. One of them, 73, carries 改行
        // again once the mode has been left.
        const std::vector<std::pair<int, std::string>> buttons{
            {60, "辞書編集"}, {61, c.registerCaption},
            {62, "変更"},     {63, "連続"},
            {64, "ﾍﾙﾌﾟ"},     {65, "削除"},
            {66, "一括削除"}, {70, c.panelTitle},
            {71, "移動"},     {67, ""},
            {72, ""},         {73, ""},
            {78, ""},         {90, kIdlePrompt}};
        for (const auto& [cell, caption] : buttons) {
            EXPECT_EQ(f.Caption(cell), caption) << "cell " << cell;
        }
        // Style 11 is a pressed button, 2 a released one and 8 a disabled one; the other cases
        // here use the same numbers.
        EXPECT_EQ(f.Style(kDicEditMode), 11);
        EXPECT_EQ(f.Style(kDicEditToroku), 2);
        EXPECT_EQ(f.Style(kDicEditGroupDelete), 8);     // a dictionary root is no group
        EXPECT_EQ(f.Caption(kKinyuPrevMonth), "先月");  // the buttons above the book stay

        // The same button leaves the mode. The entry layout must come back, but the register
        // button keeps the caption that suits the cursor's column.
        f.ClickCell(kDicEditMode);
        EXPECT_EQ(f.View().ScreenModeNow(), kScreenKinyu);
        EXPECT_EQ(f.View().Table().Row(6), LayoutTable::Entry(false).Row(6));
        EXPECT_EQ(f.Caption(kDicEditMode), "辞書編集");
        EXPECT_EQ(f.Style(kDicEditMode), 2);
        EXPECT_EQ(f.Caption(kDicEditToroku), c.registerCaption);
        EXPECT_EQ(f.Caption(73), "改行");
        EXPECT_TRUE(f.Shown().empty());
    }
}

// Columns 0 and 3 hold neither an account nor a description, so there is no dictionary to edit.
// The click explains this, changes no data and stays in the entry mode.
TEST(DicEditMode, StartsOnlyFromAnAccountOrDescriptionColumn) {
    for (int column : {0, 3}) {
        SCOPED_TRACE(column);
        DicEditFixture f;
        AddBook(f);
        f.Open();
        f.Cursor(0, column);
        std::string before = f.Bytes();
        f.ClickCell(kDicEditMode);
        EXPECT_EQ(f.View().ScreenModeNow(), kScreenKinyu);
        EXPECT_EQ(f.Shown(),
                  Texts{"辞書編集はこの欄ではできません。\n\n解説：\n科目欄または摘要欄へカーソルを"
                        "移動して編集しようとする辞書を表示してこのボタンを押してください。"});
        EXPECT_EQ(f.Bytes(), before);
    }
}

// The window is opened by hand instead of through OpenInEditMode, because the selection and the
// search must be active before the button is pressed.
TEST(DicEditMode, EnteringEndsSelectionAndSearchAndClosesOtherWindows) {
    DicEditFixture f;
    AddBook(f);
    f.Open();
    f.Cursor(0, 1);
    f.State().selectionAnchor = 0;
    f.State().selectionEnd = 1;
    EntryStateOf(f.View()).searchMode = true;
    EntryStateOf(f.View()).replaceMode = true;
    EntryStateOf(f.View()).searchItem = f.builder.KamokuCode("食費");
    // Drops the notices from opening the window, so the single one expected below must come from
    // entering the mode.
    f.host.notices.clear();
    f.ClickCell(kDicEditMode);
    EXPECT_EQ(f.State().selectionAnchor, kNoSelection);
    EXPECT_EQ(f.State().selectionEnd, kNoSelection);
    EXPECT_FALSE(EntryStateOf(f.View()).searchMode);
    EXPECT_FALSE(EntryStateOf(f.View()).replaceMode);
    EXPECT_EQ(EntryStateOf(f.View()).searchItem, 0);
    // Exactly one notice goes to the host, and a second or a different one would fail the
    // comparison.
    EXPECT_EQ(f.host.notices, (std::vector<std::pair<int, bool>>{{kNoticeBooksChanged, false}}));
}

// The cell is the button to click, the function is the value the state must take, and the prompt
// is the text shown while it is on.
struct FunctionCase {
    const char* name;
    int cell;
    int function;
    const char* prompt;
};

TEST(DicEditMode, FunctionButtonsSelectAndDeselectWithTheirPrompts) {
    const FunctionCase cases[] = {
        {"register", 61, kEditToroku, "項目を挿入する場所をクリックしてください。"},
        {"move", 71, kEditMove, "マウスをドラッグして移動する項目を反転表示してください。"},
        {"change", 62, kEditChange, "変更する項目をクリックしてください。"},
        {"delete", 65, kEditDelete, "削除する項目をクリックしてください。"},
    };
    for (const FunctionCase& c : cases) {
        SCOPED_TRACE(c.name);
        DicEditFixture f;
        AddBook(f);
        f.OpenInEditMode();
        f.ClickCell(c.cell);
        EXPECT_EQ(f.Edit().EditFunction, c.function);
        EXPECT_EQ(f.Style(c.cell), 11);
        EXPECT_EQ(f.Caption(kCellPrompt), c.prompt);
        // A second click on the same button cancels the function and brings back the idle prompt,
        // without an item having been touched.
        f.ClickCell(c.cell);
        EXPECT_EQ(f.Edit().EditFunction, kEditNone);
        EXPECT_EQ(f.Style(c.cell), 2);
        EXPECT_EQ(f.Caption(kCellPrompt), kIdlePrompt);
    }
}

TEST(DicEditMode, RenzokuShowsPressedAndSwitchingItOffEndsTheFunction) {
    DicEditFixture f;
    AddBook(f);
    f.OpenInEditMode();
    f.ClickCell(kDicEditToroku);
    // 連続 is a switch beside the functions and not one of them, so 登録 stays selected when it goes
    // on.
    f.ClickCell(kDicEditRenzoku);
    EXPECT_TRUE(f.Edit().Renzoku);
    EXPECT_EQ(f.Style(kDicEditRenzoku), 11);
    EXPECT_EQ(f.Edit().EditFunction, kEditToroku);
    // Switching it off also ends the running function, which would otherwise stay selected.
    f.ClickCell(kDicEditRenzoku);
    EXPECT_FALSE(f.Edit().Renzoku);
    EXPECT_EQ(f.Style(kDicEditRenzoku), 2);
    EXPECT_EQ(f.Edit().EditFunction, kEditNone);
}

TEST(DicEditMode, RegisterIsDisabledInTheTemplateDictionaryAndGroupDeleteAtARoot) {
    DicEditFixture f;
    AddBook(f);
    // Added last, so it is the last item of the account root, and the upper bound of that list is
    // its position.
    int siwake = f.builder.KamokuGroup("【仕訳辞書】", kClassAsset);
    f.OpenInEditMode();
    f.ClickCell(kDicEditGroupDelete);  // disabled at the root: not even the stray-click notice
    EXPECT_EQ(f.Edit().EditFunction, kEditNone);
    f.ClickItem(f.GetDic().GetShowUpperBound(kCodeKamokuRoot));  // opens the template group
    ASSERT_EQ(f.State().dicPath.Current(), siwake);
    // Inside the group the two buttons trade places: registering is disabled because this is the
    // template dictionary, and the group delete is enabled because a group is open.
    EXPECT_EQ(f.Style(kDicEditToroku), 8);
    EXPECT_EQ(f.Style(kDicEditGroupDelete), 2);
    f.ClickCell(kDicEditToroku);
    EXPECT_EQ(f.Edit().EditFunction, kEditNone);
    // The clicks on disabled buttons brought up no message, neither at the root nor in the group.
    EXPECT_TRUE(f.Shown().empty());
}

TEST(DicEditMode, ItemClickWithoutAFunctionOpensAGroupOrAsksForOne) {
    DicEditFixture f;
    AddBook(f);
    f.OpenInEditMode();
    std::string before = f.Bytes();
    // A plain item cannot be opened, so without a function the click just asks for one. A group is
    // opened instead, as the next click shows.
    f.ClickItem(2);  // 食費
    EXPECT_EQ(f.Shown(), Texts{"どれか機能ボタンを押してください。"});
    f.ClickItem(3);  // 交通費
    EXPECT_EQ(f.State().dicPath.Current(), f.builder.KamokuCode("交通費"));
    EXPECT_EQ(f.Caption(kCellPanelTitle), "交通費");
    EXPECT_EQ(f.Style(kDicEditUpGroup), 2);
    EXPECT_EQ(f.ShownNames(), Texts{"電車代"});

    // A function is selected first to show that going up one level also ends it.
    f.ClickCell(kDicEditDelete);
    f.ClickCell(kDicEditUpGroup);
    EXPECT_EQ(f.State().dicPath.Current(), kCodeKamokuRoot);
    EXPECT_EQ(f.Edit().EditFunction, kEditNone);
    EXPECT_EQ(f.Caption(kCellPanelTitle), "科目辞書");
    // Style 0 at the root, where there is no group to go up from; inside 交通費 it was 2.
    EXPECT_EQ(f.Style(kDicEditUpGroup), 0);
    // Opening and leaving groups moves the view alone; the stored book stays byte for byte the
    // same.
    EXPECT_EQ(f.Bytes(), before);
}

struct HelpCase {
    const char* name;
    std::vector<int> cells;  // pressed before "ﾍﾙﾌﾟ"
    const char* help;
};

TEST(DicEditMode, HelpExplainsTheActiveFunction) {
    // The selected function decides the text. 連続 is explained when no function is on, so {63}
    // shows its help, whereas {63, 61} shows that of the register function.
    const HelpCase cases[] = {
        {"no function",
         {},
         "辞書編集\n\n辞書を編集します。どれか機能ボタンをクリックしてください。各機能の説明は"
         "機能を選択したあとヘルプをクリックすると表示されます。"},
        {"renzoku", {63}, "連続\n\n連続をオンにすると選択した機能を連続して実行できます。"},
        {"register",
         {61},
         "科目登録/摘要登録\n\n科目または摘要を登録します。\n\nすでに他のグループにある項目を登録"
         "するとその項目が現在のグループへ移動します。項目をあるグループから他のグループへ移動する"
         "ときもこの機能を利用してください。"},
        {"register with renzoku",
         {63, 61},
         "科目登録/摘要登録\n\n科目または摘要を登録します。\n\nすでに他のグループにある項目を登録"
         "するとその項目が現在のグループへ移動します。項目をあるグループから他のグループへ移動する"
         "ときもこの機能を利用してください。"},
        {"move",
         {71},
         "移動\n\n項目を並べ替えます。マウスをドラッグして移動する項目を反転表示したあと移動先を"
         "クリックしてください。\n\n項目を他のグループへ移動したいときは「科目登録/摘要登録」を"
         "利用してください。"},
        {"change", {62}, "変更\n\n項目名を変更します。"},
        {"delete", {65}, "削除\n\n項目を削除します。削除した項目は復元できません。"},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.name);
        DicEditFixture f;
        AddBook(f);
        f.OpenInEditMode();
        for (int cell : c.cells) {
            f.ClickCell(cell);
        }
        // Remembered before the help opens, since it must still be the same afterwards; in the
        // first two cases that is no function.
        int function = f.Edit().EditFunction;
        f.ClickCell(kDicEditHelp);
        EXPECT_EQ(f.Shown(), Texts{c.help});
        EXPECT_EQ(f.Edit().EditFunction, function);  // help leaves the function on
    }
}

struct StrayClickCase {
    const char* name;
    int row;   // a book line, or -1
    int cell;  // else a frame cell
    std::vector<bool> answers;
    Texts shown;
    int modeAfter;
};

TEST(DicEditMode, ClicksOutsideThePanelAndTheButtons) {
    const char* const kEnd = "辞書編集を終了しますか。";
    const char* const kHowToEnd =
        "辞書を編集中です。編集を終了するには辞書編集ボタンを押してください。";
    // A click on a book line offers to end the mode. The buttons and the label above the book just
    // tell how to end it, and the totals row, the prompt line and the area below the lines stay
    // silent.
    const StrayClickCase cases[] = {
        {"book line, No", 0, 0, {false}, {kEnd}, kScreenDicEdit},
        {"book line, Yes", 1, 0, {true}, {kEnd}, kScreenKinyu},
        {"below the last line", 6, 0, {}, {}, kScreenDicEdit},
        {"previous month", -1, 1, {}, {kHowToEnd}, kScreenDicEdit},
        {"month label", -1, 10, {}, {kHowToEnd}, kScreenDicEdit},
        {"totals row", -1, 51, {}, {}, kScreenDicEdit},
        {"prompt line", -1, 90, {}, {}, kScreenDicEdit},
    };
    for (const StrayClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        DicEditFixture f;
        AddBook(f);
        f.OpenInEditMode();
        std::string before = f.Bytes();
        for (bool yes : c.answers) {
            yes ? f.prompter.AnswerYes() : f.prompter.AnswerNo();
        }
        // A row of 0 or more picks a point in the book and the cell is ignored; -1 picks the
        // centre of the frame cell.
        f.Click(c.row >= 0 ? f.BookPoint(c.row, 2) : f.CellCenter(c.cell));
        EXPECT_EQ(f.Shown(), c.shown);
        EXPECT_EQ(f.View().ScreenModeNow(), c.modeAfter);
        EXPECT_EQ(f.Bytes(), before);
        // The click that ends the mode does not also move the cursor: in the Yes case row 1 is
        // clicked and the cursor stays on row 0.
        EXPECT_EQ(f.State().cursorRow, 0);
    }
}

TEST(DicEditMode, TypedCharactersAskForTheMouse) {
    DicEditFixture f;
    AddBook(f);
    f.OpenInEditMode();
    std::string before = f.Bytes();
    // One letter, one digit, one sign, Enter and 0xB1, a half-width kana in code page 932. These
    // five would be input in an item column, so each brings up the message.
    for (char c : {'a', '1', '+', '\r', static_cast<char>(0xB1)}) {
        f.Type(c);
    }
    f.Type('!');  // not taken by an item column
    const std::string kMouse =
        "マウスを使用してください。\n\n解説：\n辞書編集では連想入力はできません。項目を選択するには"
        "マウスで辞書の項目をクリックしてください。";
    // Five copies for six typed characters: the "!" is dropped without a message.
    EXPECT_EQ(f.Shown(), Texts(5, kMouse));
    // Nothing may be left in the buffer, or it would turn up as typed input after the mode ends.
    EXPECT_EQ(f.State().inputBuffer, "");
    EXPECT_EQ(f.Bytes(), before);
}

}  // namespace
}  // namespace ledgora
