// Captions and styles of the entry screen's cells that follow the state of the view.
#include <gtest/gtest.h>

#include <string>

#include "dic/book_settings.h"
#include "entry/kinyu_cells.h"
#include "text/cp932.h"
#include "view/month_setup.h"
#include "view_cells.h"
#include "view_fixture.h"

namespace ledgora {
namespace {

using testing::ViewFixture;

// Checks what the cells around the book say, and which style they carry, after the state of the
// view changes. A test alters the book, a setting, the shown month or the cursor, paints, and
// reads caption and style back from the view's own cells by number rather than from the canvas.
// The constructor puts one asset, one revenue and one expense account into the dictionary before
// the view is opened. Styles are compared as bare numbers: among the buttons, 2 is a usable one, 8
// a disabled one and 11 a switch that is on.
class EntryCaptionsTest : public ::testing::Test {
protected:
    EntryCaptionsTest() {
        f_.builder.Kamoku("現金", kClassAsset);
        f_.builder.Kamoku("売上", kClassRevenue);
        f_.builder.Kamoku("消耗品費", kClassExpense);
    }

    // The form is stored in the dictionary's settings before the view opens. The same fixture can
    // be opened again with the other form, which FormButtonAndHeadings relies on.
    void Open(bool suitotyo) {
        SetSetting(f_.GetBook().GetDic(), Setting::SuitotyoForm, suitotyo ? 1 : 0);
        f_.Open();
    }
    void Show(int year, int month) {
        SelectShownMonth(f_.View(), year, month);
        f_.Paint();
    }
    // Writes the cursor straight into the state, so a test that needs another dictionary path for
    // the column sets it itself before calling this. The paint brings the captions up to date.
    void MoveCursor(int row, int column) {
        f_.State().cursorRow = row;
        f_.State().cursorColumn = column;
        f_.Paint();
    }
    std::string Caption(int cell) { return testing::CaptionOf(f_.View(), cell); }
    int Style(int cell) { return testing::StyleOf(f_.View(), cell); }

    ViewFixture f_;
};

TEST_F(EntryCaptionsTest, MonthAndYearButtonsDisabledAtTheEndsOfTheBooks) {
    // Locating January brings in the whole year, so the books run from 2003/1 to 2005/12.
    f_.GetBook().LocateMonthArray(2003, 1);
    f_.GetBook().LocateMonthArray(2005, 1);
    Open(false);
    struct Case {
        int year, month;
        int previousMonth, previousYear, nextMonth, nextYear;  // styles of cells 1, 4, 11, 14
    } cases[] = {
        {2003, 1, 8, 8, 2, 2}, {2003, 12, 2, 8, 2, 2}, {2004, 1, 2, 2, 2, 2},
        {2005, 1, 2, 2, 2, 8}, {2005, 12, 2, 2, 8, 8},
    };
    // Month and year steps are judged separately. From 2003/12 a month back is still in the books
    // but a year back would be 2002/12, so cell 1 has style 2 and cell 4 style 8. 2005/1 mirrors
    // this at the other end.
    for (const Case& c : cases) {
        Show(c.year, c.month);
        EXPECT_EQ(Style(kKinyuPrevMonth), c.previousMonth) << c.year << "/" << c.month;
        EXPECT_EQ(Style(kKinyuPrevYear), c.previousYear) << c.year << "/" << c.month;
        EXPECT_EQ(Style(kKinyuNextMonth), c.nextMonth) << c.year << "/" << c.month;
        EXPECT_EQ(Style(kKinyuNextYear), c.nextYear) << c.year << "/" << c.month;
    }
    EXPECT_EQ(Caption(kKinyuPrevMonth), "先月");
    EXPECT_EQ(Caption(kKinyuPrevYear), "前年");
}

// The fixture opens on 2004/3, which is Heisei 16 (1988 + 16). Both settings are read again at the
// next paint, without reopening the view.
TEST_F(EntryCaptionsTest, MonthLabelAndSettlementDay) {
    Open(false);
    EXPECT_EQ(Caption(kCellBookMonth), "平成16年3月度");
    EXPECT_EQ(Caption(kKinyuSettlementDay), "31日決算");
    SetSetting(f_.GetBook().GetDic(), Setting::EraDisplay, 0);
    SetSetting(f_.GetBook().GetDic(), Setting::SettlementDay, 20);
    f_.Paint();
    EXPECT_EQ(Caption(kCellBookMonth), "2004年3月度");
    EXPECT_EQ(Caption(kKinyuSettlementDay), "20日決算");
}

TEST_F(EntryCaptionsTest, FormButtonAndHeadings) {
    struct Case {
        bool suitotyo;
        const char* form;
        const char* headings[6];
    } cases[] = {
        {false, "仕訳帳", {"月日", "借方科目", "借方摘要", "金額", "貸方科目", "貸方摘要"}},
        {true, "出納帳", {"月日", "科目", "摘要", "収入", "支出", "収支科目"}},
    };
    for (const Case& c : cases) {
        Open(c.suitotyo);
        EXPECT_EQ(Caption(kCellBookForm), c.form);
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(Caption(30 + column), c.headings[column]) << c.form;
            EXPECT_EQ(Style(30 + column), 3) << c.form;
        }
    }
}

TEST_F(EntryCaptionsTest, MismatchShownOnlyInTheLeftColumns) {
    f_.builder.Lines(2004, 3,
                     {{"3/1", "現金", "", 1000, "売上"},
                      {"3/2", "消耗品費", "", 300},
                      {"3/2", "", "", 200, "現金"},
                      {"3/3", "現金", "", 5, "売上"}});
    Open(false);
    struct Case {
        int column;
        const char* cells[6];  // 50..55
        int styles[6];
    } cases[] = {
        {0, {"3行目で不一致", "借方合計", "300", "200", "貸方合計", "2 / 5"}, {5, 3, 9, 9, 3, 3}},
        {2, {"3行目で不一致", "借方合計", "300", "200", "貸方合計", "2 / 5"}, {5, 3, 9, 9, 3, 3}},
        {3, {"", "借方合計", "1305", "1205", "貸方合計", "2 / 5"}, {0, 3, 4, 4, 3, 3}},
        {5, {"", "借方合計", "1305", "1205", "貸方合計", "2 / 5"}, {0, 3, 4, 4, 3, 3}},
    };
    // The cursor stays on row 1, so the last cell reads "2 / 5": second line of four plus the
    // blank one added on opening. In columns 0 and 2 the amounts are those of the unbalanced date,
    // in 3 and 5 those of the month. Captions hold plain digits; the thousands separators appear
    // when the cell is drawn.
    for (const Case& c : cases) {
        MoveCursor(1, c.column);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Caption(50 + i), c.cells[i]) << "column " << c.column << ", cell " << 50 + i;
            EXPECT_EQ(Style(50 + i), c.styles[i]) << "column " << c.column << ", cell " << 50 + i;
        }
    }
}

TEST_F(EntryCaptionsTest, CashBookTotalsAreRevenueAndExpense) {
    f_.builder.Lines(2004, 3,
                     {{"3/1", "現金", "", 1000, "売上"}, {"3/2", "消耗品費", "", 300, "現金"}});
    Open(true);
    EXPECT_EQ(Caption(kKinyuLeftLabel), "収益合計");
    EXPECT_EQ(Caption(kKinyuLeftAmount), "1000");
    EXPECT_EQ(Caption(kKinyuRightAmount), "300");
    EXPECT_EQ(Caption(kKinyuRightLabel), "費用合計");
    EXPECT_EQ(Caption(kKinyuMismatch), "");
}

TEST_F(EntryCaptionsTest, PromptRegisterButtonAndPanelTitleFollowTheCursorColumn) {
    Open(false);
    struct Case {
        int column;
        const char* prompt;
        const char* registerButton;
        const char* panelTitle;
    } cases[] = {
        {0, "日付を記入してください。", "科目登録", "カレンダー"},
        {1, "科目を記入してください。", "科目登録", "科目辞書"},
        {3, "金額を記入してください。", "科目登録", "電卓"},
    };
    for (const Case& c : cases) {
        MoveCursor(0, c.column);
        EXPECT_EQ(Caption(kCellPrompt), c.prompt) << c.column;
        EXPECT_EQ(Caption(kKinyuToroku), c.registerButton) << c.column;
        EXPECT_EQ(Caption(kCellPanelTitle), c.panelTitle) << c.column;
        EXPECT_EQ(Style(kKinyuUpGroup), 0) << c.column;
    }
    // Column 2 takes its panel title and register button from the tekiyo dictionary, so the path
    // is moved to that root first.
    f_.State().dicPath.Reset(kCodeTekiyoRoot);
    MoveCursor(0, 2);
    EXPECT_EQ(Caption(kCellPrompt), "摘要を記入してください。");
    EXPECT_EQ(Caption(kKinyuToroku), "摘要登録");
    EXPECT_EQ(Caption(kCellPanelTitle), "摘要辞書");
    EntryStateOf(f_.View()).searchMode = true;
    f_.Paint();
    EXPECT_EQ(Caption(kCellPrompt), "検索する項目をクリックするか、検索ボタンを押してください。");
    EXPECT_EQ(Style(kKinyuSearch), 11);
    // Search is switched off before replace is switched on, so one mode at a time decides the
    // prompt. Either mode's prompt takes the place of the column's.
    EntryStateOf(f_.View()).searchMode = false;
    EntryStateOf(f_.View()).replaceMode = true;
    f_.Paint();
    EXPECT_EQ(Caption(kCellPrompt), "置換する項目をクリックしてください。");
    EXPECT_EQ(Style(kKinyuReplace), 11);
}

TEST_F(EntryCaptionsTest, PanelTitleOfAGroupIsAButton) {
    int group = f_.builder.KamokuGroup("経費", kClassExpense);
    Open(false);
    // At the root the title has style 0; one group down it becomes a button with the group's name.
    f_.State().dicPath.Push(group);
    MoveCursor(0, 1);
    EXPECT_EQ(Caption(kCellPanelTitle), "経費");
    EXPECT_EQ(Style(kKinyuUpGroup), 2);
}

TEST_F(EntryCaptionsTest, DictionarySwitchesAndCashBookModes) {
    SetSetting(f_.GetBook().GetDic(), Setting::GenkinSyusi, 1);
    Open(true);
    EXPECT_EQ(Style(kKinyuGenkinSyusi), 11);
    EXPECT_EQ(Style(kKinyuSyusiFukusya), 2);
    struct Case {
        int value;
        int styles[4];  // cells 62 仕訳, 71 売上, 63 仕入, 72 経費
    } cases[] = {{0, {2, 2, 2, 2}},
                 {1, {11, 2, 2, 2}},
                 {2, {2, 11, 2, 2}},
                 {3, {2, 2, 11, 2}},
                 {4, {2, 2, 2, 11}}};
    // The setting holds one number, so at most one switch is lit, and 0 lights none. The values do
    // not follow the cell numbers: 2 lights cell 71 and 3 lights cell 63.
    for (const Case& c : cases) {
        SetSetting(f_.GetBook().GetDic(), Setting::DicSwitch, static_cast<std::uint32_t>(c.value));
        f_.Paint();
        EXPECT_EQ(Style(kKinyuSwitchSiwake), c.styles[0]) << c.value;
        EXPECT_EQ(Style(kKinyuSwitchUriage), c.styles[1]) << c.value;
        EXPECT_EQ(Style(kKinyuSwitchSiire), c.styles[2]) << c.value;
        EXPECT_EQ(Style(kKinyuSwitchKeihi), c.styles[3]) << c.value;
    }
}

}  // namespace
}  // namespace ledgora
