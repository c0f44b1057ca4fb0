// Line operations on cells: 空白 with its questions, 複写, and the cash-book modes 現金収支
// and 収支複写.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dic/book_settings.h"
#include "entry/kinyu_cells.h"
#include "entry/month_nav_show.h"
#include "input_fixture.h"
#include "view/cell_style.h"

namespace ledgora {
namespace {

using testing::InputFixture;
using testing::LineRow;
using Texts = std::vector<std::string>;

// Clicks the blank, copy and cash-book mode cells on small books and compares the cursor's line,
// the messages and the cursor afterwards. OpenOn registers the items, adds the lines, opens the
// window on the wanted month and sets the cursor; LineAt then turns the stored codes back into
// names and ExpectLine compares them. Answers to questions are queued before the click, since the
// operation asks while it runs, and Shown lists questions as well as notices. The two modes are
// settings kept in the dictionary, so their tests set them before opening.
const LineRow kExpense{"3/4", "食費", "食料品", 1200, "現金"};
// The mirror of the line above: here the money account 普通預金 is the debit and the line's own
// account 売上 the credit. The cash-book cases rely on this to tell copying by role from copying by
// side.
const LineRow kIncome{"3/5", "普通預金", "", 3000, "売上", "店頭"};

void AddItems(InputFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("普通預金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
    f.builder.Kamoku("売上", kClassRevenue);
    f.builder.Tekiyo("食料品");
    f.builder.Tekiyo("店頭");
}

// The six fields of a line with its codes written as names, for readable comparisons.
LineRow LineAt(InputFixture& f, int row) {
    const Dic& dic = f.GetDic();
    auto name = [&](int column) {
        int code = f.CodeAt(row, column);
        return code == 0 ? std::string() : ToUtf8(dic.GetAtStringByCode(code));
    };
    // The month is in the high byte and the day in the low one: 3/4 is stored as 3 * 256 + 4 =
    // 772, and 772 / 256 gives 3 with remainder 4.
    int date = f.DateAt(row);
    return {std::to_string(date / 256) + "/" + std::to_string(date % 256),
            name(kColDebitKamoku),
            name(kColDebitTekiyo),
            f.GetBook().GetAmountAt(f.State().year, f.State().month, row),
            name(kColCreditKamoku),
            name(kColCreditTekiyo)};
}

// Fields are compared one by one so that a failure points at the wrong field; name tells which
// table row it came from, as the loops here set no trace.
void ExpectLine(InputFixture& f, int row, const LineRow& want, const char* name) {
    LineRow line = LineAt(f, row);
    EXPECT_EQ(line.date, want.date) << name;
    EXPECT_EQ(line.debitKamoku, want.debitKamoku) << name;
    EXPECT_EQ(line.debitTekiyo, want.debitTekiyo) << name;
    EXPECT_EQ(line.amount, want.amount) << name;
    EXPECT_EQ(line.creditKamoku, want.creditKamoku) << name;
    EXPECT_EQ(line.creditTekiyo, want.creditTekiyo) << name;
}

void Answer(InputFixture& f, const std::vector<bool>& answers) {
    for (bool yes : answers) {
        yes ? f.prompter.AnswerYes() : f.prompter.AnswerNo();
    }
}

// Opens the window on the month of the year (today is 2004/3/15: 2003 is a closed period)
// with the lines, and puts the cursor on the cell.
void OpenOn(InputFixture& f, bool suitotyo, int year, const std::vector<LineRow>& lines, int row,
            int column) {
    AddItems(f);
    for (const LineRow& line : lines) {
        f.builder.Lines(year, 3, {line});
    }
    f.Open(suitotyo);
    // The 2003 cases need this step, because today lies in 2004 and the closed year's March has to
    // be brought up before the cursor is placed.
    ShowMonth(f.View(), year, 3);
    f.Paint();
    f.Cursor(row, column);
}

// Which question comes depends on the form and the column. In the journal only an amount other
// than 0 is asked about, and the cursor moves on even after No. In the cash book 科目 stands for the
// whole line, so the question comes even with an amount of 0, and the cursor stays. A closed year
// adds a second question, and a No leaves the line as it was.
TEST(LineOpEdit, BlankCell) {
    const std::string blankLine = "この行を空白にしますか。";
    const std::string blankAmount = "金額(1200)を消去しますか。";
    const std::string prior = "前期以前の帳簿です。本当に変更しますか？";
    const LineRow dateOnly{"3/4"};
    struct Case {
        const char* name;
        bool suitotyo;
        int year;
        LineRow line;
        int column;
        std::vector<bool> answers;
        Texts wantAsked;
        LineRow want;
        int wantColumn;
    } cases[] = {
        {"journal amount, Yes",
         false,
         2004,
         kExpense,
         3,
         {true},
         {blankAmount},
         {"3/4", "食費", "食料品", 0, "現金"},
         4},
        {"journal amount, No still moves right",
         false,
         2004,
         kExpense,
         3,
         {false},
         {blankAmount},
         kExpense,
         4},
        {"journal amount of 0 asks nothing",
         false,
         2004,
         {"3/4", "食費"},
         3,
         {},
         {},
         {"3/4", "食費"},
         4},
        {"closed period amount asks twice",
         false,
         2003,
         kExpense,
         3,
         {true, true},
         {blankAmount, prior},
         {"3/4", "食費", "食料品", 0, "現金"},
         4},
        {"date column changes nothing", false, 2004, kExpense, 0, {}, {}, kExpense, 1},
        {"journal account clears its description",
         false,
         2004,
         {"3/4", "食費", "食料品", 0, "現金"},
         1,
         {},
         {},
         {"3/4", "", "", 0, "現金"},
         2},
        {"journal description becomes ※",
         false,
         2004,
         {"3/4", "食費", "食料品", 0, "現金"},
         2,
         {},
         {},
         {"3/4", "食費", "※", 0, "現金"},
         3},
        {"cash book 科目, Yes leaves the date",
         true,
         2004,
         kExpense,
         1,
         {true},
         {blankLine},
         dateOnly,
         1},
        {"cash book 科目 without an amount still asks",
         true,
         2004,
         {"3/4", "食費", "食料品", 0, "現金"},
         1,
         {true},
         {blankLine},
         dateOnly,
         1},
        {"cash book 科目 of an income line, No",
         true,
         2004,
         kIncome,
         1,
         {false},
         {blankLine},
         kIncome,
         1},
        {"cash book 科目 in a closed period asks twice",
         true,
         2003,
         kExpense,
         1,
         {true, false},
         {blankLine, prior},
         kExpense,
         1},
        {"cash book 支出 of an expense line",
         true,
         2004,
         kExpense,
         4,
         {true},
         {blankAmount},
         {"3/4", "食費", "食料品", 0, "現金"},
         5},
    };
    for (const Case& c : cases) {
        InputFixture f;
        // The same line stands in rows 0 and 1 and only row 1 is blanked, so row 0 shows whether a
        // neighbour was touched.
        OpenOn(f, c.suitotyo, c.year, {c.line, c.line}, 1, c.column);
        Answer(f, c.answers);
        f.ClickCell(kKinyuBlank);
        EXPECT_EQ(f.Shown(), c.wantAsked) << c.name;
        // Shown catches a question too many; this catches a queued answer that no question used.
        EXPECT_TRUE(f.prompter.AllAnswered()) << c.name;
        ExpectLine(f, 1, c.want, c.name);
        ExpectLine(f, 0, c.line, c.name);
        EXPECT_EQ(f.State().cursorRow, 1) << c.name;
        EXPECT_EQ(f.State().cursorColumn, c.wantColumn) << c.name;
    }
}

TEST(LineOpEdit, BlankCellDropsTypedInput) {
    InputFixture f;
    OpenOn(f, false, 2004, {kExpense}, 0, 3);
    f.Type("55");
    f.prompter.AnswerNo();
    f.ClickCell(kKinyuBlank);
    // The question names the stored 1200, not the typed 55. The typed digits are thrown away even
    // when the answer is No, and the amount in the book stays 1200.
    EXPECT_EQ(f.Shown(), Texts{"金額(1200)を消去しますか。"});
    EXPECT_TRUE(f.State().inputBuffer.empty());
    EXPECT_EQ(f.GetBook().GetAmountAt(2004, 3, 0), 1200);
}

// An account is copied without its description: below 食費 with 食料品 the new line gets 食費 with ※, and
// copying in the description column is what brings 食料品. In the cash book the copy goes by role:
// 普通預金 is the debit of the income line above, but an expense line with 食費 as its debit receives it
// as the credit, because that is its money side.
TEST(LineOpEdit, CopyFromAbove) {
    // Dated after today, so that as the month's last line it keeps its date.
    const LineRow blank{"3/20"};
    struct Case {
        const char* name;
        bool suitotyo;
        LineRow current;
        int row, column;
        Texts wantShown;
        LineRow want;
        int wantColumn;
    } cases[] = {
        {"journal debit account", false, blank, 1, 1, {}, {"3/20", "食費", "※"}, 2},
        {"journal debit description",
         false,
         {"3/6", "食費"},
         1,
         2,
         {},
         {"3/6", "食費", "食料品"},
         3},
        {"journal credit account of the line above",
         false,
         blank,
         1,
         4,
         {},
         {"3/20", "", "", 0, "現金", "※"},
         5},
        {"a description without its account is refused",
         false,
         blank,
         1,
         2,
         {"科目が空白です。"},
         blank,
         2},
        {"cash book 科目 copies the own account of an income line",
         true,
         blank,
         2,
         1,
         {},
         {"3/20", "", "", 0, "売上", "※"},
         2},
        {"cash book 収支科目 copies the money side",
         true,
         {"3/6", "食費"},
         2,
         5,
         {},
         {"3/6", "食費", "", 0, "普通預金", "※"},
         1},
        {"line 0",
         false,
         kExpense,
         0,
         1,
         {"このボタンは前の行の項目を複写します。一行目では無効です。"},
         kExpense,
         1},
        {"amount column does nothing", false, blank, 1, 3, {}, blank, 3},
        {"date column does nothing", false, blank, 1, 0, {}, blank, 0},
    };
    for (const Case& c : cases) {
        InputFixture f;
        std::vector<LineRow> lines{kExpense, c.current};
        // A cash-book case has an income line in between, so row 2 copies from kIncome, whereas
        // row 1 in the journal copies from kExpense.
        if (c.suitotyo) {
            lines = {kExpense, kIncome, c.current};
        }
        OpenOn(f, c.suitotyo, 2004, lines, c.row, c.column);
        f.ClickCell(kKinyuCopy);
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
        ExpectLine(f, c.row, c.want, c.name);
        EXPECT_EQ(f.State().cursorColumn, c.wantColumn) << c.name;
    }
}

// Switching one mode on switches the other off, and clicking a mode that is on switches it off. In
// column 5 switching on also fills the money side and starts the next line, so the cursor goes
// from row 2 to row 3, column 1. Row 0 has nothing above it to copy: 収支複写 comes on but the line
// and the cursor stay. A refusal in the journal leaves both settings alone, while a missing 現金
// clears the mode.
TEST(LineOpEdit, MoneySideModes) {
    const std::string genkinJournal =
        "現金収支は出納帳でのみ利用できます。\n\n解説：\n現金収入や現金での支払いを一時にまとめて"
        "記入するとき利用します。";
    const std::string fukusyaJournal =
        "収支複写は出納帳でのみ利用できます。\n\n解説：\n預金口座などへの収入や支出を一時にまとめ"
        "て記入するとき利用します。";
    struct Case {
        const char* name;
        bool suitotyo;
        bool withGenkin;
        std::pair<int, int> modesBefore;  // settings 12 and 13
        int cell;
        int row, column;
        Texts wantShown;
        std::pair<int, int> wantModes;
        LineRow wantLine;  // the cursor's line before the click
        int wantRow, wantColumn;
    } cases[] = {
        {"現金収支 in the journal form",
         false,
         true,
         {0, 1},
         kKinyuGenkinSyusi,
         2,
         1,
         {genkinJournal},
         {0, 1},
         {"3/6", "食費"},
         2,
         1},
        {"収支複写 in the journal form",
         false,
         true,
         {1, 0},
         kKinyuSyusiFukusya,
         2,
         1,
         {fukusyaJournal},
         {1, 0},
         {"3/6", "食費"},
         2,
         1},
        {"現金収支 without 現金 turns the mode off",
         true,
         false,
         {1, 0},
         kKinyuGenkinSyusi,
         2,
         1,
         {"辞書に現金が登録されていません。"},
         {0, 0},
         {"3/6", "食費"},
         2,
         1},
        {"現金収支 on turns 収支複写 off",
         true,
         true,
         {0, 1},
         kKinyuGenkinSyusi,
         2,
         1,
         {},
         {1, 0},
         {"3/6", "食費"},
         2,
         1},
        {"現金収支 off",
         true,
         true,
         {1, 0},
         kKinyuGenkinSyusi,
         2,
         1,
         {},
         {0, 0},
         {"3/6", "食費"},
         2,
         1},
        {"収支複写 on turns 現金収支 off",
         true,
         true,
         {1, 0},
         kKinyuSyusiFukusya,
         2,
         1,
         {},
         {0, 1},
         {"3/6", "食費"},
         2,
         1},
        {"現金収支 on in 収支科目 writes 現金 and starts a new line",
         true,
         true,
         {0, 0},
         kKinyuGenkinSyusi,
         2,
         5,
         {},
         {1, 0},
         {"3/6", "食費", "", 0, "現金", "※"},
         3,
         1},
        {"収支複写 on in 収支科目 writes the money side of the line above",
         true,
         true,
         {0, 0},
         kKinyuSyusiFukusya,
         2,
         5,
         {},
         {0, 1},
         {"3/6", "食費", "", 0, "普通預金", "※"},
         3,
         1},
        {"収支複写 on in 収支科目 of line 0 writes nothing",
         true,
         true,
         {0, 0},
         kKinyuSyusiFukusya,
         0,
         5,
         {},
         {0, 1},
         {"3/6", "食費"},
         0,
         5},
    };
    for (const Case& c : cases) {
        InputFixture f;
        // AddItems cannot serve here because it registers 現金 every time, and one case needs a
        // dictionary without it. None of the lines built below names 現金, so they suit both kinds
        // of case.
        if (c.withGenkin) {
            f.builder.Kamoku("現金", kClassAsset);
        }
        f.builder.Kamoku("普通預金", kClassAsset);
        f.builder.Kamoku("食費", kClassExpense);
        f.builder.Kamoku("売上", kClassRevenue);
        f.builder.Tekiyo("店頭");
        // Row 2 has the income line above it and row 0 has no line above, which the two 収支複写 cases
        // in column 5 depend on.
        f.builder.Lines(2004, 3, {{"3/6", "食費"}, kIncome, {"3/6", "食費"}});
        SetSetting(f.GetDic(), Setting::GenkinSyusi,
                   static_cast<std::uint32_t>(c.modesBefore.first));
        SetSetting(f.GetDic(), Setting::SyusiFukusya,
                   static_cast<std::uint32_t>(c.modesBefore.second));
        f.Open(c.suitotyo);
        f.Cursor(c.row, c.column);
        f.ClickCell(c.cell);
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
        std::pair<int, int> modes{
            static_cast<int>(BookSettings(f.GetDic()).Get(Setting::GenkinSyusi)),
            static_cast<int>(BookSettings(f.GetDic()).Get(Setting::SyusiFukusya))};
        EXPECT_EQ(modes, c.wantModes) << c.name;
        // The window's parameters have to follow the stored settings, so both are checked.
        EXPECT_EQ(f.View().Params().window.GenkinSyusi, c.wantModes.first) << c.name;
        EXPECT_EQ(f.View().Params().window.SyusiFukusya, c.wantModes.second) << c.name;
        ExpectLine(f, c.row, c.wantLine, c.name);
        EXPECT_EQ(f.State().cursorRow, c.wantRow) << c.name;
        EXPECT_EQ(f.State().cursorColumn, c.wantColumn) << c.name;
        if (c.suitotyo) {
            EXPECT_EQ(f.View().Frame().Cell(kKinyuGenkinSyusi).style == kStyleOn,
                      c.wantModes.first == 1)
                << c.name;
        }
    }
}

// 収支複写: leaving "支出" of a one-sided line takes the money side of the line above.
TEST(LineOpEdit, SyusiFukusyaFillsTheMoneySideWhenLeavingTheAmount) {
    InputFixture f;
    AddItems(f);
    f.builder.Lines(2004, 3, {kIncome, {"3/6", "食費", "", 800}});
    SetSetting(f.GetDic(), Setting::SyusiFukusya, 1);
    f.Open(true);
    f.Cursor(1, 4);
    // Leaving column 4 would lead to 収支科目 in column 5. As the mode fills that item from the line
    // above, the cursor skips it and lands on the next row. 普通預金 is the debit above but becomes
    // the credit here, since 食費 holds the debit.
    f.Key(kVkRight);
    ExpectLine(f, 1, {"3/6", "食費", "", 800, "普通預金", "※"}, "line 1");
    EXPECT_EQ(f.State().cursorRow, 2);
    EXPECT_EQ(f.State().cursorColumn, 1);
    EXPECT_TRUE(f.Shown().empty());
}

}  // namespace
}  // namespace ledgora
