// Drawing the entry screen: only what changed, book cells, amounts, dates, panel contents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "dic/siwake_codes.h"
#include "dic/siwake_text.h"
#include "entry/kinyu_cells.h"
#include "text/cp932.h"
#include "view/book_cell_painter.h"
#include "view/frame_cell_painter.h"
#include "view/month_setup.h"
#include "view/screen_colors.h"
#include "view_fixture.h"

namespace ledgora {
namespace {

using testing::RecordingCanvas;
using testing::ViewFixture;
using Kind = RecordingCanvas::Kind;

// Checks what is painted on the entry screen by recording the drawing operations and looking at
// their kind, rectangle, text and colour. A test changes the book or the state, asks the view to
// redraw a cell, a line, the panel or everything where the change is not noticed by itself,
// paints, and filters the operations by area. Each fixture Paint leaves just its own operations on
// the canvas, so an empty list means that nothing was redrawn; tests that call OnPaint or a
// painter directly clear the canvas first. This helper tells whether an operation stayed within a
// rectangle, shared edges included. Later tests cover cell labels and the template panel.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// Holds a dictionary with an asset, a revenue and an expense account and one tekiyo. The code of
// 現金 is kept because a later test gives that account an associative code.
class EntryDrawingTest : public ::testing::Test {
protected:
    EntryDrawingTest() {
        genkin_ = f_.builder.Kamoku("現金", kClassAsset);
        f_.builder.Kamoku("売上", kClassRevenue);
        f_.builder.Kamoku("消耗品費", kClassExpense);
        f_.builder.Tekiyo("文具");
    }

    // Journal form, cursor in the date column.
    void OpenJournal() {
        // Both settings must be in place before Open, which chooses the starting cursor: with
        // SkipDate at 0 it begins in column 0, otherwise the date column may be passed over.
        Dic& dic = f_.GetBook().GetDic();
        SetSetting(dic, Setting::SuitotyoForm, 0);
        SetSetting(dic, Setting::SkipDate, 0);
        f_.Open();
    }
    // Assigns the cursor directly and paints; the view finds the old and the new cell by itself,
    // without a redraw request.
    void MoveCursor(int row, int column) {
        f_.State().cursorRow = row;
        f_.State().cursorColumn = column;
        f_.Paint();
    }
    std::vector<std::string> TextsOfCell(int row, int column) {
        return f_.canvas.TextsIn(f_.View().BookCellRect(row, column));
    }

    ViewFixture f_;
    int genkin_ = 0;
};

TEST_F(EntryDrawingTest, OneChangedCellOfAThousandLinesRedrawsThatCellAndTheTotals) {
    // Opening adds a blank line after these 999, which makes 1000, and scrolls to the end, so row
    // 995 is on the screen.
    for (int line = 0; line < 999; ++line) {
        f_.builder.Lines(2004, 3, {{"3/1", "現金", "", 100, "売上"}});
    }
    OpenJournal();
    ASSERT_EQ(f_.View().LineCount(), 1000);
    f_.Paint();
    EXPECT_TRUE(f_.canvas.ops().empty()) << "an unchanged screen draws nothing";

    // The amount goes directly into the book, so the cell has to be requested by hand. The totals
    // need no request: their captions change, and that is enough to redraw them.
    f_.GetBook().SetAmountAt(2004, 3, 995, 5000);
    f_.View().RequestCellRedraw(995, 3);
    f_.Paint();

    Rect cell = f_.View().BookCellRect(995, 3);
    std::vector<RecordingCanvas::Op> inBook = f_.canvas.OpsIn(f_.View().BookArea());
    ASSERT_EQ(inBook.size(), 2u);  // the cell's face and its amount
    for (const auto& op : inBook) {
        EXPECT_TRUE(Inside(op.rect, cell));
    }
    EXPECT_EQ(TextsOfCell(995, 3), (std::vector<std::string>{"5,000"}));
    // Outside the book only the two changed totals are drawn again.
    Rect totals = f_.View().Frame().Span(52, 53);
    for (const auto& op : f_.canvas.ops()) {
        EXPECT_TRUE(Inside(op.rect, cell) || Inside(op.rect, totals));
    }
    // 999 lines of 100 make 99,900; raising one of them to 5,000 adds 4,900, which gives 104,800
    // on both sides.
    EXPECT_EQ(f_.canvas.TextsIn(totals), (std::vector<std::string>{"104,800", "104,800"}));
}

TEST_F(EntryDrawingTest, CursorMoveRedrawsTheOldAndTheNewCell) {
    f_.builder.Lines(2004, 3, {{"3/1", "現金", "", 100, "売上"}, {"3/2", "現金", "", 200, "売上"}});
    OpenJournal();
    // The cursor starts on the blank last line, row 2, in the date column. The cell it leaves is
    // painted white first, then the one it enters light green.
    MoveCursor(0, 1);
    std::vector<RecordingCanvas::Op> inBook = f_.canvas.OpsIn(f_.View().BookArea());
    std::vector<Rgb> faces;
    for (const auto& op : inBook) {
        if (op.kind == Kind::FramedRect) {
            faces.push_back(op.color);
            EXPECT_TRUE(op.rect == f_.View().BookCellRect(2, 0) ||
                        op.rect == f_.View().BookCellRect(0, 1));
        }
    }
    EXPECT_EQ(faces, (std::vector<Rgb>{colors::kWhite, colors::kLightGreen}));
}

TEST_F(EntryDrawingTest, AmountsAreGroupedUnlessTooWide) {
    struct Case {
        double amount;
        const char* text;
    } cases[] = {
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {0, "0"},
        // 22 characters grouped are 132 pixels, wider than the 111-pixel amount cell.
        {1e16, "10000000000000000"},
    };
    // Without separators 1e16 has 17 characters, 102 pixels at 6 each, and fits the cell. The
    // width is asserted first because the last case depends on it.
    f_.builder.Lines(2004, 3, {{"3/1", "現金", "", 0, "売上"}});
    OpenJournal();
    ASSERT_EQ(f_.View().BookCellRect(0, 3).Width(), 111);
    for (const Case& c : cases) {
        f_.GetBook().SetAmountAt(2004, 3, 0, c.amount);
        f_.View().RequestCellRedraw(0, 3);
        f_.Paint();
        EXPECT_EQ(TextsOfCell(kCellBookForm, 3), (std::vector<std::string>{c.text})) << c.amount;
        for (const auto& op : f_.canvas.OpsIn(f_.View().BookCellRect(0, 3))) {
            if (op.kind == Kind::Text) {
                EXPECT_EQ(op.align, TextAlign::Right);
                // The text's rectangle ends 3 pixels before the cell's right edge, for grouped and
                // ungrouped amounts alike.
                EXPECT_EQ(op.rect.right, f_.View().BookCellRect(0, 3).right - 3);
            }
        }
    }
}

TEST_F(EntryDrawingTest, DateSplitsIntoMonthSlashAndDay) {
    f_.builder.Lines(2004, 3, {{"3/5", "現金", "", 100, "売上"}});
    OpenJournal();
    // This paint uses up the redraws caused by the cursor move. The next one then draws the
    // requested date cell alone, so all texts on the canvas can be compared.
    MoveCursor(1, 1);
    f_.View().RequestCellRedraw(0, 0);
    f_.Paint();
    Rect cell = f_.View().BookCellRect(0, 0);
    int middle = cell.left + cell.Width() / 2;
    std::vector<std::pair<std::string, Rect>> texts;
    for (const auto& op : f_.canvas.ops()) {
        if (op.kind == Kind::Text) {
            texts.emplace_back(op.text, op.rect);
        }
    }
    // The slash is centred on the whole cell, while month and day each get one half, split at the
    // middle. The order of the three operations is checked too.
    EXPECT_EQ(texts, (std::vector<std::pair<std::string, Rect>>{
                         {"/", cell},
                         {"3", {cell.left, cell.top, middle, cell.bottom}},
                         {"5", {middle, cell.top, cell.right, cell.bottom}}}));
}

TEST_F(EntryDrawingTest, NamesInClassColoursAndTypedInputInBlue) {
    f_.builder.Lines(2004, 3, {{"3/1", "消耗品費", "文具", 300, "現金"}});
    OpenJournal();
    f_.View().RequestLineRedraw(0);
    // The cursor goes to the date column of another row. Row 0 is then drawn without the cursor,
    // and the panel shows the calendar instead of a dictionary with the same account names.
    MoveCursor(1, 0);
    auto colourOf = [&](const char* text) {
        for (const auto& op : f_.canvas.ops()) {
            if (op.kind == Kind::Text && op.text == text) {
                return op.color;
            }
        }
        // A colour that none of the expected ones equals, so a text that was not drawn fails the
        // comparison.
        return Rgb{1, 2, 3};
    };
    // The tekiyo takes the colour of the account on its side: 文具 is brown like the expense 消耗品費,
    // while the asset 現金 is green.
    EXPECT_EQ(colourOf("消耗品費"), (Rgb{128, 64, 0}));
    EXPECT_EQ(colourOf("文具"), (Rgb{128, 64, 0}));
    EXPECT_EQ(colourOf("現金"), (Rgb{0, 128, 0}));

    // Typed text carries the cell it belongs to. Here that is the cursor cell, so "12" is drawn in
    // place of the 300 in the book, which itself is unchanged and comes back below.
    ViewState& state = f_.State();
    state.cursorRow = 0;
    state.cursorColumn = 3;
    state.inputBuffer = "12";
    state.inputRow = 0;
    state.inputColumn = 3;
    f_.View().RequestCellRedraw(0, 3);
    f_.Paint();
    EXPECT_EQ(TextsOfCell(kCellBookForm, 3), (std::vector<std::string>{"12"}));
    EXPECT_EQ(colourOf("12"), colors::kInputBlue);
    // Typed text that belongs to another cell is dropped when the cursor cell is drawn.
    state.inputColumn = 4;
    f_.View().RequestCellRedraw(0, 3);
    f_.Paint();
    EXPECT_EQ(TextsOfCell(kCellBookForm, 3), (std::vector<std::string>{"300"}));
    EXPECT_EQ(state.inputBuffer, "");
}

TEST_F(EntryDrawingTest, CashBookExpenseLineShowsItsAmountUnderExpense) {
    // An expense on the debit side with cash on the credit side is money going out, so the amount
    // appears in column 4 and column 3 stays empty. The counter account 現金 goes to column 5.
    f_.builder.Lines(2004, 3, {{"3/1", "消耗品費", "文具", 300, "現金", "文具"}});
    SetSetting(f_.GetBook().GetDic(), Setting::SuitotyoForm, 1);
    f_.Open();
    f_.View().RequestLineRedraw(0);
    f_.Paint();
    EXPECT_EQ(TextsOfCell(kCellBookForm, 1), (std::vector<std::string>{"消耗品費"}));
    EXPECT_EQ(TextsOfCell(kCellBookForm, 2), (std::vector<std::string>{"文具"}));
    EXPECT_TRUE(TextsOfCell(kCellBookForm, 3).empty());
    EXPECT_EQ(TextsOfCell(kCellBookForm, 4), (std::vector<std::string>{"300"}));
    EXPECT_EQ(TextsOfCell(kCellBookForm, 5), (std::vector<std::string>{"現金"}));
}

TEST_F(EntryDrawingTest, SelectedLinesAreInvertedInAllColumns) {
    f_.builder.Lines(2004, 3, {{"3/1"}, {"3/2"}, {"3/3"}, {"3/4"}});
    OpenJournal();
    // The anchor lies below the end, as after selecting upwards. Both ends belong to the
    // selection, so rows 1 to 3 are inverted in ascending order, once for each of the six columns.
    f_.State().selectionAnchor = 3;
    f_.State().selectionEnd = 1;
    f_.View().RequestFullRedraw();
    f_.Paint();
    std::vector<int> invertedRows;
    for (const auto& op : f_.canvas.ops()) {
        if (op.kind == Kind::Invert) {
            invertedRows.push_back(f_.View().RowAt(op.rect.top));
        }
    }
    EXPECT_EQ(invertedRows,
              (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3}));
}

TEST_F(EntryDrawingTest, CellOffTheScreenIsReportedAndNotDrawn) {
    OpenJournal();
    f_.canvas.Clear();
    // The painter is called directly with row 40 of a month that has one line. It draws nothing
    // and reports through the prompter.
    BookCellPainter(f_.View(), f_.canvas).KinyuWriteCol(40, 0);
    EXPECT_TRUE(f_.canvas.ops().empty());
    EXPECT_EQ(f_.prompter.Texts(), (std::vector<std::string>{"KinyuWriteCol:OutOfFrame"}));
}

TEST_F(EntryDrawingTest, CodeUnknownToTheDictionaryDrawsAnEmptyCell) {
    f_.builder.Lines(2004, 3, {{"3/1", "現金", "", 100, "売上"}});
    // Code 900 is put in after the line was built from known names. ClearModified keeps this
    // preparation from counting as a change to the books.
    f_.GetBook().SetAt(2004, 3, 0, kColDebitKamoku, 900);
    f_.GetBook().ClearModified();
    OpenJournal();
    f_.View().RequestLineRedraw(0);
    f_.Paint();
    // The unknown debit code empties its own cell and leaves the credit account of the same line
    // readable.
    EXPECT_TRUE(TextsOfCell(kCellBookForm, 1).empty());
    EXPECT_EQ(TextsOfCell(kCellBookForm, 4), (std::vector<std::string>{"売上"}));
}

TEST_F(EntryDrawingTest, CalendarHasThirtyOneDaysAndTodayAndPrevious) {
    OpenJournal();
    MoveCursor(0, 0);
    // The cursor is already in this cell after opening, so the move changes nothing and the panel
    // must be requested.
    f_.View().RequestPanelRedraw();
    f_.Paint();
    std::vector<std::string> captions;
    for (const auto& op : f_.canvas.OpsIn(f_.View().PanelArea())) {
        if (op.kind == Kind::Text) {
            captions.push_back(op.text);
        }
    }
    ASSERT_EQ(captions.size(), 33u);
    EXPECT_EQ(captions.front(), "1");
    EXPECT_EQ(captions[30], "31");
    EXPECT_EQ(captions[31], "今");
    EXPECT_EQ(captions[32], "先");
    EXPECT_EQ(f_.canvas.Count(Kind::RoundRect), 33);
    // Each column is a thirtieth of the panel wide.
    Rect panel = f_.View().PanelArea();
    // With the panel 782 pixels wide, a button is (782 - 2) / 30 = 26 pixels wide; its height
    // equals the line height.
    for (const auto& op : f_.canvas.ops()) {
        if (op.kind == Kind::RoundRect) {
            EXPECT_EQ(op.rect.Width(), (panel.Width() - 2) / 30);
            EXPECT_EQ(op.rect.Height(), 18);
        }
    }
}

TEST_F(EntryDrawingTest, KeypadKeysAndColours) {
    OpenJournal();
    MoveCursor(0, 3);
    std::string keys;
    int green = 0;
    // Other cells are redrawn by the same move, so texts are collected from inside the keypad's
    // rectangle. No panel request is needed here, because the change of column swaps the panel.
    for (const auto& op : f_.canvas.ops()) {
        if (op.kind == Kind::Text && Inside(op.rect, f_.View().KeypadRect())) {
            keys += op.text;
        }
        if (op.kind == Kind::RoundRect && op.color == colors::kLightGreen) {
            ++green;
        }
    }
    // The keys in drawing order: three rows of six, from left to right.
    EXPECT_EQ(keys, "C789>=B456-/0123+*");
    EXPECT_EQ(green, 11);
    // A quarter of cell 43 beyond it on both sides, inside the panel less its edges.
    EXPECT_EQ(f_.View().Frame().CellRect(kCellFirstBook + 3), (Rect{375, 54, 486, 360}));
    EXPECT_EQ(f_.View().PanelArea(), (Rect{0, 414, 782, 576}));
    EXPECT_EQ(f_.View().KeypadRect(), (Rect{349, 415, 513, 574}));
}

TEST_F(EntryDrawingTest, OneLineScrollMovesThePixelsAndDrawsTheLineThatCameIn) {
    for (int line = 0; line < 40; ++line) {
        f_.builder.Lines(2004, 3, {{"3/1", "現金", "", 100, "売上"}});
    }
    OpenJournal();  // top row 32 of 41 lines
    // This full redraw settles the view at top row 20, so the next paint has just the scroll to
    // do. Row 25 is visible before and after it, so the cursor is not corrected.
    f_.State().topRow = 20;
    f_.State().cursorRow = 25;
    f_.View().RequestFullRedraw();
    f_.Paint();
    f_.State().topRow = 21;
    f_.View().RequestBookScroll(+1);
    f_.Paint();
    // The pixels must move before anything is drawn, or the new line would be shifted with them.
    // One line down moves the picture up by 18 pixels, the line height.
    ASSERT_EQ(f_.canvas.Count(Kind::Scroll), 1);
    EXPECT_EQ(f_.canvas.ops().front().rect, f_.View().BookArea());
    EXPECT_EQ(f_.canvas.ops().front().amount, -18);
    std::vector<RecordingCanvas::Op> inBook = f_.canvas.OpsIn(f_.View().BookArea());
    std::vector<int> rows;
    for (const auto& op : inBook) {
        if (op.kind == Kind::FramedRect) {
            rows.push_back(f_.View().RowAt(op.rect.top));
        }
    }
    // 17 lines fit, so with top row 21 the last visible row is 37. Its six cells are the ones
    // drawn.
    EXPECT_EQ(rows, (std::vector<int>(6, 37)));
}

TEST_F(EntryDrawingTest, LostPixelsAreDrawnAgain) {
    OpenJournal();
    Rect lost = f_.View().Frame().CellRect(kKinyuThisMonth);
    f_.canvas.Clear();
    f_.View().OnPaint(f_.canvas, lost);
    EXPECT_EQ(f_.canvas.Texts(), (std::vector<std::string>{"今月(4)"}));
    f_.canvas.Clear();
    // The strip crosses the edge between title and panel at 414, so both are restored while the
    // book above is left alone.
    f_.View().OnPaint(f_.canvas, {0, 400, 10, 420});  // the panel title and the panel
    EXPECT_EQ(f_.canvas.Texts().front(), "カレンダー");
    EXPECT_FALSE(f_.canvas.OpsIn(f_.View().PanelArea()).empty());
    EXPECT_TRUE(f_.canvas.OpsIn(f_.View().BookArea()).empty());
}

TEST_F(EntryDrawingTest, DictionaryCellsShowPrefixAndName) {
    OpenJournal();
    MoveCursor(0, 1);
    std::vector<std::string> texts = f_.canvas.TextsIn(f_.View().PanelArea());
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "現金", "2", "売上", "3", "消耗品費"}));
    // With associative input on, an item without a code keeps an empty prefix box.
    SetSetting(f_.GetBook().GetDic(), Setting::RensoKamokuTekiyo, 1);
    // Setting the code marks the books as modified; the flag is cleared so that the paint below
    // deals with the panel alone.
    f_.GetBook().GetDic().SetAtRensoStrByCode(genkin_, "GK");
    f_.GetBook().ClearModified();
    f_.View().RequestPanelRedraw();
    f_.Paint();
    texts = f_.canvas.TextsIn(f_.View().PanelArea());
    EXPECT_EQ(texts, (std::vector<std::string>{"GK", "現金", "売上", "消耗品費"}));
    for (const auto& op : f_.canvas.ops()) {
        if (op.kind == Kind::Text && op.text == "売上") {
            Rect item = f_.View().Frame().CellRect(kCellFirstPanel + 1);
            // The name keeps its place although the prefix box is empty: two characters of 6
            // pixels plus 2 make it start 14 pixels into the cell.
            EXPECT_EQ(op.rect.left, item.left + 2 * 6 + 2);
            EXPECT_EQ(op.rect.right, item.right - 5);
            EXPECT_EQ(op.color, (Rgb{255, 0, 0}));
        }
    }
}

TEST_F(EntryDrawingTest, AChangedKeyRedrawsOnlyItsButtonWithTheNewLabel) {
    OpenJournal();
    std::string keys = "FCXDZS123AL4567GHI8EJKPNMQRUVTBWY9";
    // Position 11 of the string holds the 4 seen in "今月(4)". The other keys equal those already in
    // use and O is not among them, so one label changes.
    keys[11] = 'O';  // 今月
    SetTextSetting(f_.GetBook().GetDic(), TextSetting::ShortcutsKinyu, keys);
    f_.Paint();
    EXPECT_EQ(f_.canvas.Texts(), (std::vector<std::string>{"今月(O)"}));
}

TEST(FrameCellLabel, StylesThatShowKeysAppendTheLabel) {
    testing::RecordingCanvas canvas;
    for (int style = 0; style < 12; ++style) {
        FrameCell cell;
        cell.rect = {0, 0, 100, 20};
        cell.caption = "ab";
        cell.style = style;
        cell.keyLabel = "(F)";
        canvas.Clear();
        DrawFrameCell(canvas, cell, ScreenMetrics{});
        // A disabled button, style 8, still shows its key. Styles 0, 1, 3, 4 and 9 leave the label
        // out even though the cell has one.
        bool shows = style == 2 || style == 5 || style == 6 || style == 7 || style == 8 ||
                     style == 10 || style == 11;
        ASSERT_EQ(canvas.Texts().size(), 1U) << "style " << style;
        EXPECT_EQ(canvas.Texts()[0], shows ? "ab(F)" : "ab") << "style " << style;
    }
}

}  // namespace
}  // namespace ledgora

namespace ledgora {
namespace {

TEST(EntryTemplatePanel, TemplatesShowTheirNamesInTheColourOfTheirAccount) {
    ViewFixture f;
    testing::BookBuilder& b = f.builder;
    int genkin = b.Kamoku("現金", kClassAsset);
    int syoumou = b.Kamoku("消耗品費", kClassExpense);
    int mibarai = b.Kamoku("未払金", kClassLiability);
    int siwake = b.KamokuGroup("【仕訳辞書】", kClassAsset);
    // Builds the text a template is stored as. Fields are separated by commas, and after the first
    // each begins with its own field digit: debit 12, credit 11 and tekiyo 9 on both sides give
    // "12,19,20,311,49,5name,6,70,8,9".
    auto withTekiyo = [](int debit, int debitTekiyo, int credit, int creditTekiyo,
                         const char* name) {
        return std::to_string(debit) + ",1" + std::to_string(debitTekiyo) + ",20,3" +
               std::to_string(credit) + ",4" + std::to_string(creditTekiyo) + ",5" + name +
               ",6,70,8,9";
    };
    auto text = [&](int debit, int credit, const char* name) {
        return withTekiyo(debit, 9, credit, 9, name);
    };
    const Rgb kExpense{128, 64, 0};
    // Black marks exactly the templates that entering refuses (IsValidSiwakeCodes).
    struct Case {
        std::string text;
        std::string shown;
        Rgb color;
    } cases[] = {
        {text(syoumou, genkin, "消耗品"), "消耗品", kExpense},
        {text(mibarai, genkin, "未払返済"), "未払返済", colors::kDebitLiability},
        {text(0, 0, "空"), "空", colors::kBlack},
        {text(syoumou, genkin, "【経費】"), "【経費】", colors::kBlack},
        {text(syoumou, genkin, ""), std::to_string(syoumou), kExpense},
        {withTekiyo(syoumou, 0, genkin, 0, "摘要なし"), "摘要なし", kExpense},
        {withTekiyo(syoumou, 0, 0, 0, "片側"), "片側", kExpense},
        {withTekiyo(syoumou, genkin, genkin, 0, "摘要が科目"), "摘要が科目", colors::kBlack},
        {withTekiyo(0, 9, genkin, 0, "科目なしの摘要"), "科目なしの摘要", colors::kBlack},
    };
    for (const Case& c : cases) {
        b.Kamoku(c.text, kClassAsset, "【仕訳辞書】");
    }
    SetSetting(f.GetBook().GetDic(), Setting::SuitotyoForm, 0);
    f.Open();
    // The dictionary must recognise the group as its template dictionary, or its items would not
    // be treated as templates.
    ASSERT_EQ(f.GetBook().GetDic().SiwakeDicCode(), siwake);
    f.State().cursorColumn = 1;
    f.State().dicPath.Push(siwake);
    f.View().RequestPanelRedraw();
    f.Paint();
    std::vector<std::pair<std::string, Rgb>> names;
    int lightBlue = 0;
    for (const auto& op : f.canvas.OpsIn(f.View().PanelArea())) {
        // The size is in UTF-8 bytes, so the single character 空 passes with three. The nameless
        // template passes because its code has more than one digit.
        if (op.kind == Kind::Text && op.text.size() > 1) {  // not the one-digit prefixes
            names.emplace_back(op.text, op.color);
        }
        lightBlue += op.kind == Kind::FillRect && op.color == colors::kLightBlue;
    }
    ASSERT_EQ(names.size(), std::size(cases));
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i].first, cases[i].shown) << i;
        EXPECT_EQ(names[i].second, cases[i].color) << cases[i].shown;
    }
    EXPECT_EQ(lightBlue, 1);
    // Checks the table itself against the rule used on entry: each text is decoded and its codes
    // validated, and black must coincide with an invalid template or the heading.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SiwakeFields fields = DecodeSiwakeText(FromUtf8(cases[i].text));
        bool valid =
            IsValidSiwakeCodes(f.GetBook().GetDic(), fields.debitKamoku, fields.debitTekiyo,
                               fields.creditKamoku, fields.creditTekiyo);
        bool heading = cases[i].shown == "【経費】";
        EXPECT_EQ(!valid || heading, cases[i].color == colors::kBlack) << cases[i].shown;
    }
    EXPECT_EQ(ToUtf8(f.View().Frame().Cell(kKinyuToroku).caption), "仕訳登録");
    EXPECT_EQ(ToUtf8(f.View().Frame().Cell(kCellPrompt).caption), "仕訳を記入してください。");
}

}  // namespace
}  // namespace ledgora

namespace ledgora {
namespace {

// With associative entry of templates on, each template shows the code typing finds it by.
TEST(EntryTemplatePanel, AssociativeEntryShowsEachTemplatesOwnCode) {
    ViewFixture f;
    testing::BookBuilder& b = f.builder;
    int genkin = b.Kamoku("現金", kClassAsset);
    int syoumou = b.Kamoku("消耗品費", kClassExpense);
    int siwake = b.KamokuGroup("【仕訳辞書】", kClassAsset);
    // Field 5 holds the name 文具 and field 6 the code BU. These are the two texts expected in the
    // panel, with BU where the running number would otherwise stand.
    b.Kamoku(
        std::to_string(syoumou) + ",10,2500,3" + std::to_string(genkin) + ",40,5文具,6BU,70,8,9",
        kClassAsset, "【仕訳辞書】");
    f.GetBook().GetDic().SetSetting(33, 1);
    f.Open();
    f.State().cursorColumn = 1;
    f.State().dicPath.Push(siwake);
    f.View().RequestPanelRedraw();
    f.Paint();
    std::vector<std::string> texts;
    for (const auto& op : f.canvas.OpsIn(f.View().PanelArea())) {
        if (op.kind == Kind::Text) {
            texts.push_back(op.text);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"BU", "文具"}));
}

}  // namespace
}  // namespace ledgora
