// An aggregation window as a user drives it: what it opens with, its buttons and its rows,
// the windows it opens and when it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aggregation/syukei_layout.h"
#include "aggregation_screen/syukei_buttons.h"
#include "aggregation_screen/syukei_settlement.h"
#include "dic/book_settings.h"
#include "syukei_fixture.h"
#include "view/cell_style.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;

TEST(SyukeiWindow, OpensWithTheYearsProfitAndLossAndChangesNothing) {
    SyukeiFixture f;
    f.Open();
    EXPECT_EQ(f.Caption(kSyukeiCellPeriod), "2025年4月1日～2026年1月31日");
    EXPECT_EQ(f.Caption(kSyukeiCellTitle), "損益計算書");
    // Revenue comes first and each class ends in its total. The fiscal year starts in April 2025,
    // so the 食費 line of May 2024 stays out and only the 2000 of January counts.
    EXPECT_EQ(f.Column(0), (Texts{"売上", "収益合計", "食費", "光熱費", "費用合計", "当期利益"}));
    // The profit stands in the expense column, where it evens out the two sides: 6000 + 24000 =
    // 30000.
    EXPECT_EQ(f.Column(1), (Texts{"", "", "2000", "4000", "6000", "24000"}));
    EXPECT_EQ(f.Column(2), (Texts{"30000", "30000", "", "", "", ""}));
    EXPECT_EQ(f.Caption(kSyukeiCellFirstTotals), "計");
    EXPECT_EQ(f.Caption(kSyukeiRowCounter), "1 / 6");
    EXPECT_EQ(f.Style(kSyukeiMesai), kStyleSunken);
    EXPECT_EQ(f.Style(kSyukeiCellPrompt), kStyleRedButton);
    EXPECT_TRUE(f.Shown().empty());
    // Looking changes nothing.
    for (int cell : {12, 22, 13, 4, 11, 21, 5, 6, 66}) {
        f.ClickCell(cell);
    }
    // Document and book each keep their own modified flag, and moving between views may set
    // neither.
    EXPECT_FALSE(f.doc.IsModified());
    EXPECT_FALSE(f.GetBook().IsModified());
    EXPECT_TRUE(f.Shown().empty());
}

TEST(SyukeiWindow, KindTypeAndGranularityButtonsRerun) {
    struct Step {
        int cell;
        const char* title;
        const char* period;
    } steps[] = {
        {12, "貸借対照表", "2026年1月31日現在"},
        {22, "試算表", "2025年4月1日～2026年1月31日"},
        {4, "試算表", "2026年1月1日～2026年1月31日"},
        {24, "試算表", "2024年4月1日～2026年1月31日"},
        // A trend over the whole range runs by fiscal years.
        {13, "試算の推移", "2024年4月1日～2026年1月31日"},
        {2, "損益の推移", "2024年4月1日～2026年1月31日"},
        {14, "損益の推移", "2024年4月1日～2026年1月31日"},
        {3, "損益計算書", "2025年4月1日～2026年1月31日"},
    };
    SyukeiFixture f;
    f.Open();
    // All steps run in one window, so each builds on the choices left by the ones before: cell 3
    // at the end returns to the detail of a single year because cell 14 had chosen years.
    // Reordering the table changes the expected titles and periods.
    for (const Step& step : steps) {
        f.ClickCell(step.cell);
        EXPECT_EQ(f.Caption(kSyukeiCellTitle), step.title) << step.cell;
        EXPECT_EQ(f.Caption(kSyukeiCellPeriod), step.period) << step.cell;
        EXPECT_EQ(f.Style(step.cell), kStyleSunken) << step.cell;
    }
}

// The table stays as it was when a click does not rerun the aggregation.
bool Reran(SyukeiFixture& f, int cell) {
    // The emptied rows are the marker: a rerun fills them again, a mere repaint leaves them empty.
    // A rerun that finds no data would look the same as none, so use this only where the selection
    // has rows.
    SyukeiStateOf(f.View()).table.rows.clear();
    f.ClickCell(cell);
    return !f.Table().rows.empty();
}

TEST(SyukeiWindow, DisabledAndSelectedButtonsDoNothing) {
    SyukeiFixture f;
    f.Open();
    f.ClickCell(kSyukeiMonthly);  // 月次 of January 2026, the last month with data
    EXPECT_EQ(f.Style(kSyukeiNext), kStyleDisabled);
    // 2, 3 and 4 are the choices already in force: profit and loss, detail, monthly. Clicking them
    // again must not rerun.
    for (int cell : {2, 3, 4, 21, 62, 68, 90}) {
        EXPECT_FALSE(Reran(f, cell)) << cell;
    }
    // The counterpart that does rerun; without it the checks above would pass even if no click
    // ever filled the table.
    EXPECT_TRUE(Reran(f, 14));
    f.ClickCell(kSyukeiSuii);
    // In a trend the whole-range button 24 and the breakdown buttons 5, 6, 15 and 25 have no
    // effect.
    for (int cell : {24, 5, 6, 15, 25}) {
        EXPECT_FALSE(Reran(f, cell)) << "trend " << cell;
    }
    EXPECT_TRUE(f.Shown().empty());
}

TEST(SyukeiWindow, PreviousAndNextPeriodsStopAtTheEnds) {
    SyukeiFixture f;
    f.Open();
    EXPECT_EQ(f.Style(kSyukeiPrevious), kStyleButton);
    f.ClickCell(kSyukeiPrevious);
    EXPECT_EQ(f.Caption(kSyukeiCellPeriod), "2024年4月1日～2025年3月31日");
    // The books begin in April 2024, so no earlier fiscal year is left. This year shows through to
    // March, since data follows it; the current one is cut at January.
    EXPECT_EQ(f.Style(kSyukeiPrevious), kStyleDisabled);
    f.ClickCell(kSyukeiNext);
    EXPECT_EQ(f.Caption(kSyukeiCellPeriod), "2025年4月1日～2026年1月31日");
    // The books run to December 2026, but January holds the last data.
    EXPECT_EQ(f.Style(kSyukeiNext), kStyleDisabled);
    f.ClickCell(kSyukeiMonthly);
    f.ClickCell(kSyukeiPrevious);
    // December 2025 has no lines, yet it gets its own step because it lies before the last month
    // with data.
    EXPECT_EQ(f.Caption(kSyukeiCellPeriod), "2025年12月1日～2025年12月31日");
    f.ClickCell(kSyukeiNext);
    EXPECT_EQ(f.Caption(kSyukeiCellPeriod), "2026年1月1日～2026年1月31日");
    EXPECT_EQ(f.Style(kSyukeiNext), kStyleDisabled);
}

TEST(SyukeiWindow, BreakdownButtonsGiveTheLevels) {
    struct Step {
        int cell;
        SyukeiLevel level1, level2;
        const char* shownRow;
        const char* amount;  // its expense column
    } steps[] = {
        {5, kLevelNone, kLevelNone, "総費用", "6000"},
        {5, kLevelKamoku, kLevelNone, "食費", "2000"},
        {6, kLevelKamoku, kLevelKamokuSaimoku, "食費", "2000"},
        {25, kLevelKamokuSaimoku, kLevelNone, "光熱費", "4000"},
        {26, kLevelKamokuSaimoku, kLevelNone, "光熱費", "4000"},
        {15, kLevelTekiyoSaimoku, kLevelNone, "米", "2000"},
        {6, kLevelTekiyoSaimoku, kLevelKamoku, "電気", "4000"},
    };
    SyukeiFixture f;
    f.Open();
    // The clicks add up in one window. Cell 5 first clears the level it had set, leaving only the
    // totals, and then sets it again. Cell 6 depends on the first level: under accounts it gives
    // kLevelKamokuSaimoku, under 摘要 it gives kLevelKamoku. Cell 26 changes nothing once
    // kLevelKamokuSaimoku is the first level.
    for (const Step& step : steps) {
        f.ClickCell(step.cell);
        EXPECT_EQ(f.Params().query.level1, step.level1) << step.cell;
        EXPECT_EQ(f.Params().query.level2, step.level2) << step.cell;
        // RowOf gives -1 for a row that is not shown, and Text then throws from at(), so a missing
        // row fails the test as well.
        EXPECT_EQ(f.Text(f.RowOf(step.shownRow), 1), step.amount) << step.cell;
    }
}

TEST(SyukeiWindow, RowTrendOpensAWindowThatItsBackButtonCloses) {
    SyukeiFixture f;
    f.Open();
    // Column 6 of a body row is its trend button. The host only counts the request; what the new
    // window should show is left in the book's spare record.
    f.ClickBody(f.RowOf("食費"), 6);
    ASSERT_EQ(f.host.windowsOpened, 1);
    const SyukeiParams& spare = f.GetBook().GetSpareParams();
    EXPECT_EQ(spare.query.type, kTypeSuii);
    EXPECT_EQ(spare.query.item1, f.Kamoku("食費"));
    EXPECT_EQ(spare.query.item1Class, kClassExpense);
    EXPECT_EQ(spare.window.returnFlag, 1);
    EXPECT_EQ(f.Params().query.type, kTypeMesai);  // the detail window stays as it was

    // OpenRequested replaces the fixture's view, so whatever concerns the detail window has to be
    // checked before this call.
    f.OpenRequested();
    EXPECT_EQ(f.Caption(kSyukeiCellTitle), "損益の推移");
    EXPECT_EQ(f.Caption(kSyukeiCellSubtitle), "費用（食費）");
    EXPECT_EQ(f.Caption(kSyukeiMesai), "戻る");
    // With returnFlag set, the detail button reads 戻る and closes the window instead of switching
    // it to the detail.
    f.ClickCell(kSyukeiMesai);
    EXPECT_EQ(f.host.closeRequests, 1);
}

TEST(SyukeiWindow, TrendsOfTheProfitAndOfAClassTotal) {
    struct Case {
        const char* row;
        int item2Class, profitColumn;
        const char* subtitle;
    } cases[] = {
        {"当期利益", 3, 1, "当期利益"},
        {"費用合計", 5, 0, "総費用"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the spare record and the opened window of one row from
        // reaching the next.
        SyukeiFixture f;
        f.Open();
        f.ClickBody(f.RowOf(c.row), 6);
        const SyukeiParams& spare = f.GetBook().GetSpareParams();
        // Neither row stands for a single account, so item1 stays 0 and the trend is described by
        // item2Class and profitColumn instead.
        EXPECT_EQ(spare.query.item1, 0) << c.row;
        EXPECT_EQ(spare.query.item2Class, c.item2Class) << c.row;
        EXPECT_EQ(spare.query.profitColumn, c.profitColumn) << c.row;
        f.OpenRequested();
        EXPECT_EQ(f.Caption(kSyukeiCellSubtitle), c.subtitle) << c.row;
    }
}

TEST(SyukeiWindow, RowLedgerAndTheParentLedger) {
    SyukeiFixture f;
    f.Open();
    f.ClickCell(kSyukeiTaisyaku);  // 貸借
    // 普通預金 belongs to the group 預金 and needs the finer level to have a row of its own.
    f.ClickCell(kSyukeiSaimoku1);  // 細目1: accounts one by one
    f.ClickBody(f.RowOf("普通預金"), 7);
    ASSERT_EQ(f.host.windowsOpened, 1);
    f.OpenRequested();
    EXPECT_EQ(f.Params().query.type, kTypeMototyo);
    EXPECT_EQ(f.Caption(kSyukeiCellTitle), "総勘定元帳");
    EXPECT_EQ(f.Caption(kSyukeiMototyo), "親元帳");
    EXPECT_EQ(f.Caption(kSyukeiMesai), "戻る");

    f.ClickCell(kSyukeiMototyo);
    // The host outlives the windows, so its count covers both the ledger and its parent.
    ASSERT_EQ(f.host.windowsOpened, 2);
    EXPECT_EQ(f.GetBook().GetSpareParams().query.item1, f.Kamoku("預金"));
    f.OpenRequested();
    EXPECT_EQ(f.Params().window.ledgerFlag, 1);
    EXPECT_EQ(f.Caption(kSyukeiMototyo), "親元帳");
    EXPECT_EQ(f.Style(kSyukeiMototyo), kStyleOn);
    // In the parent ledger the same button is shown as on, and clicking it closes the window
    // rather than opening a third.
    f.ClickCell(kSyukeiMototyo);
    EXPECT_EQ(f.host.closeRequests, 1);
}

TEST(SyukeiWindow, LedgerOfALineWithItsSecondItemLeadsToTheLedgerWithout) {
    SyukeiFixture f;
    SyukeiParams ledger = SyukeiFixture::Opening();
    ledger.query.type = kTypeMototyo;
    ledger.query.granularity = kGranularityYear;
    // Here the first item is a 摘要 and the second an account, as the subtitle shows: 米 before the
    // colon, 食費 after it.
    ledger.query.item1 = static_cast<std::int16_t>(f.builder.TekiyoCode("米"));
    ledger.query.item1Class = kClassExpense;
    ledger.query.item2 = static_cast<std::int16_t>(f.Kamoku("食費"));
    f.Open(ledger);
    EXPECT_EQ(f.Caption(kSyukeiCellSubtitle), "費用（米：食費）");
    f.ClickCell(kSyukeiMototyo);
    // Dropping the second item widens the ledger to every expense line with 米; ledgerFlag marks
    // the new window as the one reached this way.
    EXPECT_EQ(f.GetBook().GetSpareParams().query.item2, 0);
    EXPECT_EQ(f.GetBook().GetSpareParams().window.ledgerFlag, 1);
}

TEST(SyukeiWindow, LedgerLayoutCyclesWithoutRerunning) {
    SyukeiFixture f;
    SyukeiParams ledger = SyukeiFixture::Opening();
    ledger.query.type = kTypeMototyo;
    ledger.query.item1 = static_cast<std::int16_t>(f.Kamoku("預金"));
    ledger.query.item1Class = kClassAsset;
    ledger.query.granularity = kGranularitySogo;
    f.Open(ledger);
    int rows = static_cast<int>(f.Table().rows.size());
    // Added behind the open window's back: 普通預金 is part of 預金, so a rerun would bring in another
    // row. The unchanged row count below shows that only the layout was switched.
    f.builder.Lines(2025, 5, {{"5/1", "食費", "", 500, "普通預金"}});
    std::vector<std::array<int, 10>> widths{f.Table().layout.columnWeights};
    for (const char* caption : {"元帳2", "元帳3", "元帳1"}) {
        f.ClickCell(kSyukeiLedgerLayout);
        EXPECT_EQ(f.Caption(kSyukeiLedgerLayout), caption);
        widths.push_back(f.Table().layout.columnWeights);
        EXPECT_EQ(static_cast<int>(f.Table().rows.size()), rows);
    }
    EXPECT_NE(widths[0], widths[1]);
    EXPECT_NE(widths[1], widths[2]);
    // The list holds the widths at opening and after each of three clicks, so index 3 is the
    // layout after a full round and must equal index 0.
    EXPECT_EQ(widths[0], widths[3]);
    EXPECT_EQ(BookSettings(f.GetBook().GetDic()).MototyoForm(), 0);
    f.ClickCell(kSyukeiSogo);
    f.ClickCell(kSyukeiYearly);
    EXPECT_GT(static_cast<int>(f.Table().rows.size()), 0);
}

TEST(SyukeiWindow, SettlementMonthChangeClosesEveryAggregationWindow) {
    SyukeiFixture f;
    f.Open();
    // No number stands for a cancelled box: the month stays at 3 and no notice goes out.
    f.dialogs.AnswerNumber(std::nullopt);
    f.ClickCell(kSyukeiSettlement);
    EXPECT_EQ(BookSettings(f.GetBook().GetDic()).SettlementMonth(), 3);
    EXPECT_TRUE(f.host.notices.empty());

    f.dialogs.AnswerNumber(12);
    f.ClickCell(kSyukeiSettlement);
    ASSERT_EQ(f.dialogs.numberRequests.size(), 2u);
    EXPECT_EQ(ToUtf8(f.dialogs.numberRequests[1].prompt), "決算月を入力してください。");
    // The box starts at the settlement month in force.
    EXPECT_EQ(f.dialogs.numberRequests[0].initialValue, 3);
    EXPECT_EQ(f.dialogs.numberRequests[1].initialValue, 3);
    EXPECT_EQ(f.Shown(), (Texts{ToUtf8(SettlementMonthChangedText())}));
    EXPECT_EQ(ToUtf8(SettlementMonthChangedText()),
              "決算月が変更されたので全ての集計ウィンドウを閉めます。"
              "ウィンドウを開きなおして再開してください。");
    EXPECT_EQ(BookSettings(f.GetBook().GetDic()).SettlementMonth(), 12);
    EXPECT_TRUE(f.doc.IsModified());
    // The change is announced to the windows by a notice, after the message has been shown and the
    // new month stored.
    EXPECT_EQ(f.host.notices, (std::vector<std::pair<int, bool>>{{kNoticeAggregationShown, true}}));
    // The recording host does not deliver notices, so the test hands this one over itself. The
    // count of 1 also shows that the click alone had not asked to close.
    f.View().OnChangeNotice(kNoticeAggregationShown);
    EXPECT_EQ(f.host.closeRequests, 1);

    f.Open();
    EXPECT_EQ(f.Caption(kSyukeiSettlement), "12月決算");
    // With December as the settlement month the fiscal year of January 2026 begins on January 1,
    // and it is still cut at the last month with data.
    EXPECT_EQ(f.Caption(kSyukeiCellPeriod), "2026年1月1日～2026年1月31日");
}

TEST(SyukeiWindow, AnyChangeNoticeClosesIt) {
    for (int notice : {kNoticeBooksChanged, kNoticeAggregationShown}) {
        SyukeiFixture f;
        f.Open();
        f.View().OnChangeNotice(notice);
        EXPECT_EQ(f.host.closeRequests, 1) << notice;
    }
}

TEST(SyukeiWindow, HelpAndTheBackButton) {
    SyukeiFixture f;
    f.Open();
    f.ClickCell(kSyukeiHelp);
    ASSERT_EQ(f.Shown().size(), 1u);
    EXPECT_TRUE(f.Shown()[0].starts_with(
        "集計の方法\n\n損益・貸借・試算を選択し、次に明細・推移を選択します。"));
    EXPECT_EQ(f.host.closeRequests, 0);
    f.ClickCell(kSyukeiClose);
    EXPECT_EQ(f.host.closeRequests, 1);
}

TEST(SyukeiWindow, CharactersDoNothingAndTheEraOptionRelabels) {
    SyukeiFixture f;
    f.Open();
    for (int character : {'A', '1', '\r', ' '}) {
        f.View().OnChar(character);
    }
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_FALSE(f.View().QueryCommand(ViewCommand::EditCopy).enabled);
    // The fixture starts with the era display off, so this command turns it on. 2025 then reads
    // 令和7年 and 2026 令和8年, and the caption follows at the next paint.
    f.View().OnCommand(ViewCommand::OptionEraDisplay);
    f.Paint();
    EXPECT_EQ(f.Caption(kSyukeiCellPeriod), "令和7年4月1日～令和8年1月31日");
    EXPECT_TRUE(f.View().QueryCommand(ViewCommand::OptionEraDisplay).checked);
}

TEST(SyukeiWindow, TrendRowsOpenTheirPeriod) {
    SyukeiFixture f;
    SyukeiParams trend = SyukeiFixture::Opening();
    trend.query.type = kTypeSuii;
    trend.query.granularity = kGranularityMonth;
    f.Open(trend);
    // The monthly trend starts with April 2025 in row 0, so January 2026 is row 9 and February row
    // 10.
    EXPECT_EQ(f.Text(10, 0), "2026年 2月");
    EXPECT_EQ(f.Text(10, 1), "");
    f.ClickBody(10, 6);  // after the last data month
    EXPECT_EQ(f.Params().query.type, kTypeSuii);
    // The row opens in the same window: the type changes to the detail and the period to that one
    // month.
    f.ClickBody(9, 6);
    EXPECT_EQ(f.Params().query.type, kTypeMesai);
    EXPECT_EQ(f.Caption(kSyukeiCellPeriod), "2026年1月1日～2026年1月31日");

    f.ClickCell(kSyukeiSuii);
    f.ClickCell(kSyukeiYearly);  // yearly trend
    // A yearly row is named after the closing month of its fiscal year, so the year from April
    // 2024 reads March 2025.
    ASSERT_EQ(f.Text(0, 0), "2025年 3月");
    // Column 0 of a yearly row leads to the monthly trend of that year, whereas column 6, used
    // below, leads to its detail.
    f.ClickBody(0, 0);
    EXPECT_EQ(f.Params().query.granularity, kGranularityMonth);
    EXPECT_EQ(f.Caption(kSyukeiCellPeriod), "2024年4月1日～2025年3月31日");
    f.ClickCell(kSyukeiYearly);
    f.ClickBody(1, 6);
    EXPECT_EQ(f.Params().query.type, kTypeMesai);
    EXPECT_EQ(f.Caption(kSyukeiCellPeriod), "2025年4月1日～2026年1月31日");
}

TEST(SyukeiWindow, ATotalBeyondFifteenDigitsShowsAnEmptyTable) {
    SyukeiFixture f;
    // A month holds at most a thousand lines, so the largest amounts go into three.
    for (int line = 0; line < 334; ++line) {
        // All three months lie in the fiscal year the window opens with. 3 * 334 = 1002 lines of
        // 999,999,999,999 come to 1,001,999,999,998,998, which has sixteen digits; a thousand such
        // lines by themselves would still fit in fifteen.
        for (int month : {7, 8, 10}) {
            f.builder.Lines(2025, month, {{"", "現金", "", 999999999999.0, "売上"}});
        }
    }
    f.Open();
    EXPECT_EQ(f.Shown(), (Texts{"仕訳帳の総合計が１５桁を超えました。集計を中止します。"}));
    EXPECT_TRUE(f.Table().rows.empty());
    EXPECT_FALSE(f.doc.IsModified());
}

}  // namespace
}  // namespace ledgora::testing
