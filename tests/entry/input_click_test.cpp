// Clicks on the entry screen: book cells, the buttons of this dispatch and the ones it hands on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "entry/kinyu_cells.h"
#include "input_fixture.h"
#include "view/layout_table.h"

namespace ledgora {
namespace {

using testing::InputFixture;
using Texts = std::vector<std::string>;

void AddBook(InputFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
    f.builder.Tekiyo("昼食");
    f.builder.Lines(2004, 3,
                    {{"3/1", "食費", "昼食", 800, "現金", "※"},
                     {"3/2"},
                     {"3/3", "食費", "", 200, "現金"},
                     {"3/4"}});
}

TEST(InputClick, BookCellTakesTheCursorAndAnchorsANewSelection) {
    InputFixture f;
    AddBook(f);
    f.Open(false);
    f.State().selectionAnchor = 0;
    f.State().selectionEnd = 2;
    f.Click(f.BookPoint(2, 3));
    EXPECT_EQ(f.State().cursorRow, 2);
    EXPECT_EQ(f.State().cursorColumn, 3);
    EXPECT_EQ(f.State().selectionAnchor, kNoSelection);  // button up without a selection
    EXPECT_EQ(f.State().selectionEnd, kNoSelection);

    // The book ends well before row 8, so the click hits no line and must leave the cursor at the
    // earlier cell (2, 3).
    f.Click(f.BookPoint(8, 1));  // after the last line
    EXPECT_EQ(f.State().cursorRow, 2);
    EXPECT_EQ(f.State().cursorColumn, 3);
}

TEST(InputClick, AButtonFirstCancelsTypedInputAndDoesNotAct) {
    InputFixture f;
    f.Open(true);
    f.Cursor(0, 0);
    f.Type("1");
    // The unfinished "1" is still in the date cell, so this click is used up by the cancellation:
    // it shows the message and the form stays. With nothing typed any more, the same button
    // switches the form on the second click.
    f.ClickCell(kKinyuFormSwitch);
    EXPECT_EQ(f.Shown(), Texts{"記入が完了していません。記入を中止します。"});
    EXPECT_TRUE(f.View().IsSuitotyoForm());
    f.ClickCell(kKinyuFormSwitch);
    EXPECT_FALSE(f.View().IsSuitotyoForm());
}

TEST(InputClick, EditingButtonsKeepTypedInput) {
    InputFixture f;
    f.Open(true);
    f.Cursor(0, 0);
    f.Type("15");
    f.ClickCell(kKinyuRight);
    // Moving right completes the typed day instead of cancelling it. Dates are stored as month *
    // 256 + day, so 15 typed in March gives 3 * 256 + 15 = 783.
    EXPECT_EQ(f.DateAt(0), 3 * 256 + 15);
    EXPECT_EQ(f.State().cursorColumn, 1);
    EXPECT_TRUE(f.Shown().empty());
}

TEST(InputClick, FormSwitchKeepsTheCursorAndStoresTheForm) {
    InputFixture f;
    AddBook(f);
    f.Open(true);
    f.Cursor(2, 4);
    f.ClickCell(kKinyuFormSwitch);
    EXPECT_FALSE(f.View().IsSuitotyoForm());
    // The switch has to reach three places: the view's form flag, the setting kept in the
    // dictionary (0 for the journal, 1 for the cash book) and the layout table. A layout row is
    // compared with the table of the expected form to show that the last one was exchanged too.
    EXPECT_EQ(BookSettings(f.GetDic()).Get(Setting::SuitotyoForm), 0u);
    EXPECT_EQ(f.View().Table().Row(3), LayoutTable::Entry(false).Row(3));
    EXPECT_EQ(f.State().cursorRow, 2);
    EXPECT_EQ(f.State().cursorColumn, 4);
    f.ClickCell(kKinyuFormSwitch);
    EXPECT_EQ(BookSettings(f.GetDic()).Get(Setting::SuitotyoForm), 1u);
    EXPECT_EQ(f.View().Table().Row(4), LayoutTable::Entry(true).Row(4));
}

TEST(InputClick, TopAndEndOfTheBookRemoveTheBlankLines) {
    struct Case {
        const char* name;
        // Cell numbers above 1 are buttons to click. The values 0 and 1 are markers of this table
        // for the Home and End keys, which must give the same result as the buttons.
        int cell;
        int wantRow;
    } cases[] = {{"天", 75, 0}, {"地", 76, 2}, {"Home", 0, 0}, {"End", 1, 2}};
    for (const Case& c : cases) {
        InputFixture f;
        AddBook(f);
        f.Open(false);
        f.Cursor(1, 3);
        if (c.cell > 1) {
            f.ClickCell(c.cell);
        } else {
            f.Key(c.cell == 0 ? kVkHome : kVkEnd);
        }
        ASSERT_EQ(f.View().LineCount(), 3) << c.name;
        EXPECT_TRUE(f.GetBook().IsLineEmpty(2004, 3, 2)) << c.name;
        EXPECT_EQ(f.State().topRow, 0) << c.name;
        EXPECT_EQ(f.State().cursorRow, c.wantRow) << c.name;
        EXPECT_EQ(f.State().cursorColumn, 1) << c.name;
    }
}

TEST(InputClick, SyukeiOpensTheYearsDetailInANewWindow) {
    InputFixture f;
    AddBook(f);
    f.Open(false);
    f.ClickCell(kKinyuSyukei);
    ASSERT_EQ(f.host.windowsOpened, 1);
    // The query for the new window is handed over through the book's spare parameters. The view
    // that was clicked keeps its own parameters, so its screen mode must still be kScreenKinyu at
    // the end.
    const SyukeiParams& spare = f.GetBook().GetSpareParams();
    EXPECT_EQ(spare.window.screenMode, kScreenSyukei);
    EXPECT_EQ(spare.query.type, kTypeMesai);
    EXPECT_EQ(spare.query.kind, kKindSoneki);
    EXPECT_EQ(spare.query.level1, kLevelKamoku);
    EXPECT_EQ(spare.query.level2, kLevelKamokuSaimoku);
    EXPECT_EQ(spare.query.granularity, kGranularityYear);
    EXPECT_EQ(spare.query.currentYear, 2004);
    EXPECT_EQ(spare.query.currentMonth, 3);
    EXPECT_EQ(spare.window.SuitotyoForm, 0);
    EXPECT_EQ(f.View().Params().window.screenMode, kScreenKinyu);
}

TEST(InputClick, BooksThatFailTheCheckOpenNoWindow) {
    struct Case {
        const char* name;
        void (*damage)(InputFixture&);
        const char* message;  // the beginning of the check's message
    } cases[] = {
        {"unbalanced month",
         [](InputFixture& f) {
             // The added line has a debit of 300 and no credit side, so the month totals 1300
             // against 1000.
             f.builder.Lines(2004, 3, {{"3/5", "食費", "", 300}});
         },
         "2004年3月の仕訳帳の借方と貸方の合計が不一致です。"},
        {"a description where an account belongs",
         [](InputFixture& f) {
             f.GetBook().SetAt(2004, 3, 0, kColDebitKamoku, f.builder.TekiyoCode("昼食"));
             f.GetBook().ClearModified();
         },
         "2004年3月の1行目にエラーがあります。\n左属性＝6\n右属性＝1"},
    };
    for (const Case& c : cases) {
        InputFixture f;
        AddBook(f);
        c.damage(f);
        f.Open(false);
        // Two different buttons run the same check, and each one must refuse with a message of its
        // own; hence two texts and no window. The cursor is put back before each click so both
        // start from the same cell.
        for (int cell : {2, 12}) {
            f.Cursor(0, 1);
            f.ClickCell(cell);
        }
        EXPECT_EQ(f.host.windowsOpened, 0) << c.name;
        ASSERT_EQ(f.Shown().size(), 2u) << c.name;
        EXPECT_TRUE(f.Shown()[0].starts_with(c.message)) << c.name << ": " << f.Shown()[0];
        EXPECT_FALSE(f.doc.IsModified()) << c.name;
    }
}

TEST(InputClick, MototyoOpensTheLedgerOfTheCursorItem) {
    struct Case {
        const char* name;
        bool suitotyo;
        int row, column;
        const char* item;
        int itemClass;
        // For a description, the ledger is also narrowed by the account beside it: 昼食 is looked up
        // together with 食費 and takes its class from that account. The class in turn goes with the
        // kind, expense with kKindSoneki and asset with kKindTaisyaku.
        const char* second;
        int kind;
    } cases[] = {
        {"debit account", false, 0, 1, "食費", kClassExpense, "", kKindSoneki},
        {"debit description", false, 0, 2, "昼食", kClassExpense, "食費", kKindSoneki},
        {"credit account", false, 0, 4, "現金", kClassAsset, "", kKindTaisyaku},
        {"credit placeholder description", false, 0, 5, "※", kClassAsset, "現金", kKindTaisyaku},
        {"cash-book money side", true, 2, 5, "現金", kClassAsset, "", kKindTaisyaku},
    };
    for (const Case& c : cases) {
        InputFixture f;
        AddBook(f);
        f.Open(c.suitotyo);
        f.Cursor(c.row, c.column);
        f.ClickCell(kKinyuMototyo);
        ASSERT_EQ(f.host.windowsOpened, 1) << c.name;
        const SyukeiParams& spare = f.GetBook().GetSpareParams();
        // 昼食 and ※ are descriptions and the other items are accounts. The two have separate
        // lookups in the builder, so the name decides which one supplies the expected code.
        int item = std::string(c.item) == "昼食" || std::string(c.item) == "※"
                       ? f.builder.TekiyoCode(c.item)
                       : f.builder.KamokuCode(c.item);
        EXPECT_EQ(spare.window.screenMode, kScreenSyukei) << c.name;
        EXPECT_EQ(spare.query.type, kTypeMototyo) << c.name;
        EXPECT_EQ(spare.query.item1, item) << c.name;
        EXPECT_EQ(spare.query.item1Class, c.itemClass) << c.name;
        EXPECT_EQ(spare.query.item2, f.builder.KamokuCode(c.second)) << c.name;
        EXPECT_EQ(spare.query.kind, c.kind) << c.name;
        EXPECT_EQ(spare.query.granularity, kGranularityMonth) << c.name;
        EXPECT_EQ(spare.query.currentMonth, 3) << c.name;
    }
}

TEST(InputClick, MototyoWithoutAnItemExplainsItselfButADoubleClickIsQuiet) {
    InputFixture f;
    AddBook(f);
    f.Open(false);
    f.Cursor(2, 2);  // the second line's description is blank
    f.ClickCell(kKinyuMototyo);
    // Column 3 is the amount, which has no ledger even on a filled line. It gives the same
    // explanation as the blank description, so the list expected below is one text twice.
    f.Cursor(0, 3);
    f.ClickCell(kKinyuMototyo);
    EXPECT_EQ(f.Shown(), (Texts(2,
                                "この項目の元帳はありません。\n\n解説：\n記入した科目または摘要に"
                                "カーソルを合わせてやりなおしてください。")));
    // Click sends only a press and a release, so the double click is delivered directly and
    // painted by hand. On the blank description it adds no third message; on 昼食 it opens the
    // ledger just as the button does.
    f.View().OnLButtonDblClk(f.BookPoint(2, 2));
    f.Paint();
    EXPECT_EQ(f.Shown().size(), 2u);
    EXPECT_EQ(f.host.windowsOpened, 0);
    f.View().OnLButtonDblClk(f.BookPoint(0, 2));
    f.Paint();
    EXPECT_EQ(f.host.windowsOpened, 1);
    EXPECT_EQ(f.GetBook().GetSpareParams().query.item1, f.builder.TekiyoCode("昼食"));
}

TEST(InputClick, MismatchButtonExplainsTheTotalsOfTheForm) {
    struct Case {
        bool suitotyo;
        const char* want;
    } cases[] = {
        {true,
         "借方と貸方の合計が不一致です。\n\n（１）収支科目の記入忘れ\n"
         "収支科目が空白の行があると合計は一致しません。その行の収支科目を記入してください。\n"
         "（２）片側だけの記入\n"
         "科目だけ、または収支科目だけを記入した行は、続く行で反対側を記入して合計を一致させてく"
         "ださい。左端のボタンには不一致の始まる行が表示されます。"},
        {false,
         "借方と貸方の合計が不一致です。\n\n解説：\n"
         "借方科目だけ、または貸方科目だけを記入した行は、続く行で反対側の科目と金額を記入して、"
         "借方と貸方の合計を一致させてください。左端のボタンには不一致の始まる行が表示されます。"},
    };
    for (const Case& c : cases) {
        InputFixture f;
        AddBook(f);
        f.builder.Lines(2004, 3, {{"3/5", "食費", "", 300}});
        f.Open(c.suitotyo);
        f.Cursor(0, 0);
        // The added line leaves the debit 300 above the credit, which brings the button into style
        // 5. The test stops here if it does not, since a click would then prove nothing about the
        // text.
        ASSERT_EQ(f.View().Frame().Cell(kKinyuMismatch).style, 5) << c.suitotyo;
        f.ClickCell(kKinyuMismatch);
        EXPECT_EQ(f.Shown(), Texts{c.want}) << c.suitotyo;
    }
}

TEST(InputClick, OtherConcernsReceiveTheirClicks) {
    InputFixture f;
    f.Open(false);
    std::vector<std::string> calls;
    // The handlers are replaced after Open, because the input object exists only once the view is
    // built. They hold references to calls, so no event may reach them after the test body ends.
    KinyuHandlers& handlers = f.Input().Handlers();
    handlers.buttons[74] = [&] { calls.push_back("空行削除"); };
    handlers.buttons[66] = [&] { calls.push_back("空白"); };
    handlers.panelItemClick = [&](Point) { calls.push_back("panel"); };
    handlers.keypadClick = [&](Point) { calls.push_back("keypad"); };
    handlers.rightButton = [&](Point) { calls.push_back("right"); };
    f.Cursor(0, 1);
    f.ClickCell(kKinyuRemoveBlankLines);
    f.ClickCell(kKinyuSearch);  // no concern for 検索 yet
    f.Click(f.CellCenter(kCellFirstPanel + 1));
    f.View().OnRButtonDown(f.CellCenter(kCellFirstPanel + 1));
    // In the amount column the panel shows the keypad, which the last click needs. The typed "5"
    // must outlive both that click and the editing button.
    f.Cursor(0, 3);
    f.Type("5");
    f.ClickCell(kKinyuBlank);  // an editing button: the typed input stays
    Rect keypad = f.View().KeypadRect();
    f.Click({keypad.left + 2, keypad.top + 2});
    // The order of the calls is compared as well as their number. The search button has no handler
    // and so leaves no entry between the first call and the panel's.
    EXPECT_EQ(calls, (std::vector<std::string>{"空行削除", "panel", "right", "空白", "keypad"}));
    EXPECT_EQ(f.State().inputBuffer, "5");
}

}  // namespace
}  // namespace ledgora
