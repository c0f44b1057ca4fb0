// Searching an item through every year and replacing it in every line, from the entry screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/entry_state.h"
#include "entry/kinyu_cells.h"
#include "input_fixture.h"
#include "view/cell_style.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;

// Drives search and replace through the entry screen's buttons and dictionary panel and checks
// cursor, modes, messages and book contents. Pressing search in an item column turns search mode
// on, the next dictionary click sets the search item, and later presses move the cursor to its
// uses. Pressing replace then makes the next dictionary click the replacement. Answers to the
// questions must be queued before the click that asks them. SearchWindow holds the fixture and the
// helpers for both the TEST_F cases and the table that builds one window per row.
const char* const kChosen =
    "検索項目(交通費)が設定されました。\n\n検索ボタンを押すと仕訳帳を検索します。"
    "\n\n検索項目表示ボタンを押すと検索項目が\n解除されます。";
const char* const kWrap = "仕訳帳の最後まで検索しました。\n最初から検索しますか？";

// A window on a book with three expense and revenue accounts, cash and one description.
class SearchWindow {
public:
    SearchWindow() {
        f.builder.Kamoku("現金", kClassAsset);
        f.builder.Kamoku("売上", kClassRevenue);
        f.builder.Kamoku("交通費", kClassExpense);
        // Its name contains the whole of 交通費, so a lookup by part of a name could pick the wrong
        // account.
        f.builder.Kamoku("旅費交通費", kClassExpense);
        f.builder.Tekiyo("バス");
    }

    // Clicks the item of the shown dictionary list by its name.
    void ClickItem(const std::string& name) {
        // The panel shows the dictionary of the cursor's column, so the cursor has to stand in an
        // account or description column that offers the name. Positions run from 1 to the upper
        // bound inclusive.
        const Dic& dic = f.GetDic();
        int list = f.State().dicPath.Current();
        for (int position = 1; position <= dic.GetShowUpperBound(list); ++position) {
            if (ToUtf8(dic.GetAtStringByCode(dic.GetShowAt(list, position))) == name) {
                f.Click(f.PanelPoint(position));
                return;
            }
        }
        // FAIL returns from this helper only; the calling test goes on and may report further
        // failures.
        FAIL() << name << " is not in the panel";
    }
    // Search mode, then the item clicked in the cursor's dictionary.
    void ChooseSearchItem(const std::string& name) {
        // Expects search mode off and no search item set: in search mode the press would switch it
        // off, and with an item set it would start a search.
        f.ClickCell(kKinyuSearch);
        ClickItem(name);
    }
    // A cursor position in the whole book. The defaulted comparison lets EXPECT_EQ check all four
    // parts at once.
    struct Place {
        int year, month, row, column;
        bool operator==(const Place&) const = default;
    };
    Place Where() const {
        const ViewState& s = f.view->State();
        return {s.year, s.month, s.cursorRow, s.cursorColumn};
    }
    const EntryState& Entry() { return EntryStateOf(f.View()); }

    InputFixture f;
};

// GoogleTest makes a new object for every TEST_F, so each test gets a fresh window and book from
// the SearchWindow base.
class SearchReplaceTest : public ::testing::Test, public SearchWindow {};

// The item stands in the debit account (column 1) of November 2003 and in the credit account
// (column 4) of March 2004. From March 2004 row 0 the search finds row 1, asks before it wraps to
// 2003, and then goes forward again without asking. A No leaves the cursor where it is.
TEST_F(SearchReplaceTest, SearchStepsThroughTheYearsAndAsksBeforeWrapping) {
    f.builder.Lines(2003, 11, {{"11/5", "交通費", "", 500, "現金"}});
    f.builder.Lines(2004, 3,
                    {{"3/1", "現金", "", 100, "売上"}, {"3/2", "現金", "", 300, "交通費"}});
    f.Open(false);
    f.Cursor(0, 1);
    f.ClickCell(kKinyuSearch);
    EXPECT_TRUE(Entry().searchMode);
    EXPECT_EQ(ToUtf8(f.View().Frame().Cell(kCellPrompt).caption),
              "検索する項目をクリックするか、検索ボタンを押してください。");
    EXPECT_EQ(f.View().Frame().Cell(kKinyuSearch).style, kStyleOn);
    ClickItem("交通費");
    EXPECT_EQ(f.Shown(), Texts{kChosen});
    // Choosing an item ends search mode, so the next press of the button searches instead of
    // toggling the mode.
    EXPECT_FALSE(Entry().searchMode);
    EXPECT_EQ(ToUtf8(f.View().Frame().Cell(kKinyuSearchItem).caption), "交通費");
    EXPECT_EQ(f.View().Frame().Cell(kKinyuSearchItem).keyLabel, "(W)");
    EXPECT_EQ(f.CodeAt(0, 1), f.builder.KamokuCode("現金"));  // the line is not changed

    f.ClickCell(kKinyuSearch);
    EXPECT_EQ(Where(), (Place{2004, 3, 1, 4}));
    f.prompter.AnswerYes();
    f.ClickCell(kKinyuSearch);
    EXPECT_EQ(Where(), (Place{2003, 11, 0, 1}));
    f.ClickCell(kKinyuSearch);  // forward again, no question
    EXPECT_EQ(Where(), (Place{2004, 3, 1, 4}));
    f.prompter.AnswerNo();
    f.ClickCell(kKinyuSearch);
    EXPECT_EQ(Where(), (Place{2004, 3, 1, 4}));
    EXPECT_EQ(f.Shown(), (Texts{kChosen, kWrap, kWrap}));
    EXPECT_TRUE(f.prompter.AllAnswered());
}

TEST_F(SearchReplaceTest, TheCashBookCannotShowTheMoneySideDescription) {
    // Both lines debit cash. The first has バス on the cash side, which the cash book has no column
    // for; the second has it on the 売上 side, shown under 摘要.
    f.builder.Lines(
        2004, 3, {{"3/3", "現金", "バス", 200, "売上"}, {"3/4", "現金", "", 200, "売上", "バス"}});
    f.Open(true);
    f.Cursor(1, 2);
    ChooseSearchItem("バス");
    // The search starts on the second line and finds nothing after it, so the wrap question comes
    // before the hidden match in row 0.
    f.prompter.AnswerYes();
    f.ClickCell(kKinyuSearch);
    EXPECT_EQ(Where(), (Place{2004, 3, 0, 1}));
    // The found cell is shown on the income line: the cursor goes under 摘要.
    f.Cursor(0, 2);
    f.ClickCell(kKinyuSearch);
    EXPECT_EQ(Where(), (Place{2004, 3, 1, 2}));
    Texts shown = f.Shown();
    // The choice, the wrap question and the hidden-cell message. The second search ends in a
    // visible cell and adds none.
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[2],
              "検索した摘要(バス)が出納帳では表示できない欄にあります。出納帳/仕訳帳ボタンを押して"
              "仕訳帳に切り替えてください。");
}

TEST_F(SearchReplaceTest, ButtonsAnswerOutsideTheItemColumnsAndWithoutASearchItem) {
    f.builder.Lines(2004, 3, {{"3/1", "現金", "", 100, "売上"}});
    f.Open(false);
    // The date column holds no dictionary item, so search and replace each refuse here with the
    // same message.
    f.Cursor(0, 0);
    f.ClickCell(kKinyuSearch);
    f.ClickCell(kKinyuReplace);
    f.Cursor(0, 1);
    // Replacing without a search item is refused but turns search mode on, so that an item can be
    // chosen next.
    f.ClickCell(kKinyuReplace);
    EXPECT_TRUE(Entry().searchMode);
    f.ClickCell(kKinyuSearch);  // pressed again: search mode off
    EXPECT_FALSE(Entry().searchMode);
    ChooseSearchItem("旅費交通費");
    f.ClickCell(kKinyuSearch);
    // Replace mode starts even though no line uses the item; that message above came from the
    // search alone.
    f.ClickCell(kKinyuReplace);
    EXPECT_TRUE(Entry().replaceMode);
    EXPECT_EQ(ToUtf8(f.View().Frame().Cell(kCellPrompt).caption),
              "置換する項目をクリックしてください。");
    f.ClickCell(kKinyuReplace);  // pressed again: replace mode off
    EXPECT_FALSE(Entry().replaceMode);
    // Clicking the cell that shows the search item clears it and goes back to search mode.
    f.ClickCell(kKinyuSearchItem);
    EXPECT_EQ(Entry().searchItem, 0);
    EXPECT_TRUE(Entry().searchMode);
    EXPECT_EQ(
        f.Shown(),
        (Texts{"この欄ではできません。", "この欄ではできません。",
               "置換の対象となる検索項目が設定されていません。検索項目を設定してください。",
               "検索項目(旅費交通費)が設定されました。\n\n検索ボタンを押すと仕訳帳を検索します。"
               "\n\n検索項目表示ボタンを押すと検索項目が\n解除されます。",
               "この項目(旅費交通費)は使われていません。"}));
}

// Counts fields, not lines, on both sides and in every year: 5 in November 2003, 5 in March 2004
// and 2 in February 2004 make 12.
TEST_F(SearchReplaceTest, BulkReplaceRewritesEveryYearAndCountsTheFields) {
    for (int i = 0; i < 5; ++i) {
        f.builder.Lines(2003, 11, {{"11/5", "交通費", "", 500, "現金"}});
        f.builder.Lines(2004, 3, {{"3/2", "交通費", "", 300, "現金"}});
    }
    f.builder.Lines(2004, 2,
                    {{"2/2", "売上", "", 300, "交通費"}, {"2/9", "交通費", "", 1, "現金"}});
    f.Open(false);
    f.Cursor(0, 1);
    ChooseSearchItem("交通費");
    f.ClickCell(kKinyuReplace);
    // One Yes for each of the two questions; the second warns that the change cannot be undone.
    f.prompter.AnswerYes();
    f.prompter.AnswerYes();
    ClickItem("売上");  // a revenue account for an expense account: both are accounts
    Texts shown = f.Shown();
    ASSERT_EQ(shown.size(), 4U);
    EXPECT_EQ(shown[1],
              "一括置換\n\n仕訳帳に記入されている全ての検索項目を置換項目で置き換えます。"
              "\n\nこの機能を実行する前に仕訳帳ファイルのバックアップをとることをお勧めします。"
              "\n\n注意：この機能の使用にあたっては、データの安全に細心の注意を払ってください。"
              "\n\n仕訳帳に記入されている全ての(交通費)を(売上)で一括置換します。\n実行しますか？");
    EXPECT_EQ(shown[2], "一括置換すると元に戻せません。よろしいですね。");
    EXPECT_EQ(shown[3], "12 項目置換しました。");
    std::string unused;
    // True only when no line in any year still refers to the replaced account.
    EXPECT_TRUE(f.GetBook().IsDicCodeFree(f.builder.KamokuCode("交通費"), unused));
    EXPECT_EQ(f.GetBook().GetAt(2004, 2, 1, kColDebitKamoku), f.builder.KamokuCode("売上"));
    EXPECT_EQ(f.GetBook().GetAmountAt(2004, 2, 1), 1);
    EXPECT_TRUE(f.doc.IsModified());
    // A finished replacement drops the search item and returns to search mode, ready for the next
    // choice.
    EXPECT_EQ(Entry().searchItem, 0);
    EXPECT_TRUE(Entry().searchMode);
    EXPECT_FALSE(Entry().replaceMode);
}

// Whatever the reason for refusing, the book stays byte for byte the same and the screen ends as
// after a success: no search item, search mode on. Where answers is empty, the refusal comes
// before any question.
TEST_F(SearchReplaceTest, RefusedReplacementsLeaveTheBookAsItWas) {
    struct Case {
        const char* name;
        const char* searchItem;
        const char* replacement;
        int replacementColumn;  // the cursor column the replacement is chosen in
        std::vector<bool> answers;
        const char* lastShown;
    };
    const Case cases[] = {
        {"account by a description", "交通費", "バス", 2, {}, "科目と摘要の置換はできません。"},
        {"description by an account", "バス", "現金", 1, {}, "科目と摘要の置換はできません。"},
        {"item no line uses",
         "旅費交通費",
         "交通費",
         1,
         {},
         "この項目(旅費交通費)は使われていません。"},
        {"first question No", "交通費", "旅費交通費", 1, {false}, nullptr},
        {"second question No",
         "交通費",
         "旅費交通費",
         1,
         {true, false},
         "一括置換すると元に戻せません。よろしいですね。"},
    };
    for (const Case& c : cases) {
        SearchWindow t;
        InputFixture& g = t.f;
        g.builder.Lines(2004, 3, {{"3/2", "交通費", "バス", 300, "現金"}});
        g.Open(false);
        // Taken before the item is chosen, so the comparison also covers the dictionary clicks.
        std::string before = g.BookBytes();
        bool tekiyo = std::string(c.searchItem) == "バス";
        g.Cursor(0, tekiyo ? 2 : 1);
        t.ChooseSearchItem(c.searchItem);
        g.ClickCell(kKinyuReplace);
        // Replace mode outlasts a cursor move, which is how an item from the other dictionary can
        // be offered.
        g.Cursor(0, c.replacementColumn);
        for (bool answer : c.answers) {
            answer ? g.prompter.AnswerYes() : g.prompter.AnswerNo();
        }
        t.ClickItem(c.replacement);
        EXPECT_EQ(g.BookBytes(), before) << c.name;
        EXPECT_FALSE(g.doc.IsModified()) << c.name;
        // A null lastShown leaves the message unchecked; there the last one is the long first
        // question.
        if (c.lastShown != nullptr) {
            EXPECT_EQ(g.Shown().back(), c.lastShown) << c.name;
        }
        EXPECT_EQ(EntryStateOf(g.View()).searchItem, 0) << c.name;
        EXPECT_TRUE(EntryStateOf(g.View()).searchMode) << c.name;
        EXPECT_TRUE(g.prompter.AllAnswered()) << c.name;
    }
}

}  // namespace
}  // namespace ledgora::testing
