// The aggregation screen in the real main window, as a new user finds it: statements, trends
// and ledgers in their own windows, periods, breakdowns and the settlement month. What the
// tables show is what `ledgora-cli report` prints for the same parameters.
#include <QTest>
#include <sstream>
#include <string>
#include <vector>

#include "aggregation/syukei_layout.h"
#include "aggregation_screen/syukei_buttons.h"
#include "aggregation_screen/syukei_state.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "book_window.h"
#include "cli/cli_report.h"
#include "dic/book_settings.h"
#include "entry/view_cells.h"
#include "samples/sample_books.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"
#include "view/cell_style.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {
namespace {

// The sole-proprietor sample with its year 2026 copied into 2025 and the fiscal year ending
// in March: two and a half fiscal years, the last data in November 2026.
std::string WriteTwoYearBook(const std::string& path) {
    // The loops append each line of 2026 to the same month of 2025. Only 2025 grows, so the bound
    // of the inner loop stays fixed.
    std::unique_ptr<Book> book = MakeSoleProprietorSample();
    for (int month = 1; month <= 12; ++month) {
        // The upper bound is the index of the last line, not a count, hence the <=.
        for (int line = 0; line <= book->GetLineUpperBound(2026, month); ++line) {
            int date = book->GetAt(2026, month, line, kColDate);
            // Read again for each line because every insert moves it: with a last index of 4 the
            // copy goes to 5, the next one to 6.
            int copy = book->GetLineUpperBound(2025, month) + 1;
            book->InsertLineAt(2025, month, copy, date);
            for (int column :
                 {kColDebitKamoku, kColDebitTekiyo, kColCreditKamoku, kColCreditTekiyo}) {
                book->SetAt(2025, month, copy, column, book->GetAt(2026, month, line, column));
            }
            // The amount has its own accessors and is not among the columns copied above.
            book->SetAmountAt(2025, month, copy, book->GetAmountAt(2026, month, line));
        }
    }
    // Settlement in March makes the fiscal year run from April to March, so the data from January
    // 2025 to November 2026 touches three of them.
    SetSetting(book->GetDic(), Setting::SettlementMonth, 3);
    // The tests compare periods written with western years, such as 2025年4月1日.
    SetSetting(book->GetDic(), Setting::EraDisplay, 0);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(WriteFileAtomically(path, BookFileBytes(*book)).Saved());
    return path;
}

// The table as the report prints it: period, title, subtitle, header, rows, totals.
std::string TableText(const SyukeiTable& table) {
    // Joins the texts of one line with tabs. Empty cells keep their tab, so a shifted column shows
    // up as a difference.
    auto columns = [](auto textOf) {
        std::string line;
        for (int column = 0; column < kSyukeiTableColumns; ++column) {
            line += (column == 0 ? "" : "\t") + ToUtf8(textOf(column));
        }
        return line + "\n";
    };
    const SyukeiLayoutTexts& layout = table.layout;
    std::string text =
        ToUtf8(layout.period) + "\n" + ToUtf8(layout.title) + "\n" + ToUtf8(layout.subtitle) + "\n";
    text += columns([&](int c) { return layout.header[c]; });
    for (const SyukeiTableRow& row : table.rows) {
        text += columns([&](int c) { return row.cells[c].text; });
    }
    return text + columns([&](int c) { return layout.totals[c]; });
}

std::vector<std::string> ReportArgs(const std::string& file, const SyukeiParams& p) {
    // The query's numbers index these arrays, so their order must follow the values of type, kind
    // and granularity. Type 2 with kind 1 and granularity 1 becomes "ledger", "bs" and "year".
    const char* types[] = {"trend", "detail", "ledger"};
    const char* kinds[] = {"pl", "bs", "tb"};
    const char* granularities[] = {"month", "year", "all"};
    std::vector<std::string> args{"report",        file,
                                  "--type",        types[p.query.type],
                                  "--kind",        kinds[p.query.kind],
                                  "--granularity", granularities[p.query.granularity],
                                  "--year",        std::to_string(p.query.currentYear),
                                  "--month",       std::to_string(p.query.currentMonth),
                                  "--level1",      std::to_string(p.query.level1),
                                  "--level2",      std::to_string(p.query.level2),
                                  "--item1",       std::to_string(p.query.item1),
                                  "--item1-class", std::to_string(p.query.item1Class),
                                  "--item2",       std::to_string(p.query.item2),
                                  "--item2-class", std::to_string(p.query.item2Class)};
    for (auto [flag, on] : {std::pair{"--profit", p.query.profitColumn},
                            std::pair{"--net-worth", p.query.netWorthColumn},
                            std::pair{"--description-trend", p.query.descriptionTrend}}) {
        // These options are bare flags: they are passed without a value when on and left out when
        // zero.
        if (on != 0) {
            args.push_back(flag);
        }
    }
    return args;
}

// Holds the book file, the entry window and the helpers that click in a given view. The tests keep
// references to several windows at once, so the helpers take the view as an argument instead of
// using the active one. A reference is good only until its window closes. New windows are expected
// at the back of the frame list, where Last() finds them.
class AggregationScreenTest : public AppFixture {
protected:
    void OpenBook() {
        ASSERT_TRUE(Start());
        file_ = WriteTwoYearBook(dir.File("two-years.ldg"));
        // The file name is queued first, as the open command asks for it while it runs.
        dialogs.AnswerFile(file_);
        Trigger(command::kFileOpen);
        ASSERT_EQ(Frame().Frames().size(), 1u);
        entry_ = &Frame().Frames()[0]->View();
        Settle(*entry_);
    }

    void Settle(LedgoraViewWidget& view) {
        view.repaint();
        Flush();
    }
    LedgoraViewWidget& Window(std::size_t index) { return Frame().Frames().at(index)->View(); }
    LedgoraViewWidget& Last() { return Frame().Frames().back()->View(); }
    std::size_t Windows() { return Frame().Frames().size(); }

    void Click(LedgoraViewWidget& view, Rect rect) {
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, Center(rect));
        Flush();
        // The click may have closed the view it went to, so the last window is settled instead of
        // that view, and only if one is left.
        if (Windows() > 0) {
            Settle(Last());
        }
    }
    void ClickCell(LedgoraViewWidget& view, int cell) {
        // Takes a cell number of the screen's frame, while ClickRow takes a row and column of the
        // table, both counted from zero.
        Click(view, view.Core().Frame().CellRect(cell));
    }
    void ClickRow(LedgoraViewWidget& view, int row, int column) {
        Click(view, view.Core().BookCellRect(row, column));
    }

    std::string Caption(LedgoraViewWidget& view, int cell) { return CaptionOf(view.Core(), cell); }
    int Style(LedgoraViewWidget& view, int cell) { return StyleOf(view.Core(), cell); }
    const SyukeiTable& Table(LedgoraViewWidget& view) { return SyukeiStateOf(view.Core()).table; }
    int RowNamed(LedgoraViewWidget& view, const std::string& name) {
        const SyukeiTable& table = Table(view);
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            if (ToUtf8(table.rows[row].cells[0].text) == name) {
                return static_cast<int>(row);
            }
        }
        // The failure is recorded and row 0 returned, so the test goes on but cannot pass.
        ADD_FAILURE() << "no row " << name;
        return 0;
    }

    // The window's table equals the report of its parameters.
    void ExpectReportEquals(LedgoraViewWidget& view, const std::string& step) {
        // Runs the report in-process with the window's own parameters. The report is given the
        // file's path, not the open document, so the comparison holds only while the document has
        // no unsaved changes.
        std::ostringstream out, err;
        // A separate prompter keeps the report's messages out of the fixture's prompter, whose
        // texts the tests check.
        RecordingPrompter quiet;
        ASSERT_EQ(RunReport(ReportArgs(file_, view.Core().Params()), out, err, quiet), 0)
            << step << err.str();
        EXPECT_EQ(TableText(Table(view)), out.str()) << step;
    }

    std::string file_;
    LedgoraViewWidget* entry_ = nullptr;
};

TEST_F(AggregationScreenTest, ANewUserReadsStatementsTrendsAndLedgers) {
    OpenBook();
    // Cell numbers belong to a screen: 2 opens the aggregation from the entry window, but in the
    // aggregation window it selects profit and loss.
    ClickCell(*entry_, 2);  // 集計
    ASSERT_EQ(Windows(), 2u);
    LedgoraViewWidget& detail = Last();
    EXPECT_EQ(detail.Core().ScreenModeNow(), kScreenSyukei);
    // Qt keeps "[*]" in the title as the place of its modified mark. The ":2" tells the second
    // window of the same book from the first.
    EXPECT_EQ(Frame().Frames().back()->windowTitle().remove("[*]").toStdString(),
              "two-years.ldg:2");
    EXPECT_EQ(Caption(detail, kSyukeiCellTitle), "損益計算書");
    EXPECT_EQ(Caption(detail, kSyukeiCellPeriod), "2025年4月1日～2026年3月31日");
    ExpectReportEquals(detail, "opening");
    Screenshot("1-detail");

    // Each step starts from the state the one before it left, so the order matters. Cell 13 turns
    // the trial balance into its trend, 2 then changes only the statement, and 3 goes back from
    // the trend to the detail. The monthly setting of the last 4 is still on when the steps end.
    struct Step {
        int cell;
        const char* title;
        const char* shot;
    } steps[] = {
        {12, "貸借対照表", "2-balance-sheet"},
        {22, "試算表", "3-trial-balance"},
        {4, "試算表", "4-monthly"},
        {24, "試算表", "5-all"},
        {13, "試算の推移", "6-trend"},
        {2, "損益の推移", "7-pl-trend"},
        {4, "損益の推移", "8-monthly-trend"},
        {3, "損益計算書", "9-detail-again"},
    };
    for (const Step& step : steps) {
        ClickCell(detail, step.cell);
        EXPECT_EQ(Caption(detail, kSyukeiCellTitle), step.title) << step.shot;
        ExpectReportEquals(detail, step.shot);
        Screenshot(step.shot);
    }
    EXPECT_TRUE(prompter.Texts().empty());

    // Monthly detail of March 2026: back a month, forward to the last month with data.
    ClickCell(detail, kSyukeiPrevious);
    EXPECT_EQ(Caption(detail, kSyukeiCellPeriod), "2026年2月1日～2026年2月28日");
    // The limit of 12 ends the loop should the button never become disabled. From February to
    // November it takes 9 clicks.
    for (int month = 0; month < 12 && Style(detail, kSyukeiNext) != kStyleDisabled; ++month) {
        ClickCell(detail, kSyukeiNext);
    }
    EXPECT_EQ(Caption(detail, kSyukeiCellPeriod), "2026年11月1日～2026年11月30日");
    EXPECT_EQ(Style(detail, kSyukeiNext), kStyleDisabled);
    ClickCell(detail, kSyukeiYearly);  // 年次
    for (int year = 0; year < 4 && Style(detail, kSyukeiPrevious) != kStyleDisabled; ++year) {
        ClickCell(detail, kSyukeiPrevious);
    }
    // The data starts in January 2025, in the fiscal year that began in April 2024, and the period
    // shows that year from its first day.
    EXPECT_EQ(Caption(detail, kSyukeiCellPeriod), "2024年4月1日～2025年3月31日");
    ExpectReportEquals(detail, "first fiscal year");
    ClickCell(detail, kSyukeiNext);
    ClickCell(detail, kSyukeiNext);
    // The last fiscal year is cut at the end of the last month with data instead of running to
    // March 2027.
    EXPECT_EQ(Caption(detail, kSyukeiCellPeriod), "2026年4月1日～2026年11月30日");
    EXPECT_EQ(Style(detail, kSyukeiNext), kStyleDisabled);
    Screenshot("10-last-year");

    // 科目1, 科目2, 細目1 and 細目2 from the opening breakdown.
    struct Levels {
        int cell, level1, level2;
    } levels[] = {{5, 0, 0}, {5, 1, 0}, {6, 1, 2}, {25, 2, 0}, {26, 2, 0}};
    // The clicks build on each other: the first on 5 gives level1 0 and the second raises it to 1,
    // 6 then sets level2 to 2 and keeps level1, and 25 gives 2 and 0, which 26 leaves as they are.
    for (const Levels& step : levels) {
        ClickCell(detail, step.cell);
        EXPECT_EQ(detail.Core().Query().level1, step.level1) << step.cell;
        EXPECT_EQ(detail.Core().Query().level2, step.level2) << step.cell;
        ExpectReportEquals(detail, "levels after " + std::to_string(step.cell));
    }
    Screenshot("11-accounts-one-by-one");

    // 推 of a row: its trend in a window whose 戻る closes it.
    ClickRow(detail, RowNamed(detail, "旅費交通費"), 6);
    ASSERT_EQ(Windows(), 3u);
    LedgoraViewWidget& trend = Last();
    EXPECT_EQ(Caption(trend, kSyukeiCellTitle), "損益の推移");
    EXPECT_EQ(Caption(trend, kSyukeiMesai), "戻る");
    ExpectReportEquals(trend, "row trend");
    Screenshot("12-row-trend");
    // This closes the trend window, so the reference to it must not be used from here on.
    ClickCell(trend, kSyukeiMesai);
    EXPECT_EQ(Windows(), 2u);
    // With the trend gone, the detail window is last in the list again and must also be the active
    // one.
    EXPECT_EQ(Frame().ActiveFrame(), Frame().Frames().back());

    // 元 of 普通預金 opens its ledger, 親元帳 the ledger of its group 預金.
    ClickCell(detail, kSyukeiTaisyaku);
    // Needs the balance sheet chosen just before, where 普通預金 has its row. Column 7 holds 元, column
    // 6 holds 推.
    ClickRow(detail, RowNamed(detail, "普通預金"), 7);
    ASSERT_EQ(Windows(), 3u);
    LedgoraViewWidget& ledger = Last();
    EXPECT_EQ(Caption(ledger, kSyukeiCellTitle), "総勘定元帳");
    EXPECT_EQ(Caption(ledger, kSyukeiMototyo), "親元帳");
    ExpectReportEquals(ledger, "ledger");
    Screenshot("13-ledger");
    ClickCell(ledger, kSyukeiMototyo);
    ASSERT_EQ(Windows(), 4u);
    LedgoraViewWidget& parent = Last();
    // In the parent ledger the same button is shown as on, and clicking it again further down
    // closes the window.
    EXPECT_EQ(Style(parent, kSyukeiMototyo), kStyleOn);
    ExpectReportEquals(parent, "parent ledger");
    // The row count is kept to show that the three layouts differ in form but not in number of
    // rows.
    std::size_t rows = Table(parent).rows.size();
    // The button goes round the layouts, so the third click returns to the first one.
    for (const char* caption : {"元帳2", "元帳3", "元帳1"}) {
        ClickCell(parent, kSyukeiLedgerLayout);
        EXPECT_EQ(Caption(parent, kSyukeiLedgerLayout), caption);
        EXPECT_EQ(Table(parent).rows.size(), rows);
        Screenshot(std::string("14-parent-ledger-") + caption);
    }
    ClickCell(parent, kSyukeiMototyo);
    EXPECT_EQ(Windows(), 3u);
    EXPECT_TRUE(prompter.Texts().empty());
    // Reading statements and ledgers must leave the book unmodified.
    EXPECT_FALSE(entry_->Doc().IsModified());

    // 12月決算: every aggregation window closes, the entry window stays.
    dialogs.AnswerNumber(12);
    ClickCell(detail, kSyukeiSettlement);
    ASSERT_EQ(Windows(), 1u);
    // The references to the detail and ledger windows are dead now, and only the entry window may
    // still be used.
    EXPECT_EQ(&Window(0), entry_);
    EXPECT_EQ(prompter.Texts(),
              (std::vector<std::string>{"決算月が変更されたので全ての集計ウィンドウを閉めます。"
                                        "ウィンドウを開きなおして再開してください。"}));
    // The settlement month is a setting kept in the book, so changing it modifies the document.
    EXPECT_TRUE(entry_->Doc().IsModified());
    ClickCell(*entry_, 2);
    ASSERT_EQ(Windows(), 2u);
    // With settlement in December the fiscal year is the calendar year, again cut at the last
    // month with data.
    EXPECT_EQ(Caption(Last(), 0), "2026年1月1日～2026年11月30日");
    EXPECT_EQ(Caption(Last(), 61), "12月決算");
    Screenshot("15-new-settlement-month");
}

TEST_F(AggregationScreenTest, AChangeInTheEntryWindowClosesTheAggregationWindows) {
    OpenBook();
    ClickCell(*entry_, 2);
    // Switches the window to the trend, whose rows are periods and not accounts.
    ClickCell(Last(), 13);
    ClickRow(Last(), 0, 6);  // 明細 of the trend's first month
    // The detail of a trend row replaces the trend in its own window, unlike 推 and 元, which open a
    // new one.
    ASSERT_EQ(Windows(), 2u);
    entry_->activateWindow();
    entry_->setFocus();
    // The entry window's last line is blank: a date typed into it changes the books.
    QTest::keyClicks(entry_, "5");
    // Return enters the typed date. The aggregation window, made from the books as they were
    // before, must then close while the entry window stays.
    QTest::keyClick(entry_, Qt::Key_Return);
    Settle(*entry_);
    EXPECT_EQ(Windows(), 1u);
    EXPECT_TRUE(entry_->Doc().IsModified());
    Screenshot();
}

}  // namespace
}  // namespace ledgora::testing
