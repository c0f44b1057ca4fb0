// The page engine on the recording canvas: page counts, widths, headings, cells and frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "print/array_print.h"
#include "print/my_print_array.h"
#include "print/print_job.h"
#include "support/fatal_trap.h"
#include "support/recording_canvas.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::FatalTagOf;
using testing::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

// The recording canvas's font is 12 high, so a line is 20 units; 47 lines give 40 body rows.
constexpr int kLine = 20;
constexpr int kLines = 47;

// The page is 1001 units wide so that the table gets W = 1000 for scaling its column edges. The
// spare unit takes the closing line of the frames, which end at 1001.
Rect Page(int lines = kLines) {
    return {0, 0, 1001, lines * kLine};
}

// The document and the job are locals of PrintPage, so the page count and the frame are copied
// here for the checks made after both are gone.
struct PrintedPage {
    RecordingCanvas canvas;
    int lastPage = 0;
    PageFrame frame;
};

// Prints one page of the table on a page of 40 body rows and keeps what was drawn.
PrintedPage PrintPage(CMyPrintArray& array, int page = 1, const std::string& company = {}) {
    PrintedPage printed;
    ArrayPrint document(array, company);
    PrintJob job(document, {});
    // EXPECT is used because a gtest ASSERT only compiles in a function returning void. Begin
    // comes before DrawPage, and the page count and frame are read from the job afterwards.
    EXPECT_TRUE(job.Begin(printed.canvas, Page(), 600, 600));
    job.DrawPage(printed.canvas, page);
    printed.lastPage = job.LastPage();
    printed.frame = job.Frame();
    return printed;
}

// Only the first two columns have a width, and both cells of every row hold text, so a body
// showing n rows yields exactly 2n texts.
CMyPrintArray TableWithRows(int rows) {
    CMyPrintArray array;
    array.SetWidths(0, {10, 10, 0, 0, 0, 0, 0});
    for (int row = 0; row < rows; ++row) {
        array.Add("1", {std::to_string(row), "x"});
    }
    return array;
}

std::vector<RecordingCanvas::Op> FramesIn(const RecordingCanvas& canvas, const Rect& band) {
    std::vector<RecordingCanvas::Op> frames;
    for (const RecordingCanvas::Op& op : canvas.OpsIn(band)) {
        // A frame may end one unit below its band, because its last line falls on the first unit
        // of the next band. The heading box ends at 81 and so also touches the headings band,
        // which starts at 80; the test on the top edge keeps it out of that band, since the box
        // starts at 20.
        if (op.kind == Kind::FramedRect && op.rect.top >= band.top &&
            op.rect.bottom <= band.bottom + 1) {
            frames.push_back(op);
        }
    }
    return frames;
}

TEST(PrintEngineTest, PageCountFollowsRowsPerPage) {
    struct Case {
        int rows;
        int lastPage;
    };
    // The row counts sit on both sides of the page boundaries: 40 rows fill one page, 41 need a
    // second, and an empty table still has one page.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{40, 1}, Case{41, 2}, Case{80, 2}, Case{81, 3}}) {
        CMyPrintArray array = TableWithRows(c.rows);
        PrintedPage printed = PrintPage(array, c.lastPage);
        EXPECT_EQ(printed.frame.rows, 40);
        EXPECT_EQ(printed.lastPage, c.lastPage) << c.rows;
        std::string footer = std::to_string(c.lastPage) + " / " + std::to_string(c.lastPage);
        EXPECT_EQ(printed.canvas.TextsIn(printed.frame.Footer()), std::vector<std::string>{footer});
        // With 81 rows on 3 pages, 81 - 2 × 40 leaves 1 row and 2 texts. With 80 rows on 2 pages
        // the last page is full: 40 rows and 80 texts.
        int onLastPage = c.rows - (c.lastPage - 1) * 40;
        EXPECT_EQ(printed.canvas.TextsIn(printed.frame.Body()).size(),
                  static_cast<std::size_t>(onLastPage * 2))
            << c.rows;
    }
}

TEST(PrintEngineTest, EmptyTablePrintsHeadingBoxHeadingsAndFooter) {
    CMyPrintArray array;
    array.PrintTitle = "仕訳帳"_j;
    array.PrintTitleSuffix = "(自2026年1月    至2026年12月)"_j;
    array.PrintNote = "注"_j;
    array.SetWidths(0, {10, 10, 0, 0, 0, 0, 0});
    array.SetTitles({"月日"_j, "科目"_j});
    PrintedPage printed = PrintPage(array, 1, "風商店"_j);
    const PageFrame& frame = printed.frame;
    // A single blank joins title and suffix, while the run of blanks inside the suffix is kept as
    // it stands.
    EXPECT_EQ(printed.canvas.TextsIn(frame.TitleLine()),
              std::vector<std::string>{"仕訳帳 (自2026年1月    至2026年12月)"});
    // Note and company share one line. Two blanks before the note and two after the company name
    // hold them off the page edges.
    EXPECT_EQ(printed.canvas.TextsIn(frame.NoteLine()),
              (std::vector<std::string>{"  注", "風商店  "}));
    EXPECT_EQ(printed.canvas.TextsIn(frame.HeadingsBand()),
              (std::vector<std::string>{"月日", "科目"}));
    EXPECT_EQ(printed.canvas.TextsIn(frame.Footer()), std::vector<std::string>{"1 / 1"});
    EXPECT_TRUE(printed.canvas.TextsIn(frame.Body()).empty());
    // The heading box spans the table from column 1's left to column 7's right.
    std::vector<RecordingCanvas::Op> box = FramesIn(printed.canvas, frame.HeadingBox());
    ASSERT_EQ(box.size(), 1u);
    // The box covers the three lines from 20 to 80 and is drawn one unit further to the right and
    // downwards, hence 1001 and 81.
    EXPECT_EQ(box[0].rect, (Rect{0, kLine, 1001, 4 * kLine + 1}));
}

TEST(PrintEngineTest, SetWidthsAccumulatesAndKeepsTheLargerTotal) {
    struct Case {
        int total;
        CMyPrintArray::Ints widths;
        std::array<int, 8> expected;
    };
    // Index i holds the sum of the first i widths, which is the right edge of column i, and index
    // 0 holds the total. The widths 10+10+10+7+10+10 give 57, more than the 0 passed in; a total
    // of 100 wins over a sum of 20 and leaves the rest of the table empty. All-zero widths still
    // give a total of 1, so dividing by it stays defined.
    const Case cases[] = {
        {0, {10, 10, 10, 7, 10, 10, 0}, {57, 10, 20, 30, 37, 47, 57, 57}},
        {100, {10, 10, 0, 0, 0, 0, 0}, {100, 10, 20, 20, 20, 20, 20, 20}},
        {0, {0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CMyPrintArray array;
        array.SetWidths(c.total, c.widths);
        for (int index = 0; index <= 7; ++index) {
            EXPECT_EQ(array.GetAtWidth(index), c.expected[index]) << c.total << " " << index;
        }
    }
}

TEST(PrintEngineTest, ZeroWidthColumnEndsHeadingsAndCells) {
    CMyPrintArray array;
    // The seventh column has a title and a cell text but no width, so neither of them may reach
    // the canvas.
    array.SetWidths(0, {10, 10, 10, 7, 10, 10, 0});
    array.SetTitles({"a", "b", "c", "d", "e", "f", "g"});
    array.Add("1", {"1", "2", "3", "4", "5", "6", "7"});
    PrintedPage printed = PrintPage(array);
    EXPECT_EQ(printed.canvas.TextsIn(printed.frame.HeadingsBand()),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(printed.canvas.TextsIn(printed.frame.Body()),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    // Column edges: W × Width[i] ÷ Width[0] with W = 1000.
    ArrayPrint document(array, {});
    // Column 4 runs from 30 to 37 of 57: 1000 × 30 ÷ 57 = 526 and 1000 × 37 ÷ 57 = 649, both
    // rounded down. The body starts after five lines, so row 0 has its top at 100.
    EXPECT_EQ(document.CellRect(printed.frame, 0, 4), (Rect{526, 5 * kLine, 649, 6 * kLine}));
    // Row numbers count through the whole table and wrap at the page: 41 is the second row of page
    // 2 (41 - 40 = 1), so it lies one line below the top of the body.
    EXPECT_EQ(document.CellRect(printed.frame, 41, 1), (Rect{0, 6 * kLine, 175, 7 * kLine}));
}

TEST(PrintEngineTest, PlusTitleJoinsTheHeadingToTheNextColumn) {
    struct Case {
        std::string second;
        std::vector<Rect> boxes;  // outer boxes of the headings
    };
    // Three equal columns have their edges at 333, 666 and 1000. With "+" the second box runs on
    // to 1001 and holds the third title; with an empty title the second column keeps a box of its
    // own without text. Neighbouring boxes share one unit, as in 334 against 333, so that their
    // lines coincide.
    const Case cases[] = {
        {"+", {{0, 4 * kLine, 334, 5 * kLine + 1}, {333, 4 * kLine, 1001, 5 * kLine + 1}}},
        {"",
         {{0, 4 * kLine, 334, 5 * kLine + 1},
          {333, 4 * kLine, 667, 5 * kLine + 1},
          {666, 4 * kLine, 1001, 5 * kLine + 1}}},
    };
    for (const Case& c : cases) {
        CMyPrintArray array;
        array.SetWidths(0, {1, 1, 1, 0, 0, 0, 0});
        array.SetTitles({"摘要"_j, c.second, "金額"_j});
        PrintedPage printed = PrintPage(array);
        std::vector<Rect> outer;
        for (const auto& op : FramesIn(printed.canvas, printed.frame.HeadingsBand())) {
            // Only frames starting on the band's top edge count as outer boxes; a frame that
            // starts lower is skipped.
            if (op.rect.top == 4 * kLine) {
                outer.push_back(op.rect);
            }
        }
        EXPECT_EQ(outer, c.boxes) << c.second;
        EXPECT_EQ(printed.canvas.TextsIn(printed.frame.HeadingsBand()),
                  (std::vector<std::string>{"摘要", "金額"}));
    }
}

// A character is 6 units wide, so the grouped text of 11 characters needs 66. The column of 100
// leaves 94 - 3 = 91 for it, but the column of 60 only 54 - 3 = 51, and there the separators are
// dropped while the sign and all digits stay.
TEST(PrintEngineTest, AmountCellGroupsDigitsWhenThereIsRoom) {
    struct Case {
        int width;  // of the amount column, in units of the 1000-unit table
        std::string printed;
        Rect area;
    };
    // The amount is right-aligned 3 units in plus half a character (3) from the right edge.
    const Case cases[] = {
        {100, " -1,234,567", {3, 5 * kLine, 94, 6 * kLine}},
        {60, " -1234567", {3, 5 * kLine, 54, 6 * kLine}},
    };
    for (const Case& c : cases) {
        CMyPrintArray array;
        // A total of 1000 equals the table's W, so the column's width is also its right edge in
        // canvas units.
        array.SetWidths(1000, {c.width, 0, 0, 0, 0, 0, 0});
        array.SetNormalTypes({1, 0, 0, 0, 0, 0, 0});
        array.Add("1", {"-1234567"});
        PrintedPage printed = PrintPage(array);
        std::vector<RecordingCanvas::Op> texts;
        for (const auto& op : printed.canvas.OpsIn(printed.frame.Body())) {
            if (op.kind == Kind::Text) {
                texts.push_back(op);
            }
        }
        ASSERT_EQ(texts.size(), 1u) << c.width;
        EXPECT_EQ(texts[0].text, c.printed);
        EXPECT_EQ(texts[0].align, TextAlign::Right);
        EXPECT_EQ(texts[0].rect, c.area);
    }
}

TEST(PrintEngineTest, CellKindsPlaceTheirTexts) {
    struct Case {
        int kind;
        std::string text;
        std::vector<std::pair<std::string, TextAlign>> drawn;
    };
    // Column 1 gets 2 of 10 parts, or 200 units. Forty characters at 6 units need 240, so kind 0
    // falls back from centred to left-aligned and the start of the text stays visible. Kind 2
    // splits at the slash and draws the slash first, then the two numbers; without a slash it
    // draws nothing.
    const Case cases[] = {
        {0, "abc", {{"abc", TextAlign::Center}}},
        {0, std::string(40, 'w'), {{std::string(40, 'w'), TextAlign::Left}}},
        {2,
         "3/15",
         {{"/", TextAlign::Center}, {"3", TextAlign::Center}, {"15", TextAlign::Center}}},
        {2, "315", {}},
        {3, "abc", {{"abc", TextAlign::Left}}},
        {4, "abc", {{"abc", TextAlign::Right}}},
    };
    for (const Case& c : cases) {
        CMyPrintArray array;
        array.SetWidths(0, {2, 8, 0, 0, 0, 0, 0});
        array.SetNormalTypes({c.kind, 0, 0, 0, 0, 0, 0});
        array.Add("1", {c.text});
        PrintedPage printed = PrintPage(array);
        std::vector<std::pair<std::string, TextAlign>> drawn;
        for (const auto& op : printed.canvas.OpsIn(printed.frame.Body())) {
            if (op.kind == Kind::Text) {
                drawn.emplace_back(op.text, op.align);
            }
        }
        EXPECT_EQ(drawn, c.drawn) << c.kind << " " << c.text;
    }
}

TEST(PrintEngineTest, RowKindsChooseFramesAndTotalKinds) {
    struct Case {
        std::string kind;
        std::vector<Hatch> hatches;  // of the frames drawn in the row, in order
        std::vector<std::string> texts;
    };
    // Kinds 1, 2 and 3 differ only in the hatch, and an unknown kind prints like 1. Kind 4 draws
    // two frames per cell and takes the column kinds set for totals, which shows in the missing
    // separator of "1000". Kinds 5 and 6 print the first cell alone, 5 with a frame and 6 without.
    const Case cases[] = {
        {"1", {Hatch::Solid, Hatch::Solid}, {"1,000", "b"}},
        {"x", {Hatch::Solid, Hatch::Solid}, {"1,000", "b"}},
        {"2", {Hatch::Horizontal, Hatch::Horizontal}, {"1,000", "b"}},
        {"3", {Hatch::BackwardDiagonal, Hatch::BackwardDiagonal}, {"1,000", "b"}},
        {"4", {Hatch::Solid, Hatch::Solid, Hatch::Solid, Hatch::Solid}, {"1000", "b"}},
        {"5", {Hatch::Solid}, {"1000"}},
        {"6", {}, {"1000"}},
    };
    for (const Case& c : cases) {
        CMyPrintArray array;
        array.SetWidths(0, {1, 1, 0, 0, 0, 0, 0});
        array.SetNormalTypes({1, 0, 0, 0, 0, 0, 0});
        array.SetTotalTypes({3, 0, 0, 0, 0, 0, 0});
        array.Add(c.kind, {"1000", "b"});
        PrintedPage printed = PrintPage(array);
        std::vector<Hatch> hatches;
        for (const auto& op : FramesIn(printed.canvas, printed.frame.Body())) {
            hatches.push_back(op.hatch);
        }
        EXPECT_EQ(hatches, c.hatches) << c.kind;
        std::vector<std::string> texts = printed.canvas.TextsIn(printed.frame.Body());
        for (std::string& text : texts) {
            // Amounts are printed with a leading blank, which is stripped so that one list of
            // expected texts serves amounts and plain cells alike.
            text.erase(0, text.find_first_not_of(' '));
        }
        EXPECT_EQ(texts, c.texts) << c.kind;
    }
}

TEST(PrintEngineTest, MarginsShrinkThePageBeforeTheBands) {
    // A4 at 600 pixels per inch; 30 mm are 3000 × 600 ÷ 2540 = 708 units.
    Rect page{0, 0, 4960, 7016};
    Rect printable = ApplyMargins(page, {30, 30, 30, 30}, 600, 600);
    EXPECT_EQ(printable, (Rect{708, 708, 4252, 6308}));
    std::optional<PageFrame> frame = ComputePageFrame(printable, {60, 30});
    ASSERT_TRUE(frame);
    // The line height is five thirds of the font height: 60 gives 100 here, just as 12 gives the
    // 20 used elsewhere. The printable height 6308 - 708 = 5600 then holds 56 lines, 7 of which go
    // to the bands around the body.
    EXPECT_EQ(frame->LineHeight, 100);
    EXPECT_EQ(frame->rows, 56 - 7);
    EXPECT_EQ(frame->HeadingBox(), (Rect{708, 808, 4252, 1108}));
    EXPECT_EQ(frame->Footer(), (Rect{708, 708 + 54 * 100, 4252, 708 + 56 * 100}));
    // The first margin is the left one and the last the bottom one, each scaled by the resolution
    // of its own axis: 1000 × 300 ÷ 2540 and 2000 × 150 ÷ 2540 both give 118.
    EXPECT_EQ(ApplyMargins(page, {10, 0, 0, 20}, 300, 150), (Rect{118, 0, 4960, 7016 - 118}));
}

TEST(PrintEngineTest, JobIsRefusedWhenNoBodyRowFits) {
    // Seven lines go to the bands, so 7 is the largest height without a body row and 8 the
    // smallest with one.
    for (int lines : {0, 7}) {
        EXPECT_FALSE(ComputePageFrame(Page(lines), {12, 6})) << lines;
    }
    EXPECT_EQ(ComputePageFrame(Page(8), {12, 6})->rows, 1);
    CMyPrintArray array;
    ArrayPrint document(array, {});
    PrintJob job(document, {});
    RecordingCanvas canvas;
    EXPECT_FALSE(job.Begin(canvas, Page(7), 600, 600));
    EXPECT_EQ(ToUtf8(NoBodyRowMessage()),
              "印刷フォントと余白の大きさでは、ページに一行も印刷できません。"
              "印刷フォントを小さくするか、余白を狭くしてください。");
}

TEST(PrintEngineTest, OutOfRangeIndexesAreFatal) {
    CMyPrintArray array;
    array.Add("1", {});
    struct Case {
        std::function<void()> call;
        std::string tag;
    };
    // Types and titles exist for columns 1 to 7 only. Widths and the row buffer also accept index
    // 0, where the widths keep their total. LoadRow(1) fails because the table has the single row
    // 0. The last two calls are valid and must yield an empty tag.
    const Case cases[] = {
        {[&] { array.GetAtNormalType(0); }, "CMyPrintArray::GetAtNormalType"},
        {[&] { array.GetAtNormalType(8); }, "CMyPrintArray::GetAtNormalType"},
        {[&] { array.GetAtTotalType(0); }, "CMyPrintArray::GetAtTotalType"},
        {[&] { array.GetAtWidth(-1); }, "CMyPrintArray::GetAtWidth"},
        {[&] { array.GetAtWidth(8); }, "CMyPrintArray::GetAtWidth"},
        {[&] { array.GetAtTitle(0); }, "CMyPrintArray::GetAtTitle"},
        {[&] { array.GetAtBuff(8); }, "CMyPrintArray::GetAtBuff"},
        {[&] { array.LoadRow(1); }, "CMyPrintArray::LoadRow"},
        {[&] { array.GetAtWidth(7); }, ""},
        {[&] { array.GetAtBuff(0); }, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FatalTagOf(c.call), c.tag);
    }
}

TEST(PrintEngineTest, ResetEmptiesEverything) {
    CMyPrintArray array = TableWithRows(3);
    array.PrintTitle = "t";
    array.SetTitles({"a"});
    array.SetNormalTypes({1, 2, 3, 4, 0, 0, 0});
    array.Reset();
    EXPECT_EQ(array.GetUpperBound(), -1);
    EXPECT_EQ(array.PrintTitle, "");
    for (int column = 1; column <= 7; ++column) {
        // Reset leaves every width entry at 1 instead of 0, so the total remains usable as a
        // divisor and column 1 alone spans the table.
        EXPECT_EQ(array.GetAtWidth(column), 1);
        EXPECT_EQ(array.GetAtTitle(column), "");
        EXPECT_EQ(array.GetAtNormalType(column), 0);
    }
    EXPECT_EQ(array.GetAtWidth(0), 1);
}

}  // namespace
}  // namespace ledgora
