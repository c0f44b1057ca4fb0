// Ledgers: carry-forward, subjects of every kind, counterparts, row limit and screen texts.
#include "aggregation/mototyo_layout.h"
#include "aggregation/mototyo_syukei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "aggregation/syukei.h"
#include "dic/book_settings.h"
#include "sample_book.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::MototyoRowTexts;
using testing::RecordingPrompter;
using testing::SampleBook;
using Texts = std::vector<std::string>;

// Runs the ledger aggregation over a small two-year book and compares rows, totals, titles,
// captions and column weights with written-out texts. The fixture fills the book; Run aggregates
// through Syukei and leaves the member query as the run changed it. The cell, total and header
// helpers format against that same query, so they describe the latest run. Some tests skip Run and
// call MototyoSyukei or the layout functions with a query set by hand. The tests outside the
// fixture build their own books for the row limit and the order of summing.
class MototyoTest : public ::testing::Test {
protected:
    MototyoTest() {
        // The two lines of 2000 are the history before the ledgers of 2001: 1000 in less 300 out
        // gives the 700 that 現金 carries forward.
        sample.rows.Lines(2000, 5, {{"5/1", "現金", "", 1000, "元入金", ""}});
        sample.rows.Lines(2000, 8, {{"8/1", "食費", "米", 300, "現金", ""}});
        sample.rows.Lines(2001, 2, {{"2/3", "現金", "", 500, "売上", "店頭"}});
        // March holds the special counterparts. The 3/6 line has 現金 on both sides and so gives two
        // ledger rows. The 3/7 pair is one compound entry of 70 whose halves each lack an account,
        // which the ledger shows as 諸口.
        sample.rows.Lines(2001, 3,
                          {{"3/4", "食費", "米", 200, "現金", ""},
                           {"3/5", "光熱費", "電気", 50, "普通預金", ""},
                           {"3/6", "現金", "", 100, "現金", ""},
                           {"3/7", "現金", "", 70, "", "電気"},
                           {"3/7", "", "", 70, "売上", ""}});
    }

    // Runs the ledger of the subject (and second item) over the granularity around 2001/3.
    MototyoTable Run(const char* subject, int subjectClass, const char* second = "",
                     SyukeiGranularity granularity = kGranularityYear) {
        query.type = kTypeMototyo;
        // Only a starting value: the run replaces it with kKindTaisyaku for 現金, so the kind has to
        // be read after the call.
        query.kind = kKindSoneki;
        query.granularity = granularity;
        query.currentYear = 2001;
        query.currentMonth = 3;
        query.item1 = static_cast<std::int16_t>(sample.Code(subject));
        query.item1Class = static_cast<std::int16_t>(subjectClass);
        // An empty second name is not looked up; item2 stays 0 and nothing is narrowed.
        query.item2 = static_cast<std::int16_t>(*second ? sample.Code(second) : 0);
        SyukeiResults results;
        RecordingPrompter prompter;
        EXPECT_TRUE(Syukei(sample.book, query, results, prompter));
        EXPECT_TRUE(prompter.Texts().empty());
        return results.mototyo;
    }

    // Columns count from 0 in the order of the captions, so 0 is the date and 7 and 8 are the two
    // balances. The table must come from the latest Run, because the cells are formatted with the
    // member query.
    Texts Cells(const MototyoTable& table, int row, std::initializer_list<int> columns) {
        Texts texts;
        for (int column : columns) {
            texts.push_back(ToUtf8(
                MototyoCellText(sample.book.GetDic(), table, query, table.Row(row), column)));
        }
        return texts;
    }

    Texts Totals(const MototyoTable& table) {
        Texts texts;
        // Cell 50 is the caption; 55 to 58 belong to columns 5 to 8, that is debit, credit, period
        // balance and balance.
        for (int cell : {50, 55, 56, 57, 58}) {
            texts.push_back(ToUtf8(MototyoTotalText(table, query, cell)));
        }
        return texts;
    }

    Texts Headers() {
        Texts texts;
        // Cell 30 + n is the caption of column n. The loop includes 39, so the result has ten
        // texts.
        for (int cell = 30; cell <= 39; ++cell) {
            texts.push_back(ToUtf8(MototyoHeaderText(sample.book.GetDic(), query, cell)));
        }
        return texts;
    }

    SampleBook sample;
    SyukeiQuery query;
};

TEST_F(MototyoTest, CashLedgerStartsWithTheCarriedForwardHistory) {
    MototyoTable table = Run("現金", kClassAsset);
    EXPECT_EQ(query.kind, kKindTaisyaku);
    // The balance runs 700 + 500 = 1200, then 1200 - 200 = 1000. The transfer from 現金 to itself
    // goes up to 1100 and back to 1000, debit row first, and the last 70 gives 1070. That line
    // also has 電気 as its credit description, but a 諸口 row shows no counterpart description.
    EXPECT_EQ(MototyoRowTexts(sample.book.GetDic(), table),
              (Texts{"1/1|前期繰越||前期繰越||0|0|700", "2/3|現金||売上|店頭|500|0|1200",
                     "3/4|現金||食費|米|0|200|1000", "3/6|現金||現金||100|0|1100",
                     "3/6|現金||現金||0|100|1000", "3/7|現金||諸口||70|0|1070"}));
    EXPECT_EQ(table.carryDebit, 700);
    EXPECT_EQ(table.carryCredit, 0);
    // The period balance in column 7 starts at 0 and leaves the carried 700 to column 8, so the
    // next row shows 500 beside 1200.
    EXPECT_EQ(Cells(table, 0, {0, 1, 5, 6, 7, 8}),
              (Texts{"1/1", "前期繰越", "0", "0", "0", "700"}));
    EXPECT_EQ(Cells(table, 1, {7, 8}), (Texts{"500", "1200"}));
    // The sums leave out the carry-forward: 500 + 100 + 70 = 670 and 200 + 100 = 300, a difference
    // of 370. Only the last cell adds the 700.
    EXPECT_EQ(Totals(table), (Texts{"計", "670", "300", "370", "1070"}));
    EXPECT_EQ(Headers(), (Texts{"月日", "科目", "摘要", "相手方科目", "相手方摘要", "収入", "支出",
                                "当期分残高", "残高", ""}));
    EXPECT_EQ(ToUtf8(MototyoTitle(sample.book.GetDic(), query)), "総勘定元帳");
    EXPECT_EQ(ToUtf8(MototyoSubtitle(sample.book.GetDic(), query)), "資産（現金）");
    // The class of a row is that of its counterpart, not of the ledger's own subject: 売上 gives
    // revenue, 諸口 gives blank.
    EXPECT_EQ(MototyoRowClass(sample.book.GetDic(), table.Row(1)), kClassRevenue);
    EXPECT_EQ(MototyoRowClass(sample.book.GetDic(), table.Row(5)), kClassBlank);
}

TEST_F(MototyoTest, ProfitAndLossLedgersHoldOnlyThePeriodsLines) {
    MototyoTable expenses = Run("食費", kClassExpense);
    EXPECT_EQ(query.kind, kKindSoneki);
    // The 300 spent on 食費 in 2000 appears neither as a row nor as a carry-forward, so the balance
    // starts from 0 and the last total stays empty.
    EXPECT_EQ(MototyoRowTexts(sample.book.GetDic(), expenses),
              (Texts{"3/4|食費|米|現金||200|0|200"}));
    EXPECT_EQ(Totals(expenses), (Texts{"計", "200", "0", "200", ""}));
    EXPECT_EQ(Cells(expenses, 0, {2, 7, 8}), (Texts{"米", "200", ""}));

    MototyoTable revenue = Run("売上", kClassRevenue);
    // The stored balance is debit minus credit for every class, so sales run negative: -500, then
    // -500 - 70 = -570.
    EXPECT_EQ(MototyoRowTexts(sample.book.GetDic(), revenue),
              (Texts{"2/3|売上|店頭|現金||0|500|-500", "3/7|売上||諸口||0|70|-570"}));
    // The screen text turns the sign for a revenue ledger, so the stored -570 reads 570.
    EXPECT_EQ(Cells(revenue, 1, {3, 7}), (Texts{"諸口", "570"}));
}

TEST_F(MototyoTest, DescriptionAndGroupSubjectsCollectTheirChildren) {
    // kGranularitySogo takes in both years, so the 300 of 2000 is an ordinary row here. The class
    // decides which lines of a description count: 電気 stands on an expense line, so asking for it
    // as revenue finds nothing. An asset subject gets its carry-forward row even when the history
    // is empty, as 預金 shows.
    struct Case {
        const char* name;
        const char* subject;
        int subjectClass;
        const char* second;
        SyukeiGranularity granularity;
        Texts rows;
        const char* title;
        const char* subtitle;
    } cases[] = {
        {"a description group over the whole range",
         "食料",
         kClassExpense,
         "",
         kGranularitySogo,
         {"8/1|食費|米|現金||300|0|300", "3/4|食費|米|現金||200|0|500"},
         "摘要元帳",
         "費用（食料）"},
        {"narrowed by its account",
         "食料",
         kClassExpense,
         "食費",
         kGranularitySogo,
         {"8/1|食費|米|現金||300|0|300", "3/4|食費|米|現金||200|0|500"},
         "摘要元帳",
         "費用（食料：食費）"},
        {"narrowed by another account",
         "食料",
         kClassExpense,
         "光熱費",
         kGranularitySogo,
         {},
         "摘要元帳",
         "費用（食料：光熱費）"},
        {"a description under the wrong class",
         "電気",
         kClassRevenue,
         "",
         kGranularitySogo,
         {},
         "摘要元帳",
         "収益（電気）"},
        {"an account group with a carry-forward of nothing",
         "預金",
         kClassAsset,
         "",
         kGranularityYear,
         {"1/1|前期繰越||前期繰越||0|0|0", "3/5|普通預金||光熱費|電気|0|50|-50"},
         "総勘定元帳",
         "資産（預金）"},
    };
    for (const Case& c : cases) {
        // Run must come first in each case, even one without rows, because the title and subtitle
        // read the query it leaves behind.
        MototyoTable table = Run(c.subject, c.subjectClass, c.second, c.granularity);
        EXPECT_EQ(MototyoRowTexts(sample.book.GetDic(), table), c.rows) << c.name;
        EXPECT_EQ(ToUtf8(MototyoTitle(sample.book.GetDic(), query)), c.title) << c.name;
        EXPECT_EQ(ToUtf8(MototyoSubtitle(sample.book.GetDic(), query)), c.subtitle) << c.name;
    }
}

TEST_F(MototyoTest, CarryForwardRowIsDatedOnTheFirstDayOfThePeriodsFirstBook) {
    // With settlement day 25 the book of a month opens on the 26th of the month before, so January
    // starts on 12/26 and April on 3/26. From April on, the carried sum also holds February and
    // March: 700 + 500 - 200 + 70 = 1070, the 100 from 現金 to 現金 cancelling out.
    struct Case {
        const char* name;
        int settlementDay, startYear, startMonth;
        Texts rows;
    } cases[] = {
        {"month end, january", 31, 2001, 1, {"1/1|前期繰越||前期繰越||0|0|700"}},
        {"day 25, january", 25, 2001, 1, {"12/26|前期繰越||前期繰越||0|0|700"}},
        {"day 25, april", 25, 2001, 4, {"3/26|前期繰越||前期繰越||0|0|1070"}},
        {"no book months in the period", 31, 2003, 1, {"1/1|前期繰越||前期繰越||0|0|1070"}},
    };
    for (const Case& c : cases) {
        SetSetting(sample.book.GetDic(), Setting::SettlementDay,
                   static_cast<std::uint32_t>(c.settlementDay));
        query.item1 = static_cast<std::int16_t>(sample.Code("現金"));
        query.item1Class = kClassAsset;
        YearMonth start{static_cast<std::int16_t>(c.startYear),
                        static_cast<std::int16_t>(c.startMonth)};
        // Called without Syukei, the aggregation needs its period set by hand; the period here is
        // a single month.
        query.currentPeriod = {start, start};
        MototyoTable table;
        RecordingPrompter prompter;
        EXPECT_TRUE(MototyoSyukei(sample.book, table, query, prompter)) << c.name;
        Texts rows = MototyoRowTexts(sample.book.GetDic(), table);
        // Keeps the first row at most. Without the min, resize would pad an empty ledger with an
        // empty text.
        rows.resize(std::min<std::size_t>(rows.size(), 1));
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST_F(MototyoTest, SubjectsWithoutALedger) {
    MototyoTable table;
    // A leftover sum, to show that the call clears the table even when no subject is selected.
    table.debitSum = 5;
    RecordingPrompter prompter;
    query.item1 = 0;
    EXPECT_TRUE(MototyoSyukei(sample.book, table, query, prompter));
    EXPECT_EQ(table.GetSize(), 0);
    EXPECT_EQ(table.debitSum, 0);

    query.item1 = kCodeZandaka;
    EXPECT_FALSE(MototyoSyukei(sample.book, table, query, prompter));
    // Both calls share the prompter, so this single message also shows that the call without a
    // subject was silent.
    EXPECT_EQ(prompter.Texts(), Texts{"元帳が存在しません。"});
}

TEST_F(MototyoTest, SideCaptionsFollowTheSubjectsClass) {
    // The side on which a class grows is captioned 増加 or 発生: the debit for assets and expenses,
    // the credit for the other three. Revenue and expenses have one balance caption and leave cell
    // 38 empty, as nothing is carried into them. A subject given as kClassTekiyo has no side
    // captions.
    struct Case {
        const char* subject;
        int subjectClass;
        Texts captions;  // cells 35..38
    } cases[] = {
        {"売上", kClassRevenue, {"借方(消滅)", "貸方(発生)", "残高", ""}},
        {"食費", kClassExpense, {"借方(発生)", "貸方(消滅)", "残高", ""}},
        {"借入金", kClassLiability, {"借方(減少)", "貸方(増加)", "当期分残高", "残高"}},
        {"元入金", kClassCapital, {"借方(減少)", "貸方(増加)", "当期分残高", "残高"}},
        {"普通預金", kClassAsset, {"借方(増加)", "貸方(減少)", "当期分残高", "残高"}},
        {"現金", kClassAsset, {"収入", "支出", "当期分残高", "残高"}},
        {"電気", kClassTekiyo, {"", "", "当期分残高", "残高"}},
    };
    sample.book.SetSyukeiSequence();
    for (const Case& c : cases) {
        query.item1 = static_cast<std::int16_t>(sample.Code(c.subject));
        query.item1Class = static_cast<std::int16_t>(c.subjectClass);
        Texts captions = Headers();
        // Headers starts at cell 30, so offsets 5 up to but not including 9 are cells 35 to 38.
        EXPECT_EQ(Texts(captions.begin() + 5, captions.begin() + 9), c.captions) << c.subject;
    }
}

TEST_F(MototyoTest, ColumnWeightsFollowTheLayoutSetting) {
    using Weights = std::array<int, 10>;
    // The weights stand in column order. The names call the setting value 0 layout 1. With the
    // value 3, a single account has 0 for the account column and a single description 0 for the
    // description column, while the account group keeps both. The expense cases have 0 at index 8,
    // the balance whose caption is empty for them.
    struct Case {
        const char* name;
        const char* subject;
        int subjectClass;
        std::uint32_t layout;
        Weights weights;
    } cases[] = {
        {"account, layout 1", "現金", 1, 0, {-6, 0, 0, 1, 1, 1, 1, 1, 1, -2}},
        {"expense account, layout 1", "食費", 5, 0, {-6, 0, 0, 1, 1, 1, 1, 1, 0, -2}},
        {"account group, layout 2", "預金", 1, 2, {-6, 1, 0, 1, 1, 1, 1, 1, 1, -2}},
        {"account group, layout 1", "預金", 1, 0, {-6, 0, 0, 1, 1, 1, 1, 1, 1, -2}},
        {"expense description group, layout 1", "食料", 5, 0, {-6, 0, 1, 1, 1, 1, 1, 1, 0, -2}},
        {"account, layout 3", "現金", 1, 3, {-6, 0, 1, 1, 1, 1, 1, 1, 1, -2}},
        {"description, layout 3", "電気", 1, 3, {-6, 1, 0, 1, 1, 1, 1, 1, 1, -2}},
        {"account group, layout 3", "預金", 1, 3, {-6, 1, 1, 1, 1, 1, 1, 1, 1, -2}},
    };
    for (const Case& c : cases) {
        SetSetting(sample.book.GetDic(), Setting::MototyoForm, c.layout);
        query.item1 = static_cast<std::int16_t>(sample.Code(c.subject));
        query.item1Class = static_cast<std::int16_t>(c.subjectClass);
        EXPECT_EQ(MototyoColumnWeights(sample.book.GetDic(), query), c.weights) << c.name;
    }
}

// One cash sale per line, a thousand lines a month from 2001 on.
void FillCashSales(SampleBook& sample, int lines) {
    int cash = sample.Code("現金");
    int sales = sample.Code("売上");
    for (int index = 0; index < lines; ++index) {
        int year = 2001 + index / 12000;
        int month = index / 1000 % 12 + 1;
        int line = index % 1000;
        // The line has to exist before its cells are set. Within a month the line numbers rise
        // from 0, so each insert lands at the end.
        sample.book.InsertLineAt(year, month, line, LineRecord::MakeDate(month, 1));
        sample.book.SetAt(year, month, line, kColDebitKamoku, cash);
        sample.book.SetAt(year, month, line, kColCreditKamoku, sales);
        sample.book.SetAmountAt(year, month, line, 1);
    }
}

// The query goes straight to MototyoSyukei, so it carries a ready period and leaves type, kind and
// granularity at their defaults.
SyukeiQuery CashLedger(const SampleBook& sample, SyukeiPeriod period) {
    SyukeiQuery query;
    query.item1 = static_cast<std::int16_t>(sample.Code("現金"));
    query.item1Class = kClassAsset;
    query.currentPeriod = period;
    return query;
}

TEST(MototyoLimit, MoreThan32000RowsStopTheLedger) {
    // The cases sit on both sides of the limit. 32,001 lines and the carry-forward row make 32,002
    // rows and still pass; with one line more the call fails and leaves the table empty, not cut
    // short.
    struct Case {
        int lines;
        int rows;  // the carry-forward row included
        Texts messages;
    } cases[] = {
        {32001, 32002, {}},
        {32002, 0, {"元帳の行数が32,000を超えました。中止します。"}},
    };
    for (const Case& c : cases) {
        SampleBook sample;
        FillCashSales(sample, c.lines);
        SyukeiQuery query = CashLedger(sample, {{2001, 1}, {2003, 12}});
        MototyoTable table;
        RecordingPrompter prompter;
        EXPECT_EQ(MototyoSyukei(sample.book, table, query, prompter), c.messages.empty())
            << c.lines;
        EXPECT_EQ(table.GetSize(), c.rows) << c.lines;
        EXPECT_EQ(prompter.Texts(), c.messages) << c.lines;
    }
}

// The carried history keeps the line order of its sums, which amounts with fractions show.
TEST(MototyoCarry, HistoryWithFractionsIsSummedInLineOrder) {
    SampleBook sample;
    sample.rows.Lines(2000, 4, {{"4/1", "現金", "", 1, "元入金", ""}});
    sample.rows.Lines(2000, 5,
                      {{"5/1", "現金", "", 0.1, "元入金", ""},
                       {"5/1", "現金", "", 0.1, "元入金", ""},
                       {"5/1", "現金", "", 0.1, "元入金", ""},
                       {"5/1", "現金", "", 0.4, "元入金", ""}});
    const double inOrder = 1 + 0.1 + 0.1 + 0.1 + 0.4;
    // Guards the test itself: if adding May in pairs before April gave the same double, the checks
    // below could not tell the two orders apart.
    ASSERT_NE(inOrder, 1 + ((0.1 + 0.1) + (0.1 + 0.4)));
    SyukeiQuery query = CashLedger(sample, {{2001, 1}, {2001, 12}});
    MototyoTable table;
    RecordingPrompter prompter;
    ASSERT_TRUE(MototyoSyukei(sample.book, table, query, prompter));
    ASSERT_EQ(table.GetSize(), 1);
    // Compared exactly and not within a tolerance, since the orders differ only by rounding.
    EXPECT_EQ(table.Row(0).balance, inOrder);
    EXPECT_EQ(table.carryDebit, inOrder);
}

}  // namespace
}  // namespace ledgora
