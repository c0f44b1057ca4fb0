// The screen print of an aggregation window: the printed columns of each table taken from
// the window's own table model, the ledger's joined names, the column grid, the frames and
// the ratio bars of the graph option.
#include <gtest/gtest.h>

#include "aggregation/syukei_layout.h"
#include "aggregation_screen/syukei_buttons.h"
#include "aggregation_screen/syukei_fixture.h"
#include "print/print_job.h"
#include "screen_print/syukei_screen_snapshot.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;

// Prints aggregation windows of several kinds and checks each step from the table on the screen to
// the marks on the page. A Change function turns the opening parameters into the wanted query, the
// fixture opens the window with them, and Snapshot copies its table into a form the print can use.
// SyukeiScreenPrint then places the columns, and a PrintJob draws them onto a recording canvas.
// Tests of the snapshot compare it with the window's own captions and cells, tests of the layout
// use fixed numbers.
constexpr int kLine = 20;  // the recording canvas's font is 12 high

using Change = void (*)(SyukeiParams&, SyukeiFixture&);

// Changes nothing: the opening parameters already ask for the detail form of 損益.
void Detail(SyukeiParams&, SyukeiFixture&) {}
void DetailTaisyaku(SyukeiParams& p, SyukeiFixture&) {
    p.query.kind = kKindTaisyaku;
}
void DetailSisan(SyukeiParams& p, SyukeiFixture&) {
    p.query.kind = kKindSisan;
}
void Trend(SyukeiParams& p, SyukeiFixture&) {
    p.query.type = kTypeSuii;
}
void TrendTaisyaku(SyukeiParams& p, SyukeiFixture&) {
    p.query.type = kTypeSuii;
    p.query.kind = kKindTaisyaku;
}
void TrendSisan(SyukeiParams& p, SyukeiFixture&) {
    p.query.type = kTypeSuii;
    p.query.kind = kKindSisan;
}
// The code and its class are set together, as the query names its subject by both. The account
// must exist in the fixture's book.
void Select(SyukeiParams& p, SyukeiFixture& f, const char* kamoku, int dicClass) {
    p.query.item1 = static_cast<std::int16_t>(f.Kamoku(kamoku));
    p.query.item1Class = static_cast<std::int16_t>(dicClass);
}
void ExpenseTrend(SyukeiParams& p, SyukeiFixture& f) {
    Trend(p, f);
    Select(p, f, "食費", kClassExpense);
}
void CashTrialTrend(SyukeiParams& p, SyukeiFixture& f) {
    TrendSisan(p, f);
    Select(p, f, "現金", kClassAsset);
}
void CashLedger(SyukeiParams& p, SyukeiFixture& f) {
    p.query.type = kTypeMototyo;
    Select(p, f, "現金", kClassAsset);
}
void ExpenseLedger(SyukeiParams& p, SyukeiFixture& f) {
    p.query.type = kTypeMototyo;
    Select(p, f, "食費", kClassExpense);
}

// Starts from the opening parameters each time, so a change has to name only what differs from
// them.
SyukeiParams With(Change change, SyukeiFixture& f) {
    SyukeiParams params = SyukeiFixture::Opening();
    change(params, f);
    return params;
}

// Reads the table the window holds at this moment, so it has to follow Open or a click, and be
// taken again after the next one.
SyukeiScreenSnapshot Snapshot(SyukeiFixture& f, bool graph) {
    return SnapshotOfSyukeiScreen(f.Table(), SyukeiSourceOf(f.View()), graph);
}

// The place in screenColumns is the printed column and the value is the screen column it shows.
// The ledgers skip columns: the third printed column of both is screen column 5, and the last is 8
// for an asset but 7 for an expense. The 試算 forms get no bar column even with the graph option.
TEST(SyukeiScreenPrint, PrintedColumnsShowTheScreensCells) {
    struct Case {
        const char* name;
        Change change;
        bool graph;
        std::vector<int> screenColumns;  // -1: a bar column
    };
    const Case cases[] = {
        {"detail 損益", Detail, false, {0, 1, 2}},
        {"detail 損益 graph", Detail, true, {0, 1, 2, -1}},
        {"detail 貸借 graph", DetailTaisyaku, true, {0, 1, 2, -1}},
        {"detail 試算 graph", DetailSisan, true, {0, 1, 2, 3, 4}},
        {"trend 損益", Trend, false, {0, 1, 2, 3}},
        {"trend 損益 graph", Trend, true, {0, 1, 2, 3, -1}},
        {"trend 貸借 graph", TrendTaisyaku, true, {0, 1, 2, 3, -1, -1}},
        {"trend 試算 graph", TrendSisan, true, {0, 1, 2, 3, 4, 5}},
        {"trend of a class", ExpenseTrend, false, {0, 1}},
        {"trend of a class graph", ExpenseTrend, true, {0, 1, -1}},
        {"trend of a class 試算", CashTrialTrend, true, {0, 1, 2, 3, 4}},
        {"ledger of an asset", CashLedger, true, {0, 1, 5, 6, 8}},
        {"ledger of an expense", ExpenseLedger, false, {0, 1, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyukeiFixture f;
        f.Open(With(c.change, f));
        SyukeiScreenSnapshot snapshot = Snapshot(f, c.graph);
        const std::vector<int>& columns = c.screenColumns;
        // The sizes are asserted first because the loops below index by them, and a table without
        // rows would let them pass unchecked.
        ASSERT_EQ(snapshot.Columns(), static_cast<int>(columns.size()));
        ASSERT_EQ(snapshot.rows.size(), f.Table().rows.size());
        ASSERT_FALSE(snapshot.rows.empty());
        bool ledger = f.Params().query.type == kTypeMototyo;
        for (std::size_t j = 0; j < columns.size(); ++j) {
            // A bar column is the screen column of the same number.
            int screen = columns[j] < 0 ? static_cast<int>(j) : columns[j];
            EXPECT_EQ(ToUtf8(snapshot.totals[j]), f.Caption(50 + screen)) << j;
            // Column 1 of a ledger holds names joined from several screen columns, so it has no
            // single heading or cell to compare with. Its total is still compared.
            if (!(ledger && j == 1)) {
                EXPECT_EQ(ToUtf8(snapshot.headings[j]), f.Caption(30 + screen)) << j;
            }
            for (std::size_t row = 0; row < snapshot.rows.size(); ++row) {
                const SyukeiScreenSnapshot::Cell& cell = snapshot.rows[row].cells[j];
                const SyukeiTableCell& shown = f.Table().rows[row].cells[screen];
                // A bar column may have rows without a bar. Those are compared by text like
                // ordinary cells.
                EXPECT_EQ(cell.isBar, columns[j] < 0 && shown.kind == SyukeiCellKind::Bar);
                if (cell.isBar) {
                    EXPECT_EQ(cell.bar, shown.bar);
                } else if (!(ledger && j == 1)) {
                    EXPECT_EQ(cell.text, shown.text) << row << "," << j;
                }
            }
        }
    }
}

TEST(SyukeiScreenPrint, TitleTakesThePeriodOnDetailAndLedger) {
    SyukeiFixture f;
    f.Open();
    EXPECT_EQ(ToUtf8(Snapshot(f, false).title), "損益計算書（2025年4月1日～2026年1月31日）");
    // The click switches the open window to the trend form, whose title has no period.
    f.ClickCell(kSyukeiSuii);  // 推移
    EXPECT_EQ(ToUtf8(Snapshot(f, false).title), "損益の推移");
}

std::vector<std::string> LedgerNames(SyukeiFixture& f) {
    std::vector<std::string> names;
    for (const auto& row : Snapshot(f, false).rows) {
        names.push_back(ToUtf8(row.cells[1].text));
    }
    return names;
}

// An account and its description are joined by a full-width blank, and a part that is empty leaves
// no blank behind. The same fixture is opened three times with a new subject, so each list comes
// from the latest Open.
TEST(SyukeiScreenPrint, LedgerJoinsTheNamesTheSubjectDoesNotSay) {
    SyukeiFixture f;
    SyukeiParams params = SyukeiFixture::Opening();
    params.query.type = kTypeMototyo;
    // A plain account: the counterpart's account and description; the carry-forward once.
    params.query.item1 = static_cast<std::int16_t>(f.Kamoku("現金"));
    params.query.item1Class = kClassAsset;
    f.Open(params);
    // On the screen the carry-forward stands in column 3, while the joined name puts it into
    // printed column 1.
    EXPECT_EQ(f.Text(0, 3), "前期繰越");
    EXPECT_EQ(LedgerNames(f), (Texts{"前期繰越", "売上", "食費　米", "借入金"}));
    // A description: its own account first, then the counterpart's.
    params.query.item1 = static_cast<std::int16_t>(f.builder.TekiyoCode("米"));
    params.query.item1Class = kClassExpense;
    f.Open(params);
    // The description 米 is the subject itself and is left out of the names.
    EXPECT_EQ(LedgerNames(f), (Texts{"食費　現金"}));
    // A group parent: own account and description, then the counterpart's.
    params.query.item1 = static_cast<std::int16_t>(f.Kamoku("預金"));
    params.query.item1Class = kClassAsset;
    f.Open(params);
    EXPECT_EQ(LedgerNames(f), (Texts{"前期繰越", "普通預金　光熱費　電気"}));
}

struct Printed {
    RecordingCanvas canvas;
    PageFrame frame;
    int lastPage = 0;
};

// Page 1 of the window's print on a page of 40 body rows, 1000 units wide.
Printed PrintPage(SyukeiFixture& f, bool graph) {
    // The frame and page count exist only after Begin and are copied out before the job ends. A
    // caller that needs cell positions makes its own document and gives it this frame.
    Printed printed;
    SyukeiScreenPrint document(Snapshot(f, graph), "風商店"_j);
    PrintJob job(document, {});
    EXPECT_TRUE(job.Begin(printed.canvas, {0, 0, 1000, 47 * kLine}, 600, 600));
    job.DrawPage(printed.canvas, 1);
    printed.frame = job.Frame();
    printed.lastPage = job.LastPage();
    return printed;
}

Rect Slot(int row) {
    return {0, (5 + row) * kLine, 1000, (6 + row) * kLine};
}

// Four trend columns of 200 stand 100 in from the left, and a fifth for the bars fills the width.
// Two columns are 250 wide each and end at 600. The ledger's columns take 1 + 6 + 2 + 2 + 2 = 13
// units; 1000 / 13 is cut to 76, so they end at 988 and 12 units stay free.
TEST(SyukeiScreenPrint, ColumnGridSpreadsANarrowTable) {
    struct Case {
        const char* name;
        Change change;
        bool graph;
        std::vector<std::pair<int, int>> edges;
    };
    const Case cases[] = {
        {"trend 損益", Trend, false, {{100, 300}, {300, 500}, {500, 700}, {700, 900}}},
        {"trend 損益 graph",
         Trend,
         true,
         {{0, 200}, {200, 400}, {400, 600}, {600, 800}, {800, 1000}}},
        {"trend of a class", ExpenseTrend, false, {{100, 350}, {350, 600}}},
        {"ledger", CashLedger, false, {{0, 76}, {76, 532}, {532, 684}, {684, 836}, {836, 988}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyukeiFixture f;
        f.Open(With(c.change, f));
        SyukeiScreenPrint document(Snapshot(f, c.graph), "");
        PageFrame frame = *ComputePageFrame({0, 0, 1000, 47 * kLine}, {12, 6});
        std::vector<std::pair<int, int>> edges;
        for (int column = 0; column < static_cast<int>(c.edges.size()); ++column) {
            Rect cell = document.CellRect(frame, 0, column);
            edges.emplace_back(cell.left, cell.right);
        }
        EXPECT_EQ(edges, c.edges);
    }
}

TEST(SyukeiScreenPrint, PageShowsHeadingsRowsAndTotalsAfterTheLastRow) {
    SyukeiFixture f;
    f.Open();
    Printed printed = PrintPage(f, false);
    EXPECT_EQ(printed.lastPage, 1);
    EXPECT_EQ(printed.canvas.TextsIn(printed.frame.TitleLine()),
              Texts{"損益計算書（2025年4月1日～2026年1月31日）"});
    EXPECT_EQ(printed.canvas.TextsIn(printed.frame.NoteLine()), Texts{"風商店  "});
    EXPECT_EQ(printed.canvas.TextsIn(printed.frame.HeadingsBand()),
              (Texts{f.Caption(kSyukeiCellFirstHeader), f.Caption(kSyukeiCellFirstHeader + 1),
                     f.Caption(kSyukeiCellFirstHeader + 2)}));
    // A row with an amount on one side shows two texts for three columns, since an empty cell adds
    // none.
    EXPECT_EQ(printed.canvas.TextsIn(Slot(0)), (Texts{"売上", " 30,000"}));
    EXPECT_EQ(printed.canvas.TextsIn(Slot(5)), (Texts{"当期利益", " 24,000"}));
    // The net profit of 24,000 and the expenses of 6,000 make up the 30,000 of the other side, so
    // both totals agree. The six rows fill slots 0 to 5, which puts the totals in slot 6.
    EXPECT_EQ(printed.canvas.TextsIn(Slot(6)), (Texts{"計", " 30,000", " 30,000"}));
    EXPECT_EQ(printed.canvas.TextsIn(printed.frame.Footer()), Texts{"1 / 1"});
    // Class totals and the net profit are hatched back-diagonally, the first-level rows of a
    // two-level breakdown horizontally.
    SyukeiScreenPrint document(Snapshot(f, false), "");
    std::vector<Hatch> frames;
    for (int row = 0; row < 6; ++row) {
        Rect cell = document.CellRect(printed.frame, row, 0);
        // A spot of one unit just inside the corner of the first column meets the frame drawn over
        // the cell. Each row is expected to give one hatch, so a missing or second frame changes
        // the list.
        Rect corner{cell.left + 1, cell.top + 1, cell.left + 2, cell.top + 2};
        for (const RecordingCanvas::Op& op : printed.canvas.OpsIn(corner)) {
            if (op.kind == RecordingCanvas::Kind::FramedRect) {
                frames.push_back(op.hatch);
            }
        }
    }
    EXPECT_EQ(frames, (std::vector<Hatch>{Hatch::Horizontal, Hatch::BackwardDiagonal,
                                          Hatch::Horizontal, Hatch::Horizontal,
                                          Hatch::BackwardDiagonal, Hatch::BackwardDiagonal}));
}

// The black fills and hatched frames drawn inside a cell, apart from its own frame.
std::vector<RecordingCanvas::Op> BarOps(const Printed& printed, const Rect& cell) {
    std::vector<RecordingCanvas::Op> bars;
    for (const RecordingCanvas::Op& op : printed.canvas.OpsIn(cell)) {
        // The frame of the cell itself starts at its top edge, whereas a bar starts lower down, so
        // the strict comparison of the tops keeps them apart. Anything reaching past the sides of
        // the cell is left out too.
        bool inside =
            op.rect.left >= cell.left && op.rect.right <= cell.right && op.rect.top > cell.top;
        if (inside && (op.kind == RecordingCanvas::Kind::FillRect ||
                       op.kind == RecordingCanvas::Kind::FramedRect)) {
            bars.push_back(op);
        }
    }
    return bars;
}

TEST(SyukeiScreenPrint, GraphOptionPrintsTheBarsInBlackAndWhite) {
    SyukeiFixture f;
    SyukeiParams params = SyukeiFixture::Opening();
    // Without a second level 食費 has a single row, index 2, and the bar stands in printed column 3,
    // after the three ordinary ones.
    params.query.level2 = kLevelNone;
    f.Open(params);
    Printed without = PrintPage(f, false);
    Printed with = PrintPage(f, true);
    SyukeiScreenPrint document(Snapshot(f, true), "");
    // 食費 2000 of the expenses 6000: a third of the cell, solid, over its lower two fifths.
    Rect food = document.CellRect(with.frame, 2, 3);
    std::vector<RecordingCanvas::Op> bars = BarOps(with, food);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].kind, RecordingCanvas::Kind::FillRect);
    // The ratio is in thousandths, rounded down: 2000 of 6000 is 333, which would be 66 units in a
    // cell 200 wide. The same 333 is printed as 33.3.
    EXPECT_EQ(bars[0].rect, (Rect{food.left, food.top + kLine * 3 / 5,
                                  food.left + food.Width() * 333 / 1000, food.bottom}));
    EXPECT_EQ(bars[0].color, (Rgb{0, 0, 0}));
    EXPECT_EQ(with.canvas.TextsIn(food), Texts{"33.3"});
    EXPECT_EQ(with.canvas.TextsIn(with.frame.HeadingsBand()).back(),
              f.Caption(kSyukeiCellFirstHeader + 3));
    // No bar on the net-profit row; none at all without the graph option.
    EXPECT_TRUE(BarOps(with, document.CellRect(with.frame, 5, 3)).empty());
    // Three headings instead of four: the option adds the whole column, not just the bars in it.
    EXPECT_EQ(without.canvas.TextsIn(without.frame.HeadingsBand()).size(), 3u);
    EXPECT_TRUE(without.canvas.TextsIn(Slot(2)) == (Texts{"食費", " 2,000"}));
}

TEST(SyukeiScreenPrint, BarsAgainstTheNaturalSideAreHatched) {
    // One of two, so half of the 100 wide cell is filled. From a height of 20 the bar takes the
    // lowest 8, starting at 20 * 3 / 5 = 12.
    RatioBar bar{1, 2, 0, false};
    Rect cell{0, 0, 100, 20};
    RecordingCanvas solid;
    DrawPrintedBar(solid, cell, bar, false);
    ASSERT_EQ(solid.ops().size(), 1u);
    EXPECT_EQ(solid.ops()[0].kind, RecordingCanvas::Kind::FillRect);
    EXPECT_EQ(solid.ops()[0].rect, (Rect{0, 12, 50, 20}));
    RecordingCanvas hatched;
    DrawPrintedBar(hatched, cell, bar, true);
    ASSERT_EQ(hatched.ops().size(), 1u);
    EXPECT_EQ(hatched.ops()[0].hatch, Hatch::BackwardDiagonal);
    // A share of zero and a whole of zero both draw nothing, so the second never leads to a
    // division by zero.
    for (RatioBar none : {RatioBar{0, 2, 1, true}, RatioBar{1, 0, 1, true}}) {
        RecordingCanvas canvas;
        DrawPrintedBar(canvas, cell, none, false);
        EXPECT_TRUE(canvas.ops().empty());
    }

    // A trend bar of a negative profit is hatched, of a positive one solid.
    SyukeiFixture f;
    // Added before Open so that the table includes it. The 90,000 of expenses exceed the 30,000 of
    // sales in the opening period, which makes the profit of July negative.
    f.builder.Lines(2025, 7, {{"7/1", "食費", "", 90000, "現金"}});
    SyukeiParams trend = SyukeiFixture::Opening();
    trend.query.type = kTypeSuii;
    // One row per month, so that the loss of July is not mixed with other months.
    trend.query.granularity = kGranularityMonth;
    f.Open(trend);
    // The label has a blank before a one-digit month. The check that follows matters because the
    // row is used as an index.
    int july = f.RowOf("2025年 7月");
    ASSERT_GE(july, 0);
    SyukeiScreenSnapshot snapshot = Snapshot(f, true);
    // A loss keeps its bar in column 4, and only the hatching tells it from a profit.
    EXPECT_TRUE(snapshot.rows[july].cells[4].isBar);
    EXPECT_TRUE(snapshot.rows[july].cells[4].hatched);
    int september = f.RowOf("2025年 9月");
    EXPECT_TRUE(snapshot.rows[september].cells[4].isBar);
    EXPECT_FALSE(snapshot.rows[september].cells[4].hatched);
}

}  // namespace
}  // namespace ledgora::testing
